#include "installer/core/UninstallEntry.h"

#include <algorithm>

#include "common/Bytes.h"
#include "common/Encoding.h"
#include "common/Text.h"
#include "installer/core/IMG.h"

namespace pellix {
namespace {

std::string_view SkipBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

std::uint64_t SizeOf(FileSystem& Fs, const std::string& Path) {
    if (!Fs.IsFile(Path))
        return 0;
    auto file = Fs.Open(Path, OpenMode::Read);
    if (!file)
        return 0;
    auto size = (*file)->Size();
    return size ? *size : 0;
}

std::string Hex64(std::uint64_t Value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, Value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[Value & 15];
    return text;
}

} // namespace

std::string ModIconName(std::uint64_t Sequence) {
    return "pellix-mod-" + DecimalText(Sequence) + ".ico";
}

std::string UninstallKeyName(const std::string& GameDir, const std::string& NameUtf8) {
    // FNV-1a over the folder and the name as Windows compares them: a folder typed in another
    // case, or a mod's name in another case, is the same entry.
    const std::string text = PathKey(GameDir) + '\n' + UpperName(NameUtf8);
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : text)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 0x100000001b3u;
    return std::string(kUninstallKeyPrefix) + Hex64(hash);
}

std::string InstallDateText(std::uint64_t Seconds) {
    // Days since 1970 to a civil date (the proleptic Gregorian calendar, in eras of 400 years).
    const std::uint64_t z = Seconds / 86400 + 719468;
    const std::uint64_t era = z / 146097;
    const std::uint64_t doe = z - era * 146097;
    const std::uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::uint64_t mp = (5 * doy + 2) / 153;
    const std::uint64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::uint64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::uint64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    std::string text = DecimalText(year);
    for (const std::uint64_t part : {month, day}) {
        if (part < 10)
            text += '0';
        text += DecimalText(part);
    }
    return text;
}

std::string FolderText(const std::string& GameDir) {
    std::string folder = GameDir;
    // "C:\" stays as it is: "C:" alone means the drive's current directory.
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':')
        folder.pop_back();
    return folder;
}

UninstallEntry MakeUninstallEntry(const ModRecord& Record, const std::string& GameDir,
                                  FileSystem& Fs, const Texts& T) {
    const std::string name = ModNameText(Record);
    const std::string store = GameDir + std::string(kModStore) + "\\";
    UninstallEntry e;
    e.Key = UninstallKeyName(GameDir, name);
    e.DisplayName = FormatText(T[TextId::EntryName], {name});
    e.Publisher = CodePageToUtf8(Record.Author, Record.CodePage);
    const std::string uninstaller = store + std::string(kUninstallerName);
    const std::string icon = store + ModIconName(Record.Sequence);
    e.DisplayIcon = Fs.IsFile(icon) ? icon : uninstaller;
    e.InstallLocation = FolderText(GameDir);
    e.InstallDate = InstallDateText(Record.InstalledAt);
    // The name takes the rest of the line, so it needs no escaping: a quote inside it stays.
    e.UninstallString = "\"" + uninstaller + "\" /uninstall \"" + name + "\"";
    e.QuietUninstallString = "\"" + uninstaller + "\" /S /uninstall \"" + name + "\"";

    std::uint64_t bytes = SizeOf(Fs, icon);
    for (const ModChange& c : Record.Changes) {
        if (!c.Saved.empty())
            bytes += SizeOf(Fs, store + c.Saved);
        if (c.Kind == ModChangeKind::File)
            bytes += SizeOf(Fs, GameDir + c.Path);
        if (c.Kind == ModChangeKind::EntryAdded || c.Kind == ModChangeKind::EntryReplaced) {
            // An entry's size in sectors follows its offset.
            const ByteView entry(AsBytes(c.Data));
            bytes += std::uint64_t(entry.U32(4).value_or(0)) * kImgSectorSize;
        }
    }
    const std::uint64_t kb = (bytes + 1023) / 1024;
    e.EstimatedSize = kb > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(kb);
    return e;
}

std::optional<std::string> UninstallNameArgument(std::string_view Arguments, bool& Silent) {
    std::string_view rest = SkipBlanks(Arguments);
    Silent = false;
    // The switches before the name, in any order and letter case; the caller reads "/LANG=".
    for (;;) {
        const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
        const std::string word = UpperAscii(rest.substr(0, end));
        rest = SkipBlanks(rest.substr(end));
        if (word == "/UNINSTALL")
            break;
        if (word == "/S")
            Silent = true;
        else if (!word.starts_with("/LANG="))
            return std::nullopt;
    }
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
        rest.remove_suffix(1);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        rest.remove_prefix(1);
        rest.remove_suffix(1);
    }
    // A switch names no mod: "/S /uninstall /D=..." is an installer's removal of its own mod.
    if (rest.empty() || rest.front() == '/')
        return std::nullopt;
    return std::string(rest);
}

std::optional<std::string>
IconFileFromGroup(std::string_view Group,
                  const std::function<std::optional<std::string_view>(std::uint16_t)>& Icon) {
    // The group is the icon file's header with each image's offset replaced by its resource id:
    // 6 bytes, then 14 per image in the group against 16 per image in the file.
    const ByteView group(AsBytes(Group));
    const auto type = group.U16(2);
    const auto count = group.U16(4);
    if (!type || *type != 1 || !count || *count == 0)
        return std::nullopt;
    std::string head(Group.substr(0, 6));
    std::string images;
    const std::size_t firstImage = 6 + std::size_t(*count) * 16;
    for (std::size_t i = 0; i < *count; ++i) {
        const auto entry = group.Sub(6 + i * 14, 14);
        if (!entry)
            return std::nullopt;
        const auto image = Icon(*entry->U16(12));
        if (!image)
            return std::nullopt;
        std::uint8_t fields[16];
        std::copy(entry->data(), entry->data() + 12, fields);
        // The image's size as the resource holds it, whatever the group claims.
        PutU32(fields + 8, static_cast<std::uint32_t>(image->size()));
        PutU32(fields + 12, static_cast<std::uint32_t>(firstImage + images.size()));
        head.append(reinterpret_cast<const char*>(fields), 16);
        images += *image;
    }
    return head + images;
}

} // namespace pellix
