#include "installer/win32/Win32GameSearch.h"

#include <windows.h>

#include "installer/win32/WideText.h"

namespace pellix {
namespace {

class Win32GameSearchHost final : public GameSearchHost {
public:
    std::string RegistryString(RegistryRoot Root, const char* Key, const char* Value) override {
        // The game's installers, Steam and the launcher are 32-bit programs: a 64-bit pellixc
        // must look where Windows put what they wrote.
        REGSAM access = KEY_QUERY_VALUE;
#ifdef _WIN64
        access |= KEY_WOW64_32KEY;
#endif
        HKEY key;
        if (RegOpenKeyExW(Root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                          Wide(Key).c_str(), 0, access, &key) != ERROR_SUCCESS)
            return {};
        // Paths are UTF-8 inside: read in UTF-16, whatever the system's code page.
        WideText text(MAX_PATH * 2);
        DWORD type = 0, size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const bool read = RegQueryValueExW(key, Wide(Value).c_str(), nullptr, &type,
                                           reinterpret_cast<BYTE*>(text.data()), &size) == ERROR_SUCCESS &&
                          type == REG_SZ;
        RegCloseKey(key);
        if (!read)
            return {};
        text.Cut(size / sizeof(wchar_t)); // the stored string need not end in a zero
        return Utf8(text.c_str());
    }

    std::vector<std::string> ProgramFilesFolders() override {
        // A 32-bit program sees the 32-bit folder as ProgramFiles; ProgramW6432 names the other.
        std::vector<std::string> folders;
        for (const wchar_t* name : {L"ProgramFiles", L"ProgramW6432", L"ProgramFiles(x86)"}) {
            WideText text(MAX_PATH);
            const DWORD n = GetEnvironmentVariableW(name, text.data(), MAX_PATH);
            if (n > 0 && n < MAX_PATH)
                folders.push_back(Utf8(text.c_str(), static_cast<int>(n)));
        }
        return folders;
    }

    std::string HomeFolder() override { return {}; }
};

} // namespace

std::unique_ptr<GameSearchHost> MakeWin32GameSearchHost() {
    return std::make_unique<Win32GameSearchHost>();
}

} // namespace pellix
