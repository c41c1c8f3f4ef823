#pragma once
// Paths of the authoring side are UTF-8 text, whatever the host. This is where they become the
// platform's own form: UTF-16 on Windows (never the ANSI code page, which cannot hold every name),
// the same bytes elsewhere. Every file the authoring tools open goes through here.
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

} // namespace pellix
