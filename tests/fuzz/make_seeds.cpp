// Writes the seed corpora of the fuzz targets: `fuzz_seeds OUTDIR` makes OUTDIR/<target>/ with
// a few valid inputs each, built by the product's own writers, so the fuzzers start from inputs
// that reach deep into each reader.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "authoring/core/ProjectFile.h"
#include "authoring/core/ScriptCompiler.h"
#include "common/Package.h"
#include "common/pe/Pe.h"
#include "tests/support/MinimalPe.h"
#include "common/Bytes.h"
#include "installer/core/Executor.h"
#include "installer/core/IMG.h"
#include "installer/core/ModRecord.h"
#include "installer/core/Journal.h"
#include "tests/fuzz/MemoryFileSystem.h"

using namespace pellix;
namespace fs = std::filesystem;

namespace {

// Every command form appears once, with CRLF endings; the same text becomes the compiled package
// script, the project's code lines and the raw fuzz_script seed.
const char* const kScript = "# a script that uses every command\r\n"
                            "createDir \"mods\\new\\\"\r\n"
                            "addFile dir rep \"mods\\new\", 0\r\n"
                            "addFile dir nrep \"data\", 1\r\n"
                            "addFile img rep \"models\\gta3.img\", 0\r\n"
                            "addFile img nrep \"models\\gta3.img\", 1\r\n"
                            "delFile img \"models\\gta3.img\", \"a.dff\"\r\n"
                            "delFile dir \"data\", \"old.txt\"\r\n"
                            "addText end \"data\\default.ide\", \"IDE DATA\\NEW.IDE\"\r\n"
                            "addText top \"data\\default.ide\", \"# top\"\r\n"
                            "addText findt \"data\\default.ide\", \"end\", \"before end\"\r\n"
                            "addText findb \"data\\default.ide\", \"objs\", \"after objs\"\r\n"
                            "addText index \"data\\default.ide\", \"third\", 2\r\n"
                            "delText find \"data\\default.ide\", \"*\\*OLD\"\r\n"
                            "delText index \"data\\default.ide\", $1\r\n"
                            "deleteDir \"mods\\old\\\"\r\n";

// Creating the directories first lets each target's folder come into being on its first seed;
// binary mode writes CRLF and NUL bytes exactly as given.
void Write(const fs::path& Dir, const std::string& Name, const std::string& Bytes) {
    fs::create_directories(Dir);
    std::ofstream(Dir / Name, std::ios::binary).write(Bytes.data(), std::streamsize(Bytes.size()));
}

// Copies the bytes into a std::string so product output can go through Write.
std::string FromBytes(const Bytes& B) {
    return std::string(B.begin(), B.end());
}
// The span borrows S's storage without copying, so S must outlive every call that reads the span.
std::span<const std::uint8_t> Span(std::string_view S) {
    return {reinterpret_cast<const std::uint8_t*>(S.data()), S.size()};
}

// Both the fuzz_pe seed and the installer seed start from this one fixture image.
Bytes MinimalPe() { return fixtures::MinimalPe(); }

// The five package resources in the order fuzz_package splits its NUL-separated input: script,
// sizes, contents, information, names.
struct Parts {
    std::string Script, Sizes, Contents, Info, Names;
};

// The script is compiled and turned back into text, so the package carries compiled lines rather
// than the source in kScript.
Parts SamplePackage() {
    Parts p;
    const LineList compiled = CompileCode(LinesFromText(kScript));
    p.Script = LinesToText(compiled);
    p.Sizes = "00000050000003\r\n";
    // One contents stream of two files back to back, "hello" (5 bytes) then "abc" (3 bytes),
    // matching the two names below.
    p.Contents = "hello"
                 "abc";
    p.Info = "A car.\r\nSecond line.\r\nNew Car\r\nAuthor\r\n";
    p.Names = "a.dff\r\nb.txt\r\n";
    return p;
}

// Text parts are scrambled with MakeTextResourceFromText, but the contents go in raw, as in
// fuzz_package, where part index 2 is not treated as text. Update results are ignored; if Begin or
// End fails the result is empty and an empty installer seed is written.
Bytes PackageInstaller(const Parts& P) {
    auto u = pe::ResourceUpdate::Begin(MinimalPe());
    if (!u)
        return {};
    const std::string script = MakeTextResourceFromText(P.Script, PackageKey);
    const std::string sizes = MakeTextResourceFromText(P.Sizes, PackageKey);
    const std::string info = MakeTextResourceFromText(P.Info, PackageKey);
    const std::string names = MakeTextResourceFromText(P.Names, PackageKey);
    (void)u->Update(kRtRcData, pe::ResName(kResScript), 0, Span(script));
    (void)u->Update(kRtRcData, pe::ResName(kResSizes), 0, Span(sizes));
    (void)u->Update(kRtRcData, pe::ResName(kResContents), 0, Span(P.Contents));
    (void)u->Update(kRtRcData, pe::ResName(kResModInfo), 0, Span(info));
    (void)u->Update(kRtRcData, pe::ResName(kResNames), 0, Span(names));
    auto out = u->End();
    return out ? *out : Bytes{};
}

// Builds one IMG directory entry through TDirEntry::Encode, so the bytes match what the reader
// expects; names longer than kDirNameSize are cut to that length.
std::string DirEntry(std::uint32_t Offset, std::uint32_t Size, std::string_view Name) {
    TDirEntry e;
    e.Offset = Offset;
    e.Size = Size;
    std::copy_n(Name.begin(), std::min(Name.size(), kDirNameSize), e.Name.begin());
    const auto raw = e.Encode();
    return std::string(raw.begin(), raw.end());
}

} // namespace

// Exactly one argument, the output directory; anything else prints usage and exits with 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];

    // A full project: the title image marked absent, two files, two info lines and the script's
    // lines.
    ProjectTextInput project;
    project.ModName = "New Car";
    project.AuthorName = "Author";
    project.TitleImagePath = std::string(kNoTitleImage);
    project.FilePaths = {"/home/a/car.dff", "/home/a/readme.txt"};
    project.ModInfo = "A car.\r\nSecond line.";
    project.CodeLines = LinesFromText(kScript);
    project.SavedStamp = "13/12/2026, 00:40:00";
    const std::string text = BuildProjectText(project);
    // The encode result is dereferenced without a check, so this relies on EncodeProjectStream
    // succeeding for this text.
    Write(out / "fuzz_project", "project.tbx", FromBytes(*EncodeProjectStream(text, PackageKey)));
    // Clearing paths and code gives a second seed for the empty-project case.
    project.FilePaths.clear();
    project.CodeLines.clear();
    Write(out / "fuzz_project", "empty.tbx",
          FromBytes(*EncodeProjectStream(BuildProjectText(project), PackageKey)));
    // The decoded text itself, for the raw ParseProjectText path of fuzz_project.
    Write(out / "fuzz_project", "text.txt", text);

    Write(out / "fuzz_script", "all_commands.txt", kScript);
    // Edge numbers: the largest 32-bit index, a negative one, a $-prefixed and an x-prefixed
    // index, then a tab-led line with a bare LF ending.
    Write(out / "fuzz_script", "numbers.txt",
          "addFile dir rep \"a\", 0x7fffffff\r\naddFile dir rep \"a\", -1\r\n"
          "addText index \"f\", \"t\", $10\r\ndelText index \"f\", x0\r\n\tcreateDir \"t\"\n");

    Write(out / "fuzz_pe", "minimal.exe", FromBytes(MinimalPe()));
    const Parts parts = SamplePackage();
    const Bytes installer = PackageInstaller(parts);
    Write(out / "fuzz_pe", "installer.exe", FromBytes(installer));

    // A first byte of 0x01 sets bit 0, so fuzz_package reads the rest as a PE file.
    Write(out / "fuzz_package", "installer.exe", "\x01" + FromBytes(installer));
    const std::string joined = parts.Script + '\0' + parts.Sizes + '\0' + parts.Contents + '\0' +
                               parts.Info + '\0' + parts.Names;
    // 0x02 leaves bit 0 clear and sets bit 1: the parts path, with the harness scrambling the text
    // parts itself, so they are given here in plain text.
    Write(out / "fuzz_package", "parts_plain", "\x02" + joined);
    // The checksum covers the resources exactly as the loader sees them: scrambled script, sizes,
    // info and names, with the raw contents fourth.
    const std::uint32_t crc =
        Crc32(MakeTextResourceFromText(parts.Script, PackageKey) +
              MakeTextResourceFromText(parts.Sizes, PackageKey) + parts.Contents +
              MakeTextResourceFromText(parts.Info, PackageKey) +
              MakeTextResourceFromText(parts.Names, PackageKey));
    // The checksum text becomes the sixth NUL-separated part, which fuzz_package stores as DATA06.
    Write(out / "fuzz_package", "parts_checksum", "\x02" + joined + '\0' + Crc32Text(crc));

    // Three IMG directories: none at all, three entries where "A.DFF" differs from "a.dff" only in
    // case and has size 0, and an over-long name followed by two stray bytes.
    Write(out / "fuzz_img", "empty", "");
    Write(out / "fuzz_img", "three",
          DirEntry(0, 1, "a.dff") + DirEntry(1, 2, "player.txd") + DirEntry(3, 0, "A.DFF"));
    Write(out / "fuzz_img", "long_name", DirEntry(0, 1, "abcdefghijklmnopqrstuvwxyz") + "\x01\x02");

    // A journal as an interrupted run leaves it: one entry of each kind, the last one undone.
    fuzz::MemoryFileSystem game;
    // An in-memory game directory, so the journal is written through the product's own code.
    game.Dirs = {"G:", "G:\\data", "G:\\models"};
    {
        TJournal journal(game, "G:\\");
        // One entry of each kind listed; the ArchiveState entry carries an encoded directory entry
        // and the number 2048.
        const std::vector<JournalEntry> entries = {
            {JournalKind::CreatedDir, "G:\\mods\\new\\", {}, {}, 0},
            {JournalKind::Scratch, "G:\\data\\a.dff.pellix-old", {}, {}, 0},
            {JournalKind::Replaced, "G:\\data\\a.dff", "G:\\data\\a.dff.pellix-old", {}, 0},
            {JournalKind::CreatedFile, "G:\\data\\b.txd", "G:\\data\\b.txd.pellix-new", {}, 0},
            {JournalKind::ArchiveState, "G:\\models\\gta3.img", "G:\\models\\gta3.dir",
             DirEntry(0, 1, "a.dff"), 2048},
            {JournalKind::MovedAside, "G:\\data\\gone.txt", "G:\\data\\gone.txt.pellix-old", {}, 0},
            {JournalKind::TextBytes, "G:\\data\\default.ide", "G:\\data\\default.ide.pellix-new",
             "objs\r\nend\r\n", 0},
            {JournalKind::RemovedDir, "G:\\mods\\old\\", {}, {}, 0},
        };
        for (const auto& e : entries)
            (void)journal.Add(e);
        // at() throws if Add wrote no journal file, so a missing journal stops the seed run rather
        // than leaving a silent gap.
        const auto& bytes = *game.Files.at("G:\\" + std::string(kJournalFileName));
        Write(out / "fuzz_journal", "eight_entries", std::string(bytes.begin(), bytes.end()));
    }

    // A mod's record as an installation leaves it, one change of most kinds, without its
    // checksum (the target seals what it is given).
    {
        // A game directory with an IMG of two entries and a file to overwrite, so every command
        // below has something to act on.
        fuzz::MemoryFileSystem g;
        g.Dirs = {"G:", "G:\\data", "G:\\models"};
        g.Put("G:\\gta-vc.exe", "MZ");
        g.Put("G:\\data\\default.ide", "objs\r\nend\r\n");
        g.Put("G:\\data\\x.dat", "old");
        g.Put("G:\\models\\gta3.img", std::string(4096, 'x'));
        g.Put("G:\\models\\gta3.dir", DirEntry(0, 1, "a.dff") + DirEntry(1, 1, "b.dff"));
        PackageState p;
        p.ModName = "Seed";
        // Six bytes shared by the two file-table rows.
        const std::string contents = "newxyz";
        p.FileTable = {{3, 0, "x.dat", 0, 0, false}, {3, 1, "a.dff", 3, 0, false}};
        p.FileDataStream = AsBytes(contents);
        p.CommandList = {MakeCompiledLine("001", {"data\\", "0"}),
                         MakeCompiledLine("011", {"models\\gta3.img", "1"}),
                         MakeCompiledLine("11", {"models\\gta3.img", "b.dff"}),
                         MakeCompiledLine("21", {"data\\default.ide", "top", ""}),
                         MakeCompiledLine("31", {"data\\default.ide", "end"}),
                         MakeCompiledLine("4", {"mods\\"})};
        // The record is written only when the installation succeeds, since only then does
        // RunCommands leave a record behind.
        if (RunCommands(p, "G:\\", g).Ok) {
            const auto& bytes = *g.Files.at("G:\\pellix-mods\\" + ModRecordName(1));
            // The last four bytes are dropped because fuzz_record appends its own four CRC bytes
            // to whatever it is given.
            Write(out / "fuzz_record", "installed",
                  std::string(bytes.begin(), bytes.end() - 4));
        }
    }
    Write(out / "fuzz_vdf", "libraryfolders.vdf",
          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"L:\\\\\"\n\t\t\"apps\"\n\t\t{\n"
          "\t\t\t\"12110\"\t\t\"123\"\n\t\t}\n\t}\n}\n");
    // The flat older format, with numbered keys holding library paths directly next to a
    // non-numeric key.
    Write(out / "fuzz_vdf", "old_libraryfolders.vdf",
          "\"LibraryFolders\"\r\n{\r\n\t\"ContentStatsID\"\t\t\"-1\"\r\n\t\"1\"\t\t\"L:\"\r\n}\r\n");
    // A manifest whose name contains escaped quotes, plus the installdir that the search joins
    // under steamapps\common.
    Write(out / "fuzz_vdf", "appmanifest_12110.acf",
          "\"AppState\"\n{\n\t\"appid\"\t\t\"12110\"\n\t\"name\"\t\t\"Vice \\\"City\\\"\"\n"
          "\t\"installdir\"\t\t\"Grand Theft Auto Vice City\"\n}\n");
    return 0;
}
