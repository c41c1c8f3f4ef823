#pragma once
// Packing a compressed installer's contents: the packaged files, in package order, cut into
// blocks that are packed on their own, on as many threads as the machine offers, and written to
// a spool file in order.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <future>
#include <span>
#include <vector>

#include "common/Bytes.h"
#include "common/Package.h"
#include "common/Result.h"
#include "common/pe/Pe.h"

namespace pellix {

// The unpacked size of a block and the LZMA dictionary inside it. Blocks, not one solid stream:
// the installer then needs only one block in memory, and the builder packs blocks side by side.
inline constexpr std::uint32_t kPackBlockSize = std::uint32_t(8) << 20;

// How a file's blocks are packed, judged from a sample of its start.
enum class PackKind {
    Normal,
    // Almost nothing but repeats (runs of zeros, padding): the fast encoder packs it as small,
    // many times sooner.
    Fast,
    // Barely packs: noise, or data packed already (most textures and audio). Such files get
    // stored blocks of their own instead of taking room in packed ones.
    Stored,
};
PackKind PackKindOf(std::span<const std::uint8_t> Sample);
// How much of a file's start PackKindOf wants.
inline constexpr std::size_t kPackSampleSize = 256 * 1024;

class ContentsPacker final : public pe::StreamedData {
public:
    // The spool is a new file at SpoolPath, removed when the packer goes.
    static Result<std::unique_ptr<ContentsPacker>> Create(const std::filesystem::path& SpoolPath);
    ~ContentsPacker() override;

    // The next file's bytes follow; a file of another kind than the one before ends the block.
    Status BeginFile(PackKind Kind);
    Status Add(std::span<const std::uint8_t> Data);
    // Packs what is left and waits for every block.
    Status Finish();

    const std::vector<PackedBlock>& Blocks() const { return blocks_; }
    std::uint64_t Unpacked() const { return unpacked_; }
    // The packed contents, as the installer's overlay.
    std::uint64_t Size() const override { return packed_; }
    Status WriteTo(std::FILE* Out) const override;

private:
    struct Job {
        PackedBlock Block;
        Bytes Data; // the packed bytes, or the unpacked ones when stored
        Status Outcome = Success();
    };
    ContentsPacker() = default;
    Status Cut();
    Status Collect(); // writes the oldest block to the spool

    std::filesystem::path spoolPath_;
    std::FILE* spool_ = nullptr;
    unsigned threads_ = 1;
    PackKind kind_ = PackKind::Normal;
    Bytes filling_;
    std::deque<std::future<Job>> running_;
    std::vector<PackedBlock> blocks_;
    std::uint64_t unpacked_ = 0, packed_ = 0;
};

} // namespace pellix
