#include "installer/win32/Elevation.h"

// The shell header needs the window types declared first.
#include <shellapi.h>

#include <cstddef>

namespace pellix {

bool IsElevated() {
    // An administrator's programs run with a filtered token under UAC, which is not elevated.
    // Windows XP knows no elevation: the query fails there, and rights are asked for with the
    // system's Run As dialog instead.
    // Wine runs every program elevated; its tests have the installer take itself for unelevated
    // so that the relaunch is carried out there too.
    if (GetEnvironmentVariableW(kAssumeUnelevatedVariable, nullptr, 0))
        return false;
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool known = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    CloseHandle(token);
    return known && elevation.TokenIsElevated;
}

const wchar_t* ElevatedParameters(const wchar_t* Rest) {
    // On the heap and never freed, like the runtime's other state (a run relaunches at most
    // once): a static array would take room in the runtime's file.
    constexpr std::size_t kSize = 32768;
    wchar_t* line = new wchar_t[kSize];
    std::size_t n = 0;
    for (const wchar_t* part : {kElevatedMarker, L" ", Rest})
        for (; *part && n + 1 < kSize; ++part)
            line[n++] = *part;
    line[n] = 0;
    return line;
}

std::optional<DWORD> RunElevated(const wchar_t* Parameters, HWND Owner) {
    // The installer may lie deeper than MAX_PATH; the longest path Windows knows fits.
    constexpr DWORD kLongest = 32768;
    wchar_t* self = new wchar_t[kLongest];
    const DWORD n = GetModuleFileNameW(nullptr, self, kLongest);
    if (n == 0 || n >= kLongest)
        return std::nullopt;
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = Owner;
    info.lpVerb = L"runas";
    info.lpFile = self;
    info.lpParameters = Parameters;
    info.nShow = SW_SHOWNORMAL;
    // Declining the prompt fails with ERROR_CANCELLED; either way nothing ran.
    if (!ShellExecuteExW(&info) || !info.hProcess)
        return std::nullopt;
    if (Owner) {
        while (MsgWaitForMultipleObjects(1, &info.hProcess, FALSE, INFINITE, QS_ALLINPUT) ==
               WAIT_OBJECT_0 + 1) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
    } else {
        WaitForSingleObject(info.hProcess, INFINITE);
    }
    DWORD code = 0;
    const bool got = GetExitCodeProcess(info.hProcess, &code) != FALSE;
    CloseHandle(info.hProcess);
    if (!got)
        return std::nullopt;
    return code;
}

} // namespace pellix
