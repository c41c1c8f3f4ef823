/*
 * Checks the authoring project model: caption and summary texts, line counting, the type column
 * taken from a path, the order of the pre-compile refusals, and the saved project file. Project
 * files are made either from a TProject through EncodeProjectFile or from raw text through
 * EncodeProjectStream with PackageKey. They are read back either as parsed fields plus a state
 * (DecodeProjectFile) or as the stored text itself (DecodeProjectFileText). The tests pin down
 * code page conversion in both directions, byte-for-byte survival of bytes 0x80 to 0xFF, and which
 * damaged inputs are NotValid rather than Undecodable.
 */
#include <gtest/gtest.h>

#include "authoring/core/Project.h"
#include "common/Package.h"

namespace pellix {
namespace {

// When no project is active the caption ignores the path. CountLines counts CRLF-ended lines:
// "a\r\nb\r\n" gives 2, one more empty line gives 3, and empty text gives 0.
TEST(ProjectModelTest, CaptionAndSummary) {
    EXPECT_EQ(WindowCaption(false, "D:\\mods\\bridge.tbx"), "Pellix v0.1 - (no project)");
    EXPECT_EQ(WindowCaption(true, "untitled"), "Pellix v0.1 - untitled");
    EXPECT_EQ(ProjectSummary(3, 12, "D:\\mods\\bridge.tbx"), "3 file(s), 12 lines code in D:\\mods\\bridge.tbx");
    EXPECT_EQ(CountLines("a\r\nb\r\n"), 2u);
    EXPECT_EQ(CountLines("a\r\nb\r\n\r\n"), 3u);
    EXPECT_EQ(CountLines(""), 0u);
}

// The type is the text after the last dot of the last path component, upper-cased.
// "archive.tar.gz" gives "GZ". A dot only in a directory name ("mods.v2") or a trailing dot gives
// an empty type.
TEST(ProjectModelTest, TypeColumnIsTheUpperCaseExtension) {
    EXPECT_EQ(FileTypeOf("C:\\mods\\car.dff"), "DFF");
    EXPECT_EQ(FileTypeOf("/home/ana/mods/Bridge.Txd"), "TXD");
    EXPECT_EQ(FileTypeOf("/home/ana/mods.v2/readme"), "");
    EXPECT_EQ(FileTypeOf("archive.tar.gz"), "GZ");
    EXPECT_EQ(FileTypeOf("trailing."), "");
}

// Each step supplies one more prerequisite, and the refusal moves on to the next check. This shows
// a fixed order: active project, then files, then the first flag, then the second flag. Only when
// both flags are false is there no refusal.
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

// Duplicate file entries are kept in their order. Code lines are joined with CRLF, an empty line
// survives, and the trailing blanks of "mkDir \"x\"  " are dropped. Mod info is split into lines
// at CRLF.
TEST(ProjectModelTest, ProjectFileRoundTrip) {
    TProject P;
    P.ModName = "Bridge";
    P.AuthorName = "Ana";
    P.TitleImagePath = "(none)";
    P.ModInfo = "one\r\ntwo";
    P.Files = {{"a.dff", 1}, {"a.dff", 1}, {"b.col", 2}};
    // value() asserts that the save succeeded; EncodeProjectFile returns a result that can carry
    // an error (see the 1252 case below).
    const Bytes File = EncodeProjectFile(P, {"addFile 0", "", "mkDir \"x\"  "}, "12/13/26, 10:00:00").value();
    const ProjectFileContents Back = DecodeProjectFile(File);
    // ASSERT stops the test here, so the field checks never read a parse that failed.
    ASSERT_EQ(Back.State, ProjectFileState::Loaded);
    EXPECT_EQ(Back.Parsed.ModName, "Bridge");
    EXPECT_EQ(Back.Parsed.AuthorName, "Ana");
    EXPECT_EQ(Back.Parsed.FilePaths, (std::vector<std::string>{"a.dff", "a.dff", "b.col"}));
    EXPECT_EQ(Back.Parsed.CodeText, "addFile 0\r\n\r\nmkDir \"x\"");
    EXPECT_EQ(Back.Parsed.ModInfoLines, (LineList{"one", "two"}));
}

// The texts are host text in the model and bytes of the project's code page in the file.
TEST(ProjectModelTest, ProjectTextIsWrittenInItsCodePage) {
    TProject P;
    // Each character of the model's host text is written as one byte of this code page. The
    // file-side checks below look for those single bytes.
    P.CodePage = 1251;
    P.ModName = "\xD0\x9C\xD0\xBE\xD0\xB9 \xD0\xBC\xD0\xBE\xD0\xB4"; // "Мой мод"
    P.AuthorName = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";                // "Иван"
    P.TitleImagePath = "(none)";
    P.ModInfo = "\xD0\x9E\xD0\xBF\xD0\xB8\xD1\x81\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5\r\n\xE2\x84\x96 5";
    P.Files = {{"/mods/\xD0\xB4\xD0\xBE\xD0\xBC.dff", 1}};
    const Bytes File = EncodeProjectFile(P, {"# \xD0\xBA\xD0\xBE\xD0\xB4"}, "stamp").value();
    // DecodeProjectFileText returns the stored text before any parsing, so the raw code-page bytes
    // can be searched directly.
    const std::string Text = DecodeProjectFileText(File).value();
    EXPECT_NE(Text.find("\r\n# Code page: Windows-1251\r\n"), std::string::npos);
    // Mod name and author are consecutive lines of the file, each in single-byte form.
    EXPECT_NE(Text.find("\r\n\xCC\xEE\xE9 \xEC\xEE\xE4\r\n\xC8\xE2\xE0\xED\r\n"), std::string::npos);
    EXPECT_NE(Text.find("\r\n/mods/\xE4\xEE\xEC.dff\r\n"), std::string::npos);
    EXPECT_NE(Text.find("\r\n\xB9 5\r\n"), std::string::npos);
    const ProjectFileContents Back = DecodeProjectFile(File);
    ASSERT_EQ(Back.State, ProjectFileState::Loaded);
    // The code page is recovered from the header line, and each text converts back to the same
    // host text.
    EXPECT_EQ(Back.Parsed.CodePage, 1251);
    EXPECT_EQ(Back.Parsed.ModName, P.ModName);
    EXPECT_EQ(Back.Parsed.AuthorName, P.AuthorName);
    EXPECT_EQ(Back.Parsed.FilePaths, std::vector<std::string>{P.Files[0].FileName});
    EXPECT_EQ(Back.Parsed.CodeText, "# \xD0\xBA\xD0\xBE\xD0\xB4");
    EXPECT_EQ(Back.Parsed.ModInfoLines, (LineList{"\xD0\x9E\xD0\xBF\xD0\xB8\xD1\x81\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5", "\xE2\x84\x96 5"}));

    // A character the code page lacks fails the save, naming the place.
    P.CodePage = 1252;
    // The mod name's first character has no byte in 1252, so the save is refused. The message
    // starts with the field, a 1-based column and the code point. rfind(..., 0) == 0 tests for
    // that prefix.
    const auto Refused = EncodeProjectFile(P, {}, "stamp");
    ASSERT_FALSE(Refused.ok());
    EXPECT_EQ(Refused.error().message.rfind("Mod name, column 1: the character U+041C", 0), 0u) << Refused.error().message;
}

// Every byte of a project text reads back as the same byte, in every code page; a file that
// names no code page, or one this program does not know, is Windows-1252.
TEST(ProjectModelTest, EveryByteSurvivesOpenAndSave) {
    std::string High;
    // High holds each byte from 0x80 to 0xFF exactly once.
    for (int B = 0x80; B < 0x100; ++B) High += static_cast<char>(B);
    for (const char* Header : {"#", "# Code page: Windows-1250", "# Code page: Windows-1251", "# Code page: Windows-1253",
                               "# Code page: Windows-1254", "# Code page: Windows-1257", "# Code page: Windows-866"}) {
        // Layout: four header lines (the third names the code page), then mod name, author, title
        // image, an empty .files section, .code with one line, .modinfo with one line, and the
        // closing trailer line.
        const std::string Text = std::string("# Pellix Project File\r\n# Saved x\r\n") + Header + "\r\n# c\r\n" + High +
                                 "\r\nA\r\n(none)\r\n.files\r\n.code\r\nx " + High + "\r\n.modinfo\r\n" + High +
                                 "\r\ntamborix01\r\n";
        // EncodeProjectStream wraps raw text into file bytes with PackageKey; dereferencing
        // assumes it succeeded.
        const ProjectFileContents Back = DecodeProjectFile(*EncodeProjectStream(Text, PackageKey));
        ASSERT_EQ(Back.State, ProjectFileState::Loaded) << Header;
        const std::string_view Named(Header);
        // "# Code page: Windows-" is 21 characters, so "# Code page: Windows-1250" yields 1250.
        // The bare "#" header and the Windows-866 one both expect 1252.
        const int Expected = Named.size() > 21 && Named != "# Code page: Windows-866" ? std::stoi(std::string(Named.substr(21))) : 1252;
        EXPECT_EQ(Back.Parsed.CodePage, Expected) << Header;
        TProject P;
        P.CodePage = Back.Parsed.CodePage;
        P.ModName = Back.Parsed.ModName;
        P.AuthorName = Back.Parsed.AuthorName;
        P.TitleImagePath = Back.Parsed.TitleImagePath;
        // at(0) is enough because the mod info here is a single line.
        P.ModInfo = Back.Parsed.ModInfoLines.at(0);
        // Saving through the model and reading the raw text again must give High back unchanged in
        // the name, code and mod info lines.
        const std::string Again = DecodeProjectFileText(EncodeProjectFile(P, LinesFromText(Back.Parsed.CodeText), "x").value()).value();
        EXPECT_NE(Again.find("\r\n" + High + "\r\nA\r\n"), std::string::npos) << Header;
        EXPECT_NE(Again.find("\r\nx " + High + "\r\n"), std::string::npos) << Header;
        EXPECT_NE(Again.find(".modinfo\r\n" + High + "\r\n"), std::string::npos) << Header;
    }
}

TEST(ProjectModelTest, BadProjectFiles) {
    // Builds file bytes from raw text exactly as the program writes them.
    const auto Encoded = [](std::string_view Text) { return *EncodeProjectStream(Text, PackageKey); };
    // Every section is present, but the trailer line is missing, which alone makes the file
    // NotValid.
    EXPECT_EQ(DecodeProjectFile(Encoded("#\r\n#\r\n#\r\n#\r\nM\r\nA\r\n(none)\r\n.files\r\n.code\r\n.modinfo\r\n")).State,
              ProjectFileState::NotValid);
    // The trailer is present, but the .code section is missing.
    EXPECT_EQ(DecodeProjectFile(Encoded("#\r\n#\r\n#\r\n#\r\nM\r\nA\r\n(none)\r\n.files\r\n.modinfo\r\ntamborix01\r\n")).State,
              ProjectFileState::NotValid);
    // Empty input is NotValid rather than Undecodable.
    EXPECT_EQ(DecodeProjectFile(Bytes{}).State, ProjectFileState::NotValid);
    const std::string Plain = "plain text";
    // Bytes not produced by EncodeProjectStream cannot be decoded at all.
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
