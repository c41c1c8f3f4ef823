#include "installer/core/PackageLoader.h"

#include <string>
#include <string_view>

#include "common/Package.h"

namespace pellix {
namespace {

std::string_view AsText(std::span<const std::uint8_t> Bytes) {
    return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}

Error Invalid(std::string Message) {
    return MakeError(ErrorKind::Format, std::move(Message));
}

bool ParseHexCrc(std::string_view Text, std::uint32_t& Crc) {
    if (Text.size() != 8)
        return false;
    Crc = 0;
    for (char c : Text) {
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else
            return false;
        Crc = (Crc << 4) | digit;
    }
    return true;
}

// A 7-digit group; a shorter last group counts as it stands.
bool ParseSizeGroup(std::string_view Group, std::int32_t& Size) {
    if (Group.empty())
        return false;
    Size = 0;
    for (char c : Group) {
        if (c < '0' || c > '9')
            return false;
        Size = Size * 10 + (c - '0');
    }
    return true;
}

} // namespace

Result<PackageState> LoadPackage(const ResourceSource& Source) {
    static constexpr std::string_view kParts[] = {kResScript, kResSizes, kResContents, kResModInfo,
                                                  kResNames};
    std::span<const std::uint8_t> part[5];
    for (int i = 0; i < 5; ++i) {
        auto found = Source.Find(kRtRcData, kParts[i]);
        if (!found)
            return Invalid(std::string(kParts[i]) + " is missing");
        part[i] = *found;
    }

    // A damaged or cut-off download must not install whatever bytes happen to be there.
    if (auto stored = Source.Find(kRtRcData, kResChecksum)) {
        std::uint32_t expected = 0;
        if (!ParseHexCrc(AsText(*stored), expected))
            return Invalid(std::string(kResChecksum) + " is not 8 hexadecimal digits");
        std::uint32_t crc = 0;
        for (const auto& p : part)
            crc = Crc32(AsText(p), crc);
        if (crc != expected)
            return Invalid("the package is damaged: CRC-32 " + Crc32Text(crc) + ", expected " +
                           Crc32Text(expected));
    }

    PackageState state;
    state.CommandList = UnscrambleText(AsText(part[0]), PackageKey);
    LineList names = UnscrambleText(AsText(part[4]), PackageKey);

    std::string sizes;
    for (const auto& line : UnscrambleText(AsText(part[1]), PackageKey))
        sizes += line;

    std::uint64_t total = 0;
    for (std::size_t at = 0, n = 0; at < sizes.size(); at += kSizeDigits, ++n) {
        std::string_view group = std::string_view(sizes).substr(at, kSizeDigits);
        TSizeRec rec;
        if (!ParseSizeGroup(group, rec.FileSize))
            return Invalid("size " + std::to_string(n) + " in " + std::string(kResSizes) +
                           " is not a number");
        if (n >= names.size())
            return Invalid(std::string(kResNames) + " names fewer files than " +
                           std::string(kResSizes) + " sizes");
        rec.FileIndex = static_cast<std::int32_t>(n);
        rec.FileName = names[n];
        total += static_cast<std::uint64_t>(rec.FileSize);
        state.FileTable.push_back(std::move(rec));
    }
    // Without this the executor would read past the contents for a package whose sizes lie.
    if (total > part[2].size())
        return Invalid("the file sizes add up to more than " + std::string(kResContents) +
                       " holds");
    state.FileDataStream = part[2];

    LineList info = UnscrambleText(AsText(part[3]), PackageKey);
    if (info.size() < 2)
        return Invalid(std::string(kResModInfo) + " holds fewer than two lines");
    state.AuthorName = info.back();
    info.pop_back();
    state.ModName = info.back();
    info.pop_back();
    state.ModInfoLines = std::move(info);

    if (auto title = Source.Find(kRtBitmap, kResTitle))
        state.TitleImage = *title;
    return state;
}

} // namespace pellix
