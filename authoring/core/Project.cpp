/*
 * Helpers of the project editor: the window caption and summary texts, the file type of a path,
 * why a compile is refused, a file name stem from a mod name, checks that paths fit the project's
 * code page, and reading and writing project files. EncodeProjectFile converts each UTF-8 text of
 * a TProject into the project's code page, fails with the first text that does not fit, and hands
 * the converted texts to BuildProjectText and EncodeProjectStream. DecodeProjectFile reads a file
 * with ReadProjectFile and turns the parsed text into host form, setting Loaded on success and
 * Undecodable on a number conversion error.
 */
#include "authoring/core/Project.h"

#include "common/Encoding.h"
#include "common/Package.h"

namespace pellix {

std::string WindowCaption(bool Active, std::string_view ProjectPath) {
    std::string Caption(kApplicationTitle);
    Caption += " - ";
    // An inactive project shows kNoProjectCaption after the title instead of its path.
    Caption += Active ? ProjectPath : kNoProjectCaption;
    return Caption;
}

std::size_t CountLines(std::string_view EditorText) { return LinesFromText(EditorText).size(); }

std::string ProjectSummary(std::size_t FileCount, std::size_t CodeLines, std::string_view ProjectPath) {
    std::string Text = std::to_string(FileCount);
    Text += " file(s), ";
    Text += std::to_string(CodeLines);
    Text += " lines code in ";
    Text += ProjectPath;
    return Text;
}

std::string FileTypeOf(std::string_view Path) {
    // The extension belongs to the last path component only: a dot in a directory name is not one.
    const auto Slash = Path.find_last_of("/\\");
    const auto Name = Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
    const auto Dot = Name.rfind('.');
    if (Dot == std::string_view::npos) return {};
    // Paths are UTF-8 here: only ASCII letters change, so multi-byte characters stay whole.
    return UpperAscii(Name.substr(Dot + 1));
}

std::optional<std::string_view> CompileRefusal(const TProject& Project, bool CodeEmpty, bool ModInfoEmpty) {
    // The checks run in this order and the first that fails gives the refusal; nullopt means
    // compiling may go ahead.
    if (!Project.Active) return ProjectText::NoProjectActive;
    if (Project.Files.empty()) return ProjectText::NoFilesAdded;
    if (CodeEmpty) return ProjectText::NoCodeWritten;
    if (ModInfoEmpty) return ProjectText::NoModInfo;
    return std::nullopt;
}

std::string FileStemOf(std::string_view ModName) {
    std::string Stem;
    for (char C : ModName)
        if (static_cast<unsigned char>(C) >= 32 && std::string_view("\\/:*?\"<>|").find(C) == std::string_view::npos)
            Stem += C;
    // Windows drops trailing dots and blanks from a name, and leading blanks are only trouble.
    while (!Stem.empty() && (Stem.back() == '.' || Stem.back() == ' ')) Stem.pop_back();
    // Example: " My:Mod. " becomes "MyMod"; a name with nothing left becomes kUntitled.
    const std::size_t First = Stem.find_first_not_of(' ');
    Stem = First == std::string::npos ? std::string() : Stem.substr(First);
    return Stem.empty() ? std::string(kUntitled) : Stem;
}

std::optional<std::string> PathNotHeld(std::string_view Utf8Path, CodePageNumber Page) {
    // nullopt when the code page can hold the path; otherwise the message names the page, the path
    // and the conversion's reason.
    auto Held = Utf8ToCodePage(Utf8Path, Page);
    if (Held) return std::nullopt;
    return "the project's code page, " + CodePageName(Page) + ", cannot hold the path \"" + std::string(Utf8Path) +
           "\" (" + Held.error().message + ")";
}

namespace {
// True for UTF-8 text with at least one character beyond ASCII. Text in an 8-bit code page almost
// never reads as such: its letters beyond ASCII would have to come in the lead and follow pattern.
bool IsUtf8BeyondAscii(std::string_view Text) {
    bool Beyond = false;
    for (std::size_t I = 0; I < Text.size();) {
        const auto Lead = static_cast<unsigned char>(Text[I]);
        // Lead bytes C2..DF, E0..EF and F0..F4 start 2-, 3- and 4-byte sequences; any other
        // non-ASCII lead makes the text not UTF-8. "é" as C3 A9 passes, while the single byte E9
        // asks for two continuation bytes and fails.
        const std::size_t Length = Lead < 0x80 ? 1 : Lead >= 0xC2 && Lead <= 0xDF ? 2 : Lead >= 0xE0 && Lead <= 0xEF ? 3
                                                  : Lead >= 0xF0 && Lead <= 0xF4 ? 4 : 0;
        if (Length == 0 || I + Length > Text.size()) return false;
        for (std::size_t K = 1; K < Length; ++K)
            if ((static_cast<unsigned char>(Text[I + K]) & 0xC0) != 0x80) return false;
        Beyond = Beyond || Length > 1;
        I += Length;
    }
    return Beyond;
}
} // namespace

std::vector<std::string> PathsNotHeld(const ParsedProject& Raw) {
    std::vector<std::pair<std::string, std::string>> Paths;
    // The paths are code page bytes, listed as title image (unless kNoTitleImage), icon (if any),
    // then the files by index.
    if (Raw.TitleImagePath != kNoTitleImage) Paths.emplace_back("Title image path", Raw.TitleImagePath);
    if (!Raw.IconPath.empty()) Paths.emplace_back("Icon path", Raw.IconPath);
    for (std::size_t I = 0; I < Raw.FilePaths.size(); ++I) Paths.emplace_back("File " + std::to_string(I), Raw.FilePaths[I]);
    std::vector<std::string> Found;
    for (const auto& [Place, Path] : Paths) {
        const std::string Shown = CodePageToUtf8(Path, Raw.CodePage);
        // A "?" in the stored bytes is taken as a character lost in conversion.
        if (Path.find('?') != std::string::npos)
            Found.push_back(Place + " \"" + Shown + "\" holds a \"?\" where a character was lost; " +
                            CodePageName(Raw.CodePage) + " must hold every character of the path");
        else if (IsUtf8BeyondAscii(Path))
            Found.push_back(Place + ": " + PathNotHeld(Path, Raw.CodePage)
                                               .value_or("the path \"" + Path + "\" is written in UTF-8, not in the project's code page, " +
                                                         CodePageName(Raw.CodePage)));
    }
    return Found;
}

Result<Bytes> EncodeProjectFile(const TProject& Project, const LineList& CodeLines, std::string SavedStamp) {
    const CodePageNumber Page = Project.CodePage;
    std::optional<Error> Failed;
    // Ansi keeps only the first conversion error but goes on converting, giving empty text for
    // failures, so every field is attempted before the save is refused.
    auto Ansi = [&](std::string_view Text, const std::string& Place) {
        auto Converted = Utf8ToCodePage(Text, Page);
        if (Converted) return std::move(*Converted);
        if (!Failed) Failed = MakeError(ErrorKind::Refused, Place + ", " + Converted.error().message);
        return std::string();
    };
    ProjectTextInput In;
    In.CodePage = Page;
    In.Compress = Project.Compress;
    In.GameVersions = Project.GameVersions;
    In.ModName = Ansi(Project.ModName, "Mod name");
    In.AuthorName = Ansi(Project.AuthorName, "Author name");
    In.TitleImagePath = Ansi(Project.TitleImagePath, "Title image path");
    In.IconPath = Ansi(Project.IconPath, "Icon path");
    for (std::size_t i = 0; i < Project.Files.size(); ++i)
        In.FilePaths.push_back(Ansi(Project.Files[i].FileName, "File " + std::to_string(i)));
    const LineList InfoLines = LinesFromText(Project.ModInfo);
    // Converted line by line only so that an error names the failing line; the results are
    // discarded and the whole text is converted next.
    for (std::size_t i = 0; i < InfoLines.size(); ++i) Ansi(InfoLines[i], "Mod information line " + std::to_string(i + 1));
    In.ModInfo = Ansi(Project.ModInfo, "Mod information");
    for (std::size_t i = 0; i < CodeLines.size(); ++i)
        In.CodeLines.push_back(Ansi(CodeLines[i], "Code line " + std::to_string(i + 1)));
    if (Failed) return *Failed;
    // The stamp is never read back: a character of the user's date format that the code page
    // lacks is left out rather than failing the save.
    if (auto Stamp = Utf8ToCodePage(SavedStamp, Page)) {
        In.SavedStamp = std::move(*Stamp);
    } else {
        // Only ASCII bytes are kept; every byte of a multi-byte UTF-8 character is 0x80 or more,
        // so such a character is dropped whole.
        for (char C : SavedStamp)
            if (static_cast<unsigned char>(C) < 0x80) In.SavedStamp += C;
    }
    auto Encoded = EncodeProjectStream(BuildProjectText(In), PackageKey);
    // When EncodeProjectStream fails, the result is an empty byte vector rather than an error.
    return Encoded ? std::move(*Encoded) : Bytes{};
}

ProjectFileContents DecodeProjectFile(ByteView File) {
    ProjectFileContents Out;
    auto Parsed = ReadProjectFile(File);
    if (!Parsed) {
        // Only a NumberConversion error marks the file undecodable; any other failure returns Out
        // with its default state and no parsed project.
        if (Parsed.error().kind == ErrorKind::NumberConversion)
            Out.State = ProjectFileState::Undecodable;
        return Out;
    }
    Out.State = ProjectFileState::Loaded;
    Out.Parsed = ProjectTextToHost(std::move(Parsed.value()));
    return Out;
}

} // namespace pellix
