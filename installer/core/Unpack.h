#pragma once
// The compressed form's solid streams, and the blocks of its first version, unpacked.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "common/Package.h"
#include "common/Result.h"
#include "installer/core/ResourceSource.h"

namespace pellix {

// Unpacks an LZMA block whose packed bytes lie in File at Offset into Out, which is exactly the
// block's unpacked size and doubles as the decoder's dictionary, so nothing larger than the block
// is ever held. Scratch is the buffer the packed bytes are read through. Fails on any block that
// does not unpack to exactly Out's size from exactly its packed bytes.
Status UnpackLzmaBlock(const ContentReader& File, std::uint64_t Offset, const PackedBlock& Block,
                       std::span<std::uint8_t> Out, std::span<std::uint8_t> Scratch);

// Unpacks Packed, the five bytes of LZMA properties and then an LZMA stream, into exactly Size
// bytes; empty when it does not unpack to them.
std::string UnpackLzma(std::span<const std::uint8_t> Packed, std::size_t Size);

// Unpacks one solid LZMA stream front to back through a ring of the last bytes it unpacked: the
// stream's dictionary, or the whole stream when that is shorter. The ring is all the memory it
// holds besides a small read buffer; going back to a byte the ring no longer holds means starting
// the stream again.
class SolidDecoder {
public:
    // Hands on a run of bytes just unpacked, before the ring overwrites them.
    using RunFn = Status (*)(void* Context, std::span<const std::uint8_t> Run);

    SolidDecoder();
    ~SolidDecoder();
    SolidDecoder(const SolidDecoder&) = delete;
    SolidDecoder& operator=(const SolidDecoder&) = delete;

    // Prepares to unpack Stream, whose packed bytes lie in File at Offset.
    Status Open(const ContentReader& File, std::uint64_t Offset, const PackedStream& Stream);
    // The stream's bytes unpacked so far.
    std::uint64_t Position() const { return position_; }
    std::uint64_t RingSize() const;
    // True when the ring still holds the stream's byte at From (or From is where it stands).
    bool Holds(std::uint64_t From) const { return From <= position_ && position_ - From <= RingSize(); }
    // Starts the stream again from its first byte.
    void Rewind();
    // Unpacks on up to Until, handing each new run to Fresh when given.
    Status Advance(std::uint64_t Until, RunFn Fresh = nullptr, void* Context = nullptr);
    // The Size bytes from From, which the ring holds whole, in at most two runs.
    void Held(std::uint64_t From, std::uint64_t Size, std::span<const std::uint8_t> (&Runs)[2]) const;

private:
    struct State;
    std::unique_ptr<State> state_;
    std::uint64_t position_ = 0;
};

} // namespace pellix
