/*
 * Decodes LZMA data with the LzmaDec decoder and a nothrow allocator. UnpackLzmaBlock and
 * UnpackLzma decode into an output buffer that is also the dictionary, so the whole result is held
 * at once. SolidDecoder keeps a heap State with a ring dictionary and a 64 KB read buffer, and
 * decodes a stream forwards on demand, handing each fresh run to a callback. Open must succeed
 * before Rewind, Advance or Held, which use state_ without checking it.
 */
#include "installer/core/Unpack.h"

#include <new>

#include "LzmaDec.h"

namespace pellix {
namespace {

// A failed allocation yields null, which LzmaDec_AllocateProbs reports as SZ_ERROR_MEM; the first
// argument is unused.
void* Allocate(void*, size_t Size) { return new (std::nothrow) std::uint8_t[Size]; }
void Release(void*, void* Address) { delete[] static_cast<std::uint8_t*>(Address); }
// Constant, so that it adds no initialised data to the program; the decoder only calls through
// it, its header just lacks the const.
const ISzAlloc kAlloc = {Allocate, Release};
ISzAlloc* Alloc() { return const_cast<ISzAlloc*>(&kAlloc); }

// Owns the probability tables for one block.
struct Decoder {
    CLzmaDec State;
    Decoder() { LzmaDec_Construct(&State); }
    // Construct leaves the tables empty, so the destructor can run whether or not Start allocated
    // them.
    ~Decoder() { LzmaDec_FreeProbs(&State, Alloc()); }
    // Out, exactly the unpacked size, is also the dictionary.
    SRes Start(const std::uint8_t* Props, std::span<std::uint8_t> Out) {
        const SRes allocated = LzmaDec_AllocateProbs(&State, Props, kLzmaPropsSize, Alloc());
        if (allocated == SZ_OK) {
            // A dictionary as large as the whole output means the decoder never wraps within it.
            State.dic = Out.data();
            State.dicBufSize = Out.size();
            LzmaDec_Init(&State);
        }
        return allocated;
    }
};

Error Damaged(const char* Why) { return MakeError(ErrorKind::Format, std::string("a packed block ") + Why); }
Error DamagedStream(const char* Why) { return MakeError(ErrorKind::Format, std::string("a packed stream ") + Why); }

// Packed bytes are read in runs of this size.
constexpr std::size_t kSolidInput = std::size_t(64) << 10;

} // namespace

// Packed bytes go to the decoder in Scratch-sized pieces. Scratch must not be empty while the
// block has packed bytes left.
Status UnpackLzmaBlock(const ContentReader& File, std::uint64_t Offset, const PackedBlock& Block,
                       std::span<std::uint8_t> Out, std::span<std::uint8_t> Scratch) {
    Decoder decoder;
    CLzmaDec& dec = decoder.State;
    const SRes allocated = decoder.Start(Block.Props, Out);
    // Running out of memory is an Io error; any other refusal of the properties marks the block as
    // damaged.
    if (allocated == SZ_ERROR_MEM)
        return MakeError(ErrorKind::Io, "out of memory while unpacking");
    if (allocated != SZ_OK)
        return Damaged("has properties no decoder accepts");
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    std::uint64_t left = Block.PackedSize;
    while (left > 0) {
        // For 150 KB packed with a 64 KB Scratch, the reads are 64, 64 and 22 KB.
        const std::size_t n = left < Scratch.size() ? static_cast<std::size_t>(left) : Scratch.size();
        if (auto s = File.ReadAt(Offset, Scratch.first(n)); !s)
            return s;
        SizeT used = n;
        // Finishing at the block's end makes the decoder check that the stream ends there.
        if (LzmaDec_DecodeToDic(&dec, Out.size(), Scratch.data(), &used, LZMA_FINISH_END, &status) != SZ_OK)
            return Damaged("does not decode");
        // Each piece must be consumed whole; input left over once the dictionary is full means the
        // packed size is longer than the stream.
        if (used != n)
            return Damaged("holds more bytes than it unpacks to");
        Offset += n;
        left -= n;
    }
    // With all input fed, the dictionary must be exactly full and the decoder must report a
    // finished stream, with or without an end mark.
    if (dec.dicPos != Out.size() ||
        (status != LZMA_STATUS_FINISHED_WITH_MARK && status != LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK))
        return Damaged("ends before it has unpacked all its bytes");
    return Success();
}

// Decodes in one call. An empty result is the failure, which a successful Size of 0 also returns.
std::string UnpackLzma(std::span<const std::uint8_t> Packed, std::size_t Size) {
    std::string out(Size, '\0');
    const std::span<std::uint8_t> dic(reinterpret_cast<std::uint8_t*>(out.data()), Size);
    Decoder decoder;
    if (Packed.size() < kLzmaPropsSize || decoder.Start(Packed.data(), dic) != SZ_OK)
        return {};
    // On entry, the count of packed bytes after the properties; the decoder sets it to the count
    // it consumed.
    SizeT used = Packed.size() - kLzmaPropsSize;
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    if (LzmaDec_DecodeToDic(&decoder.State, Size, Packed.data() + kLzmaPropsSize, &used, LZMA_FINISH_END,
                            &status) != SZ_OK ||
        decoder.State.dicPos != Size)
        return {};
    return out;
}

// Kept behind a pointer so the 64 KB In buffer lives on the heap. PackedRead counts bytes taken
// from File, and In[InPos, InLen) is input not yet decoded.
struct SolidDecoder::State {
    State() { LzmaDec_Construct(&Dec); }
    ~State() { LzmaDec_FreeProbs(&Dec, Alloc()); }
    CLzmaDec Dec;
    std::unique_ptr<std::uint8_t[]> Ring;
    std::size_t RingSize = 0;
    const ContentReader* File = nullptr;
    std::uint64_t Offset = 0;
    PackedStream Stream;
    std::uint64_t PackedRead = 0;
    std::size_t InPos = 0, InLen = 0;
    std::uint8_t In[kSolidInput];
};

SolidDecoder::SolidDecoder() = default;
SolidDecoder::~SolidDecoder() = default;

// Zero before a successful Open, so Holds then accepts only From equal to Position.
std::uint64_t SolidDecoder::RingSize() const { return state_ ? state_->RingSize : 0; }

Status SolidDecoder::Open(const ContentReader& File, std::uint64_t Offset, const PackedStream& Stream) {
    // Replaces any state left by an earlier Open.
    state_.reset(new (std::nothrow) State);
    if (!state_)
        return MakeError(ErrorKind::Io, "out of memory while unpacking");
    State& s = *state_;
    s.File = &File;
    s.Offset = Offset;
    s.Stream = Stream;
    // The locator's check bounds the ring by kMaxSolidDictionaries.
    s.RingSize = static_cast<std::size_t>(LzmaRingSize(Stream.Props, Stream.UnpackedSize));
    const SRes allocated = LzmaDec_AllocateProbs(&s.Dec, Stream.Props, kLzmaPropsSize, Alloc());
    if (allocated == SZ_OK)
        s.Ring.reset(new (std::nothrow) std::uint8_t[s.RingSize]);
    // Failure to allocate either the tables or the ring is a memory error; the state is dropped,
    // so Open must be called again.
    if (allocated == SZ_ERROR_MEM || (allocated == SZ_OK && !s.Ring)) {
        state_.reset();
        return MakeError(ErrorKind::Io, "out of memory while unpacking");
    }
    if (allocated != SZ_OK) {
        state_.reset();
        return DamagedStream("has properties no decoder accepts");
    }
    s.Dec.dic = s.Ring.get();
    s.Dec.dicBufSize = s.RingSize;
    // Initialises the decoder, so a successful Open leaves the stream ready at its first byte.
    Rewind();
    return Success();
}

void SolidDecoder::Rewind() {
    State& s = *state_;
    LzmaDec_Init(&s.Dec);
    // Starting the ring at zero again keeps each byte's slot at its position modulo RingSize.
    s.Dec.dicPos = 0;
    // Clearing PackedRead and the buffered input makes the next read start from the stream's first
    // packed byte.
    s.PackedRead = 0;
    s.InPos = s.InLen = 0;
    position_ = 0;
}

Status SolidDecoder::Advance(std::uint64_t Until, RunFn Fresh, void* Context) {
    State& s = *state_;
    if (Until > s.Stream.UnpackedSize)
        return DamagedStream("is asked for bytes beyond its end");
    while (position_ < Until) {
        if (s.InPos == s.InLen) {
            // Reading happens only once the buffered input is used up.
            const std::uint64_t left = s.Stream.PackedSize - s.PackedRead;
            if (left == 0)
                return DamagedStream("ends before it has unpacked all its bytes");
            const std::size_t n = left < kSolidInput ? static_cast<std::size_t>(left) : kSolidInput;
            if (auto r = s.File->ReadAt(s.Offset + s.PackedRead, std::span<std::uint8_t>(s.In, n)); !r)
                return r;
            s.PackedRead += n;
            s.InPos = 0;
            s.InLen = n;
        }
        // The ring wraps only once it is full, so a stream byte's place in it is its position
        // modulo the ring's size.
        if (s.Dec.dicPos == s.RingSize)
            s.Dec.dicPos = 0;
        const SizeT start = s.Dec.dicPos;
        const std::uint64_t want = Until - position_;
        // Decoding stops at the ring's end or at Until, whichever comes first. With a ring of
        // 1000, a start of 900 and 250 bytes wanted, 100 are made; the next pass wraps to 0 with a
        // limit of 150.
        const SizeT limit = start + (want < s.RingSize - start ? static_cast<SizeT>(want) : s.RingSize - start);
        SizeT used = s.InLen - s.InPos;
        ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
        // LZMA_FINISH_ANY lets the decoder stop mid-stream at the limit.
        if (LzmaDec_DecodeToDic(&s.Dec, limit, s.In + s.InPos, &used, LZMA_FINISH_ANY, &status) != SZ_OK)
            return DamagedStream("does not decode");
        s.InPos += used;
        const SizeT made = s.Dec.dicPos - start;
        // No output and no input used means the decoder can go no further, and the loop would
        // never end.
        if (made == 0 && used == 0)
            return DamagedStream("ends before it has unpacked all its bytes");
        position_ += made;
        // Fresh sees the run before a later pass overwrites it; when it fails, Position already
        // counts the run.
        if (made > 0 && Fresh) {
            if (auto r = Fresh(Context, std::span<const std::uint8_t>(s.Ring.get() + start, made)); !r)
                return r;
        }
    }
    return Success();
}

// Requires Holds(From) and Size no larger than RingSize. With a ring of 1000, From 1950 and Size
// 100, the runs are ring bytes 950 to 999, then 0 to 49.
void SolidDecoder::Held(std::uint64_t From, std::uint64_t Size, std::span<const std::uint8_t> (&Runs)[2]) const {
    const State& s = *state_;
    const std::size_t at = static_cast<std::size_t>(From % s.RingSize);
    const std::size_t first = Size < s.RingSize - at ? static_cast<std::size_t>(Size) : s.RingSize - at;
    Runs[0] = std::span<const std::uint8_t>(s.Ring.get() + at, first);
    Runs[1] = std::span<const std::uint8_t>(s.Ring.get(), static_cast<std::size_t>(Size) - first);
}

} // namespace pellix
