#pragma once
// The install script compiler: every script line gives at most one compiled line; a line that
// breaks the rules gives none, silently (the editor's diagnostics explain why, see Lint).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Text.h"

namespace pellix {

enum CommandKind : int {
    kNotACommand = 0,
    kAddFile = 1,
    kDelFile = 2,
    kAddText = 3,
    kDelText = 4,
    kCreateDir = 5,
    kDeleteDir = 6,
};

// Command numbers: 0 not a command, 1 addFile ... 6 deleteDir. Takes the line without its
// leading blanks (or just the command word); the word is compared in ANSI upper case.
int GetCommandKind(std::string_view Line);

// Compiles every line of the script, first to last, into a new list of compiled lines.
LineList CompileCode(const LineList& CodeLines);

// Why a line yields no compiled line. The compiler itself never reports; tools that explain a
// script to its author (lint, the editor) ask for it.
enum class DropReason {
    None,                  // the line compiled
    Blank,                 // empty or spaces only
    Comment,               // first non-blank character is "#"
    NotACommand,           // the first word is none of the six commands
    UnknownKeyword,        // a keyword other than the command's own (img/dir, index/top/...)
    MissingReplaceKeyword, // addFile without its rep or nrep, which takes the destination away
    MissingComma,          // the comma before a number is missing
    BadNumber,             // a number that does not convert to a 32-bit integer
    NumberMinusOne,        // -1 is not a valid index or position
    EmptyValue,            // a required quoted value is empty
};

// A short English explanation of a reason, for messages.
std::string_view DropReasonText(DropReason Reason);

struct LineOutcome {
    std::optional<std::string> compiled; // the compiled line (opcode, fields after byte 8)
    DropReason reason = DropReason::None;
    int kind = kNotACommand;
};

// One script line, exactly as CompileCode treats it.
LineOutcome CompileLine(std::string_view Line);

// The per-command compilers take the parameter text (the line after the command word, leading
// blanks removed).
LineOutcome CompileAddFile(std::string_view Params);
LineOutcome CompileDelFile(std::string_view Params);
LineOutcome CompileAddText(std::string_view Params);
LineOutcome CompileDelText(std::string_view Params);
LineOutcome CompileCreateDir(std::string_view Params);
LineOutcome CompileDeleteDir(std::string_view Params);
// The forms of addText and delText, given the text after their keyword.
LineOutcome CompileAddTextAt(std::string_view Rest, bool AtTop);
LineOutcome CompileAddTextFind(std::string_view Rest, bool After);
LineOutcome CompileDelTextFind(std::string_view Rest);

// A script number: optional leading blanks, an optional sign, then decimal digits or hexadecimal
// ones after "$", "x" or "0x", and nothing after. Nothing when it does not convert or does not
// fit a 32-bit signed integer.
std::optional<std::int32_t> ConvertScriptNumber(std::string_view Text);

} // namespace pellix
