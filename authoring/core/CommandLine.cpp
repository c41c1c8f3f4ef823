/*
 * Builds the script line for the command picked in the add-command dialog. It switches on the
 * chosen command and reads only that command's fields, so values left in the other sub-panels
 * never reach the line. Names and texts go through InQuotes, which adds the quotes without
 * escaping. Index fields are appended exactly as typed.
 */
#include "authoring/core/CommandLine.h"

#include "common/Package.h"

namespace pellix {

namespace {

std::string InQuotes(const std::string& s) { return "\"" + s + "\""; }

// Gives the script keyword for an addText position. A value outside the enum falls through to
// "index".
const char* PosWord(TAddTextPos Pos) {
    switch (Pos) {
    case TAddTextPos::Index: return "index";
    case TAddTextPos::Top: return "top";
    case TAddTextPos::End: return "end";
    case TAddTextPos::FindT: return "findt";
    case TAddTextPos::FindE: return "finde";
    }
    return "index";
}

} // namespace

std::string BuildCommandLine(const TAddCommandFields& F) {
    switch (F.Command) {
    case TCommandChoice::AddFile: {
        const TAddFileFields& f = F.AddFile;
        // Example: InDir true, Replace false, Filename a.img and Index 5 give: addFile dir nrep
        // "a.img", 5
        return std::string("addFile ") + (f.InDir ? "dir" : "img") + ' ' +
               (f.Replace ? "rep" : "nrep") + ' ' + InQuotes(f.Filename) + ", " + f.Index;
    }
    case TCommandChoice::DelFile: {
        const TDelFileFields& f = F.DelFile;
        return std::string("delFile ") + (f.FromDir ? "dir" : "img") + ' ' + InQuotes(f.Filename1) +
               ", " + InQuotes(f.Filename2);
    }
    case TCommandChoice::AddText: {
        const TAddTextFields& f = F.AddText;
        std::string line = std::string("addText ") + PosWord(f.Pos) + ' ' + InQuotes(f.Name) + ", " +
                           InQuotes(f.Text);
        // Only the index and the two find positions take a third argument; top and end stop after
        // the text.
        if (f.Pos == TAddTextPos::Index) line += ", " + f.Index;
        else if (f.Pos == TAddTextPos::FindT || f.Pos == TAddTextPos::FindE)
            line += ", " + InQuotes(f.Existing);
        return line;
    }
    case TCommandChoice::DelText: {
        const TDelTextFields& f = F.DelText;
        std::string line = std::string("delText ") + (f.Find ? "find" : "index") + ' ' +
                           InQuotes(f.Filename) + ", ";
        if (!f.Find) return line + f.Index;
        // In find mode the searched line is quoted, with kContainsMarker put in front of it inside
        // the quotes when AllLines is set.
        return line + InQuotes((f.AllLines ? std::string(kContainsMarker) : std::string()) + f.Line);
    }
    case TCommandChoice::CreateDir: return "createDir " + InQuotes(F.CreateDir.Name);
    case TCommandChoice::DeleteDir: return "deleteDir " + InQuotes(F.DeleteDir.Name);
    }
    // Reached only for a Command value outside the enum, which gives an empty line.
    return {};
}

bool IsIndexFieldKey(char32_t Key) { return (Key >= U'0' && Key <= U'9') || Key == U'\b'; }

} // namespace pellix
