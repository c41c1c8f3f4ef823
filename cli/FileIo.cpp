/*
 * Fetches and stores the bytes pellixc's commands work on, and turns text into JSON strings.
 * ReadWholeFile is the common reader. LoadProjectFile builds on it, decoding and then parsing the
 * bytes and prefixing each decode or parse error with the path. MakeHostFileSystem picks the
 * platform's file system. Json converts code-page text to UTF-8 before JsonUtf8 escapes it.
 */
#include "cli/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/Bytes.h"
#include "common/Encoding.h"
#include "common/HostPath.h"
#include "common/pe/Pe.h"
#ifdef _WIN32
#include "installer/win32/Win32FileSystem.h"
#endif

namespace pellix::cli {

namespace {
std::string Reason() { return std::strerror(errno); }
} // namespace

Result<std::string> ReadWholeFile(const std::string& Path) {
    std::FILE* f = OpenHostFile(HostPath(Path), "rb");
    if (!f) return MakeError(ErrorKind::Io, Path + ": cannot open: " + Reason());
    std::string data;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return MakeError(ErrorKind::Io, Path + ": cannot read: " + Reason());
    return data;
}

Status WriteWholeFile(const std::string& Path, const std::string& Data) {
    return pe::WriteFileReplacing(HostPath(Path), AsBytes(Data));
}

Result<ParsedProject> LoadProjectFile(const std::string& Path, std::string* Text) {
    Result<std::string> bytes = ReadWholeFile(Path);
    if (!bytes) return bytes.error();
    auto invalid = [&](const Error& e) {
        return MakeError(e.kind, Path + ": not a valid project file (" + e.message + ")");
    };
    Result<std::string> text = DecodeProjectFileText(ByteView(AsBytes(*bytes)));
    if (!text) return invalid(text.error());
    Result<ParsedProject> parsed = ParseProjectText(*text);
    if (!parsed) return invalid(parsed.error());
    // Text is filled only after both decoding and parsing have succeeded.
    if (Text) *Text = std::move(*text);
    return ProjectTextToHost(std::move(*parsed));
}

std::unique_ptr<FileSystem> MakeHostFileSystem() {
#ifdef _WIN32
    return MakeWin32FileSystem();
#else
    return MakePosixFileSystem();
#endif
}

std::string Json(std::string_view Ansi, CodePageNumber Page) {
    return JsonUtf8(CodePageToUtf8(Ansi, Page));
}

std::string JsonUtf8(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

} // namespace pellix::cli
