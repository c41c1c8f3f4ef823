#pragma once
// Packing a compressed installer's contents: the packaged files in solid streams, alike files side
// by side, each LZMA stream packed on a thread of its own into a spool file.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/Bytes.h"
#include "common/Package.h"
#include "common/Result.h"
#include "common/pe/Pe.h"

namespace pellix {

// How a file is packed, judged from a sample of its start.
enum class PackKind {
    Normal,
    // Almost nothing but repeats (runs of zeros, padding). Such files share a stream of their own
    // packed by the fast encoder, which packs them as small, many times sooner.
    Fast,
    // Barely packs: noise, or data packed already (most textures and audio). Such files go into a
    // stored stream instead of taking room and time in a packed one.
    Stored,
};
PackKind PackKindOf(std::span<const std::uint8_t> Sample);
// How much of a file's start PackKindOf wants.
inline constexpr std::size_t kPackSampleSize = 256 * 1024;

// One packaged file, as the plan sees it.
struct PackItem {
    std::uint64_t Size = 0;
    PackKind Kind = PackKind::Normal;
    std::string Name;          // bare name: its extension and name set the order of alike files
    std::size_t FirstUse = 0;  // its place in the order the script first copies the files
};

// One stream of the plan: its files (indexes into the items) in the order they are packed.
struct PackStreamPlan {
    BlockMethod Method = BlockMethod::Lzma;
    bool Fast = false; // packed by the fast encoder
    std::uint32_t Dictionary = 0;
    std::vector<std::size_t> Files;
    std::uint64_t Size = 0;
};

// The dictionary that the packed streams share: the installer holds this much at most, and the
// builder's encoders about eleven times as much (binary-tree match finder).
inline constexpr std::uint32_t kPackDictionaries = kMaxSolidDictionaries;

// Which stream each file goes into and in what order. Files that barely pack share a stored
// stream, files of little but repeats a fast one with a small dictionary. The others are sorted by extension and name so that alike files sit together; a large
// payload is cut into two streams at a change of extension, packed side by side, with the shared
// dictionary divided between them. Where a stream is longer than its dictionary, its files are
// taken in the script's order in runs no longer than the dictionary and sorted within each run,
// so the installer, which copies in the script's order, finds each file in the ring of its
// stream's decoder instead of starting the stream again.
std::vector<PackStreamPlan> PlanStreams(const std::vector<PackItem>& Items);
// Where each item starts in the unpacked streams of Plan; an empty one lies at their end.
std::vector<std::uint64_t> FileOffsets(const std::vector<PackStreamPlan>& Plan, const std::vector<PackItem>& Items);

// A packaged file read for packing, front to back; Read gives 0 at its end, after checking that
// the file stayed as it was.
class PackReader {
public:
    virtual ~PackReader() = default;
    virtual Result<std::size_t> Read(std::span<std::uint8_t> Out) = 0;
};
using OpenForPacking = std::function<Result<std::unique_ptr<PackReader>>(std::size_t N)>;

class ContentsPacker final : public pe::StreamedData {
public:
    // The spools are new files beside SpoolBase, removed when the packer goes.
    static Result<std::unique_ptr<ContentsPacker>> Create(const std::filesystem::path& SpoolBase,
                                                          std::vector<PackStreamPlan> Plan);
    ~ContentsPacker() override;

    // Packs every stream, each on a thread of its own; calls Progress with the bytes read so far
    // now and then, on the calling thread.
    Status Run(const OpenForPacking& Open, const std::function<void(std::uint64_t)>& Progress);

    const std::vector<PackedStream>& Streams() const { return streams_; }
    std::uint64_t Unpacked() const { return unpacked_; }
    // The packed contents, as the installer's overlay.
    std::uint64_t Size() const override { return packed_; }
    Status WriteTo(std::FILE* Out) const override;

private:
    ContentsPacker() = default;

    std::vector<PackStreamPlan> plan_;
    std::vector<std::filesystem::path> spoolPaths_;
    std::vector<std::FILE*> spools_;
    std::vector<PackedStream> streams_;
    std::uint64_t unpacked_ = 0, packed_ = 0;
};

} // namespace pellix
