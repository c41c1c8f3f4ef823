/*
 * Holds an .ico file in memory and checks that its directory adds up to the file's size. It then
 * puts the file's images into an executable's resource update session in place of an existing icon
 * group. ReplaceExeIcon reads the executable, opens the session, loads and checks the icon, and
 * hands both to ReplaceIconResources. Only after every step has succeeded does EndToFile write the
 * executable back, so an early return leaves the file on disk untouched.
 */
#include "authoring/core/IconFile.h"

#include <algorithm>

namespace pellix {

namespace {

// The message is "step: why", or just the step when no reason is given; the kind is always
// Refused.
Error StepError(std::string_view step, const std::string& why = {}) {
    std::string m(step);
    if (!why.empty()) m += ": " + why;
    return MakeError(ErrorKind::Refused, std::move(m));
}

} // namespace

TIconFile::TIconFile(const std::filesystem::path& FileName) {
    auto bytes = pe::ReadFileBytes(FileName);
    if (bytes) Load(std::move(bytes.value()));
}

TIconFile TIconFile::FromBytes(Bytes Data) {
    TIconFile f;
    f.Load(std::move(Data));
    return f;
}

void TIconFile::Load(Bytes Data) {
    // Fewer than 6 bytes cannot hold the header. The upper bound keeps the size within the int32
    // FFileSize. The count is the unsigned 16-bit word at offset 4, so it ranges from 0 to 65535.
    if (Data.size() < 6 || Data.size() > 0x7FFFFFFF) return;
    FFileSize = static_cast<std::int32_t>(Data.size());
    FData = std::move(Data);
    FHasData = true;
    FCount = *ByteView(FData).U16(4);
}

bool TIconFile::IsValid() const {
    if (!FHasData) return false;
    ByteView v(FData);
    if (v.U16(0) != 0 || v.U16(2) != 1) return false;
    // The total starts at the header plus the directory. For one 744-byte image that is 6 + 16 +
    // 744 = 766, which must equal the file size. The Has check comes first so that reading each
    // entry's size at offset 8 stays inside the data.
    std::uint64_t total = 6 + 16ull * static_cast<std::uint32_t>(FCount);
    if (!v.Has(6, 16ull * static_cast<std::uint32_t>(FCount))) return false;
    for (std::int32_t i = 0; i < FCount; ++i) total += *v.U32(6 + 16ull * i + 8);
    return total == static_cast<std::uint64_t>(FFileSize);
}

bool TIconFile::GetEntry(int Index, TIconDirEntry& Entry) const {
    ByteView v(FData);
    if (Index < 0 || Index >= FCount || !v.Has(6 + 16ull * Index, 16)) return false;
    std::size_t at = 6 + 16ull * Index;
    Entry.Width = *v.U8(at);
    Entry.Height = *v.U8(at + 1);
    Entry.ColorCount = *v.U8(at + 2);
    Entry.Reserved = *v.U8(at + 3);
    Entry.Planes = *v.U16(at + 4);
    Entry.BitCount = *v.U16(at + 6);
    Entry.BytesInRes = *v.U32(at + 8);
    Entry.ImageOffset = *v.U32(at + 12);
    return true;
}

bool TIconFile::GetImage(int Index, std::span<const std::uint8_t>& Image) const {
    TIconDirEntry e;
    if (!GetEntry(Index, e)) return false;
    // Sub gives nothing when ImageOffset plus BytesInRes reaches past the end of the data, so the
    // image is refused rather than cut short.
    auto sub = ByteView(FData).Sub(e.ImageOffset, e.BytesInRes);
    if (!sub) return false;
    Image = sub->Span();
    return true;
}

std::uint16_t GetGroupIconLanguage(const pe::Image& Loaded, std::string_view GroupName) {
    auto langs = Loaded.Languages(pe::ResName(pe::kRtGroupIcon), pe::ResName(GroupName));
    // With several languages the last one reported wins; with none, 0 is used.
    return langs.empty() ? 0 : langs.back();
}

Status ReplaceIconResources(pe::ResourceUpdate& Update, const TIconFile& Icon, std::string_view GroupName) {
    // Checked first so that a refused icon leaves the session as it was.
    if (!Icon.IsValid())
        return StepError(kIconErrInvalid, Icon.HasData() ? "its header or sizes do not add up" : "it cannot be read");
    // Every image is taken out before any update call, so an image that reaches outside the file
    // fails while the session is still unchanged.
    std::vector<std::span<const std::uint8_t>> images(static_cast<std::size_t>(Icon.Count()));
    for (int i = 0; i < Icon.Count(); ++i)
        if (!Icon.GetImage(i, images[static_cast<std::size_t>(i)]))
            return StepError(kIconErrAddNew, "image " + std::to_string(i) + " reaches outside the icon file");

    const pe::Image& loaded = Update.Original();
    const pe::ResName groupType(pe::kRtGroupIcon), iconType(pe::kRtIcon), group(GroupName);
    const std::uint16_t language = GetGroupIconLanguage(loaded, GroupName);

    // Each entry of the old group is 14 bytes after a 6-byte header, with its RT_ICON id at offset
    // 12. Each of those icons is deleted in the group's language. The group itself is written
    // again at the end under the same type, name and language.
    if (const pe::Resource* old = loaded.Find(groupType, group, language)) {
        ByteView g(old->data);
        auto count = g.U16(4);
        if (!count || !g.Has(6, 14ull * *count))
            return StepError(kIconErrLoadResource, "the old icon group is truncated");
        for (std::uint16_t i = 0; i < *count; ++i)
            if (auto s = Update.Delete(iconType, pe::ResName(*g.U16(6 + 14u * i + 12)), language); !s)
                return StepError(kIconErrDeleteOld, s.error().message);
    }

    // A group entry holds the .ico entry's first 12 bytes, followed by a 16-bit RT_ICON id in
    // place of the 32-bit offset. Two images therefore make 6 + 2 x 14 = 34 bytes.
    Bytes groupData;
    groupData.reserve(6 + 14 * images.size());
    AppendU16(groupData, 0);
    AppendU16(groupData, 1);
    AppendU16(groupData, static_cast<std::uint16_t>(Icon.Count()));
    for (int i = 0; i < Icon.Count(); ++i) {
        TIconDirEntry e;
        // The result is not checked here because GetImage already succeeded for this index, and
        // that needed GetEntry to succeed.
        Icon.GetEntry(i, e);
        groupData.insert(groupData.end(), {e.Width, e.Height, e.ColorCount, e.Reserved});
        AppendU16(groupData, e.Planes);
        AppendU16(groupData, e.BitCount);
        AppendU32(groupData, e.BytesInRes);
        // The id i matches the RT_ICON name that the next line adds, which ties the group entry to
        // its image.
        AppendU16(groupData, static_cast<std::uint16_t>(i));
        if (auto s = Update.Update(iconType, pe::ResName(i), language, images[static_cast<std::size_t>(i)]); !s)
            return StepError(kIconErrAddNew, s.error().message);
    }
    // The group is added last so that it refers only to icons already in the session.
    if (auto s = Update.Update(groupType, group, language, groupData); !s) return StepError(kIconErrAddGroup, s.error().message);
    return Success();
}

Status ReplaceExeIcon(const std::filesystem::path& ExePath, const std::filesystem::path& IconPath,
                      std::string_view GroupName) {
    auto bytes = pe::ReadFileBytes(ExePath);
    if (!bytes) return StepError(kIconErrNoUpdate, bytes.error().message);
    // The update session and the loaded data file are the same parse of the same bytes.
    auto update = pe::ResourceUpdate::Begin(std::move(bytes.value()));
    if (!update) return StepError(kIconErrNoUpdate, ExePath.string() + ": " + update.error().message);
    // The icon is checked before any change to the session; nothing has been written yet, so the
    // executable stays as it was.
    TIconFile icon(IconPath);
    if (!icon.IsValid())
        return StepError(kIconErrInvalid, IconPath.string() + (icon.HasData() ? ": its header or sizes do not add up"
                                                                            : ": cannot be read"));
    // Keeps the step's kind and message and adds both paths so the caller can tell which files
    // were involved.
    if (auto s = ReplaceIconResources(*update, icon, GroupName); !s)
        return MakeError(s.error().kind, s.error().message + " (" + ExePath.string() + ", " + IconPath.string() + ")");
    if (auto s = update->EndToFile(ExePath); !s) return StepError(kIconErrWrite, s.error().message);
    return Success();
}

} // namespace pellix
