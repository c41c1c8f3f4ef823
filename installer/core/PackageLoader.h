#pragma once
// Decoding the installer package from the resources it was written into.
#include "common/Result.h"
#include "installer/core/PackageState.h"
#include "installer/core/ResourceSource.h"

namespace pellix {

// Builds the package state from DATA01 to DATA05 (and TITLEIMG when present). Any fault is a
// Format error: the installer has one way to show it, its invalid-format state. The spans in the
// result point into Source's bytes.
Result<PackageState> LoadPackage(const ResourceSource& Source);

} // namespace pellix
