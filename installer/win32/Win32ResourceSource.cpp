/*
 * Finds a module's resources through the Windows loader, and reads the module's own file from disk
 * at 64-bit offsets. Find copies the ASCII name into a wide buffer, then asks FindResourceW,
 * LoadResource and LockResource in turn; any step that fails gives no span. Win32ModuleFile opens
 * the module's path once, in its constructor, with reads shared and writes refused, and records
 * the size. Every later ReadAt checks against that size before it seeks. Win32ResourceSource
 * builds both from one module handle, and its File hands out the reader only when the open
 * succeeded.
 */
#include "installer/win32/Win32ResourceSource.h"

#include "installer/win32/WideText.h"

namespace pellix {

std::optional<std::span<const std::uint8_t>>
Win32ResourceSource::Find(std::uint16_t Type, std::string_view Name) const {
    wchar_t name[32];
    // The buffer holds 31 characters and the terminator, so a name of 32 characters or more is
    // refused rather than cut short.
    if (Name.size() >= sizeof name / sizeof name[0])
        return std::nullopt;
    for (std::size_t i = 0; i < Name.size(); ++i)
        name[i] = static_cast<unsigned char>(Name[i]); // resource names are ASCII
    name[Name.size()] = L'\0';
    HRSRC info = FindResourceW(module_, name, MAKEINTRESOURCEW(Type));
    if (!info)
        return std::nullopt;
    HGLOBAL handle = LoadResource(module_, info);
    if (!handle)
        return std::nullopt;
    const void* data = LockResource(handle);
    DWORD size = SizeofResource(module_, info);
    // A zero-size resource may lock to null and still gives an empty span; null with a nonzero
    // size is a failure.
    if (!data && size)
        return std::nullopt;
    return std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), size);
}

} // namespace pellix

namespace pellix {

Win32ModuleFile::Win32ModuleFile(HMODULE Module) {
    // The installer may sit in a folder of any name and length.
    WideText path(32768);
    const DWORD n = GetModuleFileNameW(Module, path.data(), static_cast<DWORD>(path.size()));
    // When n equals the buffer size, the path was truncated, so nothing is opened; file_ stays
    // INVALID_HANDLE_VALUE and IsOpen is false.
    if (n == 0 || n >= path.size())
        return;
    path.Cut(n);
    // Others may read the installer meanwhile; nobody may change it under the install.
    file_ = CreateFileW(SystemPath(Utf8(path.c_str())).c_str(), GENERIC_READ, FILE_SHARE_READ,
                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    LARGE_INTEGER size;
    // If the size query fails, size_ stays 0, so any ReadAt asking for bytes fails its bounds
    // check.
    if (file_ != INVALID_HANDLE_VALUE && GetFileSizeEx(file_, &size))
        size_ = static_cast<std::uint64_t>(size.QuadPart);
}

Status Win32ModuleFile::ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Out) const {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(Offset);
    // Offset is checked first so that size_ - Offset cannot wrap: with size 100, offset 90 and 20
    // bytes wanted, 20 > 10 is refused.
    if (Offset > size_ || Out.size() > size_ - Offset || !SetFilePointerEx(file_, at, nullptr, FILE_BEGIN))
        return MakeError(ErrorKind::Io, "cannot read the installer's contents");
    for (std::size_t done = 0; done < Out.size();) {
        DWORD got = 0;
        // A zero-byte read means the file ended early; stopping here keeps the loop from spinning
        // forever.
        if (!ReadFile(file_, Out.data() + done, static_cast<DWORD>(Out.size() - done), &got, nullptr) ||
            got == 0)
            return MakeError(ErrorKind::Io, "cannot read the installer's contents");
        done += got;
    }
    return Success();
}

} // namespace pellix
