#pragma once
// A compiled line shown to the player as the mod's author wrote it in the script.
#include <string>
#include <string_view>

namespace pellix {

// The script line a compiled line comes from, in the command's usual form: "10 | data\ |
// oldmod.txt" gives `delFile dir "data", "oldmod.txt"`. A directory's final backslash, which the
// compiler adds, is left out. A line of no form the compiler writes comes out as
// ReadableCompiledLine gives it.
std::string ScriptLineOf(std::string_view CompiledLine);

} // namespace pellix
