#include "installer/win32/WideText.h"

#include <windows.h>

namespace pellix {

WideText Wide(std::string_view Utf8) {
    const int size = static_cast<int>(Utf8.size());
    // An empty text gives an empty WideText without calling the system.
    const int n = size ? MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), size, nullptr, 0) : 0;
    WideText out(static_cast<std::size_t>(n));
    if (n)
        MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), size, out.data(), n);
    return out;
}

std::string Utf8(const wchar_t* Text, int Length) {
    int n = Length ? WideCharToMultiByte(CP_UTF8, 0, Text, Length, nullptr, 0, nullptr, nullptr) : 0;
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text, Length, out.data(), n, nullptr, nullptr);
    // With Length -1 the measured count includes the zero, which std::string does not need.
    if (Length < 0)
        out.pop_back(); // the terminating zero
    return out;
}

WideText SystemPath(const std::string& Path) {
    WideText w = Wide(Path);
    const wchar_t* p = w.c_str();
    // The plain form holds MAX_PATH characters, a directory 12 fewer (room for an 8.3 name).
    if (w.size() < MAX_PATH - 12 || (p[0] == L'\\' && p[1] == L'\\' && p[2] == L'?'))
        return w;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w.data()[i] == L'/')
            w.data()[i] = L'\\';
    const DWORD n = GetFullPathNameW(p, 0, nullptr, nullptr);
    if (n == 0)
        return w;
    // "\\?\" before a full path "C:\...", "\\?\UNC\" in place of the "\\" of "\\server\share".
    WideText out(n + 6);
    const DWORD got = GetFullPathNameW(p, n, out.data() + 6, nullptr);
    const bool unc = out.data()[6] == L'\\' && out.data()[7] == L'\\';
    const wchar_t* prefix = unc ? L"\\\\?\\UNC\\" : L"\\\\?\\";
    // The UNC prefix overwrites the path's own leading "\\" at offsets 6 and 7. For example,
    // "C:\a" (got 4) becomes "\\?\C:\a", 8 characters, copied out from offset 2.
    const std::size_t start = unc ? 0 : 2;
    for (std::size_t i = 0; prefix[i]; ++i)
        out.data()[start + i] = prefix[i];
    if (start == 0) {
        out.Cut(got + 6);
        return out;
    }
    WideText plain(got + 4);
    for (std::size_t i = 0; i < got + 4; ++i)
        plain.data()[i] = out.data()[start + i];
    return plain;
}

} // namespace pellix
