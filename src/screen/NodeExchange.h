#pragma once
// Two catalogue nodes trade places: each ends where the other was, also when they are
// neighbours or have different parents. Dragging a tab or an icon onto another one does this.
#include "catalogue/ItemTree.h"

namespace screen {

// Nothing happens for one node with itself or for a stale handle.
void ExchangeNodes(catalogue::ItemTree& tree, catalogue::Node dragged, catalogue::Node other);

}  // namespace screen
