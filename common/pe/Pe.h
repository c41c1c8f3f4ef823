#pragma once
// A portable reader and resource editor for 32- and 64-bit PE images. The editor has the meaning
// of the Windows resource-update functions: begin a session that keeps the existing resources,
// add/replace/delete by type, name and language, end the session writing the whole image.
//
//   auto upd = pe::ResourceUpdate::Begin(std::move(imageBytes));
//   if (!upd) return upd.error();
//   upd->Update(pe::ResName(kRtRcData), pe::ResName("DATA01"), 0, bytes);   // add or replace
//   upd->Delete(pe::ResName(kRtIcon), pe::ResName(1), 1033);                  // or empty data
//   auto out = upd->End();                                                   // Result<Bytes>
//
// Nothing here reads outside the bytes it is given; a malformed image is a Format error.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Bytes.h"
#include "common/Result.h"

namespace pellix::pe {

// A resource type or name: an integer id or a string. Strings are held as UTF-16, as the image
// holds them; the 8-bit forms are Windows-1252, the code page of the package's text.
class ResName {
public:
    ResName() = default;
    ResName(std::uint16_t id) : isId_(true), id_(id) {}
    ResName(int id) : ResName(static_cast<std::uint16_t>(id)) {}
    ResName(std::string_view ansiName);
    ResName(const char* ansiName) : ResName(std::string_view(ansiName)) {}
    static ResName FromUtf16(std::u16string name);
    // "#14" is the id 14, as the Windows functions read it; anything else is a name.
    static ResName Parse(std::string_view text);

    bool IsId() const { return isId_; }
    std::uint16_t Id() const { return id_; }
    const std::u16string& Name() const { return name_; }
    // The name upper-cased the way the loader compares it; empty for an id.
    std::u16string UpperName() const;

    // For people: "14" for an id, the name in UTF-8 otherwise.
    std::string ToString() const;

    // Ids compare by value; names ignore case, as FindResource does.
    bool Matches(const ResName& other) const;

private:
    bool isId_ = true;
    std::uint16_t id_ = 0;
    std::u16string name_;
};

// Order in a resource directory: every name before every id, names ascending by their upper-case
// UTF-16 units, ids ascending. The loader binary-searches in this order.
bool ResNameLess(const ResName& a, const ResName& b);

struct Section {
    std::string name; // up to 8 characters, padding dropped
    std::uint32_t virtualSize = 0;
    std::uint32_t virtualAddress = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawPointer = 0;
    std::uint32_t characteristics = 0;
};

struct Resource {
    ResName type;
    ResName name;
    std::uint16_t language = 0;
    std::uint32_t codePage = 0;
    std::uint32_t dataRva = 0;
    std::span<const std::uint8_t> data; // into the image's bytes
};

// Well-known resource types.
inline constexpr std::uint16_t kRtIcon = 3;
inline constexpr std::uint16_t kRtBitmap = 2;
inline constexpr std::uint16_t kRtRcData = 10;
inline constexpr std::uint16_t kRtGroupIcon = 14;
std::string TypeName(const ResName& type); // "RT_ICON" for 3, else ToString()

// A parsed image. It refers into the bytes it was parsed from, which must outlive it.
class Image {
public:
    static Result<Image> Parse(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    bool Is64() const { return is64_; }
    std::uint16_t Machine() const { return machine_; }
    const std::vector<Section>& Sections() const { return sections_; }
    std::uint32_t FileAlignment() const { return fileAlignment_; }
    std::uint32_t SectionAlignment() const { return sectionAlignment_; }
    std::uint32_t SizeOfImage() const { return sizeOfImage_; }
    std::uint32_t SizeOfHeaders() const { return sizeOfHeaders_; }
    std::uint32_t CheckSum() const { return checkSum_; }
    // The resource data directory (RVA 0 when the image has no resources).
    std::uint32_t ResourceRva() const { return resourceRva_; }
    std::uint32_t ResourceSize() const { return resourceSize_; }
    // Index into Sections() of the section holding the resource directory.
    std::optional<std::size_t> ResourceSection() const { return resourceSection_; }

    // Every resource, in directory order (type, then name, then language).
    const std::vector<Resource>& Resources() const { return resources_; }
    // By type and name in any language: language 0 if present, else the lowest language.
    const Resource* Find(const ResName& type, const ResName& name) const;
    const Resource* Find(const ResName& type, const ResName& name, std::uint16_t language) const;
    // Languages of a type and name, ascending (the order EnumResourceLanguages reports).
    std::vector<std::uint16_t> Languages(const ResName& type, const ResName& name) const;

    // File offset of `size` bytes at `rva`, when they lie in one section's raw data.
    std::optional<std::size_t> RvaToOffset(std::uint32_t rva, std::uint32_t size) const;

private:
    friend class ImageParser;
    std::span<const std::uint8_t> bytes_;
    bool is64_ = false;
    std::uint16_t machine_ = 0;
    std::vector<Section> sections_;
    std::uint32_t fileAlignment_ = 0, sectionAlignment_ = 0, sizeOfImage_ = 0, sizeOfHeaders_ = 0;
    std::uint32_t checkSum_ = 0, resourceRva_ = 0, resourceSize_ = 0;
    std::optional<std::size_t> resourceSection_;
    std::vector<Resource> resources_;
};

// Where the image's headers and section data end in its file, from the first bytes of the file
// (the headers and the section table); what lies beyond is an overlay. Nothing when the bytes
// are not a PE header or end too soon.
std::optional<std::uint64_t> ImageFileEnd(std::span<const std::uint8_t> head);

// The PE checksum of an image, computed with its CheckSum field taken as zero.
std::uint32_t ComputeCheckSum(std::span<const std::uint8_t> image, std::size_t checkSumOffset);

// Bytes that are produced only while the output file is written: a large resource or overlay
// copied from its own file is never held in memory. Streamed data is written before the bytes
// around it, so it may fill in bytes it lent to other pieces (the sums of what it wrote).
class StreamedData {
public:
    virtual ~StreamedData() = default;
    virtual std::uint64_t Size() const = 0;
    // Writes exactly Size() bytes to Out from its position on, and leaves it after them.
    virtual Status WriteTo(std::FILE* Out) const = 0;
};

// Bytes of a resource held by an update session. Either owned (shared, so large data is never
// copied), borrowed from the caller, who keeps it alive until End returns, or streamed.
struct ResData {
    std::shared_ptr<const pellix::Bytes> owner; // may be null for borrowed data
    std::span<const std::uint8_t> bytes;
    std::shared_ptr<const StreamedData> streamed; // when set, bytes is empty
    std::uint64_t Size() const { return streamed ? streamed->Size() : bytes.size(); }
};

// One piece of an output file: bytes, or streamed data.
struct Piece {
    std::span<const std::uint8_t> bytes;
    const StreamedData* streamed = nullptr;
    std::uint64_t Size() const { return streamed ? streamed->Size() : bytes.size(); }
};

// One resource update session over an image held in memory.
class ResourceUpdate {
public:
    // Keeps every existing resource (BeginUpdateResource with bDeleteExistingResources false).
    static Result<ResourceUpdate> Begin(pellix::Bytes image);
    static Result<ResourceUpdate> Begin(std::shared_ptr<const pellix::Bytes> image);

    // The image as it was when the session began.
    const Image& Original() const { return *image_; }

    // Adds or replaces the resource (type, name, language); empty data deletes it, and deleting
    // a resource that is not there changes nothing. String names are stored upper-case.
    // Copies data.
    Status Update(const ResName& type, const ResName& name, std::uint16_t language,
                  std::span<const std::uint8_t> data);
    // The same as an update with empty data.
    Status Delete(const ResName& type, const ResName& name, std::uint16_t language) {
        return UpdateBorrowed(type, name, language, {});
    }
    // Takes a share of data; no copy.
    Status Update(const ResName& type, const ResName& name, std::uint16_t language,
                  std::shared_ptr<const pellix::Bytes> data);
    // Borrows data; the caller keeps it alive until End/EndToFile returns.
    Status UpdateBorrowed(const ResName& type, const ResName& name, std::uint16_t language,
                          std::span<const std::uint8_t> data);
    // Data produced when the file is written; only EndToFile can write it.
    Status UpdateStreamed(const ResName& type, const ResName& name, std::uint16_t language,
                          std::shared_ptr<const StreamedData> data);

    // The resources the session would write now, in directory order (data spans are valid
    // while the session lives).
    std::vector<Resource> Pending() const;

    // Writes all changes: the rebuilt image.
    Result<pellix::Bytes> End();
    // Writes the rebuilt image to path without holding it in memory: it is written beside the
    // path and renamed over it, so a failure leaves the old file whole.
    // Overlay, when given, is appended after the image (and after any overlay it already had).
    Status EndToFile(const std::filesystem::path& path, std::span<const Piece> overlay = {});

    ResourceUpdate(ResourceUpdate&&) noexcept;
    ResourceUpdate& operator=(ResourceUpdate&&) noexcept;
    ~ResourceUpdate();

private:
    struct Tree;
    ResourceUpdate();
    Status Put(const ResName& type, const ResName& name, std::uint16_t language, ResData data);

    std::shared_ptr<const pellix::Bytes> bytes_;
    std::unique_ptr<Image> image_;
    std::unique_ptr<Tree> tree_;
    bool changed_ = false;
};

// One edit of UpdateResourcesInFile; empty data deletes. The data is borrowed.
struct ResourceEdit {
    ResName type;
    ResName name;
    std::uint16_t language = 0;
    std::span<const std::uint8_t> data;
};

// Begin, the edits in order, End, on a file: one read and one write of it.
Status UpdateResourcesInFile(const std::filesystem::path& path, std::span<const ResourceEdit> edits);

// Whole-file helpers used by the above; errors name the path.
Result<pellix::Bytes> ReadFileBytes(const std::filesystem::path& path);
// Writes beside the path, then renames over it.
Status WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The same for bytes in several pieces, written in order. A target that exists and is not a
// regular file (a device, a directory) is refused.
Status WriteFileReplacing(const std::filesystem::path& path,
                          std::span<const std::span<const std::uint8_t>> pieces);
// The same with streamed pieces, which are written first (see StreamedData). When ChecksumOffset
// is given, the PE checksum of the whole file is computed afterwards from what was written and
// stored there.
Status WriteFileReplacing(const std::filesystem::path& path, std::span<const Piece> pieces,
                          std::optional<std::size_t> ChecksumOffset = std::nullopt);

} // namespace pellix::pe
