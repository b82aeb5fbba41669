#include "screen/NodeExchange.h"

namespace screen {

void ExchangeNodes(catalogue::ItemTree& tree, catalogue::Node dragged, catalogue::Node other) {
  if (dragged == other || !tree.IsValid(dragged) || !tree.IsValid(other)) return;
  // Both places are taken before anything moves: after the previous sibling, or first under
  // the parent. A move next to itself changes nothing, which is what neighbours need.
  const catalogue::Node draggedPrevious = tree.GetPreviousSibling(dragged);
  const catalogue::Node otherPrevious = tree.GetPreviousSibling(other);
  const catalogue::Node draggedParent = tree.GetParent(dragged);
  const catalogue::Node otherParent = tree.GetParent(other);
  if (otherPrevious) {
    tree.MoveTo(dragged, otherPrevious, catalogue::AttachMode::InsertAfter);
  } else {
    tree.MoveTo(dragged, otherParent, catalogue::AttachMode::AddChildFirst);
  }
  if (draggedPrevious) {
    tree.MoveTo(other, draggedPrevious, catalogue::AttachMode::InsertAfter);
  } else {
    tree.MoveTo(other, draggedParent, catalogue::AttachMode::AddChildFirst);
  }
}

}  // namespace screen
