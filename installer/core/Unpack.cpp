#include "installer/core/Unpack.h"

#include <new>

#include "LzmaDec.h"

namespace pellix {
namespace {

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
    ~Decoder() { LzmaDec_FreeProbs(&State, Alloc()); }
    // Out, exactly the unpacked size, is also the dictionary.
    SRes Start(const std::uint8_t* Props, std::span<std::uint8_t> Out) {
        const SRes allocated = LzmaDec_AllocateProbs(&State, Props, kLzmaPropsSize, Alloc());
        if (allocated == SZ_OK) {
            State.dic = Out.data();
            State.dicBufSize = Out.size();
            LzmaDec_Init(&State);
        }
        return allocated;
    }
};

Error Damaged(const char* Why) { return MakeError(ErrorKind::Format, std::string("a packed block ") + Why); }

} // namespace

Status UnpackLzmaBlock(const ContentReader& File, std::uint64_t Offset, const PackedBlock& Block,
                       std::span<std::uint8_t> Out, std::span<std::uint8_t> Scratch) {
    Decoder decoder;
    CLzmaDec& dec = decoder.State;
    const SRes allocated = decoder.Start(Block.Props, Out);
    if (allocated == SZ_ERROR_MEM)
        return MakeError(ErrorKind::Io, "out of memory while unpacking");
    if (allocated != SZ_OK)
        return Damaged("has properties no decoder accepts");
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    std::uint64_t left = Block.PackedSize;
    while (left > 0) {
        const std::size_t n = left < Scratch.size() ? static_cast<std::size_t>(left) : Scratch.size();
        if (auto s = File.ReadAt(Offset, Scratch.first(n)); !s)
            return s;
        SizeT used = n;
        // Finishing at the block's end makes the decoder check that the stream ends there.
        if (LzmaDec_DecodeToDic(&dec, Out.size(), Scratch.data(), &used, LZMA_FINISH_END, &status) != SZ_OK)
            return Damaged("does not decode");
        if (used != n)
            return Damaged("holds more bytes than it unpacks to");
        Offset += n;
        left -= n;
    }
    if (dec.dicPos != Out.size() ||
        (status != LZMA_STATUS_FINISHED_WITH_MARK && status != LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK))
        return Damaged("ends before it has unpacked all its bytes");
    return Success();
}

std::string UnpackLzma(std::span<const std::uint8_t> Packed, std::size_t Size) {
    std::string out(Size, '\0');
    const std::span<std::uint8_t> dic(reinterpret_cast<std::uint8_t*>(out.data()), Size);
    Decoder decoder;
    if (Packed.size() < kLzmaPropsSize || decoder.Start(Packed.data(), dic) != SZ_OK)
        return {};
    SizeT used = Packed.size() - kLzmaPropsSize;
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    if (LzmaDec_DecodeToDic(&decoder.State, Size, Packed.data() + kLzmaPropsSize, &used, LZMA_FINISH_END,
                            &status) != SZ_OK ||
        decoder.State.dicPos != Size)
        return {};
    return out;
}

} // namespace pellix
