// Driver of bench/img_add.sh: the executor adding COUNT packaged files of SIZE bytes, one addFile
// line each, to GAMEDIR\models\gta3.img through the POSIX file system. Prints the seconds taken.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/Bytes.h"
#include "common/Package.h"
#include "installer/core/Executor.h"

int main(int argc, char** argv) {
    // Exit codes: 2 for wrong usage, 1 for a failed run, 0 with the time printed.
    if (argc != 4) {
        std::fprintf(stderr, "usage: img_add_driver GAMEDIR COUNT SIZE\n");
        return 2;
    }
    // The game folder gets a trailing backslash, the separator the script's paths use.
    const std::string gameDir = std::string(argv[1]) + "\\";
    const int count = std::atoi(argv[2]);
    // A non-numeric COUNT or SIZE reads as 0, which gives an empty run.
    const std::size_t size = std::strtoull(argv[3], nullptr, 10);

    pellix::PackageState package;
    // One buffer holds all the files: file i starts at byte offset size * i, as its table entry
    // says.
    std::string contents(size * static_cast<std::size_t>(count), '\0');
    for (std::size_t i = 0; i < contents.size(); ++i)
        contents[i] = static_cast<char>(i * 131 + i / 4096);
    for (int i = 0; i < count; ++i) {
        package.FileTable.push_back(
            {static_cast<std::uint32_t>(size), i, "bench" + std::to_string(i) + ".dff",
             static_cast<std::uint64_t>(size) * static_cast<std::uint64_t>(i)});
        package.CommandList.push_back(
            pellix::MakeCompiledLine("010", {"models\\gta3.img", std::to_string(i)}));
    }
    package.FileDataStream = pellix::AsBytes(contents);

    auto fs = pellix::MakePosixFileSystem();
    // Only RunCommands is timed, not building the package.
    const auto start = std::chrono::steady_clock::now();
    const pellix::ExecResult r = pellix::RunCommands(package, gameDir, *fs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!r.Ok) {
        // A failed run reports the line and the reason and prints no time.
        std::fprintf(stderr, "line %d: %s\n", r.LineNumber, r.Reason.c_str());
        return 1;
    }
    std::printf("%.3f\n", seconds);
    return 0;
}
