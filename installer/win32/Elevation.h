#pragma once
// Administrator rights, asked for only when the game directory needs them: the installer starts
// a copy of itself elevated, marked so that the copy never asks again, and takes its result.
#include <windows.h>

#include <optional>
#include <string>

namespace pellix {

// The first argument of the elevated copy. A silent line follows it as given ("/elevated /S
// /D=..."), or, for an operation a window chose, after "/window" ("/elevated /window /S
// [/uninstall] /D=..."): the copy then shows its outcome in message boxes, as the window would.
inline constexpr char kElevatedMarker[] = "/elevated";

// Whether the process runs with administrator rights already, so asking again gains nothing.
bool IsElevated();

// Tests under Wine, which runs every program elevated, set kAssumeUnelevatedVariable: "1" has the
// installer take itself for unelevated, "protected" also the game folder for one only an
// administrator may change (as a copy in C:\Program Files is), until it runs as the elevated
// copy. Either can only bring about the one relaunch such a folder asks for anyway, never skip
// a check; on Windows the variable changes nothing.
inline constexpr wchar_t kAssumeUnelevatedVariable[] = L"PELLIX_ASSUME_UNELEVATED";
bool AssumeProtectedFolder();

// Starts this program again with administrator rights (the consent prompt on Windows Vista and
// later), the marker and Arguments (UTF-8), waits for it and gives its exit code; nothing when
// the player declined or it could not start. With an Owner window, that window keeps handling
// its messages meanwhile.
std::optional<DWORD> RunElevated(const std::string& Arguments, HWND Owner);

} // namespace pellix
