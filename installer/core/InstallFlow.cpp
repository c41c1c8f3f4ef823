#include "installer/core/InstallFlow.h"

#include "common/Package.h"
#include "installer/core/PackageLoader.h"

namespace pellix {
namespace {

std::string_view SkipSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

} // namespace

std::optional<std::string> SilentGameDir(std::string_view Arguments) {
    std::string_view rest = SkipSpaces(Arguments);
    if (rest.substr(0, 2) != "/S")
        return std::nullopt;
    rest.remove_prefix(2);
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t')
        return std::nullopt;
    rest = SkipSpaces(rest);
    // A trailing blank is what a script leaves behind, never part of a directory name.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
        rest.remove_suffix(1);
    // Launchers that build the command line from an argument list (Wine, most scripting
    // languages) put quotes around an argument with spaces: "/D=C:\Games\Vice City".
    if (rest.size() >= 5 && rest.front() == '"' && rest.back() == '"') {
        rest.remove_prefix(1);
        rest.remove_suffix(1);
    }
    if (rest.substr(0, 3) != "/D=")
        return std::nullopt;
    rest.remove_prefix(3);
    return std::string(rest);
}

std::string GameDirFromText(std::string_view Text) {
    std::string dir(Text);
    if (dir.empty() || dir.back() != '\\')
        dir += '\\';
    return dir;
}

std::string InstallFailureMessage(const ExecResult& Result) {
    std::string text = Result.UndoProblems.empty()
                           ? "Installation failed. Nothing was changed."
                           : "Installation failed. Some changes could not be undone.";
    if (Result.LineNumber == 0)
        text += "\r\n\r\n" + Result.Reason; // before the first command: an earlier run's undo
    else
        text += "\r\n\r\nCommand " + std::to_string(Result.LineNumber) + ": " +
                ReadableCompiledLine(Result.CompiledLine) + "\r\n" + Result.Reason;
    if (!Result.UndoProblems.empty())
        text += "\r\n\r\n" + Result.UndoProblems;
    return text;
}

InstallOutcome InstallFromSource(const ResourceSource& Source, std::string_view DirText,
                                 FileSystem& Fs) {
    auto package = LoadPackage(Source);
    if (!package)
        return {InstallExit::InvalidPackage, "INVALID FORMAT: " + package.error().message};
    std::string gameDir = GameDirFromText(DirText);
    if (!Fs.IsFile(gameDir + std::string(kGameExecutable)))
        return {InstallExit::WrongGameDir, "Wrong GTA directory."};
    ExecResult result = RunCommands(*package, gameDir, Fs);
    if (!result.Ok)
        return {InstallExit::CommandFailed, InstallFailureMessage(result),
                result.InterruptedRunUndone};
    return {InstallExit::Installed, {}, result.InterruptedRunUndone};
}

} // namespace pellix
