#pragma once
// The registry and Program Files folders of Windows, for the search for the game.
#include <memory>

#include "installer/core/GameFinder.h"

namespace pellix {

std::unique_ptr<GameSearchHost> MakeWin32GameSearchHost();

} // namespace pellix
