#pragma once
#include <windows.h>

#include "installer/core/ResourceSource.h"

namespace pellix {

// The resources of a loaded module, normally the running installer itself. Resource memory lives
// as long as the module, so the spans handed out never dangle.
class Win32ResourceSource final : public ResourceSource {
public:
    explicit Win32ResourceSource(HMODULE Module) : module_(Module) {}
    std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                      std::string_view Name) const override;

private:
    HMODULE module_;
};

} // namespace pellix
