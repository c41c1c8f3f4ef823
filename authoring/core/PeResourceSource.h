#pragma once
// An installer file's resources, read with our own PE reader: how pellixc and the tests see a
// package without Windows.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/Bytes.h"
#include "common/Result.h"
#include "common/pe/Pe.h"
#include "installer/core/ResourceSource.h"

namespace pellix {

class PeResourceSource final : public ResourceSource {
public:
    // Takes the whole image, overlay included; a file that is not a PE image is a Format error.
    static Result<std::unique_ptr<PeResourceSource>> FromBytes(Bytes Image);
    // Reads the image part of an installer file and keeps the file open for its overlay, which is
    // read in blocks and never held: an installer of gigabytes costs the size of its image.
    static Result<std::unique_ptr<PeResourceSource>> FromFile(const std::filesystem::path& Path);
    ~PeResourceSource() override;

    std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                      std::string_view Name) const override;
    const ContentReader* File() const override { return file_.get(); }
    const pe::Image& Image() const { return image_; }

private:
    PeResourceSource(std::unique_ptr<const Bytes> Data, pe::Image Image)
        : bytes_(std::move(Data)), image_(std::move(Image)) {}
    std::unique_ptr<const Bytes> bytes_; // image_ points into these
    pe::Image image_;
    std::unique_ptr<ContentReader> file_;
};

} // namespace pellix
