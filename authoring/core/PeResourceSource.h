#pragma once
// An installer file's resources, read with our own PE reader: how pellixc and the tests see a
// package without Windows.
#include <memory>

#include "common/Bytes.h"
#include "common/Result.h"
#include "common/pe/Pe.h"
#include "installer/core/ResourceSource.h"

namespace pellix {

class PeResourceSource final : public ResourceSource {
public:
    // Takes the whole image; a file that is not a PE image is a Format error.
    static Result<std::unique_ptr<PeResourceSource>> FromBytes(Bytes Image);

    std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                      std::string_view Name) const override;

private:
    PeResourceSource(std::unique_ptr<const Bytes> Data, pe::Image Image)
        : bytes_(std::move(Data)), image_(std::move(Image)) {}
    std::unique_ptr<const Bytes> bytes_; // image_ points into these
    pe::Image image_;
};

} // namespace pellix
