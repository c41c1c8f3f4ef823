// CRC-32 throughput over one package-sized buffer: the builder sums every byte it packs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "common/Package.h"

namespace {

void BM_Crc32(benchmark::State& state) {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(state.range(0)));
    std::uint32_t x = 1;
    for (auto& b : data) b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    for (auto _ : state) benchmark::DoNotOptimize(pellix::Crc32(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(64)->Arg(4096)->Arg(1 << 20);

} // namespace

BENCHMARK_MAIN();
