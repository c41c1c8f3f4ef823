#pragma once
// The installer runtime's file system: UTF-8 paths given to the UTF-16 Win32 calls, files opened for writing without sharing.
#include <memory>

#include "installer/core/FileSystem.h"

namespace pellix {

std::unique_ptr<FileSystem> MakeWin32FileSystem();

} // namespace pellix
