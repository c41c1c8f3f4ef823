#pragma once
#include <windows.h>

#include "installer/core/ResourceSource.h"

namespace pellix {

// The installer's own file, read with ReadFile at 64-bit offsets: the contents of a big package
// are never mapped into the 32-bit process.
class Win32ModuleFile final : public ContentReader {
public:
    explicit Win32ModuleFile(HMODULE Module);
    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    std::uint64_t Size() const override { return size_; }
    Status ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Out) const override;

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::uint64_t size_ = 0;
};

// The resources of a loaded module, normally the running installer itself. Resource memory lives
// as long as the module, so the spans handed out never dangle.
class Win32ResourceSource final : public ResourceSource {
public:
    explicit Win32ResourceSource(HMODULE Module) : module_(Module), file_(Module) {}
    std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                      std::string_view Name) const override;
    const ContentReader* File() const override { return file_.IsOpen() ? &file_ : nullptr; }

private:
    HMODULE module_;
    Win32ModuleFile file_;
};

} // namespace pellix
