#pragma once
// Windows' list of installed programs (Settings, Apps; Programs and Features) shows every mod
// installed in a game directory, each with the uninstaller the store keeps. The records are the
// truth: after every run that could change them, the entries are made to match them.
#include <string>

#include "installer/core/Language.h"

namespace pellix {

// Brings the entries of the game directory GameDir (ending in a backslash) in line with its
// records: an entry for every recorded mod (in HKLM when Elevated, else in HKCU; an entry already
// in the other one stays there), none for a mod no longer recorded, and the store's uninstaller
// beside them. NewestInstalled: the newest record is the mod this installer just installed, and
// its icon is kept in the store for its entry. With no mod left, what the store kept for the
// entries goes, and the store with it. Does nothing while another installation works there.
void FollowRecords(const std::string& GameDir, bool Elevated, const Texts& T,
                   bool NewestInstalled = false);

// This program's own file.
std::string OwnFileName();

} // namespace pellix
