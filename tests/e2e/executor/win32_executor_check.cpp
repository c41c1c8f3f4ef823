// The executor and the archive through the Win32 file system, run under Wine: a script of all
// six commands, a failing run that must be undone, and the archive's exclusive open.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "common/Bytes.h"
#include "common/Package.h"
#include "installer/core/Executor.h"
#include "installer/core/IMG.h"
#include "installer/win32/Win32FileSystem.h"

using namespace pellix;

namespace {

// Counts every failed Check; main's last line and exit code depend on it.
int failures = 0;

void Check(bool Condition, const std::string& What) {
    if (!Condition) {
        ++failures;
        std::printf("FAIL: %s\n", What.c_str());
    }
}

// An unreadable file reads as "<missing>", so State can compare an absent file like any other
// value.
std::string Read(FileSystem& Fs, const std::string& Path) {
    auto r = Fs.ReadWholeFile(Path);
    return r ? *r : std::string("<missing>");
}

void Write(FileSystem& Fs, const std::string& Path, const std::string& Data) {
    Check(Fs.ReplaceFileContents(Path, Data).ok(), "write " + Path);
}

// One folder for each process id under the temp folder, so runs side by side do not meet. The
// trailing backslash lets relative paths be appended directly. Creation results are not checked.
std::string MakeGameDir() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string dir =
        std::string(temp) + "pellix-exec-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(dir.c_str(), nullptr);
    CreateDirectoryA((dir + "data").c_str(), nullptr);
    CreateDirectoryA((dir + "models").c_str(), nullptr);
    CreateDirectoryA((dir + "emptydir").c_str(), nullptr);
    return dir;
}

void Fill(FileSystem& Fs, const std::string& Game) {
    Write(Fs, Game + "data\\model.dff", "old model");
    Write(Fs, Game + "data\\gone.txt", "gone");
    Write(Fs, Game + "data\\default.ide", "objs\nend\n");
    // The archive starts as one 2048-byte block of 'o', and its directory as one encoded entry
    // named old.dff, of size 1.
    std::string dir, img(2048, 'o');
    TDirEntry e;
    e.Size = 1;
    std::memcpy(e.Name.data(), "old.dff", 7);
    auto raw = e.Encode();
    dir.assign(reinterpret_cast<const char*>(raw.data()), raw.size());
    Write(Fs, Game + "models\\gta3.img", img);
    Write(Fs, Game + "models\\gta3.dir", dir);
}

// Snapshots six files and whether two folders exist. extra.txd and newdir are absent at first, and
// emptydir is present, so equality with the first snapshot shows that a run left no trace.
std::map<std::string, std::string> State(FileSystem& Fs, const std::string& Game) {
    std::map<std::string, std::string> s;
    for (const char* f : {"data\\model.dff", "data\\gone.txt", "data\\default.ide",
                          "data\\extra.txd", "models\\gta3.img", "models\\gta3.dir"})
        s[f] = Read(Fs, Game + f);
    s["newdir"] = Fs.IsDirectory(Game + "newdir") ? "dir" : "none";
    s["emptydir"] = Fs.IsDirectory(Game + "emptydir") ? "dir" : "none";
    return s;
}

} // namespace

// "--hold DIR": takes the game directory's lock as the installer does, says "locked" and holds
// it until its input ends, for the tests of one lock natively and under Wine.
int Hold(const std::string& Dir) {
    auto fs = MakeWin32FileSystem();
    auto lock = fs->LockDirectory(Dir);
    // Flushed so that a parent reading through a pipe sees "locked" while the lock is held, not
    // only at exit.
    std::printf("%s\n", lock ? "locked" : lock.error().message.c_str());
    std::fflush(stdout);
    // Exit code 3 tells a failed lock apart from main's 0 and 1.
    if (!lock)
        return 3;
    char c;
    DWORD got = 0;
    // The lock lives in `lock` until Hold returns, so the parent releases it by closing this
    // process's input.
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &got, nullptr) && got == 1) {
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0)
        return Hold(argv[2]);
    auto fs = MakeWin32FileSystem();
    const std::string game = MakeGameDir();
    Fill(*fs, game);
    const auto before = State(*fs, game);

    // The sizes 9 and 2500, at offsets 0 and 9, split this stream into "new model" and the 2500
    // x's; the full run expects them in model.dff and extra.txd.
    std::string contents = "new model" + std::string(2500, 'x');
    PackageState package;
    package.FileTable = {{9, 0, "model.dff", 0}, {2500, 1, "extra.txd", 9}};
    package.FileDataStream = AsBytes(contents);
    const LineList script = {
        MakeCompiledLine("001", {"data\\", "0"}),
        MakeCompiledLine("000", {"data\\", "1"}),
        MakeCompiledLine("011", {"models\\gta3.img", "1"}),
        MakeCompiledLine("11", {"models\\gta3.img", "old.dff"}),
        MakeCompiledLine("10", {"data\\", "gone.txt"}),
        MakeCompiledLine("22", {"data\\default.ide", "cars"}),
        MakeCompiledLine("31", {"data\\default.ide", "END"}),
        MakeCompiledLine("4", {"newdir\\"}),
        MakeCompiledLine("5", {"emptydir\\"}),
    };

    // A failing last line: everything before it is undone.
    package.CommandList = script;
    package.CommandList.push_back(MakeCompiledLine("20", {"data\\default.ide", "x", "99"}));
    ExecResult r = RunCommands(package, game, *fs);
    // The script has nine lines, so the appended failing line is the tenth.
    Check(!r.Ok && r.LineNumber == 10,
          "the failing line is reported: " + std::to_string(r.LineNumber));
    Check(r.UndoProblems.empty(), "undo problems: " + r.UndoProblems);
    Check(State(*fs, game) == before, "the game directory is as before the failed run");

    // A line leading out of the game directory is refused.
    package.CommandList = {MakeCompiledLine("4", {"newdir\\"}),
                           MakeCompiledLine("4", {"..\\outside\\"})};
    // The first line creates newdir before the second is refused; the state check below shows that
    // creation was undone too.
    r = RunCommands(package, game, *fs);
    Check(!r.Ok && r.LineNumber == 2 && r.Reason.find("..") != std::string::npos,
          "refused: " + r.Reason);
    Check(State(*fs, game) == before, "the game directory is as before the refused run");

    // The whole script.
    package.CommandList = script;
    // This run works on the same folder, relying on the two runs before it having left exactly the
    // first snapshot.
    r = RunCommands(package, game, *fs);
    Check(r.Ok, "run: " + r.Reason);
    const auto after = State(*fs, game);
    Check(after.at("data\\model.dff") == "new model", "model replaced");
    Check(after.at("data\\extra.txd") == std::string(2500, 'x'), "extra added");
    Check(after.at("data\\gone.txt") == "<missing>", "gone deleted");
    // The file was written with bare LF; the expected text has CRLF line ends and no "end" line.
    Check(after.at("data\\default.ide") == "objs\r\ncars\r\n",
          "text: " + after.at("data\\default.ide"));
    Check(after.at("newdir") == "dir" && after.at("emptydir") == "none", "directories");
    // The original image was one 2048-byte block; three are expected now, with a 32-byte
    // directory.
    Check(after.at("models\\gta3.dir").size() == 32 &&
              after.at("models\\gta3.img").size() == 3 * 2048u,
          "archive holds the one new entry after the old data");
    Check(!fs->IsFile(game + "data\\model.dff.pellix-old"), "no leftover of the replaced file");

    // The archive holds both files without sharing.
    auto a = TGTA3Archive::Create(*fs, game + "models\\gta3.img", false);
    // This open holds the image and its directory until `a` is reassigned.
    Check(a.ok(), "archive opens");
    auto b = TGTA3Archive::Create(*fs, game + "models\\gta3.img", false);
    // The Win32 file system opens files for writing without sharing, so this second open of the
    // same archive must be refused.
    Check(!b.ok(), "a second open of a held archive fails");
    if (!b.ok())
        std::printf("second open: %s\n", b.error().message.c_str());

    // Replacing the value drops the open archive and closes its files; the deletes below depend on
    // that.
    a = MakeError(ErrorKind::Internal, "closed");
    for (const char* f : {"data\\model.dff", "data\\extra.txd", "data\\default.ide",
                          "models\\gta3.img", "models\\gta3.dir"})
        DeleteFileA((game + f).c_str());
    // The empty name removes the game folder itself, last, after its subfolders are gone.
    for (const char* d : {"data", "models", "newdir", "emptydir", ""})
        RemoveDirectoryA((game + d).c_str());

    std::printf(failures ? "%d FAILED\n" : "OK\n", failures);
    return failures ? 1 : 0;
}
