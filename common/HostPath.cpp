/*
 * Turns UTF-8 path text into std::filesystem::path and back, opens files and looks paths up, with
 * one set of bodies for each platform. On Windows the text goes through char8_t so the path is
 * built as UTF-16, and files open with _wfopen. Elsewhere the bytes pass unchanged to fopen and
 * stat.
 */
#include "common/HostPath.h"

#ifdef _WIN32
#include <wchar.h>
#else
#include <cerrno>
#include <sys/stat.h>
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
    // Widens the mode one char at a time, which holds for the ASCII letters fopen modes use.
    for (const char* c = Mode; *c; ++c) mode += static_cast<wchar_t>(*c);
    return ::_wfopen(Path.c_str(), mode.c_str());
}

HostFileStatus StatHostPath(const std::filesystem::path& Path, std::error_code& Ec) {
    Ec.clear();
    HostFileStatus out;
    out.Type = std::filesystem::status(Path, Ec).type();
    // A missing path is an answer, not an error: Ec is cleared and Type stays not_found.
    if (out.Type == std::filesystem::file_type::not_found) Ec.clear();
    if (!Ec && out.Type == std::filesystem::file_type::regular) out.Size = std::filesystem::file_size(Path, Ec);
    return out;
}
#else
std::filesystem::path HostPath(std::string_view Utf8) { return std::filesystem::path(Utf8); }

std::string PathUtf8(const std::filesystem::path& Path) { return Path.string(); }

std::FILE* OpenHostFile(const std::filesystem::path& Path, const char* Mode) {
    return std::fopen(Path.c_str(), Mode);
}

HostFileStatus StatHostPath(const std::filesystem::path& Path, std::error_code& Ec) {
    namespace fs = std::filesystem;
    Ec.clear();
    HostFileStatus out;
    struct stat st {};
    // ENOENT, and ENOTDIR for a path that runs through a file, mean nothing is there: Ec stays
    // clear and the default not_found is returned. Any other errno is reported.
    if (::stat(Path.c_str(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) Ec = std::error_code(errno, std::generic_category());
        return out;
    }
    out.Type = S_ISREG(st.st_mode)    ? fs::file_type::regular
               : S_ISDIR(st.st_mode)  ? fs::file_type::directory
               : S_ISLNK(st.st_mode)  ? fs::file_type::symlink
               : S_ISCHR(st.st_mode)  ? fs::file_type::character
               : S_ISBLK(st.st_mode)  ? fs::file_type::block
               : S_ISFIFO(st.st_mode) ? fs::file_type::fifo
               : S_ISSOCK(st.st_mode) ? fs::file_type::socket
                                      : fs::file_type::unknown;
    // Only regular files get a size; every other type reports 0.
    if (out.Type == fs::file_type::regular) out.Size = static_cast<std::uint64_t>(st.st_size);
    return out;
}
#endif

} // namespace pellix
