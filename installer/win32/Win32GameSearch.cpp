#include "installer/win32/Win32GameSearch.h"

#include <windows.h>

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
        if (RegOpenKeyExA(Root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                          Key, 0, access, &key) != ERROR_SUCCESS)
            return {};
        char text[MAX_PATH * 2];
        DWORD type = 0, size = sizeof text - 1;
        const bool read = RegQueryValueExA(key, Value, nullptr, &type,
                                           reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS &&
                          type == REG_SZ;
        RegCloseKey(key);
        if (!read)
            return {};
        text[size] = 0; // the stored string need not end in one
        return text;
    }

    std::vector<std::string> ProgramFilesFolders() override {
        // A 32-bit program sees the 32-bit folder as ProgramFiles; ProgramW6432 names the other.
        std::vector<std::string> folders;
        for (const char* name : {"ProgramFiles", "ProgramW6432", "ProgramFiles(x86)"}) {
            char text[MAX_PATH];
            const DWORD n = GetEnvironmentVariableA(name, text, sizeof text);
            if (n > 0 && n < sizeof text)
                folders.emplace_back(text, n);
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
