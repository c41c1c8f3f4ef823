#include "installer/win32/Registration.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "common/Bytes.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/Journal.h"
#include "installer/core/ModRecord.h"
#include "installer/core/UninstallEntry.h"
#include "installer/win32/WideText.h"
#include "installer/win32/Win32FileSystem.h"

namespace pellix {
namespace {

constexpr std::uint16_t kManifestType = 24, kIconType = 3, kIconGroupType = 14;

std::optional<std::string_view> OwnResource(const wchar_t* Name, std::uint16_t Type) {
    HRSRC info = FindResourceW(nullptr, Name, MAKEINTRESOURCEW(Type));
    HGLOBAL handle = info ? LoadResource(nullptr, info) : nullptr;
    const void* data = handle ? LockResource(handle) : nullptr;
    if (!data)
        return std::nullopt;
    return std::string_view(static_cast<const char*>(data), SizeofResource(nullptr, info));
}

bool SetString(HKEY Key, const wchar_t* Name, const std::string& Utf8Value) {
    const WideText value = Wide(Utf8Value);
    return RegSetValueExW(Key, Name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
           ERROR_SUCCESS;
}

void SetNumber(HKEY Key, const wchar_t* Name, DWORD Value) {
    RegSetValueExW(Key, Name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Value), sizeof Value);
}

std::string ReadString(HKEY Key, const wchar_t* Name) {
    WideText value(1024);
    DWORD type = 0, bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(Key, Name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &bytes) != ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    value.Cut(bytes / sizeof(wchar_t));
    return Utf8(value.c_str());
}

HKEY OtherHive(HKEY Hive) {
    return Hive == HKEY_LOCAL_MACHINE ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

void WriteEntry(const UninstallEntry& E, HKEY Preferred) {
    const WideText path = Wide(std::string(kUninstallRoot) + "\\" + E.Key);
    HKEY key = nullptr;
    // The entry stays where it was made: an update by a run with other rights would otherwise
    // list the mod twice, once for everyone and once for the player.
    for (HKEY hive : {Preferred, OtherHive(Preferred)}) {
        HKEY probe;
        if (RegOpenKeyExW(hive, path.c_str(), 0, KEY_QUERY_VALUE, &probe) != ERROR_SUCCESS)
            continue;
        RegCloseKey(probe);
        if (RegOpenKeyExW(hive, path.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
            return;
        break;
    }
    if (!key && RegCreateKeyExW(Preferred, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                &key, nullptr) != ERROR_SUCCESS)
        return;
    SetString(key, L"DisplayName", E.DisplayName);
    SetString(key, L"Publisher", E.Publisher);
    SetString(key, L"DisplayIcon", E.DisplayIcon);
    SetString(key, L"InstallLocation", E.InstallLocation);
    SetString(key, L"InstallDate", E.InstallDate);
    SetNumber(key, L"EstimatedSize", E.EstimatedSize);
    SetString(key, L"UninstallString", E.UninstallString);
    SetString(key, L"QuietUninstallString", E.QuietUninstallString);
    SetNumber(key, L"NoModify", 1);
    SetNumber(key, L"NoRepair", 1);
    RegCloseKey(key);
}

// Removes our entries for GameDir but those named in Keep, in both hives (HKLM only where the
// rights allow).
void DropOtherEntries(const std::string& GameDir, const std::vector<std::string>& Keep) {
    const std::string folder = PathKey(FolderText(GameDir));
    const std::string prefix = UpperAscii(std::string(kUninstallKeyPrefix));
    for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        HKEY root;
        if (RegOpenKeyExW(hive, Wide(kUninstallRoot).c_str(), 0, KEY_READ, &root) != ERROR_SUCCESS)
            continue;
        std::vector<std::string> names;
        wchar_t name[256];
        for (DWORD i = 0;; ++i) {
            DWORD length = 256;
            if (RegEnumKeyExW(root, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            names.push_back(Utf8(name, static_cast<int>(length)));
        }
        for (const std::string& n : names) {
            const std::string upper = UpperAscii(n);
            if (upper.compare(0, prefix.size(), prefix) != 0)
                continue;
            bool kept = false;
            for (const std::string& k : Keep)
                kept = kept || UpperAscii(k) == upper;
            HKEY entry;
            const WideText wide = Wide(n);
            if (kept ||
                RegOpenKeyExW(root, wide.c_str(), 0, KEY_QUERY_VALUE, &entry) != ERROR_SUCCESS)
                continue;
            const std::string location = ReadString(entry, L"InstallLocation");
            RegCloseKey(entry);
            if (PathKey(location) == folder)
                RegDeleteKeyW(root, wide.c_str());
        }
        RegCloseKey(root);
    }
}

// Where the image's headers and sections end in its file; what lies beyond is the second package
// form's contents and a signature. Also clears the certificate's place in the header, which
// would point past the end of the copy. Nothing when Head is no 32-bit PE header.
std::optional<std::uint64_t> ImageEnd(std::span<std::uint8_t> Head) {
    const ByteView v(Head);
    const auto pe = v.U32(0x3C);
    if (!pe || v.U32(*pe) != 0x00004550u)
        return std::nullopt;
    const auto sections = v.U16(*pe + 6);
    const auto optionalSize = v.U16(*pe + 20);
    const std::size_t optional = *pe + 24;
    if (!sections || !optionalSize || v.U16(optional) != 0x10B)
        return std::nullopt;
    std::uint64_t end = v.U32(optional + 60).value_or(0); // SizeOfHeaders
    for (std::size_t i = 0; i < *sections; ++i) {
        const std::size_t at = optional + *optionalSize + i * 40;
        const auto size = v.U32(at + 16), offset = v.U32(at + 20);
        if (!size || !offset)
            return std::nullopt;
        if (*size > 0)
            end = std::max<std::uint64_t>(end, std::uint64_t(*offset) + *size);
    }
    // The certificate table's entry of the data directory.
    const std::size_t certificate = optional + 96 + 4 * 8;
    if (!v.Has(certificate, 8))
        return std::nullopt;
    PutU32(Head.data() + certificate, 0);
    PutU32(Head.data() + certificate + 4, 0);
    return end;
}

// The runtime without the package: this program's image up to its sections' end, its resources
// all removed but the manifest, which keeps it from being taken for an installer Windows must
// elevate. Written beside Target and renamed over it.
void MakeUninstaller(FileSystem& Fs, const std::string& Target) {
    auto in = Fs.Open(OwnFileName(), OpenMode::Read);
    const auto manifest = OwnResource(MAKEINTRESOURCEW(1), kManifestType);
    if (!in || !manifest)
        return;
    std::vector<std::uint8_t> block(65536);
    auto got = (*in)->Read(block);
    const auto end = got ? ImageEnd(std::span(block.data(), *got)) : std::nullopt;
    if (!end)
        return;
    const std::string temp = Fs.UnusedNameBeside(Target, "new");
    bool ok = false;
    {
        auto out = Fs.Open(temp, OpenMode::CreateNew);
        if (!out)
            return;
        std::uint64_t left = *end;
        ok = true;
        for (std::size_t n = *got; ok && left > 0; n = got ? *got : 0) {
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, left));
            ok = take > 0 && (*out)->Write(std::span(block.data(), take));
            left -= take;
            if (ok && left > 0)
                got = (*in)->Read(block);
        }
    }
    // The resource functions open the file by name: it is ours, made just now as a new file.
    HANDLE update = ok ? BeginUpdateResourceW(SystemPath(temp).c_str(), TRUE) : nullptr;
    ok = update &&
         UpdateResourceW(update, MAKEINTRESOURCEW(kManifestType), MAKEINTRESOURCEW(1), 0,
                         const_cast<char*>(manifest->data()), static_cast<DWORD>(manifest->size()));
    if (update)
        ok = EndUpdateResourceW(update, !ok) && ok;
    if (!ok || !Fs.Rename(temp, Target))
        (void)Fs.Unlink(temp);
}

// The installer's icon as a file, for the entry of the mod it installed.
void KeepIcon(FileSystem& Fs, const std::string& Path) {
    const auto group = OwnResource(Wide(kResIcon).c_str(), kIconGroupType);
    if (!group)
        return;
    const auto file = IconFileFromGroup(
        *group, [](std::uint16_t Id) { return OwnResource(MAKEINTRESOURCEW(Id), kIconType); });
    if (file)
        (void)Fs.ReplaceFileContents(Path, *file);
}

bool IsIconName(const std::string& Name) {
    const std::string upper = UpperAscii(Name);
    return upper.size() > 15 && upper.compare(0, 11, "PELLIX-MOD-") == 0 &&
           upper.compare(upper.size() - 4, 4, ".ICO") == 0;
}

// What the store keeps for entries of mods no longer recorded goes; with no mod left, the
// uninstaller too (unless it is this program, running), and the store once empty. So do the
// temporaries of an uninstaller or icon whose writing was cut off, which no journal names: with
// no journal in the game directory, no run's undo needs anything written beside a name.
void TidyStore(FileSystem& Fs, const std::string& Store, const std::vector<ModRecord>& Records,
               bool NoJournal) {
    auto names = Fs.ListDirectory(Store);
    if (!names)
        return;
    const std::string uninstaller = UpperAscii(std::string(kUninstallerName));
    for (const std::string& name : *names) {
        bool stale = (Records.empty() && UpperAscii(name) == uninstaller) ||
                     (NoJournal && UpperAscii(name).compare(0, 10, "PELLIX-NEW") == 0);
        if (IsIconName(name)) {
            stale = true;
            for (const ModRecord& r : Records)
                stale = stale && UpperAscii(ModIconName(r.Sequence)) != UpperAscii(name);
        }
        const std::string path = Store + "\\" + name;
        if (stale && !Fs.IsLink(path))
            (void)Fs.Unlink(path);
    }
    if (Records.empty() && Fs.IsEmptyDirectory(Store))
        (void)Fs.RemoveDir(Store);
}

} // namespace

std::string OwnFileName() {
    WideText path(32768);
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0 || n >= path.size())
        return {};
    return Utf8(path.c_str(), static_cast<int>(n));
}

void FollowRecords(const std::string& GameDir, bool Elevated, const Texts& T,
                   bool NewestInstalled) {
    auto fs = MakeWin32FileSystem();
    if (!fs->IsFile(GameDir + std::string(kGameExecutable)))
        return;
    auto lock = fs->LockDirectory(GameDir);
    if (!lock)
        return;
    auto records = ReadModRecords(*fs, GameDir);
    const std::string store = GameDir + std::string(kModStore);
    // A store that cannot be read, or is a link, is left as the executor leaves it: alone.
    if (!records || fs->IsLink(store))
        return;
    std::vector<std::string> keep;
    if (!records->empty()) {
        const std::string uninstaller = store + "\\" + std::string(kUninstallerName);
        // Renewed by every installation: the newest runtime reads every record the mods have.
        if (NewestInstalled || !fs->IsFile(uninstaller))
            MakeUninstaller(*fs, uninstaller);
        if (NewestInstalled)
            KeepIcon(*fs, store + "\\" + ModIconName(records->back().Sequence));
        for (const ModRecord& r : *records) {
            const UninstallEntry entry = MakeUninstallEntry(r, GameDir, *fs, T);
            WriteEntry(entry, Elevated ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
            keep.push_back(entry.Key);
        }
    }
    if (fs->IsDirectory(store))
        TidyStore(*fs, store, *records, !fs->IsFile(GameDir + std::string(kJournalFileName)));
    DropOtherEntries(GameDir, keep);
}

} // namespace pellix
