#include "common/HostPath.h"

#ifdef _WIN32
#include <wchar.h>
#endif

namespace pellix {

#ifdef _WIN32
// The char8_t forms: the narrow std::string ones read and write the ANSI code page.
std::filesystem::path HostPath(std::string_view Utf8) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(Utf8.data()), Utf8.size()));
}

std::string PathUtf8(const std::filesystem::path& Path) {
    const std::u8string text = Path.u8string();
    return std::string(text.begin(), text.end());
}

std::FILE* OpenHostFile(const std::filesystem::path& Path, const char* Mode) {
    std::wstring mode;
    for (const char* c = Mode; *c; ++c) mode += static_cast<wchar_t>(*c);
    return ::_wfopen(Path.c_str(), mode.c_str());
}
#else
std::filesystem::path HostPath(std::string_view Utf8) { return std::filesystem::path(Utf8); }

std::string PathUtf8(const std::filesystem::path& Path) { return Path.string(); }

std::FILE* OpenHostFile(const std::filesystem::path& Path, const char* Mode) {
    return std::fopen(Path.c_str(), Mode);
}
#endif

} // namespace pellix
