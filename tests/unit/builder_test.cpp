/*
 * Tests the installer builder. Each fixture test writes its inputs into a temporary directory
 * named after the test and runs BuildInstaller on a BuildInput. It then checks the written
 * setup.exe in two ways: by parsing its PE resources directly, and by loading it back through
 * PeResourceSource and LoadPackage the way the installer does. Reporter classes record the status
 * lines and progress values the build reports, or change an input file in the middle of a build.
 * The failure tests require that an earlier installer at the output keeps its bytes and that no
 * "setup.exe.pellix-tmp" file remains. The last tests call the builder's helpers and the
 * Windows-1252 conversions directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#if defined(__linux__)
#include <csignal>
#include <sys/resource.h>
#endif

#include "authoring/core/Builder.h"
#include "authoring/core/DefaultIcon.h"
#include "authoring/core/EmbeddedRuntime.h"
#include "authoring/core/IconFile.h"
#include "authoring/core/PeResourceSource.h"
#include "common/Encoding.h"
#include "common/Package.h"
#include "common/pe/Pe.h"
#include "installer/core/PackageLoader.h"

namespace pellix {
namespace {

namespace fs = std::filesystem;

// Keeps every status line, the last maximum and the last position. Tests compare position with max
// to check that progress ends exactly at the total.
class Recorder final : public BuildReporter {
public:
    std::vector<std::string> lines;
    // position starts at -1, so a build that never reports progress is told apart from one that
    // reports 0 (MissingRuntimeWritesNothing expects 0).
    std::int64_t max = 0, position = -1;
    bool overshot = false;
    void AddStatus(std::string_view M) override { lines.emplace_back(M); }
    void SetMaximum(std::int64_t M) override { max = M; }
    void SetProgress(std::int64_t P) override {
        position = P;
        // The check uses the maximum set at the time of the call, and a later SetMaximum never
        // clears overshot, so any progress value past the total is remembered.
        if (P > max) overshot = true;
    }
};

// Copies the bytes one for one into a std::string, so resource data can be compared with literals
// and with concatenated expected strings.
std::string Text(std::span<const std::uint8_t> B) { return {reinterpret_cast<const char*>(B.data()), B.size()}; }

class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own directory, named after the test. remove_all first clears whatever
        // a run that stopped before TearDown left behind.
        dir = fs::temp_directory_path() /
              ("pellix_builder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A fatal failure in SetUp keeps the test body from running, so no test builds without a
        // runtime to build from.
        ASSERT_FALSE(EmbeddedRuntime().empty()) << "the runtime must be embedded for these tests";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& data) {
        const fs::path p = dir / name;
        fs::create_directories(p.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(p, std::ios::binary) << data;
        return p.string();
    }
    // Records the size at the moment of writing, which the builder treats as the size the file had
    // when it was added to the project.
    BuildFile File(const std::string& name, const std::string& data) {
        return {Write(name, data), static_cast<std::int64_t>(data.size())};
    }
    // The smallest valid project: one script line that adds file 0 to "mods", one 5-byte file, the
    // default icon and no title picture. Tests change single fields of it.
    BuildInput Input() {
        BuildInput in;
        in.CodeLines = {"addFile dir rep \"mods\", 0"};
        in.Files = {File("a.txt", "hello")};
        in.ModInfo = "About.\r\n";
        in.ModName = "Mod";
        in.AuthorName = "Me";
        // "(none)" means no title picture, so this default build has no TITLEIMG resource.
        in.TitleImagePath = "(none)";
        const auto icon = DefaultIconFile();
        in.IconFile.assign(icon.begin(), icon.end());
        in.OutputFileName = dir / "setup.exe";
        return in;
    }
    // An earlier installer, Old, at the output, and an input whose one file, Name, holds Size
    // zero bytes: the set-up of the builds that must leave that installer as it is.
    BuildInput OverOldInstaller(const std::string& Old, const std::string& Name, std::uint64_t Size) {
        Write("setup.exe", Old);
        BuildInput in = Input();
        // The recorded size is -1 because these builds fail on purpose and never look at the size
        // warnings. The file is created empty and then grown by resize_file.
        in.Files = {{Write(Name, ""), -1}};
        fs::resize_file(in.Files[0].FileName, Size);
        return in;
    }
    // On a read failure it records a non-fatal failure and returns empty bytes, so callers go on
    // to compare against nothing instead of dereferencing an error.
    Bytes Output() {
        auto b = pe::ReadFileBytes(dir / "setup.exe");
        EXPECT_TRUE(b.ok());
        return b.ok() ? *b : Bytes{};
    }
    // Keeps the resource source in the fixture, so it stays alive until the next Load or the end
    // of the test, and tests can query its other resources after loading.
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

// Covers a full build: a comment line, img, createDir and dir commands, three files (one of them
// empty), and a title BMP. The test checks each of the six RCDATA resources, the bitmap and icon
// resources, and what LoadPackage reads back.
TEST_F(BuilderTest, WritesEveryResourceOfThePackage) {
    // A 24-bit BMP of 314 x 71 (header only matters to the builder: it takes offset 14 on).
    std::string bmp = "BM" + std::string(12, '\0') + std::string(40, 'h') + std::string(100, 'p');
    BuildInput in = Input();
    // The comment line compiles to nothing, so DATA01 holds three lines. createDir gains a
    // trailing backslash, and the leading backslash of "\models" is dropped.
    in.CodeLines = {"# comment", "addFile img rep \"\\models\\gta3.img\", 1", "createDir \"mods\\x\"",
                    "addFile dir nrep \"data\", 0"};
    // Only the part after the last backslash is kept as the packaged name: DATA05 lists "name.txd"
    // for "two:odd\name.txd".
    in.Files = {File("sub/one.dff", "0123456789"), File("two:odd\\name.txd", std::string(3000, 'z')),
                File("empty.txt", "")};
    in.ModInfo = "Line one\r\nLine two";
    in.TitleImagePath = Write("title.bmp", bmp);
    in.TitleImageSize = static_cast<std::int32_t>(bmp.size());
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;

    // With matching sizes no warning appears, so the status lines are exactly the build's phases
    // in this order.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"Compilation started.", "Measuring files..",
                                                   "Building output file..",
                                                   "Compiling code..", "Verifying file sizes..",
                                                   "Verifying filenames..", "Building files..",
                                                   "Compilation done."}));
    EXPECT_EQ(rec.position, rec.max);
    EXPECT_FALSE(rec.overshot);
    // The stored information gains a final CR LF even though the input had none.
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
    // The opcodes follow from the commands: "addFile img rep" gives "011" and "addFile dir nrep"
    // gives "000". The leading digit marks addFile, the second img (1) or dir (0), and the third
    // rep (1) or nrep (0), as "001" and "010" in a later test also show.
    EXPECT_EQ(UnscrambleText(d1, PackageKey),
              (LineList{MakeCompiledLine("011", {"models\\gta3.img", "1"}),
                        MakeCompiledLine("4", {"mods\\x\\"}), MakeCompiledLine("000", {"data\\", "0"})}));
    // The sizes line is three seven-digit groups, one per file: 0000010, 0003000 and 0000000, that
    // is 10, 3000 and 0 bytes.
    EXPECT_EQ(d2, MakeTextResource({"000001000030000000000"}, PackageKey));
    // DATA03 is the files' bytes back to back and unscrambled. The empty file adds nothing.
    EXPECT_EQ(d3, "0123456789" + std::string(3000, 'z'));
    // The information had no final line break, so none follows the author; then the plain CR LF.
    ASSERT_GE(d4.size(), 2u);
    EXPECT_EQ(d4.substr(d4.size() - 2), "\r\n");
    EXPECT_EQ(UnscrambleBytes(d4.substr(0, d4.size() - 2), PackageKey), "Line one\r\nLine two\r\nMod\r\nMe");
    EXPECT_EQ(UnscrambleText(d5, PackageKey), (LineList{"one.dff", "name.txd", "empty.txt"}));
    // The checksum is chained: each Crc32 continues from the previous value, over DATA01 to DATA05
    // in order.
    EXPECT_EQ(d6, Crc32Text(Crc32(d5, Crc32(d4, Crc32(d3, Crc32(d2, Crc32(d1)))))));

    const pe::Resource* title = image->Find(pe::ResName(kRtBitmap), pe::ResName("TITLEIMG"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->language, 0);
    // The builder drops the first 14 bytes of the BMP (its file header) and stores the rest as the
    // bitmap resource.
    EXPECT_EQ(Text(title->data), bmp.substr(14));

    const pe::Resource* group = image->Find(pe::ResName(kRtGroupIcon), pe::ResName("MAINICON"));
    ASSERT_NE(group, nullptr);
    // Group and icon sizes are those of the default icon's resources, and the icon is looked up
    // under the group's language.
    EXPECT_EQ(group->data.size(), 20u);
    const pe::Resource* icon = image->Find(pe::ResName(kRtIcon), pe::ResName(0), group->language);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->data.size(), 744u);

    PackageState pkg = Load(out);
    EXPECT_EQ(pkg.ModName, "Mod");
    EXPECT_EQ(pkg.AuthorName, "Me");
    EXPECT_EQ(pkg.ModInfoLines, (LineList{"Line one", "Line two"}));
    ASSERT_EQ(pkg.FileTable.size(), 3u);
    // The sizes 3000 and 0 come back from the sizes line, so an empty file survives as a zero-size
    // entry.
    EXPECT_EQ(pkg.FileTable[1].FileSize, 3000);
    EXPECT_EQ(pkg.FileTable[2].FileSize, 0);
}

// An empty script and empty names are each replaced by a single space, so the package never holds
// an empty resource or an empty field.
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

// Three ways the title picture cannot be used. Each build still succeeds and ends with
// "Compilation done.", without a TITLEIMG resource.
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
        // The path and size stay valid, but the file is gone by the time the build reads it.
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
        {"file missing", [&](BuildInput& in) { in.Files[0].FileName += ".gone"; },
         "a.txt.gone\" no longer exists"},
        {"file of 4 GiB", [&](BuildInput& in) {
             in.Files.push_back({Write("huge.bin", ""), 0});
             // 1 << 32 is 4,294,967,296 bytes, one more than the largest size the message allows.
             fs::resize_file(in.Files.back().FileName, std::uint64_t(1) << 32); // sparse
         }, "huge.bin\" is 4294967296 bytes; an installer can carry files of at most 4,294,967,295"},
        {"runtime not a PE image", [&](BuildInput& in) {
             // Starts with "MZ" but is far too short to be parsed as a PE image.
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
        // Rewritten each time, because a case that wrongly succeeded would have replaced it.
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

// With no runtime image, the error is recognisable through IsRuntimeMissing, progress stops at 0,
// and no output file is created at all.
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

// The recorded sizes are wrong (3 for a 6-byte file, 5 for a 2-byte one), so the builder measures
// again, warns twice and stores the real sizes. 9,999,999 bytes is the largest size that keeps the
// Resources form; the helper test shows 10,000,000 does not.
TEST_F(BuilderTest, FilesAreMeasuredAnewAndTheLargestSmallSizeKeepsTheFirstForm) {
    BuildInput in = Input();
    in.Files = {File("grown.txt", "abcdef"), File("shrunk.txt", "xy"), {Write("max.bin", ""), 9'999'999}};
    in.Files[0].FileSize = 3;
    in.Files[1].FileSize = 5;
    fs::resize_file(in.Files[2].FileName, 9'999'999);
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;
    ASSERT_EQ(built->Warnings.size(), 2u);
    EXPECT_NE(built->Warnings[0].find("grown.txt\" is now 6 bytes (3 when it was added)"), std::string::npos)
        << built->Warnings[0];
    EXPECT_NE(built->Warnings[1].find("shrunk.txt\" is now 2 bytes (5 when"), std::string::npos);
    EXPECT_EQ(rec.lines[1], "Measuring files..");
    // Each size warning is reported as a status line right after "Measuring files..".
    EXPECT_EQ(rec.lines[2], built->Warnings[0]);
    PackageState pkg = Load(Output());
    EXPECT_EQ(pkg.Form, PackageForm::Resources);
    ASSERT_EQ(pkg.FileTable.size(), 3u);
    EXPECT_EQ(pkg.FileTable[0].FileSize, 6u);
    EXPECT_EQ(pkg.FileTable[1].FileSize, 2u);
    EXPECT_EQ(pkg.FileTable[2].FileSize, 9'999'999u);
    // The first eight bytes of the data stream are the two small files in order: "abcdef" then
    // "xy".
    EXPECT_EQ(Text(pkg.FileDataStream.subspan(0, 8)), "abcdefxy");
}

// Several megabytes go through a block of their own on some hosts; every byte must still land in
// order and the installer's checksum must hold.
TEST_F(BuilderTest, LargeContentsArriveWholeAndSummed) {
    // Odd lengths filled from a linear congruential generator, using the top byte of each step, so
    // the contents are fixed from run to run but not repetitive.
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
    // EXPECT_TRUE on == keeps a failure from printing megabytes of both strings.
    EXPECT_TRUE(Text(pkg.FileDataStream) == one + two);
}

// The first form as it was always written, assembled here from its definition: the builder's
// streaming must not change one byte of an installer whose files are all small.
TEST_F(BuilderTest, SmallProjectsGiveTheSameBytesAsTheFirstFormAlwaysHad) {
    BuildInput in = Input();
    in.CodeLines = {"addFile dir rep \"mods\", 0", "addFile img nrep \"models\\gta3.img\", 1"};
    std::string big(3'000'001, '\0');
    // A fixed, non-repeating byte pattern, so a shifted or dropped block changes the compared
    // bytes.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
    in.Files = {File("one.dff", "0123456789"), File("two.txd", big), File("empty.txt", "")};
    in.ModInfo = "Line one\r\nLine two";
    Recorder rec;
    ASSERT_TRUE(BuildInstaller(in, rec).ok());

    auto session = pe::ResourceUpdate::Begin(Bytes(EmbeddedRuntime().begin(), EmbeddedRuntime().end()));
    ASSERT_TRUE(session.ok());
    // Built here from the definition rather than taken from the builder: two compiled lines, "001"
    // for "addFile dir rep" and "010" for "addFile img nrep".
    const std::string d1 = MakeTextResource({MakeCompiledLine("001", {"mods\\", "0"}),
                                             MakeCompiledLine("010", {"models\\gta3.img", "1"})},
                                            PackageKey);
    // Sizes 0000010, 3000001 and 0000000: the 3,000,001-byte file is still under the first form's
    // per-file limit.
    const std::string d2 = MakeTextResource({"000001030000010000000"}, PackageKey);
    const std::string d3 = "0123456789" + big;
    const std::string d4 = MakeTextResourceFromText("Line one\r\nLine two\r\nMod\r\nMe", PackageKey);
    const std::string d5 = MakeTextResource({"one.dff", "two.txd", "empty.txt"}, PackageKey);
    const std::string d6 = Crc32Text(Crc32(d5, Crc32(d4, Crc32(d3, Crc32(d2, Crc32(d1))))));
    // Resources are added in this order, DATA01, 04, 02, 05, 03, 06. The whole-file comparison
    // below passes only if the builder produces the same bytes.
    for (auto [name, data] : {std::pair{"DATA01", &d1}, std::pair{"DATA04", &d4}, std::pair{"DATA02", &d2},
                              std::pair{"DATA05", &d5}, std::pair{"DATA03", &d3}, std::pair{"DATA06", &d6}})
        ASSERT_TRUE(session->Update(pe::ResName(kRtRcData), pe::ResName(name), 0, AsBytes(*data)).ok());
    ASSERT_TRUE(ReplaceIconResources(*session, TIconFile::FromBytes(in.IconFile), "MAINICON").ok());
    auto expected = session->End();
    ASSERT_TRUE(expected.ok());
    EXPECT_TRUE(Output() == *expected);
}

// Reads every packaged file back the way the installer does: in blocks, checked.
struct Collect final : BlockSink {
    std::string bytes;
    Status Put(std::span<const std::uint8_t> B) override {
        bytes.append(reinterpret_cast<const char*>(B.data()), B.size());
        return Success();
    }
};

// A 12,345,678-byte file between two small ones forces the Overlay form. Its contents must load
// both as built and after a later resource edit enlarges the resource section.
TEST_F(BuilderTest, BigFilesGoAfterTheImageAndSurviveResourceEdits) {
    BuildInput in = Input();
    in.CodeLines = {"addFile dir rep \"mods\", 0", "addFile dir rep \"mods\", 1", "addFile dir rep \"mods\", 2"};
    // 12,345,678 bytes, sparse but for a few marks, between two small files.
    in.Files = {File("a.txt", "first"), {Write("big.adf", ""), -1}, File("c.txt", "last")};
    fs::resize_file(in.Files[1].FileName, 12'345'678);
    {
        std::fstream f(in.Files[1].FileName, std::ios::in | std::ios::out | std::ios::binary);
        // Marks at the start, at 7,000,000 and in the last four bytes reveal blocks that are lost,
        // reordered or shifted.
        f.seekp(0) << "head";
        f.seekp(7'000'000) << "middle";
        f.seekp(12'345'678 - 4) << "tail";
    }
    Recorder rec;
    auto built = BuildInstaller(in, rec);
    ASSERT_TRUE(built.ok()) << built.error().message;
    EXPECT_EQ(rec.position, rec.max);
    EXPECT_FALSE(rec.overshot);
    const fs::path out = dir / "setup.exe";
    // The contents are 12,345,678 bytes plus "first" (5) and "last" (4), 12,345,687 in all. The
    // remainders match only if these bytes end the file and what precedes them is a multiple of
    // 512.
    EXPECT_EQ(fs::file_size(out) % 512, (12'345'678u + 9u) % 512); // the contents end the file

    auto check = [&](const char* when) {
        auto src = PeResourceSource::FromFile(out);
        ASSERT_TRUE(src.ok()) << when;
        // In the Overlay form the contents and sizes resources are absent. The files are found
        // through the package's other records.
        EXPECT_FALSE((*src)->Find(kRtRcData, kResContents)) << when;
        EXPECT_FALSE((*src)->Find(kRtRcData, kResSizes)) << when;
        auto pkg = LoadPackage(**src);
        ASSERT_TRUE(pkg.ok()) << when << ": " << pkg.error().message;
        EXPECT_EQ(pkg->Form, PackageForm::Overlay);
        ASSERT_EQ(pkg->FileTable.size(), 3u);
        std::vector<std::uint8_t> block(65536);
        std::vector<std::string> got;
        for (const auto& f : pkg->FileTable) {
            Collect c;
            ASSERT_TRUE(ReadPackagedFile(*pkg, f, block, c).ok()) << when;
            got.push_back(std::move(c.bytes));
        }
        EXPECT_EQ(got[0], "first") << when;
        EXPECT_EQ(got[2], "last") << when;
        ASSERT_EQ(got[1].size(), 12'345'678u) << when;
        EXPECT_EQ(got[1].substr(0, 4), "head");
        EXPECT_EQ(got[1].substr(7'000'000, 6), "middle");
        EXPECT_EQ(got[1].substr(12'345'678 - 4), "tail");
    };
    check("as built");
    // What `pellixc res add` does: the resource section grows, the contents move along.
    const std::string note(70'000, 'n');
    pe::ResourceEdit edit{pe::ResName(kRtRcData), pe::ResName("NOTE"), 0, AsBytes(note)};
    ASSERT_TRUE(pe::UpdateResourcesInFile(out, {&edit, 1}).ok());
    check("after a resource edit");
}

TEST_F(BuilderTest, DamagedOrCutBigPackagesAreRefused) {
    BuildInput in = Input();
    in.Files = {{Write("big.adf", ""), -1}, File("small.txt", "small")};
    fs::resize_file(in.Files[0].FileName, 10'000'000);
    Recorder rec;
    ASSERT_TRUE(BuildInstaller(in, rec).ok());
    const Bytes good = Output();
    // Called immediately: it gives the file offset of the locator resource's data in the good
    // build. It does not check that the parse or the lookup succeeded.
    auto locatorAt = [&] {
        auto image = pe::Image::Parse(good);
        const pe::Resource* r = image->Find(pe::ResName(kRtRcData), pe::ResName(kResLocator));
        return static_cast<std::size_t>(r->data.data() - image->Bytes().data());
    }();
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        // Each case damages a copy of the good build. Damage inside a file's contents is caught
        // only when that file is read; damage to the locator or a cut-off file is caught by
        // LoadPackage. The contents end with "small" (5 bytes), so size - 10,000,005 is the first
        // byte of big.adf and the last byte belongs to small.txt.
        bool loads; // refused only when the damaged file is read
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a byte of the big file", [](Bytes& b) { b[b.size() - 10'000'005] ^= 1; }, true, "packaged file 0 \"big.adf\" is damaged"},
        {"the last byte", [](Bytes& b) { b.back() ^= 0x40; }, true, "packaged file 1 \"small.txt\" is damaged"},
        {"a byte of the locator", [&](Bytes& b) { b[locatorAt + 30] ^= 1; }, false, "the package is damaged"},
        {"cut off", [](Bytes& b) { b.resize(b.size() - 10'000'000); }, false, "cut off"},
    };
    for (const Case& c : cases) {
        Bytes spoilt = good;
        c.spoil(spoilt);
        auto src = PeResourceSource::FromBytes(spoilt);
        ASSERT_TRUE(src.ok()) << c.what;
        auto pkg = LoadPackage(**src);
        ASSERT_EQ(pkg.ok(), c.loads) << c.what;
        std::string message = pkg.ok() ? "" : pkg.error().message;
        if (pkg.ok()) {
            std::vector<std::uint8_t> block(1 << 20);
            for (const auto& f : pkg->FileTable) {
                Collect sink;
                auto read = ReadPackagedFile(*pkg, f, block, sink);
                if (!read) {
                    message = read.error().message;
                    // The damaged file's last block never reaches its target.
                    EXPECT_LT(sink.bytes.size(), f.FileSize) << c.what;
                    break;
                }
            }
        }
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
}

// A reporter that appends to a file once the build copies it into the installer.
class Grower final : public BuildReporter {
public:
    std::string path;
    std::int64_t max = 0, from = 0;
    bool grown = false;
    void AddStatus(std::string_view) override {}
    void SetMaximum(std::int64_t M) override { max = M; }
    void SetProgress(std::int64_t P) override {
        if (!grown && from && P > from) {
            std::ofstream(path, std::ios::binary | std::ios::app) << "more";
            grown = true;
        }
    }
};

TEST_F(BuilderTest, AFileThatChangesWhileItIsCopiedIsRefused) {
    // 3,000,000 bytes keeps the first form and 11,000,000 uses the Overlay form, so a change is
    // detected on both paths.
    for (std::uint64_t size : {std::uint64_t(3'000'000), std::uint64_t(11'000'000)}) {
        const std::string old = "the previous installer";
        BuildInput in = OverOldInstaller(old, "live.bin", size);
        Grower g;
        g.path = in.Files[0].FileName;
        // Half-way through the one read that sums and copies it.
        g.from = static_cast<std::int64_t>(size / 2);
        auto built = BuildInstaller(in, g);
        ASSERT_TRUE(g.grown) << size;
        ASSERT_FALSE(built.ok()) << size;
        EXPECT_NE(built.error().message.find("live.bin\" changed while the installer was being built"),
                  std::string::npos)
            << built.error().message;
        // The refused build must leave the earlier installer's bytes and no temporary file.
        EXPECT_EQ(Text(Output()), old);
        EXPECT_FALSE(fs::exists(dir / "setup.exe.pellix-tmp"));
    }
}

#if defined(__linux__)
// Writing the installer fails part-way (a file size limit stands in for a full disk), with the
// contents written first and the image after them: the old installer stays, nothing is left.
TEST_F(BuilderTest, AFailedWriteLeavesTheOldInstallerAndNoTemporary) {
    // The same two sizes cover both forms. The old installer must survive the size limit cutting
    // off the write in either one.
    for (std::uint64_t size : {std::uint64_t(3'000'000), std::uint64_t(11'000'000)}) {
        const std::string old = "the previous installer";
        BuildInput in = OverOldInstaller(old, "big.bin", size);
        rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // test process.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Half of the input's size, so the output is cut off part-way through writing the
        // contents.
        limit.rlim_cur = size / 2;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        Recorder rec;
        auto built = BuildInstaller(in, rec);
        // Limit and handler are restored before any assertion, because a failed ASSERT returns and
        // would otherwise leave them in force for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        ASSERT_FALSE(built.ok()) << size;
        EXPECT_EQ(Text(Output()), old) << size;
        EXPECT_FALSE(fs::exists(dir / "setup.exe.pellix-tmp")) << size;
    }
}
#endif

// UTF-8 input is stored in Windows-1252 and converted back after loading. Names, information
// lines, file names and script values must all come back equal.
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
    // The stored file name holds Windows-1252 bytes: each two-byte UTF-8 sequence became the
    // single byte shown.
    EXPECT_EQ(pkg.FileTable.at(0).FileName, "\xE9t\xE9.txt");
    // addText compiles to opcode "22", and both of its fields are converted to Windows-1252.
    EXPECT_EQ(pkg.CommandList, LineList{MakeCompiledLine("22", {"data\\caf\xE9.txt", "\x80 5"})});
}

// A Cyrillic project's package names its code page, and its installer loads the text in it; a
// Western one says nothing, as before. Compressed or not: both locators share the checksum with it.
TEST_F(BuilderTest, ThePackageNamesACodePageOtherThanWindows1252) {
    // A code page record exists only for 1251 and holds the text "1251". For 1252 the package has
    // no such record and loads as 1252.
    for (const bool compress : {false, true}) {
        for (const CodePageNumber page : {1251, 1252}) {
            SCOPED_TRACE(compress ? "compressed" : "not compressed");
            BuildInput in = Input();
            in.CodePage = page;
            in.Compress = compress;
            in.ModName = page == 1251 ? "\xD0\x93\xD1\x80\xD1\x83\xD0\xB7" : "Caf\xC3\xA9";
            Recorder rec;
            auto built = BuildInstaller(in, rec);
            ASSERT_TRUE(built.ok()) << built.error().message;
            PackageState pkg = Load(Output());
            EXPECT_EQ(pkg.CodePage, page);
            EXPECT_EQ(pkg.Form == PackageForm::Compressed, compress);
            EXPECT_EQ(CodePageToUtf8(pkg.ModName, page), in.ModName);
            const auto record = source->Find(kRtRcData, kResCodePage);
            EXPECT_EQ(record.has_value(), page != 1252);
            if (record) {
                EXPECT_EQ(Text(*record), "1251");
            }
        }
    }
}

// An empty set writes no record. "steam,1.0" is stored as "1.0,steam", not in the order it was
// given.
TEST_F(BuilderTest, ThePackageNamesTheGameReleasesTheModSupports) {
    for (const bool compress : {false, true}) {
        for (const char* releases : {"", "steam,1.0"}) {
            SCOPED_TRACE(std::string(compress ? "compressed, " : "not compressed, ") + releases);
            BuildInput in = Input();
            in.Compress = compress;
            in.CodePage = 1251; // both optional records, each under the checksum
            in.GameVersions = *ParseGameVersionSet(releases);
            Recorder rec;
            auto built = BuildInstaller(in, rec);
            ASSERT_TRUE(built.ok()) << built.error().message;
            PackageState pkg = Load(Output());
            EXPECT_EQ(pkg.GameVersions, in.GameVersions);
            const auto record = source->Find(kRtRcData, kResGameVersions);
            EXPECT_EQ(record.has_value(), *releases != 0);
            if (record) {
                EXPECT_EQ(Text(*record), "1.0,steam");
            }
        }
    }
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
    EXPECT_EQ(rec.lines[3], "Compiling code..");
    EXPECT_EQ(rec.lines[4], built->Warnings[0]);
    EXPECT_EQ(rec.lines[5], built->Warnings[1]);
    EXPECT_EQ(rec.lines.back(), "Compilation done.");
}

// The first form is read into memory whole by Wine's loader: small files that add up to more than
// the line go after the image like big ones.
TEST(BuilderHelpers, TheFirstFormEndsAtItsFileSizeAndAtItsTotal) {
    // quarter splits the first form's total limit into four, so the fourth case sits at the total
    // and the fifth is one byte over it.
    constexpr std::uint64_t quarter = kMaxResourceContents / 4;
    const struct {
        std::vector<std::uint64_t> sizes;
        bool first;
    } cases[] = {
        {{}, true},
        {{9'999'999}, true},
        {{10'000'000}, false},
        {{quarter, quarter, quarter, quarter}, true},
        {{quarter, quarter, quarter, quarter, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsesFirstForm(c.sizes), c.first) << c.sizes.size() << " files";
}

TEST(BuilderHelpers, ModInfoTextAndNames) {
    // LF becomes CR LF, a final break is kept, and the mod name and author follow, each on a line
    // of its own. Empty information leaves just the two names.
    EXPECT_EQ(ModInfoPackageText("a\r\nb", "N", "A"), "a\r\nb\r\nN\r\nA");
    EXPECT_EQ(ModInfoPackageText("a\nb\n", "N", "A"), "a\r\nb\r\nN\r\nA\r\n");
    EXPECT_EQ(ModInfoPackageText("", "N", "A"), "N\r\nA");
    // The bare name starts after the last backslash, slash or drive colon.
    EXPECT_EQ(BareFileName("C:\\mods\\car.dff"), "car.dff");
    EXPECT_EQ(BareFileName("/home/me/x/car.txd"), "car.txd");
    EXPECT_EQ(BareFileName("D:car.dff"), "car.dff");
    // Each size group is zero-padded to exactly seven digits, so 9,999,999 is the largest that
    // fits.
    EXPECT_EQ(SizeGroup(0), "0000000");
    EXPECT_EQ(SizeGroup(9'999'999), "9999999");
}

TEST(Encoding, Windows1252BothWays) {
    auto all = std::string();
    // Every byte value except zero must survive a round trip through UTF-8.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    auto back = Utf8ToWindows1252(Windows1252ToUtf8(all));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, all);
    EXPECT_EQ(Windows1252ToUtf8("\x80\x9F"), "\xE2\x82\xAC\xC5\xB8");
    struct Bad {
        const char* text;
        const char* message;
    };
    // Columns count characters from 1. "\xC2\x80" is refused, so the byte 0x80 is not read as the
    // character U+0080.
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
