#include "common/GameVersion.h"

#include "common/Bytes.h"

namespace pellix {
namespace {

constexpr std::string_view kNames[kGameVersionCount] = {"1.0", "1.1", "steam", "japanese",
                                                        "unknown"};

// Where each release's executable starts (image base plus entry point). The Steam release ships
// with its code encrypted and starts in the decrypting stub; a player's tools may have written
// the decrypted executable back, which starts elsewhere. Both are the Steam release.
struct EntryPoint {
    std::uint32_t Address;
    GameVersion Version;
};
// clang-format off
constexpr EntryPoint kEntryPoints[] = {
    {0x667BF0, GameVersion::V1_0},
    {0x667C40, GameVersion::V1_1},
    {0xA402ED, GameVersion::Steam},
    {0x666BA0, GameVersion::Steam},
    {0xACD0A2, GameVersion::Japanese},
};
// clang-format on

constexpr std::uint16_t kPe32Magic = 0x10B;

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string_view GameVersionName(GameVersion Version) {
    const auto n = static_cast<std::size_t>(Version);
    return n < kGameVersionCount ? kNames[n] : kNames[static_cast<int>(GameVersion::Unknown)];
}

std::optional<GameVersion> GameVersionFromName(std::string_view Name) {
    for (int n = 0; n < kGameVersionCount; ++n)
        if (kNames[n] == Name)
            return static_cast<GameVersion>(n);
    return std::nullopt;
}

GameVersion DetectGameVersion(std::span<const std::uint8_t> Head) {
    const ByteView file(Head);
    if (file.U16(0) != std::optional<std::uint16_t>(0x5A4D)) // "MZ"
        return GameVersion::Unknown;
    const auto peAt = file.U32(0x3C);
    if (!peAt || file.U32(*peAt) != std::optional<std::uint32_t>(0x00004550)) // "PE\0\0"
        return GameVersion::Unknown;
    // The optional header follows the 4-byte signature and the 20-byte file header; the 32-bit
    // form keeps the entry point at 16 and the image base at 28.
    const std::size_t optional = std::size_t(*peAt) + 24;
    const auto magic = file.U16(optional);
    const auto entry = file.U32(optional + 16);
    const auto base = file.U32(optional + 28);
    if (magic != std::optional<std::uint16_t>(kPe32Magic) || !entry || !base)
        return GameVersion::Unknown;
    const std::uint64_t address = std::uint64_t(*base) + *entry;
    for (const EntryPoint& known : kEntryPoints)
        if (known.Address == address)
            return known.Version;
    return GameVersion::Unknown;
}

std::string GameVersionSetText(GameVersionSet Set) {
    std::string text;
    for (int n = 0; n < kGameVersionCount; ++n) {
        if (!Set.Has(static_cast<GameVersion>(n)))
            continue;
        if (!text.empty())
            text += ',';
        text += kNames[n];
    }
    return text;
}

std::optional<GameVersionSet> ParseGameVersionSet(std::string_view Text) {
    GameVersionSet set;
    if (Trimmed(Text).empty() || Trimmed(Text) == "any")
        return set;
    for (;;) {
        const std::size_t comma = Text.find(',');
        const auto version = GameVersionFromName(Trimmed(Text.substr(0, comma)));
        if (!version || *version == GameVersion::Unknown)
            return std::nullopt;
        set.Add(*version);
        if (comma == std::string_view::npos)
            return set;
        Text.remove_prefix(comma + 1);
    }
}

} // namespace pellix
