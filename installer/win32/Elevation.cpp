#include "installer/win32/Elevation.h"

#include <cstring>

// The shell header needs the window types declared first.
#include <shellapi.h>

#include "installer/win32/WideText.h"

namespace pellix {

namespace {

// What kAssumeUnelevatedVariable says: 0 nothing (and always on Windows, where ntdll does not
// name a Wine version), 1 unelevated, 2 unelevated in a protected folder.
int Assumed() {
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return 0;
    wchar_t value[16];
    const DWORD n = GetEnvironmentVariableW(kAssumeUnelevatedVariable, value, 16);
    if (n == 0 || n >= 16)
        return 0;
    static constexpr wchar_t kProtected[] = L"protected";
    return n == 9 && std::memcmp(value, kProtected, sizeof kProtected - sizeof(wchar_t)) == 0 ? 2 : 1;
}

} // namespace

bool AssumeProtectedFolder() {
    return Assumed() == 2;
}

bool IsElevated() {
    // An administrator's programs run with a filtered token under UAC, which is not elevated.
    // Windows XP knows no elevation: the query fails there, and rights are asked for with the
    // system's Run As dialog instead.
    if (Assumed())
        return false;
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool known =
        GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    CloseHandle(token);
    return known && elevation.TokenIsElevated;
}

std::optional<DWORD> RunElevated(const std::string& Arguments, HWND Owner) {
    // The installer may lie deeper than MAX_PATH; the longest path Windows knows fits.
    constexpr DWORD kLongest = 32768;
    WideText self(kLongest);
    const DWORD n = GetModuleFileNameW(nullptr, self.data(), kLongest);
    if (n == 0 || n >= kLongest)
        return std::nullopt;
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = Owner;
    info.lpVerb = L"runas";
    info.lpFile = self.c_str();
    const WideText parameters = Wide(std::string(kElevatedMarker) + " " + Arguments);
    info.lpParameters = parameters.c_str();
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
