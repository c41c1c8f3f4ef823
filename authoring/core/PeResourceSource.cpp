/*
 * Builds a ResourceSource over a PE installer, either from bytes in memory or from a file on disk.
 * Both paths parse the image with pe::Image::Parse over a heap buffer owned by the source, and
 * both give File a ContentReader over the whole installer. FromBytes reads that through a
 * MemoryReader over the same buffer. FromFile reads only the image part into memory and keeps the
 * file open in a FileReader, which seeks and reads on each call, for the overlay. Find looks
 * resources up by type and name in the parsed image.
 */
#include "authoring/core/PeResourceSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/HostPath.h"

namespace pellix {
namespace {

// Seeks through each platform's 64-bit call, so offsets beyond what a long holds still work.
bool SeekTo(std::FILE* F, std::uint64_t At) {
#ifdef _WIN32
    return _fseeki64(F, static_cast<__int64>(At), SEEK_SET) == 0;
#else
    return fseeko(F, static_cast<off_t>(At), SEEK_SET) == 0;
#endif
}

// Bytes held in memory, read as a file: FromBytes keeps the old way of reading an installer.
class MemoryReader final : public ContentReader {
public:
    explicit MemoryReader(std::span<const std::uint8_t> Bytes) : bytes_(Bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    Status ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Out) const override {
        // Offset is checked before the subtraction, so it cannot wrap: with 100 bytes, offset 90
        // and 20 wanted, 20 > 10 fails.
        if (Offset > bytes_.size() || Out.size() > bytes_.size() - Offset)
            return MakeError(ErrorKind::Format, "read past the end of the installer");
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(Offset), Out.size(), Out.begin());
        return Success();
    }

private:
    std::span<const std::uint8_t> bytes_;
};

class FileReader final : public ContentReader {
public:
    FileReader(std::FILE* F, std::uint64_t Size, std::string Path)
        : f_(F), size_(Size), path_(std::move(Path)) {}
    // The reader owns F and closes it.
    ~FileReader() override { std::fclose(f_); }
    std::uint64_t Size() const override { return size_; }
    Status ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Out) const override {
        // Each read seeks first, so calls may come at any offset and in any order.
        if (Offset > size_ || Out.size() > size_ - Offset || !SeekTo(f_, Offset) ||
            std::fread(Out.data(), 1, Out.size(), f_) != Out.size())
            return MakeError(ErrorKind::Io, path_ + ": cannot read the installer's contents");
        return Success();
    }

private:
    std::FILE* f_;
    std::uint64_t size_;
    std::string path_;
};

} // namespace

PeResourceSource::~PeResourceSource() = default;

Result<std::unique_ptr<PeResourceSource>> PeResourceSource::FromBytes(Bytes Image) {
    // The buffer lives on the heap so that its address, which image_ refers into, stays put when
    // the pointer moves into the source.
    auto bytes = std::make_unique<const Bytes>(std::move(Image));
    auto parsed = pe::Image::Parse(*bytes);
    if (!parsed)
        return parsed.error();
    auto source = std::unique_ptr<PeResourceSource>(
        new PeResourceSource(std::move(bytes), std::move(*parsed)));
    // The reader spans the same buffer, overlay included.
    source->file_ = std::make_unique<MemoryReader>(*source->bytes_);
    return source;
}

Result<std::unique_ptr<PeResourceSource>> PeResourceSource::FromFile(const std::filesystem::path& Path) {
    const std::string path = PathUtf8(Path);
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(Path, ec);
    // A failed size query skips opening, and the message then comes from ec; otherwise it comes
    // from errno.
    std::FILE* f = ec ? nullptr : OpenHostFile(Path, "rb");
    if (!f)
        return MakeError(ErrorKind::Io, path + ": cannot open the file: " +
                                            (ec ? ec.message() : std::strerror(errno)));
    auto reader = std::make_unique<FileReader>(f, size, path);
    // The headers and the section table lie in the first few kilobytes.
    Bytes head(static_cast<std::size_t>(std::min<std::uint64_t>(size, 65536)));
    if (auto s = reader->ReadAt(0, head); !s)
        return s.error();
    // The image end is taken from the head; when it cannot be found the whole file is taken, and a
    // claimed end past the file is cut to the file's size.
    const std::uint64_t end = std::min(pe::ImageFileEnd(head).value_or(size), size);
    // An image longer than 0x7FFFFFFF bytes is refused before anything is allocated for it.
    if (end > 0x7FFFFFFF)
        return MakeError(ErrorKind::Format, path + ": the PE image is too large");
    Bytes image(static_cast<std::size_t>(end));
    if (auto s = reader->ReadAt(0, image); !s)
        return s.error();
    auto bytes = std::make_unique<const Bytes>(std::move(image));
    auto parsed = pe::Image::Parse(*bytes);
    if (!parsed)
        return parsed.error();
    auto source = std::unique_ptr<PeResourceSource>(
        new PeResourceSource(std::move(bytes), std::move(*parsed)));
    // The open file moves into the source only after parsing succeeds; on any earlier return the
    // reader closes it.
    source->file_ = std::move(reader);
    return source;
}

std::optional<std::span<const std::uint8_t>> PeResourceSource::Find(std::uint16_t Type,
                                                                    std::string_view Name) const {
    // Returns a span into the parsed image's data, or nothing when no resource matches.
    const pe::Resource* found = image_.Find(pe::ResName(Type), pe::ResName(Name));
    if (!found)
        return std::nullopt;
    return found->data;
}

} // namespace pellix
