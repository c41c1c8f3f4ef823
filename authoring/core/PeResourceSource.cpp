#include "authoring/core/PeResourceSource.h"

namespace pellix {

Result<std::unique_ptr<PeResourceSource>> PeResourceSource::FromBytes(Bytes Image) {
    auto bytes = std::make_unique<const Bytes>(std::move(Image));
    auto parsed = pe::Image::Parse(*bytes);
    if (!parsed)
        return parsed.error();
    return std::unique_ptr<PeResourceSource>(
        new PeResourceSource(std::move(bytes), std::move(*parsed)));
}

std::optional<std::span<const std::uint8_t>> PeResourceSource::Find(std::uint16_t Type,
                                                                    std::string_view Name) const {
    const pe::Resource* found = image_.Find(pe::ResName(Type), pe::ResName(Name));
    if (!found)
        return std::nullopt;
    return found->data;
}

} // namespace pellix
