/*
 * Turns a compiled line back into the script command it came from. SplitCompiledLine gives the
 * opcode and fields, and each known opcode with its exact field count picks a command word and
 * keyword. Line then joins them with the values, quoted where the command takes text. A line that
 * matches none of these comes back as ReadableCompiledLine writes it.
 */
#include "installer/core/ScriptLine.h"

#include <vector>

#include "common/Package.h"

namespace pellix {
namespace {

std::string Quoted(const std::string& Value) {
    // No escaping: a quote inside Value stays as it is.
    return '"' + Value + '"';
}

// A directory as the author writes it: without the backslash the compiler puts at its end.
std::string DirValue(const std::string& Dir) {
    return Dir.size() > 1 && Dir.back() == '\\' ? Dir.substr(0, Dir.size() - 1) : Dir;
}

// The command word and keyword, then the values, separated by commas.
std::string Line(std::string_view Command, const std::vector<std::string>& Values) {
    std::string line(Command);
    for (std::size_t i = 0; i < Values.size(); ++i)
        line += (i == 0 ? " " : ", ") + Values[i];
    return line;
}

} // namespace

std::string ScriptLineOf(std::string_view CompiledLine) {
    const CompiledLineParts p = SplitCompiledLine(CompiledLine);
    const std::vector<std::string>& f = p.fields;
    const std::string& op = p.opcode;
    // Needs the exact field count, so a known opcode with too few fields falls through to the
    // readable form instead of reading past f.
    auto is = [&](std::string_view Opcode, std::size_t Fields) {
        return op == Opcode && f.size() == Fields;
    };
    // addFile: "0", destination (0 dir, 1 img), replace (1 rep, 0 nrep).
    if (op.size() == 3 && op[0] == '0' && (op[1] == '0' || op[1] == '1') &&
        (op[2] == '0' || op[2] == '1') && f.size() == 2) {
        const bool dir = op[1] == '0';
        // Opcode 011, for one, gives addFile img rep; the second field goes out unquoted.
        return Line(std::string("addFile ") + (dir ? "dir " : "img ") + (op[2] == '1' ? "rep" : "nrep"),
                    {Quoted(dir ? DirValue(f[0]) : f[0]), f[1]});
    }
    if (is("10", 2) || is("11", 2))
        return Line(op == "10" ? "delFile dir" : "delFile img",
                    {Quoted(op == "10" ? DirValue(f[0]) : f[0]), Quoted(f[1])});
    if (is("20", 3))
        return Line("addText index", {Quoted(f[0]), Quoted(f[1]), f[2]});
    if (is("21", 2) || is("22", 2))
        return Line(op == "21" ? "addText top" : "addText end", {Quoted(f[0]), Quoted(f[1])});
    if (is("23", 3) || is("24", 3))
        return Line(op == "23" ? "addText findt" : "addText finde",
                    {Quoted(f[0]), Quoted(f[1]), Quoted(f[2])});
    if (is("30", 2))
        return Line("delText index", {Quoted(f[0]), f[1]});
    if (is("31", 2))
        return Line("delText find", {Quoted(f[0]), Quoted(f[1])});
    if (is("4", 1) || is("5", 1))
        return Line(op == "4" ? "createDir" : "deleteDir", {Quoted(DirValue(f[0]))});
    return ReadableCompiledLine(CompiledLine);
}

} // namespace pellix
