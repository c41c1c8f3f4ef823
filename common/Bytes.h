/*
 * Holds the byte buffer type and the little-endian readers and writers used on file data. ByteView
 * reads through bounds checks that give nullopt on a short read, while the Put and Append helpers
 * write without any check. AsText and AsBytes view the same memory as chars or as bytes without
 * copying, so each result lives only as long as its source.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

using Bytes = std::vector<std::uint8_t>;

// A bounds-checked little-endian view over bytes read from a file. Every read checks offset plus
// width without overflow; a read that does not fit gives nothing instead of touching memory.
class ByteView {
public:
    ByteView() = default;
    // The view does not own its bytes; whatever it was built from must outlive it.
    ByteView(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    ByteView(std::span<const std::uint8_t> s) : data_(s.data()), size_(s.size()) {}
    // Keeps the vector's current data pointer, so growing the vector afterwards can leave the view
    // dangling.
    ByteView(const Bytes& b) : data_(b.data()), size_(b.size()) {}

    std::size_t size() const { return size_; }
    const std::uint8_t* data() const { return data_; }

    bool Has(std::size_t offset, std::size_t width) const {
        // offset is compared with size_ first, so size_ - offset cannot wrap and offset + width is
        // never formed. Example: with size 10, offset 8 and width 4, the test 4 <= 2 fails.
        return offset <= size_ && width <= size_ - offset;
    }
    std::optional<std::uint8_t> U8(std::size_t offset) const {
        if (!Has(offset, 1)) return std::nullopt;
        return data_[offset];
    }
    std::optional<std::uint16_t> U16(std::size_t offset) const {
        if (!Has(offset, 2)) return std::nullopt;
        // Low byte first: the bytes 0x34 0x12 read as 0x1234.
        return static_cast<std::uint16_t>(data_[offset] | (data_[offset + 1] << 8));
    }
    std::optional<std::uint32_t> U32(std::size_t offset) const {
        if (!Has(offset, 4)) return std::nullopt;
        return static_cast<std::uint32_t>(data_[offset]) |
               (static_cast<std::uint32_t>(data_[offset + 1]) << 8) |
               (static_cast<std::uint32_t>(data_[offset + 2]) << 16) |
               (static_cast<std::uint32_t>(data_[offset + 3]) << 24);
    }
    // Offsets in the returned view start again at zero, counted from offset here.
    std::optional<ByteView> Sub(std::size_t offset, std::size_t width) const {
        if (!Has(offset, width)) return std::nullopt;
        return ByteView(data_ + offset, width);
    }
    std::span<const std::uint8_t> Span() const { return {data_, size_}; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// Writes through a raw pointer with no bounds check: the caller must own p[0] and p[1], and p[0]
// to p[3] for PutU32.
inline void PutU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void PutU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void AppendU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void AppendU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline std::string_view AsText(std::span<const std::uint8_t> b) {
    // Both casts only reinterpret the pointer; no byte is copied or converted.
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}
inline std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

} // namespace pellix
