#pragma once
// Paths of the authoring side are UTF-8 text, whatever the host. This is where they become the
// platform's own form: UTF-16 on Windows (never the ANSI code page, which cannot hold every name),
// the same bytes elsewhere. Every file the authoring tools open goes through here.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace pellix {

std::filesystem::path HostPath(std::string_view Utf8);
// The UTF-8 text of a path, for messages and for the project.
std::string PathUtf8(const std::filesystem::path& Path);
// std::fopen on the platform's path.
std::FILE* OpenHostFile(const std::filesystem::path& Path, const char* Mode);

// What one lookup of a path (links followed) tells: its type (not_found when there is nothing),
// and a regular file's size. Ec is set only when the path cannot be looked at.
struct HostFileStatus {
    std::filesystem::file_type Type = std::filesystem::file_type::not_found;
    std::uint64_t Size = 0;
};
HostFileStatus StatHostPath(const std::filesystem::path& Path, std::error_code& Ec);

} // namespace pellix
