#pragma once
// The installer's in-memory package, decoded once at start-up and read by the executor.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/GameVersion.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/ResourceSource.h"
#include "installer/core/Unpack.h"

namespace pellix {

// One packaged file.
struct TSizeRec {
    std::uint32_t FileSize = 0; // up to 4 GiB - 1 in the second form
    std::int32_t FileIndex = 0;
    std::string FileName; // bare name, no directory
    std::uint64_t Offset = 0; // where it starts in the contents
    // The second form checks every file as it is read; the first checked everything at load.
    std::uint32_t Crc = 0;
    bool HasCrc = false;
};

enum class PackageForm { Resources = 1, Overlay = 2, Compressed = 3 };

// A block of the compressed form, placed in the packed contents and in the unpacked stream.
struct PackedBlockPlace {
    PackedBlock Block;
    std::uint64_t PackedOffset = 0;
    std::uint64_t UnpackedOffset = 0;
};

// The one unpacked block the installer holds, and which blocks' packed bytes were checked. A
// copy of the package state starts without any.
struct UnpackedBlock {
    UnpackedBlock() = default;
    UnpackedBlock(const UnpackedBlock&) {}
    UnpackedBlock& operator=(const UnpackedBlock&) { return *this; }
    UnpackedBlock(UnpackedBlock&&) = default;
    UnpackedBlock& operator=(UnpackedBlock&&) = default;

    std::unique_ptr<std::uint8_t[]> Bytes;
    std::size_t Capacity = 0;
    std::size_t Index = static_cast<std::size_t>(-1); // the block Bytes holds
    std::vector<std::uint8_t> Checked; // 1: its packed bytes matched their CRC-32
};

// A solid stream of the compressed form, placed in the packed contents and in the unpacked streams.
struct SolidStreamPlace {
    PackedStream Stream;
    std::uint64_t PackedOffset = 0;
    std::uint64_t UnpackedOffset = 0;
};

// The decoder of each solid stream, made when a file of it is first read and kept, and which
// streams' packed bytes were checked. A copy of the package state starts without any.
struct SolidDecoders {
    SolidDecoders() = default;
    SolidDecoders(const SolidDecoders&) {}
    SolidDecoders& operator=(const SolidDecoders&) { return *this; }
    SolidDecoders(SolidDecoders&&) = default;
    SolidDecoders& operator=(SolidDecoders&&) = default;

    std::vector<std::unique_ptr<SolidDecoder>> Decoders;
    std::vector<std::uint8_t> Checked; // 1: its packed bytes matched their CRC-32
};

struct PackageState {
    LineList CommandList;            // compiled lines of DATA01, in script order
    std::vector<TSizeRec> FileTable; // one per 7-digit group of DATA02
    LineList ModInfoLines;           // DATA04 without its last two lines
    std::string ModName;             // DATA04's line before last
    std::string AuthorName;          // DATA04's last line
    // DATA03: file i starts at the sum of the sizes before it. A view: whoever loaded the package
    // keeps the bytes alive (the runtime's own module, or the installer file in pellixc).
    std::span<const std::uint8_t> FileDataStream;
    PackageForm Form = PackageForm::Resources;
    // The second form's contents: the installer file from ContentsBase on, ContentsSize bytes.
    // The file is the loader's source's, which outlives the state.
    const ContentReader* ContentsFile = nullptr;
    std::uint64_t ContentsBase = 0;
    std::uint64_t ContentsSize = 0;
    // The compressed form's streams (its contents found as the second form's are), or the
    // blocks of its first version.
    std::vector<SolidStreamPlace> Streams;
    mutable SolidDecoders Solid;
    std::vector<PackedBlockPlace> Blocks;
    mutable UnpackedBlock Unpacked;
    // The code page of every text above (DATA08; Windows-1252 without it). The executor names
    // files in UTF-8 converted from it; text lines and archive entry names stay its bytes.
    int CodePage = 1252;
    // The releases of the game the mod supports (DATA10); empty for any.
    GameVersionSet GameVersions;
    // TITLEIMG: a DIB without its file header; empty when the package has no title picture.
    std::span<const std::uint8_t> TitleImage;
};

} // namespace pellix
