/*
 * Keeps the catalogue tree in a growable array of slots linked by index, with slot 0 as the root,
 * and hands out Node handles made of a slot index and a serial. Each slot in use has a nonzero
 * serial taken from a rising counter, and freeing a slot sets it to zero. Resolve therefore turns
 * a handle to a deleted node into nothing, even after its slot is reused. Freed slots wait on a
 * stack and are reset when taken again. Unlink and LinkBefore carry out every change of place,
 * keeping parent, sibling and first and last child links and child counts in step.
 */
#include "catalogue/ItemTree.h"

#include <utility>

namespace catalogue {

ItemTree::ItemTree() {
  slots_.Grow();
  // Slot 0 is the root for the tree's whole life; Clear never frees it, so a root handle stays
  // valid.
  rootSerial_ = nextSerial_++;
  slots_[0].serial = rootSerial_;
}

const ItemTree::Slot* ItemTree::Resolve(Node node) const {
  // Serial 0 is both the empty handle and the mark of a free slot, so it is refused first;
  // otherwise an empty Node would match a freed slot.
  if (node.serial_ == 0 || node.slot_ >= slots_.size()) return nullptr;
  const Slot& slot = slots_[node.slot_];
  return slot.serial == node.serial_ ? &slot : nullptr;
}

Node ItemTree::HandleOf(std::uint32_t slot) const {
  return slot == kNoSlot ? Node() : Node(slot, slots_[slot].serial);
}

bool ItemTree::IsValid(Node node) const { return Resolve(node) != nullptr; }

Node ItemTree::AddChild(Node parent) {
  if (parent.IsNone()) parent = Root();
  if (!Resolve(parent)) return Node();
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    // A reused slot still holds the links and data of the node freed there; ResetSlot wipes them.
    ResetSlot(slot);
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.Grow();
  }
  // A fresh serial makes handles kept from the slot's earlier node fail to resolve.
  slots_[slot].serial = nextSerial_++;
  // kNoSlot as the place appends the node as the parent's last child.
  LinkBefore(slot, parent.slot_, kNoSlot);
  ++count_;
  return HandleOf(slot);
}

void ItemTree::Unlink(std::uint32_t slot) {
  Slot& s = slots_[slot];
  Slot& parent = slots_[s.parent];
  if (s.previous != kNoSlot) slots_[s.previous].next = s.next;
  else parent.firstChild = s.next;
  if (s.next != kNoSlot) slots_[s.next].previous = s.previous;
  else parent.lastChild = s.previous;
  --parent.childCount;
  // A parent left without children is collapsed, keeping the rule SetExpanded also keeps: only a
  // node with children is expanded.
  if (parent.childCount == 0) parent.expanded = false;
  s.parent = s.previous = s.next = kNoSlot;
}

void ItemTree::LinkBefore(std::uint32_t slot, std::uint32_t parent, std::uint32_t before) {
  Slot& s = slots_[slot];
  Slot& p = slots_[parent];
  s.parent = parent;
  s.next = before;
  // Example: with children A, B and before = B, previous becomes A, so both A.next and B.previous
  // point to the new slot. With before = kNoSlot the slot goes after the old last child.
  s.previous = before == kNoSlot ? p.lastChild : slots_[before].previous;
  if (s.previous != kNoSlot) slots_[s.previous].next = slot;
  else p.firstChild = slot;
  if (before != kNoSlot) slots_[before].previous = slot;
  else p.lastChild = slot;
  ++p.childCount;
}

void ItemTree::ResetSlot(std::uint32_t slot) {
  Slot& s = slots_[slot];
  s.parent = s.firstChild = s.lastChild = s.previous = s.next = kNoSlot;
  s.childCount = 0;
  s.expanded = false;
  s.data.Clear();
}

void ItemTree::FreeSlot(std::uint32_t slot) {
  // The data stays in the slot until ResetSlot clears it on reuse; the zero serial is what makes
  // it unreachable.
  slots_[slot].serial = 0;
  freeSlots_.push_back(slot);
  --count_;
}

bool ItemTree::DeleteNode(Node node) {
  if (!Resolve(node) || node == Root()) return false;
  const std::uint32_t top = node.slot_;
  // Only the top node is unlinked. Its descendants keep stale links, which ResetSlot wipes when
  // each slot is reused.
  Unlink(top);
  // Free the subtree without recursion: a loaded file may nest very deeply.
  std::vector<std::uint32_t> pending{top};
  while (!pending.empty()) {
    const std::uint32_t slot = pending.back();
    pending.pop_back();
    for (std::uint32_t c = slots_[slot].firstChild; c != kNoSlot; c = slots_[c].next) {
      pending.push_back(c);
    }
    FreeSlot(slot);
  }
  return true;
}

void ItemTree::Clear() {
  // Every slot but the root's is free; the lowest comes back first, so a reload of the same
  // file puts each node where it was, into buffers of the right size.
  freeSlots_.clear();
  // Example: with slots 0 to 3 the stack becomes 3, 2, 1, and new nodes take slots 1, 2, 3 in
  // order. A tree of only the root has size 1, so the loop does nothing.
  for (std::uint32_t slot = slots_.size() - 1; slot > 0; --slot) {
    slots_[slot].serial = 0;
    freeSlots_.push_back(slot);
  }
  Slot& root = slots_[0];
  root.firstChild = root.lastChild = kNoSlot;
  root.childCount = 0;
  root.expanded = false;
  count_ = 0;
  focused_ = Node();
}

bool ItemTree::IsInSubtree(Node node, Node ancestor) const {
  if (!Resolve(node) || !Resolve(ancestor)) return false;
  // The walk starts at node itself, so a node counts as inside its own subtree.
  for (std::uint32_t s = node.slot_; s != kNoSlot; s = slots_[s].parent) {
    if (s == ancestor.slot_) return true;
  }
  return false;
}

MoveResult ItemTree::MoveTo(Node node, Node target, AttachMode mode) {
  if (!Resolve(node) || node == Root()) return MoveResult::Refused;
  if (target.IsNone()) {
    target = Root();
    // With no target, the node becomes the root's first child.
    mode = AttachMode::AddChildFirst;
  }
  if (!Resolve(target)) return MoveResult::Refused;
  if (target == node) return MoveResult::NoChange;
  // Placing a node under one of its own descendants would detach the branch into a cycle.
  if (IsInSubtree(target, node)) return MoveResult::Refused;

  std::uint32_t parent;
  std::uint32_t before;  // kNoSlot: append as the last child
  if (target == Root()) {
    parent = 0;
    // At the root, InsertAfter appends as the last child; the other modes put the node first.
    before = mode == AttachMode::InsertAfter ? kNoSlot : slots_[0].firstChild;
  } else if (mode == AttachMode::AddChildFirst) {
    parent = target.slot_;
    before = slots_[parent].firstChild;
  } else {
    parent = slots_[target.slot_].parent;
    before = mode == AttachMode::InsertBefore ? target.slot_ : slots_[target.slot_].next;
  }
  // Linking a node before itself would break the sibling list. This case is reached when the node
  // already directly follows the target under InsertAfter, or is already first under
  // AddChildFirst.
  if (before == node.slot_) return MoveResult::NoChange;  // already in that place
  if (before == kNoSlot && slots_[node.slot_].parent == parent && slots_[parent].lastChild == node.slot_) {
    return MoveResult::NoChange;
  }
  // Unlink must come first: when before is the node's next sibling, Unlink resets before.previous,
  // so LinkBefore reads the right neighbour.
  Unlink(node.slot_);
  LinkBefore(node.slot_, parent, before);
  return MoveResult::Moved;
}

int ItemTree::GetNodeLevel(Node node) const {
  if (!Resolve(node)) return 0;
  int level = -1;
  // The root also counts as a parent, so counting from -1 gives the root's children level 0 and
  // the root itself -1.
  for (std::uint32_t s = slots_[node.slot_].parent; s != kNoSlot; s = slots_[s].parent) ++level;
  return level;
}

Node ItemTree::GetParent(Node node) const {
  const Slot* s = Resolve(node);
  return s ? HandleOf(s->parent) : Node();
}

Node ItemTree::GetFirstChild(Node node) const {
  const Slot* s = Resolve(node);
  return s ? HandleOf(s->firstChild) : Node();
}

Node ItemTree::GetLastChild(Node node) const {
  const Slot* s = Resolve(node);
  return s ? HandleOf(s->lastChild) : Node();
}

Node ItemTree::GetNextSibling(Node node) const {
  const Slot* s = Resolve(node);
  return s ? HandleOf(s->next) : Node();
}

Node ItemTree::GetPreviousSibling(Node node) const {
  const Slot* s = Resolve(node);
  return s ? HandleOf(s->previous) : Node();
}

std::uint32_t ItemTree::ChildCount(Node node) const {
  const Slot* s = Resolve(node);
  return s ? s->childCount : 0;
}

Node ItemTree::GetNext(Node node) const {
  const Slot* s = Resolve(node);
  if (!s) return Node();
  if (s->firstChild != kNoSlot) return HandleOf(s->firstChild);
  // Climbs until an ancestor has a next sibling. Stopping at slot 0 ends the walk after the last
  // node.
  for (std::uint32_t slot = node.slot_; slot != 0 && slot != kNoSlot; slot = slots_[slot].parent) {
    if (slots_[slot].next != kNoSlot) return HandleOf(slots_[slot].next);
  }
  return Node();
}

TItemData* ItemTree::GetNodeData(Node node) {
  return const_cast<TItemData*>(std::as_const(*this).GetNodeData(node));
}

const TItemData* ItemTree::GetNodeData(Node node) const {
  const Slot* s = Resolve(node);
  // The root slot carries no item data, so none is handed out for it.
  return s && node.slot_ != 0 ? &s->data : nullptr;
}

bool ItemTree::Expanded(Node node) const {
  const Slot* s = Resolve(node);
  return s && s->expanded;
}

void ItemTree::SetExpanded(Node node, bool expanded) {
  const Slot* s = Resolve(node);
  // A childless node stays collapsed whatever is asked.
  if (s) slots_[node.slot_].expanded = expanded && s->childCount > 0;
}

void ItemTree::FullExpand() {
  for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
    Slot& s = slots_[slot];
    // Free slots are skipped. FullCollapse below clears every slot, free ones too; ResetSlot
    // clears the flag again on reuse.
    if (s.serial != 0) s.expanded = s.childCount > 0;
  }
}

void ItemTree::FullCollapse() {
  for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) slots_[slot].expanded = false;
}

Node FindNodeByCaption(const ItemTree& tree, Node start, std::string_view caption) {
  if (!tree.IsValid(start)) return Node();
  // Pre-order walk of start's subtree, start itself left out; iterative for deep trees.
  Node node = tree.GetFirstChild(start);
  while (node) {
    if (tree.GetNodeData(node)->Caption == caption) return node;
    if (Node child = tree.GetFirstChild(node)) {
      node = child;
      continue;
    }
    while (node != start && !tree.GetNextSibling(node)) node = tree.GetParent(node);
    if (node == start) break;
    node = tree.GetNextSibling(node);
  }
  return Node();
}

}  // namespace catalogue
