#pragma once
// The install script compiler: every script line gives at most one compiled line; a line that
// breaks the rules gives none, silently (the editor's diagnostics explain why, see Lint).
#include <string>
#include <string_view>

#include "common/Text.h"

namespace pellix {

// Command numbers: 0 not a command, 1 addFile ... 6 deleteDir.
int GetCommandKind(std::string_view Line);

// Compiles every line of the script, first to last, into a new list of compiled lines.
LineList CompileCode(const LineList& CodeLines);

} // namespace pellix
