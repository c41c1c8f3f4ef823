#pragma once
// The script line that the add-command dialog writes, from the values of its six sub-panels.
// Kept apart from the widgets so that every combination can be checked without a window.
#include <string>

namespace pellix {

// The entries of the dialog's command list, in list order.
enum class TCommandChoice { AddFile, DelFile, AddText, DelText, CreateDir, DeleteDir };

struct TAddFileFields {
    bool InDir = false;   // "img" (false) or "dir"
    bool Replace = true;  // "yes" or "no"
    std::string Filename; // the IMG archive or directory
    std::string Index;
};

struct TDelFileFields {
    bool FromDir = false;
    std::string Filename1; // the IMG archive or directory
    std::string Filename2; // the file to delete
};

enum class TAddTextPos { Index, Top, End, FindT, FindE };

struct TAddTextFields {
    TAddTextPos Pos = TAddTextPos::Index;
    std::string Name;
    std::string Text;
    std::string Index;
    std::string Existing;
};

struct TDelTextFields {
    bool Find = false;     // Delete type "index" (false) or "find"
    std::string Filename;
    std::string Index;
    std::string Line;
    bool AllLines = false; // "All lines that contains this text." instead of "Exact line"
};

struct TDirFields {
    std::string Name;
};

struct TAddCommandFields {
    TCommandChoice Command = TCommandChoice::AddFile;
    TAddFileFields AddFile;
    TDelFileFields DelFile;
    TAddTextFields AddText;
    TDelTextFields DelText;
    TDirFields CreateDir;
    TDirFields DeleteDir;
};

// The line for the selected command. The fields go in exactly as typed: nothing is trimmed,
// checked or escaped; the compiler is the one that judges the line.
std::string BuildCommandLine(const TAddCommandFields& Fields);

// The keys an index field accepts: the digits and Backspace.
bool IsIndexFieldKey(char32_t Key);

} // namespace pellix
