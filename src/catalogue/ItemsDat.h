#pragma once
// The byte layout of items.dat: a 12-byte signature with the format version, the number of tabs,
// then one node chunk per tab with its children nested inside. Reading and writing work on bytes
// in memory; Catalogue does the file handling.
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/ItemTree.h"
#include "platform/AnsiCodePage.h"

namespace catalogue {

enum class ReadStatus {
  Complete,
  BadSignature,        // fewer than 12 bytes, or not our signature
  UnsupportedVersion,  // a version above 2
  Corrupt,             // truncated or malformed chunks, or an unknown value tag
};

// The whole tree in the current format (version 2).
std::string WriteItemsDat(const ItemTree& tree);

// Replaces the tree by the file's content. On any status but Complete the nodes read before the
// fault stay; a node begun but holding nothing (no record, no children) is dropped. Texts in the
// single-byte tags are converted from the ANSI code page. Never allocates more than the input
// justifies and never recurses, whatever the chunks claim.
ReadStatus ReadItemsDat(std::string_view bytes, ItemTree& tree, platform::AnsiCodePage& ansi);

}  // namespace catalogue
