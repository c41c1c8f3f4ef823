#pragma once
// Icon files (.ico) and putting one into an executable as its icon group.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/Bytes.h"
#include "common/Result.h"
#include "common/pe/Pe.h"

namespace pellix {

// One 16-byte directory entry of an icon file.
struct TIconDirEntry {
    std::uint8_t Width = 0;
    std::uint8_t Height = 0;
    std::uint8_t ColorCount = 0;
    std::uint8_t Reserved = 0;
    std::uint16_t Planes = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t BytesInRes = 0;
    std::uint32_t ImageOffset = 0;
};

// One icon file held in memory, read whole.
class TIconFile {
public:
    // Reads the file; a file that cannot be read or is shorter than the 6-byte header gives an
    // object without data (Count 0, not valid).
    explicit TIconFile(const std::filesystem::path& FileName);
    static TIconFile FromBytes(Bytes Data);

    // Header words 0 and 1, and 6 + 16 x count + the sum of the image sizes equals the file
    // size. Image offsets are not tested here; GetImage refuses one that reaches outside.
    bool IsValid() const;
    // False when Index is not an entry of the directory.
    bool GetEntry(int Index, TIconDirEntry& Entry) const;
    // The image's bytes inside the file; false when its offset and size reach outside the file.
    bool GetImage(int Index, std::span<const std::uint8_t>& Image) const;

    std::int32_t FileSize() const { return FFileSize; }
    std::int32_t Count() const { return FCount; }
    bool HasData() const { return FHasData; }

private:
    TIconFile() = default;
    void Load(Bytes Data);

    std::int32_t FFileSize = 0;
    Bytes FData;
    bool FHasData = false;
    std::int32_t FCount = 0;
};

// The language of the executable's RT_GROUP_ICON resources named GroupName: the last one the
// enumeration reports (the highest id), or the language-neutral 0 when there is no such group.
std::uint16_t GetGroupIconLanguage(const pe::Image& Loaded, std::string_view GroupName);

// Steps 3 to 5 of the replacement on an open update session: removes the images of the old group
// GroupName, adds the icon's images as RT_ICON 0..n-1 and a new group, all in the old group's
// language. Refuses an invalid icon before changing anything.
Status ReplaceIconResources(pe::ResourceUpdate& Update, const TIconFile& Icon, std::string_view GroupName);

// Replaces the icon group GroupName of the executable at ExePath with the icon file at IconPath.
// On failure nothing is written and the error's message starts with the failed step's text,
// e.g. "Icon file is invalid".
Status ReplaceExeIcon(const std::filesystem::path& ExePath, const std::filesystem::path& IconPath,
                      std::string_view GroupName);

// The messages of the replacement's steps.
inline constexpr std::string_view kIconErrNoUpdate = "Updating resources is not allowed or file does not exists";
inline constexpr std::string_view kIconErrLoadExe = "Could not load exe";
inline constexpr std::string_view kIconErrLoadResource = "Coult not load resource";
inline constexpr std::string_view kIconErrLockResource = "Could not lock resource";
inline constexpr std::string_view kIconErrDeleteOld = "Could not update (delete old) resource";
inline constexpr std::string_view kIconErrInvalid = "Icon file is invalid";
inline constexpr std::string_view kIconErrAddNew = "Could not update (add new) resource";
inline constexpr std::string_view kIconErrAddGroup = "Could not update resource";
inline constexpr std::string_view kIconErrFree = "Could not free executable";
inline constexpr std::string_view kIconErrWrite = "Could not write changes to file";

} // namespace pellix
