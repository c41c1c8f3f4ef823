#pragma once
// A mod's entry in Windows' list of installed programs, worked out from its record, and the
// command line of the uninstaller the store keeps for those entries. The runtime writes the
// entries (installer/win32/Registration.h); everything here is portable, so it is tested natively.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "installer/core/FileSystem.h"
#include "installer/core/Language.h"
#include "installer/core/ModRecord.h"

namespace pellix {

// In the store: the runtime without any package, shared by every mod of the game directory. It
// removes a mod by its record, so it needs nothing else.
inline constexpr std::string_view kUninstallerName = "pellix-uninstall.exe";

// In the store: the icon of the installer that installed the mod with that record, for the entry.
std::string ModIconName(std::uint64_t Sequence);

// Under HKCU or HKLM.
inline constexpr std::string_view kUninstallRoot =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// Every entry of ours starts so; the rest is a hash of the game directory and the mod's name, so
// that a reinstall or an update replaces the entry and two copies of the game have one each.
inline constexpr std::string_view kUninstallKeyPrefix = "Pellix:";

std::string UninstallKeyName(const std::string& GameDir, const std::string& NameUtf8);

// The values, in UTF-8 (the registry takes them in UTF-16). NoModify and NoRepair are always 1.
struct UninstallEntry {
    std::string Key;
    std::string DisplayName;
    std::string Publisher;
    std::string DisplayIcon;
    std::string InstallLocation;
    std::string InstallDate;         // YYYYMMDD
    std::uint32_t EstimatedSize = 0; // KB
    std::string UninstallString;
    std::string QuietUninstallString;
};

// The entry of the mod Record installed in GameDir (ending in a backslash). Its size counts what
// the mod put into the game and what the store keeps for it.
UninstallEntry MakeUninstallEntry(const ModRecord& Record, const std::string& GameDir,
                                  FileSystem& Fs, const Texts& T);

// The day of a time in seconds since 1970-01-01 UTC, as YYYYMMDD.
std::string InstallDateText(std::uint64_t Seconds);

// The game folder as Windows shows it: without the backslash at the end, but for a drive's root.
std::string FolderText(const std::string& GameDir);

// "[/S] /uninstall NAME": the mod the store's uninstaller is to remove, quotes around the name
// taken off; nothing for any other line, "/S /uninstall /D=..." (the installer's own removal)
// included. Silent tells whether "/S" came first.
std::optional<std::string> UninstallNameArgument(std::string_view Arguments, bool& Silent);

// An icon file (.ico) from an icon group resource and the icon resources it names (Icon gives one
// by its id, or nothing): the entry shows the installer's icon, which the store keeps as a file.
// Nothing when the group is damaged or names an icon that is missing.
std::optional<std::string>
IconFileFromGroup(std::string_view Group,
                  const std::function<std::optional<std::string_view>(std::uint16_t)>& Icon);

} // namespace pellix
