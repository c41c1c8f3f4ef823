#include <gtest/gtest.h>

#include "authoring/core/Project.h"
#include "common/Package.h"

namespace pellix {
namespace {

TEST(ProjectModelTest, CaptionAndSummary) {
    EXPECT_EQ(WindowCaption(false, "D:\\mods\\bridge.tbx"), "Pellix v0.1 - (no project)");
    EXPECT_EQ(WindowCaption(true, "untitled"), "Pellix v0.1 - untitled");
    EXPECT_EQ(ProjectSummary(3, 12, "D:\\mods\\bridge.tbx"), "3 file(s), 12 lines code in D:\\mods\\bridge.tbx");
    EXPECT_EQ(CountLines("a\r\nb\r\n"), 2u);
    EXPECT_EQ(CountLines("a\r\nb\r\n\r\n"), 3u);
    EXPECT_EQ(CountLines(""), 0u);
}

TEST(ProjectModelTest, TypeColumnIsTheUpperCaseExtension) {
    EXPECT_EQ(FileTypeOf("C:\\mods\\car.dff"), "DFF");
    EXPECT_EQ(FileTypeOf("/home/ana/mods/Bridge.Txd"), "TXD");
    EXPECT_EQ(FileTypeOf("/home/ana/mods.v2/readme"), "");
    EXPECT_EQ(FileTypeOf("archive.tar.gz"), "GZ");
    EXPECT_EQ(FileTypeOf("trailing."), "");
}

TEST(ProjectModelTest, CompileChecksStopAtTheFirstFailure) {
    TProject P;
    EXPECT_EQ(CompileRefusal(P, true, true), ProjectText::NoProjectActive);
    P.Active = true;
    EXPECT_EQ(CompileRefusal(P, true, true), ProjectText::NoFilesAdded);
    P.Files.push_back({"a.dff", 1});
    EXPECT_EQ(CompileRefusal(P, true, true), ProjectText::NoCodeWritten);
    EXPECT_EQ(CompileRefusal(P, false, true), ProjectText::NoModInfo);
    EXPECT_EQ(CompileRefusal(P, false, false), std::nullopt);
}

TEST(ProjectModelTest, ProjectFileRoundTrip) {
    TProject P;
    P.ModName = "Bridge";
    P.AuthorName = "Ana";
    P.TitleImagePath = "(none)";
    P.ModInfo = "one\r\ntwo";
    P.Files = {{"a.dff", 1}, {"a.dff", 1}, {"b.col", 2}};
    const Bytes File = EncodeProjectFile(P, {"addFile 0", "", "mkDir \"x\"  "}, "12/13/26, 10:00:00");
    const ProjectFileContents Back = DecodeProjectFile(File);
    ASSERT_EQ(Back.State, ProjectFileState::Loaded);
    EXPECT_EQ(Back.Parsed.ModName, "Bridge");
    EXPECT_EQ(Back.Parsed.AuthorName, "Ana");
    EXPECT_EQ(Back.Parsed.FilePaths, (std::vector<std::string>{"a.dff", "a.dff", "b.col"}));
    EXPECT_EQ(Back.Parsed.CodeText, "addFile 0\r\n\r\nmkDir \"x\"");
    EXPECT_EQ(Back.Parsed.ModInfoLines, (LineList{"one", "two"}));
}

TEST(ProjectModelTest, BadProjectFiles) {
    const auto Encoded = [](std::string_view Text) { return *EncodeProjectStream(Text, PackageKey); };
    EXPECT_EQ(DecodeProjectFile(Encoded("#\r\n#\r\n#\r\n#\r\nM\r\nA\r\n(none)\r\n.files\r\n.code\r\n.modinfo\r\n")).State,
              ProjectFileState::NotValid);
    EXPECT_EQ(DecodeProjectFile(Encoded("#\r\n#\r\n#\r\n#\r\nM\r\nA\r\n(none)\r\n.files\r\n.modinfo\r\ntamborix01\r\n")).State,
              ProjectFileState::NotValid);
    EXPECT_EQ(DecodeProjectFile(Bytes{}).State, ProjectFileState::NotValid);
    const std::string Plain = "plain text";
    EXPECT_EQ(DecodeProjectFile(Bytes(Plain.begin(), Plain.end())).State, ProjectFileState::Undecodable);
    // A zero byte ends the text, so the trailer after it is not seen.
    EXPECT_EQ(DecodeProjectFile(Encoded(std::string("#\r\n#\r\n#\r\n#\r\nM\r\nA\r\n(none)\r\n.files\r\n.code\r\n.modinfo\r\n\0"
                                                    "tamborix01\r\n",
                                                    64)))
                  .State,
              ProjectFileState::NotValid);
}

} // namespace
} // namespace pellix
