#pragma once
// Where the installer finds its package: the running module's own resources in the program, an
// installer file read from disk in pellixc and in the tests.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pellix {

class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    // The bytes of the resource with this type and name, in whatever language it was written;
    // nothing when there is none. The bytes stay valid as long as the source does.
    virtual std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                              std::string_view Name) const = 0;
};

} // namespace pellix
