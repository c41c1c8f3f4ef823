#pragma once
// Where the installer finds its package: the running module's own resources in the program, an
// installer file read from disk in pellixc and in the tests.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/Result.h"

namespace pellix {

// Bytes read at 64-bit offsets: the installer's own file, where the second package form keeps the
// contents, or a resource held in memory. Never mapped or held whole.
class ContentReader {
public:
    virtual ~ContentReader() = default;
    virtual std::uint64_t Size() const = 0;
    // Reads exactly Out.size() bytes at Offset, or fails.
    virtual Status ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Out) const = 0;
};

class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    // The bytes of the resource with this type and name, in whatever language it was written;
    // nothing when there is none. The bytes stay valid as long as the source does.
    virtual std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                              std::string_view Name) const = 0;
    // The installer file itself; nothing when the source has no file behind it.
    virtual const ContentReader* File() const { return nullptr; }
};

} // namespace pellix
