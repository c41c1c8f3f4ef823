#pragma once
// The releases of the game, told apart by gta-vc.exe's PE header, and the set of them a mod
// supports. Shared by the builder (which records the set), the installer (which checks it) and
// pellixc (which shows both).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pellix {

enum class GameVersion : std::uint8_t { V1_0, V1_1, Steam, Japanese, Unknown };

inline constexpr int kGameVersionCount = 5;

// "1.0", "1.1", "steam", "japanese", "unknown": the names in packages, project files and on
// pellixc's command line.
std::string_view GameVersionName(GameVersion Version);
std::optional<GameVersion> GameVersionFromName(std::string_view Name);

// How much of gta-vc.exe the detection reads: the PE headers lie within it.
inline constexpr std::size_t kGameVersionHeadBytes = 4096;

// The release whose executable starts with Head. Only the entry point of the PE header decides:
// edited 1.0 executables with raised limits differ in size, never in where they start. A header
// that is damaged, cut short or not a 32-bit PE is Unknown.
GameVersion DetectGameVersion(std::span<const std::uint8_t> Head);

// The releases a mod supports; empty means any, which is what a mod says by declaring nothing.
class GameVersionSet {
public:
    GameVersionSet() = default;
    static GameVersionSet FromBits(std::uint8_t Bits) { return GameVersionSet(Bits); }

    bool Empty() const { return FBits == 0; }
    bool Has(GameVersion Version) const { return (FBits & Bit(Version)) != 0; }
    void Add(GameVersion Version) { FBits = static_cast<std::uint8_t>(FBits | Bit(Version)); }
    void Remove(GameVersion Version) { FBits = static_cast<std::uint8_t>(FBits & ~Bit(Version)); }
    std::uint8_t Bits() const { return FBits; }
    // Whether a mod of this set installs on Found without asking: any set allows a release that
    // is not recognised, since nothing can be said against it.
    bool Allows(GameVersion Found) const {
        return Empty() || Found == GameVersion::Unknown || Has(Found);
    }

    friend bool operator==(GameVersionSet, GameVersionSet) = default;

private:
    explicit GameVersionSet(std::uint8_t Bits) : FBits(Bits) {}
    static std::uint8_t Bit(GameVersion Version) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(Version));
    }
    std::uint8_t FBits = 0;
};

// "1.0,1.1" in the order of GameVersion; empty for an empty set.
std::string GameVersionSetText(GameVersionSet Set);
// A comma list of release names ("1.0,steam", blanks around names allowed); "any" or an empty
// text is the empty set. "unknown" is no release a mod can support: it installs everywhere
// anyway. Nothing when a name is not one of the releases.
std::optional<GameVersionSet> ParseGameVersionSet(std::string_view Text);

} // namespace pellix
