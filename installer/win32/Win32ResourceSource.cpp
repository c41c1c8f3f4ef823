#include "installer/win32/Win32ResourceSource.h"

namespace pellix {

std::optional<std::span<const std::uint8_t>>
Win32ResourceSource::Find(std::uint16_t Type, std::string_view Name) const {
    char name[32];
    if (Name.size() >= sizeof name)
        return std::nullopt;
    Name.copy(name, Name.size());
    name[Name.size()] = '\0';
    HRSRC info = FindResourceA(module_, name, MAKEINTRESOURCEA(Type));
    if (!info)
        return std::nullopt;
    HGLOBAL handle = LoadResource(module_, info);
    if (!handle)
        return std::nullopt;
    const void* data = LockResource(handle);
    DWORD size = SizeofResource(module_, info);
    if (!data && size)
        return std::nullopt;
    return std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), size);
}

} // namespace pellix
