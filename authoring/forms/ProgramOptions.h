#pragma once
// The options the authoring tool answers before any window exists.
#include <optional>

namespace pellix {

// Answers --help and --version on standard output; gives the exit code when the program should
// end there, nothing when it should go on to open its window.
std::optional<int> AnswerProgramOptions(int argc, char** argv);

} // namespace pellix
