/*
 * Packs the installer's contents into blocks of at most kPackBlockSize bytes, written one after
 * another to a spool file. Add fills a buffer, and Cut hands each full buffer to an asynchronous
 * job that LZMA-packs it, or stores it raw when packing does not make it smaller, and computes its
 * CRC. Collect takes finished jobs oldest first, appends their bytes to the spool and records
 * their block descriptors. BeginFile cuts the partial block when the pack kind changes, Finish
 * cuts the last one and drains every job, and WriteTo then copies the spool out.
 */
#include "authoring/core/Packer.h"

#include <algorithm>
#include <thread>

#include "LzmaEnc.h"

#include "common/HostPath.h"

namespace pellix {

// Every block this writes is one the installer accepts.
static_assert(kPackBlockSize <= kMaxPackedBlock);

namespace {

// A zero-size request gets null, and a failed allocation gives null instead of throwing, so the
// encoder sees the failure as a return code; Release frees what Allocate took.
void* Allocate(void*, size_t Size) { return Size ? ::operator new(Size, std::nothrow) : nullptr; }
void Release(void*, void* Address) { ::operator delete(Address); }
ISzAlloc kAlloc = {Allocate, Release};

// A packed block of at most Limit bytes, or nothing when it would not be smaller than that.
Result<std::optional<Bytes>> Pack(std::span<const std::uint8_t> In, std::size_t Limit, int Level,
                                  std::uint8_t (&Props)[kLzmaPropsSize]) {
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.level = Level;
    // The dictionary is at least 4 KiB and otherwise the input's size, since a dictionary longer
    // than the input finds no more matches: a 1000-byte input gets 4096 bytes, a 3 MB one gets 3
    // MB.
    props.dictSize = std::max<std::uint32_t>(1u << 12, static_cast<std::uint32_t>(In.size()));
    props.numThreads = 1;
    if (Level >= 5) {
        // Longer matches than the level's default pay on the long repeats of model and data
        // files; the price is build time, which the block threads give back.
        props.fb = 128;
    }
    // The output buffer is exactly Limit bytes, so an encoding that would not fit stops with
    // SZ_ERROR_OUTPUT_EOF. That, like a result of Limit bytes or more, means "not smaller" and is
    // not a failure.
    Bytes out(Limit);
    SizeT outSize = out.size(), propsSize = kLzmaPropsSize;
    const SRes r = LzmaEncode(out.data(), &outSize, In.data(), In.size(), &props, Props, &propsSize, 0,
                              nullptr, &kAlloc, &kAlloc);
    if (r == SZ_ERROR_OUTPUT_EOF || (r == SZ_OK && outSize >= Limit))
        return std::optional<Bytes>();
    if (r == SZ_ERROR_MEM)
        return MakeError(ErrorKind::Io, "out of memory while packing the installer's contents");
    if (r != SZ_OK || propsSize != kLzmaPropsSize)
        return MakeError(ErrorKind::Internal, "the installer's contents could not be packed (LZMA error " +
                                                  std::to_string(r) + ")");
    out.resize(outSize);
    return std::optional<Bytes>(std::move(out));
}

} // namespace

PackKind PackKindOf(std::span<const std::uint8_t> Sample) {
    // Samples under 4096 bytes are too short to judge and count as Normal.
    if (Sample.size() < 4096)
        return PackKind::Normal;
    std::uint8_t props[kLzmaPropsSize];
    // Packed to less than 97 % by the fastest level: worth a packed block.
    auto packed = Pack(Sample, Sample.size() / 100 * 97, 1, props);
    if (!packed || !packed->has_value())
        return PackKind::Stored;
    // Below 1 % of the sample, 2621 bytes in that example, the file is almost all repeats and goes
    // Fast.
    return (*packed)->size() < Sample.size() / 100 ? PackKind::Fast : PackKind::Normal;
}

Result<std::unique_ptr<ContentsPacker>> ContentsPacker::Create(const std::filesystem::path& SpoolPath) {
    std::unique_ptr<ContentsPacker> p(new ContentsPacker);
    p->spoolPath_ = SpoolPath;
    // "w+b" truncates the file and allows reading it back, which WriteTo needs.
    p->spool_ = OpenHostFile(SpoolPath, "w+b");
    if (!p->spool_)
        return MakeError(ErrorKind::Io, "cannot create \"" + PathUtf8(SpoolPath) + "\" to pack the installer's contents in");
    // Two encoders of 8 MB blocks stay within the builder's memory bound; more would not.
    p->threads_ = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    return p;
}

ContentsPacker::~ContentsPacker() {
    // Each job is awaited before the spool is closed and removed; an error while removing it is
    // ignored.
    for (auto& job : running_)
        job.wait();
    if (spool_) {
        std::fclose(spool_);
        std::error_code ec;
        std::filesystem::remove(spoolPath_, ec);
    }
}

Status ContentsPacker::BeginFile(PackKind Kind) {
    // A block never mixes kinds: the partial block is cut under the old kind_ before it changes,
    // since Cut reads kind_.
    if (Kind != kind_ && !filling_.empty()) {
        if (auto s = Cut(); !s)
            return s;
    }
    kind_ = Kind;
    return Success();
}

Status ContentsPacker::Add(std::span<const std::uint8_t> Data) {
    while (!Data.empty()) {
        // Cut moves the buffer away and leaves it without capacity, so each new block reserves a
        // full block again.
        if (filling_.capacity() < kPackBlockSize)
            filling_.reserve(kPackBlockSize);
        // Takes only what the block has room for: with 3 bytes free and 10 given, 3 close the
        // block and are cut, and the other 7 begin the next.
        const std::size_t n = std::min<std::size_t>(Data.size(), kPackBlockSize - filling_.size());
        filling_.insert(filling_.end(), Data.begin(), Data.begin() + static_cast<std::ptrdiff_t>(n));
        Data = Data.subspan(n);
        if (filling_.size() == kPackBlockSize) {
            if (auto s = Cut(); !s)
                return s;
        }
    }
    return Success();
}

Status ContentsPacker::Cut() {
    // At most threads_ jobs run at once; the oldest is collected first to free a slot.
    while (running_.size() >= threads_) {
        if (auto s = Collect(); !s)
            return s;
    }
    // unpacked_ counts bytes as they are handed out, so it holds the whole input even before the
    // jobs finish.
    unpacked_ += filling_.size();
    // The job owns its input by move and copies the kind, so it touches no member of the packer.
    running_.push_back(std::async(std::launch::async, [in = std::move(filling_), kind = kind_]() mutable {
        Job job;
        job.Block.UnpackedSize = static_cast<std::uint32_t>(in.size());
        if (kind != PackKind::Stored) {
            // Fast blocks use level 1 and the others level 7; a limit of the block's own size
            // keeps the LZMA result only when it is strictly smaller.
            auto packed = Pack(in, in.size(), kind == PackKind::Fast ? 1 : 7, job.Block.Props);
            if (!packed) {
                job.Outcome = packed.error();
                return job;
            }
            if (packed->has_value()) {
                job.Block.Method = BlockMethod::Lzma;
                job.Data = std::move(**packed);
            }
        }
        // A block left with the stored method, because its kind is Stored or packing did not
        // shrink it, keeps its raw bytes with zeroed props.
        if (job.Block.Method == BlockMethod::Stored) {
            std::fill(std::begin(job.Block.Props), std::end(job.Block.Props), std::uint8_t{0});
            job.Data = std::move(in);
        }
        job.Block.PackedSize = static_cast<std::uint32_t>(job.Data.size());
        // The CRC covers the bytes as they go into the spool, packed or raw.
        job.Block.Crc = Crc32(std::span<const std::uint8_t>(job.Data), 0);
        return job;
    }));
    // Reassigns the moved-from vector to a known empty state.
    filling_ = Bytes();
    return Success();
}

Status ContentsPacker::Collect() {
    // Jobs are taken in the order they started, so blocks_ and the spool hold blocks in input
    // order whatever order the threads finish in.
    Job job = running_.front().get();
    running_.pop_front();
    // A failed job has already been popped; its error ends the packing.
    if (!job.Outcome)
        return job.Outcome;
    if (std::fwrite(job.Data.data(), 1, job.Data.size(), spool_) != job.Data.size())
        return MakeError(ErrorKind::Io, "cannot write \"" + PathUtf8(spoolPath_) + "\": the disk may be full");
    packed_ += job.Data.size();
    blocks_.push_back(job.Block);
    return Success();
}

Status ContentsPacker::Finish() {
    if (!filling_.empty()) {
        if (auto s = Cut(); !s)
            return s;
    }
    // Finish must run before WriteTo: it cuts the last partial block and drains every job.
    while (!running_.empty()) {
        if (auto s = Collect(); !s)
            return s;
    }
    // Flushing lets WriteTo read every byte back through the same handle.
    if (std::fflush(spool_) != 0)
        return MakeError(ErrorKind::Io, "cannot write \"" + PathUtf8(spoolPath_) + "\": the disk may be full");
    return Success();
}

Status ContentsPacker::WriteTo(std::FILE* Out) const {
    // Rewinds the spool and copies exactly packed_ bytes in 1 MiB pieces: 2.5 MiB goes as 1, 1 and
    // 0.5 MiB.
    if (std::fseek(spool_, 0, SEEK_SET) != 0)
        return MakeError(ErrorKind::Io, "cannot read \"" + PathUtf8(spoolPath_) + "\"");
    Bytes block(std::size_t(1) << 20);
    for (std::uint64_t done = 0; done < packed_;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), packed_ - done));
        if (std::fread(block.data(), 1, n, spool_) != n)
            return MakeError(ErrorKind::Io, "cannot read \"" + PathUtf8(spoolPath_) + "\"");
        if (std::fwrite(block.data(), 1, n, Out) != n)
            return MakeError(ErrorKind::Io, "cannot write the installer");
        done += n;
    }
    return Success();
}

} // namespace pellix
