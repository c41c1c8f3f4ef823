#include "authoring/core/Project.h"

#include "common/Package.h"

namespace pellix {

std::string WindowCaption(bool Active, std::string_view ProjectPath) {
    std::string Caption(kApplicationTitle);
    Caption += " - ";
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
    if (!Project.Active) return ProjectText::NoProjectActive;
    if (Project.Files.empty()) return ProjectText::NoFilesAdded;
    if (CodeEmpty) return ProjectText::NoCodeWritten;
    if (ModInfoEmpty) return ProjectText::NoModInfo;
    return std::nullopt;
}

Bytes EncodeProjectFile(const TProject& Project, const LineList& CodeLines, std::string SavedStamp) {
    ProjectTextInput In;
    In.ModName = Project.ModName;
    In.AuthorName = Project.AuthorName;
    In.TitleImagePath = Project.TitleImagePath;
    for (const TFile& F : Project.Files) In.FilePaths.push_back(F.FileName);
    In.ModInfo = Project.ModInfo;
    In.CodeLines = CodeLines;
    In.SavedStamp = std::move(SavedStamp);
    auto Encoded = EncodeProjectStream(BuildProjectText(In), PackageKey);
    return Encoded ? std::move(*Encoded) : Bytes{};
}

ProjectFileContents DecodeProjectFile(ByteView File) {
    ProjectFileContents Out;
    auto Parsed = ReadProjectFile(File);
    if (!Parsed) {
        if (Parsed.error().kind == ErrorKind::NumberConversion)
            Out.State = ProjectFileState::Undecodable;
        return Out;
    }
    Out.State = ProjectFileState::Loaded;
    Out.Parsed = std::move(Parsed.value());
    return Out;
}

} // namespace pellix
