#pragma once
// Administrator rights, asked for only when the game directory needs them: the installer starts
// a copy of itself elevated, marked so that the copy never asks again, and takes its result.
#include <windows.h>

#include <optional>

namespace pellix {

// The first argument of the elevated copy. A silent line follows it as given ("/elevated /S
// /D=..."), or, for an operation a window chose, after "/window" ("/elevated /window /S
// [/uninstall] /D=..."): the copy then shows its outcome in message boxes, as the window would.
inline constexpr wchar_t kElevatedMarker[] = L"/elevated";

// Whether the process runs with administrator rights already, so asking again gains nothing.
// Never when the environment has kAssumeUnelevatedVariable (tests).
bool IsElevated();
inline constexpr wchar_t kAssumeUnelevatedVariable[] = L"PELLIX_ASSUME_UNELEVATED";

// The elevated copy's parameters: the marker, a space and Rest (at most 32,767 characters in all,
// the longest command line Windows takes).
const wchar_t* ElevatedParameters(const wchar_t* Rest);

// Starts this program again with administrator rights (the consent prompt on Windows Vista and
// later) and Parameters, waits for it and gives its exit code; nothing when the player declined
// or it could not start. With an Owner window, that window keeps handling its messages meanwhile.
std::optional<DWORD> RunElevated(const wchar_t* Parameters, HWND Owner);

} // namespace pellix
