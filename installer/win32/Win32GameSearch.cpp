#include "installer/win32/Win32GameSearch.h"

#include <windows.h>

#include "common/Text.h"
#include "installer/win32/WideText.h"

namespace pellix {
namespace {

// The longest path Windows opens, in UTF-16 units.
constexpr DWORD kLongestPath = 32767;

// A text value of Key, read in UTF-16 whatever the system's code page (paths are UTF-8
// inside), of any length a path may have; a REG_EXPAND_SZ one with the environment's values put
// in, as the programs that read such a value do.
std::string ReadString(HKEY Key, const WideText& Name, std::string& Problem) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(Key, Name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ) {
        Problem = "not a text value (registry type " + DecimalText(type) + ")";
        return {};
    }
    if (size / sizeof(wchar_t) > kLongestPath) {
        Problem = "longer than any path";
        return {};
    }
    WideText text(size / sizeof(wchar_t));
    if (RegQueryValueExW(Key, Name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &size) != ERROR_SUCCESS ||
        size / sizeof(wchar_t) > text.size()) {
        Problem = "changed while it was read";
        return {};
    }
    // The stored text need not end in a zero, and may hold more than one.
    std::size_t length = 0;
    while (length < size / sizeof(wchar_t) && text.c_str()[length])
        ++length;
    text.Cut(length);
    if (type == REG_SZ)
        return Utf8(text.c_str());
    const DWORD wanted = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (wanted == 0 || wanted > kLongestPath) {
        Problem = "its environment variables do not expand to a path";
        return {};
    }
    WideText expanded(wanted);
    const DWORD got = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), wanted);
    if (got == 0 || got > wanted) {
        Problem = "its environment variables do not expand to a path";
        return {};
    }
    return Utf8(expanded.c_str());
}

class Win32GameSearchHost final : public GameSearchHost {
public:
    std::string RegistryString(RegistryRoot Root, const char* Key, const char* Value,
                               std::string& Problem) override {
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
        const std::string text = ReadString(key, Wide(Value), Problem);
        RegCloseKey(key);
        return text;
    }

    std::vector<std::string> ProgramFilesFolders() override {
        // A 32-bit program sees the 32-bit folder as ProgramFiles; ProgramW6432 names the other.
        // A 64-bit one sees its own as ProgramFiles, and the 32-bit one as ProgramFiles(x86).
        std::vector<std::string> folders;
#ifdef _WIN64
        for (const wchar_t* name : {L"ProgramFiles", L"ProgramFiles(x86)"}) {
#else
        for (const wchar_t* name : {L"ProgramFiles", L"ProgramW6432"}) {
#endif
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
