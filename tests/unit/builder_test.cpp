#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "authoring/core/Builder.h"
#include "authoring/core/DefaultIcon.h"
#include "authoring/core/EmbeddedRuntime.h"
#include "authoring/core/PeResourceSource.h"
#include "common/Encoding.h"
#include "common/Package.h"
#include "common/pe/Pe.h"
#include "installer/core/PackageLoader.h"

namespace pellix {
namespace {

namespace fs = std::filesystem;

class Recorder final : public BuildReporter {
public:
    std::vector<std::string> lines;
    std::int64_t max = 0, position = -1;
    bool overshot = false;
    void AddStatus(std::string_view M) override { lines.emplace_back(M); }
    void SetMaximum(std::int64_t M) override { max = M; }
    void SetProgress(std::int64_t P) override {
        position = P;
        if (P > max) overshot = true;
    }
};

std::string Text(std::span<const std::uint8_t> B) { return {reinterpret_cast<const char*>(B.data()), B.size()}; }

class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("pellix_builder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_FALSE(EmbeddedRuntime().empty()) << "the runtime must be embedded for these tests";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& data) {
        const fs::path p = dir / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << data;
        return p.string();
    }
    BuildFile File(const std::string& name, const std::string& data) {
        return {Write(name, data), static_cast<std::int32_t>(data.size())};
    }
    BuildInput Input() {
        BuildInput in;
        in.CodeLines = {"addFile dir rep \"mods\", 0"};
        in.Files = {File("a.txt", "hello")};
        in.ModInfo = "About.\r\n";
        in.ModName = "Mod";
        in.AuthorName = "Me";
        in.TitleImagePath = "(none)";
        const auto icon = DefaultIconFile();
        in.IconFile.assign(icon.begin(), icon.end());
        in.OutputFileName = dir / "setup.exe";
        return in;
    }
    Bytes Output() {
        auto b = pe::ReadFileBytes(dir / "setup.exe");
        EXPECT_TRUE(b.ok());
        return b.ok() ? *b : Bytes{};
    }
    PackageState Load(const Bytes& image) {
        auto src = PeResourceSource::FromBytes(image);
        EXPECT_TRUE(src.ok());
        source = std::move(*src);
        auto pkg = LoadPackage(*source);
        EXPECT_TRUE(pkg.ok()) << pkg.error().message;
        return pkg.ok() ? *pkg : PackageState{};
    }

    fs::path dir;
    std::unique_ptr<PeResourceSource> source;
};

TEST_F(BuilderTest, WritesEveryResourceOfThePackage) {
    // A 24-bit BMP of 314 x 71 (header only matters to the builder: it takes offset 14 on).
    std::string bmp = "BM" + std::string(12, '\0') + std::string(40, 'h') + std::string(100, 'p');
    BuildInput in = Input();
    in.CodeLines = {"# comment", "addFile img rep \"\\models\\gta3.img\", 1", "createDir \"mods\\x\"",
                    "addFile dir nrep \"data\", 0"};
    in.Files = {File("sub/one.dff", "0123456789"), File("two:odd\\name.txd", std::string(3000, 'z')),
                File("empty.txt", "")};
    in.ModInfo = "Line one\r\nLine two";
    in.TitleImagePath = Write("title.bmp", bmp);
    in.TitleImageSize = static_cast<std::int32_t>(bmp.size());
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;

    EXPECT_EQ(rec.lines, (std::vector<std::string>{"Compilation started.", "Building output file..",
                                                   "Compiling code..", "Verifying file sizes..",
                                                   "Verifying filenames..", "Building files..",
                                                   "Compilation done."}));
    EXPECT_EQ(rec.position, rec.max);
    EXPECT_FALSE(rec.overshot);
    EXPECT_EQ(built->ModInfo, "Line one\r\nLine two\r\n");

    const Bytes out = Output();
    auto image = pe::Image::Parse(out);
    ASSERT_TRUE(image.ok()) << image.error().message;
    auto rc = [&](std::string_view name) {
        const pe::Resource* r = image->Find(pe::ResName(kRtRcData), pe::ResName(name));
        EXPECT_NE(r, nullptr) << name;
        if (r) {
            EXPECT_EQ(r->language, 0) << name;
        }
        return r ? Text(r->data) : std::string();
    };
    const std::string d1 = rc("DATA01"), d2 = rc("DATA02"), d3 = rc("DATA03"), d4 = rc("DATA04"),
                      d5 = rc("DATA05"), d6 = rc("DATA06");
    EXPECT_EQ(UnscrambleText(d1, PackageKey),
              (LineList{MakeCompiledLine("011", {"models\\gta3.img", "1"}),
                        MakeCompiledLine("4", {"mods\\x\\"}), MakeCompiledLine("000", {"data\\", "0"})}));
    EXPECT_EQ(d2, MakeTextResource({"000001000030000000000"}, PackageKey));
    EXPECT_EQ(d3, "0123456789" + std::string(3000, 'z'));
    // The information had no final line break, so none follows the author; then the plain CR LF.
    ASSERT_GE(d4.size(), 2u);
    EXPECT_EQ(d4.substr(d4.size() - 2), "\r\n");
    EXPECT_EQ(UnscrambleBytes(d4.substr(0, d4.size() - 2), PackageKey), "Line one\r\nLine two\r\nMod\r\nMe");
    EXPECT_EQ(UnscrambleText(d5, PackageKey), (LineList{"one.dff", "name.txd", "empty.txt"}));
    EXPECT_EQ(d6, Crc32Text(Crc32(d5, Crc32(d4, Crc32(d3, Crc32(d2, Crc32(d1)))))));

    const pe::Resource* title = image->Find(pe::ResName(kRtBitmap), pe::ResName("TITLEIMG"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->language, 0);
    EXPECT_EQ(Text(title->data), bmp.substr(14));

    const pe::Resource* group = image->Find(pe::ResName(kRtGroupIcon), pe::ResName("MAINICON"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->data.size(), 20u);
    const pe::Resource* icon = image->Find(pe::ResName(kRtIcon), pe::ResName(0), group->language);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->data.size(), 744u);

    PackageState pkg = Load(out);
    EXPECT_EQ(pkg.ModName, "Mod");
    EXPECT_EQ(pkg.AuthorName, "Me");
    EXPECT_EQ(pkg.ModInfoLines, (LineList{"Line one", "Line two"}));
    ASSERT_EQ(pkg.FileTable.size(), 3u);
    EXPECT_EQ(pkg.FileTable[1].FileSize, 3000);
    EXPECT_EQ(pkg.FileTable[2].FileSize, 0);
}

TEST_F(BuilderTest, EmptyScriptNamesAndNoTitlePicture) {
    BuildInput in = Input();
    in.CodeLines = {"# only a comment", ""};
    in.ModName = "";
    in.AuthorName = "";
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;
    EXPECT_EQ(built->ModName, " ");
    EXPECT_EQ(built->AuthorName, " ");
    const Bytes out = Output();
    auto image = pe::Image::Parse(out);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(Text(image->Find(pe::ResName(kRtRcData), pe::ResName("DATA01"))->data),
              MakeTextResource({" "}, PackageKey));
    EXPECT_EQ(image->Find(pe::ResName(kRtBitmap), pe::ResName("TITLEIMG")), nullptr);
    PackageState pkg = Load(out);
    EXPECT_EQ(pkg.CommandList, LineList{" "});
    EXPECT_EQ(pkg.ModName, " ");
    EXPECT_EQ(pkg.AuthorName, " ");
}

TEST_F(BuilderTest, TitlePictureOnlyWhenUsable) {
    const std::string bmp = "BM" + std::string(60, 'x');
    struct Case {
        const char* what;
        bool none, zeroSize, deleted;
    };
    for (Case c : {Case{"path (none)", true, false, false}, Case{"size 0", false, true, false},
                   Case{"file deleted", false, false, true}}) {
        BuildInput in = Input();
        in.TitleImagePath = c.none ? "(none)" : Write("t.bmp", bmp);
        in.TitleImageSize = c.zeroSize ? 0 : static_cast<std::int32_t>(bmp.size());
        if (c.deleted) fs::remove(in.TitleImagePath);
        Recorder rec;
        ASSERT_TRUE(BuildInstaller(in, rec).ok()) << c.what;
        const Bytes out = Output();
        auto image = pe::Image::Parse(out);
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image->Find(pe::ResName(kRtBitmap), pe::ResName("TITLEIMG")), nullptr) << c.what;
        EXPECT_EQ(rec.lines.back(), "Compilation done.") << c.what;
    }
}

TEST_F(BuilderTest, FailuresLeaveTheOldOutputUntouched) {
    const std::string old = "the previous installer";
    struct Case {
        const char* what;
        std::function<void(BuildInput&)> spoil;
        std::string inMessage;
    };
    const std::vector<Case> cases = {
        {"file shortened on disk", [&](BuildInput& in) { in.Files[0].FileSize = 6; },
         "holds 5 bytes, fewer than the 6"},
        {"file missing", [&](BuildInput& in) { in.Files[0].FileName += ".gone"; }, "a.txt.gone"},
        {"file of 10,000,000 bytes", [&](BuildInput& in) {
             in.Files.push_back({(dir / "huge.bin").string(), 10'000'000});
         }, "huge.bin\" is 10000000 bytes"},
        {"runtime not a PE image", [&](BuildInput& in) {
             static const std::uint8_t junk[] = {'M', 'Z', 0, 0};
             in.RuntimeImage = std::span<const std::uint8_t>(junk);
         }, "runtime"},
        {"icon not an icon", [&](BuildInput& in) { in.IconFile = {1, 2, 3, 4, 5, 6, 7}; }, "icon"},
        {"info Windows-1252 cannot hold", [&](BuildInput& in) { in.ModInfo = "ok\r\nnot \xE4\xB8\xAD ok"; },
         "Mod information line 2, column 5: the character U+4E2D"},
        {"name Windows-1252 cannot hold", [&](BuildInput& in) { in.ModName = "\xF0\x9F\x9A\x97"; },
         "Mod name"},
        {"script value Windows-1252 cannot hold",
         [&](BuildInput& in) { in.CodeLines = {"# \xE4\xB8\xAD is fine here", "createDir \"\xE4\xB8\xAD\""}; },
         "Script line 2"},
        {"file name Windows-1252 cannot hold", [&](BuildInput& in) { in.Files = {File("\xE4\xB8\xAD.dff", "x")}; },
         "File 0"},
        {"invalid UTF-8", [&](BuildInput& in) { in.AuthorName = "caf\xE9"; }, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        Write("setup.exe", old);
        BuildInput in = Input();
        c.spoil(in);
        Recorder rec;
        auto built = BuildInstaller(in, rec);
        ASSERT_FALSE(built.ok()) << c.what;
        EXPECT_NE(built.error().message.find(c.inMessage), std::string::npos)
            << c.what << ": " << built.error().message;
        EXPECT_NE(rec.lines.back(), "Compilation done.") << c.what;
        EXPECT_EQ(Text(Output()), old) << c.what;
        EXPECT_FALSE(fs::exists(dir / "setup.exe.pellix-tmp")) << c.what;
    }
}

TEST_F(BuilderTest, MissingRuntimeWritesNothing) {
    BuildInput in = Input();
    in.RuntimeImage = std::span<const std::uint8_t>();
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_FALSE(built.ok());
    EXPECT_TRUE(IsRuntimeMissing(built.error()));
    EXPECT_EQ(rec.lines.back(), "Could not compile project. Unknown error.");
    EXPECT_EQ(rec.position, 0);
    EXPECT_FALSE(fs::exists(dir / "setup.exe"));
}

TEST_F(BuilderTest, GrownFileIsCutAndLargestSizeFits) {
    BuildInput in = Input();
    in.Files = {File("grown.txt", "abcdef"), {Write("max.bin", ""), 9'999'999}};
    in.Files[0].FileSize = 3;
    fs::resize_file(in.Files[1].FileName, 9'999'999);
    Recorder rec;
    ASSERT_TRUE(BuildInstaller(in, rec).ok());
    PackageState pkg = Load(Output());
    ASSERT_EQ(pkg.FileTable.size(), 2u);
    EXPECT_EQ(pkg.FileTable[0].FileSize, 3);
    EXPECT_EQ(pkg.FileTable[1].FileSize, 9'999'999);
    EXPECT_EQ(Text(pkg.FileDataStream.subspan(0, 3)), "abc");
}

// Several megabytes go through a block of their own on some hosts; every byte must still land in
// order and the installer's checksum must hold.
TEST_F(BuilderTest, LargeContentsArriveWholeAndSummed) {
    std::string one(1'500'001, '\0'), two(2'300'017, '\0');
    std::uint32_t seed = 7;
    for (std::string* s : {&one, &two})
        for (char& c : *s) c = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
    BuildInput in = Input();
    in.CodeLines = {"addFile dir rep \"mods\", 0", "addFile dir rep \"mods\", 1"};
    in.Files = {File("one.bin", one), File("two.bin", two)};
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;
    PackageState pkg = Load(Output());
    ASSERT_EQ(pkg.FileDataStream.size(), one.size() + two.size());
    EXPECT_TRUE(Text(pkg.FileDataStream) == one + two);
}

TEST_F(BuilderTest, AccentedTextRoundTripsThroughTheInstaller) {
    // "¹" (B9) plus the key's first byte scrambles to LF: the stored form must keep it decodable.
    BuildInput in = Input();
    in.ModInfo = "\xC2\xB9 Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x94 na\xC3\xAFve\n\xC3\x9F\xC3\xBF\xE2\x82\xAC";
    in.ModName = "R\xC3\xA9sum\xC3\xA9";
    in.AuthorName = "Jos\xC3\xA9";
    in.Files = {File("\xC3\xA9t\xC3\xA9.txt", "x")};
    in.CodeLines = {"addText end \"data\\caf\xC3\xA9.txt\", \"\xE2\x82\xAC 5\""};
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;
    PackageState pkg = Load(Output());
    ASSERT_EQ(pkg.ModInfoLines.size(), 2u);
    EXPECT_EQ(Windows1252ToUtf8(pkg.ModInfoLines[0]), "\xC2\xB9 Caf\xC3\xA9 cr\xC3\xA8me \xE2\x80\x94 na\xC3\xAFve");
    EXPECT_EQ(Windows1252ToUtf8(pkg.ModInfoLines[1]), "\xC3\x9F\xC3\xBF\xE2\x82\xAC");
    EXPECT_EQ(Windows1252ToUtf8(pkg.ModName), "R\xC3\xA9sum\xC3\xA9");
    EXPECT_EQ(Windows1252ToUtf8(pkg.AuthorName), "Jos\xC3\xA9");
    EXPECT_EQ(pkg.FileTable.at(0).FileName, "\xE9t\xE9.txt");
    EXPECT_EQ(pkg.CommandList, LineList{MakeCompiledLine("22", {"data\\caf\xE9.txt", "\x80 5"})});
}

TEST_F(BuilderTest, WarnsAboutMissingFilesAndLongArchiveNames) {
    BuildInput in = Input();
    in.Files = {File("a_name_longer_than_23_chars.dff", "x")};
    in.CodeLines = {"addFile img rep \"models\\gta3.img\", 0", "addFile dir rep \"mods\", 0",
                    "# the next line names no file", "addFile dir nrep \"mods\", 4"};
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;
    ASSERT_EQ(built->Warnings.size(), 2u);
    EXPECT_NE(built->Warnings[0].find("Script line 1"), std::string::npos) << built->Warnings[0];
    EXPECT_NE(built->Warnings[0].find("a_name_longer_than_23_chars.dff"), std::string::npos);
    EXPECT_NE(built->Warnings[1].find("Script line 4 adds file 4"), std::string::npos) << built->Warnings[1];
    // Warnings are status lines right after the compile step.
    EXPECT_EQ(rec.lines[2], "Compiling code..");
    EXPECT_EQ(rec.lines[3], built->Warnings[0]);
    EXPECT_EQ(rec.lines[4], built->Warnings[1]);
    EXPECT_EQ(rec.lines.back(), "Compilation done.");
}

TEST(BuilderHelpers, ModInfoTextAndNames) {
    EXPECT_EQ(ModInfoPackageText("a\r\nb", "N", "A"), "a\r\nb\r\nN\r\nA");
    EXPECT_EQ(ModInfoPackageText("a\nb\n", "N", "A"), "a\r\nb\r\nN\r\nA\r\n");
    EXPECT_EQ(ModInfoPackageText("", "N", "A"), "N\r\nA");
    EXPECT_EQ(BareFileName("C:\\mods\\car.dff"), "car.dff");
    EXPECT_EQ(BareFileName("/home/me/x/car.txd"), "car.txd");
    EXPECT_EQ(BareFileName("D:car.dff"), "car.dff");
    EXPECT_EQ(SizeGroup(0), "0000000");
    EXPECT_EQ(SizeGroup(9'999'999), "9999999");
}

TEST(Encoding, Windows1252BothWays) {
    auto all = std::string();
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    auto back = Utf8ToWindows1252(Windows1252ToUtf8(all));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, all);
    EXPECT_EQ(Windows1252ToUtf8("\x80\x9F"), "\xE2\x82\xAC\xC5\xB8");
    struct Bad {
        const char* text;
        const char* message;
    };
    for (Bad b : {Bad{"ab\xE4\xB8\xAD", "column 3: the character U+4E2D"},
                  Bad{"\xC2\x80", "column 1: the character U+0080"},
                  Bad{"x\xC0\xAF", "column 2: the text is not valid UTF-8"},
                  Bad{"\xED\xA0\x80", "not valid UTF-8"}, Bad{"\xE2\x82", "not valid UTF-8"}}) {
        auto r = Utf8ToWindows1252(b.text);
        ASSERT_FALSE(r.ok()) << b.text;
        EXPECT_NE(r.error().message.find(b.message), std::string::npos) << r.error().message;
    }
}

} // namespace
} // namespace pellix
