#pragma once
// Import of the older layout: a folder tree of small INI files under MainMenu\ in the program
// folder (Sidebar.ini for the tabs, groups.ini for a grouped tab, Itemview.ini listing the
// items, one ".item" file per item). Adds the tabs it finds to the tree and writes nothing.
#include <string>

#include "catalogue/ItemTree.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileSystem.h"

namespace catalogue {

// `programFolder` ends in a separator. INI files without a byte-order mark are read in the ANSI
// code page; names are cut to 50 characters, as typed names are, and folders are looked up under
// the names as stored. Programs and picture paths are kept whole.
// Returns how many of its files exist but were refused (beyond the INI limit) or could not be
// read; each reads as empty.
int LoadTreeFromIni(ItemTree& tree, platform::FileSystem& files, platform::AnsiCodePage& codePage,
                    const std::string& programFolder);

}  // namespace catalogue
