#pragma once
// The compressed form's blocks, unpacked one at a time.
#include <cstdint>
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

} // namespace pellix
