// The project codec on a large project text and the script compiler on a long script.
#include <benchmark/benchmark.h>

#include "authoring/core/ProjectFile.h"
#include "authoring/core/ScriptCompiler.h"
#include "common/Package.h"

namespace {

using namespace pellix;

// About 500 KB of project text: a header, many file paths and a long script.
std::string LargeProjectText() {
    // The header fields are filled once; the size comes from the script lines and file paths
    // below.
    ProjectTextInput in;
    in.ModName = "Benchmark Mod";
    in.AuthorName = "Bench";
    in.TitleImagePath = "C:\\mods\\title.bmp";
    in.ModInfo = "A mod with a very long script.\r\nAccents: caf\xe9, cr\xe8me, \xfc\xdf.";
    in.SavedStamp = "13.12.2026, 00:00:00";
    std::size_t n = 0;
    for (int i = 0; n < 500 * 1024; ++i) {
        std::string line = "addFile img rep \"models\\gta3.img\", " + std::to_string(i);
        n += line.size() + 2;
        in.CodeLines.push_back(std::move(line));
        if (i % 10 == 0) {
            in.FilePaths.push_back("C:\\mods\\bench\\file" + std::to_string(i) + ".dff");
            n += in.FilePaths.back().size() + 2;
        }
    }
    return BuildProjectText(in);
}

void BM_EncodeProject500K(benchmark::State& state) {
    const std::string text = LargeProjectText();
    // DoNotOptimize keeps the encoding from being thrown away as unused.
    for (auto _ : state) benchmark::DoNotOptimize(EncodeProjectStream(text, PackageKey));
    // Throughput is counted in plain-text bytes, the same measure as the decode benchmark uses.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_EncodeProject500K)->Unit(benchmark::kMillisecond);

void BM_DecodeProject500K(benchmark::State& state) {
    const std::string text = LargeProjectText();
    // The file is encoded once, outside the loop, so only decoding is timed.
    const Bytes file = *EncodeProjectStream(text, PackageKey);
    for (auto _ : state) {
        auto decoded = DecodeProjectStream(file, PackageKey);
        // Each round trip is compared, so a decoder that returns wrong text fails the benchmark
        // instead of timing it.
        if (!decoded->ok() || decoded->value() != text) state.SkipWithError("round trip failed");
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // file_bytes is set beside text_bytes so the encoded size can be compared with the text.
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_DecodeProject500K)->Unit(benchmark::kMillisecond);

void BM_Compile10000Lines(benchmark::State& state) {
    static const char* const kForms[] = {
        R"(addFile img rep "\models\gta3.img\", 3)",
        R"(addFile dir nrep "data\maps", $10)",
        R"(delFile img "models\gta3.img", "old.dff")",
        R"(addText index "data\default.ide", "1, cube, cube", 4)",
        R"(addText end "data\default.dat", "IDE DATA\MY.IDE")",
        R"(addText findt "data\handling.cfg", "NEW 1 2 3", "OLD 1 2 3")",
        R"(delText find "data\default.dat", "*\*OLD.IDE")",
        R"(delText index "data\a.txt", 0x1F)",
        R"(createDir "\mods\new\")",
        "# a comment",
    };
    LineList script;
    // i % 10 cycles through the ten forms, so there are 1000 copies of each, the comment line
    // included.
    for (int i = 0; i < 10000; ++i) script.emplace_back(kForms[i % 10]);
    for (auto _ : state) benchmark::DoNotOptimize(CompileCode(script));
    // Items are script lines, 10000 per iteration.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Compile10000Lines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
