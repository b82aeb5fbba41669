#pragma once
// The catalogue tree: an ordered tree under a hidden root, level 0 tabs, level 1 items or
// sub-sections, level 2 items of a sub-section (deeper levels are kept when a file holds them).
//
// Lifetime rule: a `Node` is a handle (slot + serial number), not a pointer. Every node gets a
// serial number that is never given out again in this tree, so once a node is deleted, or the
// tree is cleared or reloaded, every handle to it is stale: `IsValid` says false, reads give
// nothing and changes are refused. A stale handle can never reach another node by accident.
// `GetNodeData` gives a pointer that stays valid until that node is deleted or the tree cleared.
// The places of deleted nodes, and of all nodes on Clear, are kept with their text buffers for
// the nodes added next: reloading a catalogue of the same size allocates next to nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/TItemData.h"

namespace catalogue {

class Node {
 public:
  constexpr Node() = default;
  // The absent node (no node at all); distinct from a stale one only for the caller.
  constexpr bool IsNone() const { return serial_ == 0; }
  constexpr explicit operator bool() const { return serial_ != 0; }
  friend constexpr bool operator==(Node, Node) = default;

 private:
  friend class ItemTree;
  constexpr Node(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}
  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
};

enum class AttachMode { InsertBefore, InsertAfter, AddChildFirst };

enum class MoveResult {
  Moved,
  NoChange,  // moved onto itself
  Refused,   // into its own subtree, the root, or a stale handle
};

class ItemTree {
 public:
  ItemTree();

  // The hidden root: it carries no record, is never stored, and cannot be moved or deleted.
  Node Root() const { return Node(0, rootSerial_); }
  bool IsValid(Node node) const;

  // Appends an empty node as the last child of `parent` (the root when `parent` is none).
  // Nothing (none) when `parent` is stale.
  Node AddChild(Node parent = Node());
  // Removes the node with all its descendants; false for none, stale handles and the root.
  bool DeleteNode(Node node);
  // Removes every node; every handle given out so far becomes stale.
  void Clear();

  // Moves `node` with its subtree. A none target means the first child of the root; before or
  // after the root means first or last child of the root.
  MoveResult MoveTo(Node node, Node target, AttachMode mode);

  // 0 for a tab, 1 for its children, 2 below; 0 for none or stale, -1 for the root.
  int GetNodeLevel(Node node) const;
  Node GetParent(Node node) const;  // the root for a tab; none for the root
  Node GetFirstChild(Node node) const;
  Node GetLastChild(Node node) const;
  Node GetNextSibling(Node node) const;
  Node GetPreviousSibling(Node node) const;
  std::uint32_t ChildCount(Node node) const;
  // The next node in pre-order below the root; none after the last one.
  Node GetNext(Node node) const;
  // True when `node` is `ancestor` or lies below it.
  bool IsInSubtree(Node node, Node ancestor) const;

  // Number of nodes, the root not counted.
  std::size_t TotalCount() const { return count_; }
  bool Empty() const { return count_ == 0; }

  // The node's record; nullptr for none, stale handles and the root.
  TItemData* GetNodeData(Node node);
  const TItemData* GetNodeData(Node node) const;

  // The focused node, or none when it was never set or no longer exists.
  Node FocusedNode() const { return IsValid(focused_) && focused_ != Root() ? focused_ : Node(); }
  void SetFocusedNode(Node node) { focused_ = node; }

  bool Expanded(Node node) const;
  void SetExpanded(Node node, bool expanded);
  // Expanding affects nothing but the expanded bit of a later save; only nodes with children
  // can be expanded.
  void FullExpand();
  void FullCollapse();

 private:
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

  struct Slot {
    std::uint64_t serial = 0;  // 0 while the slot is free
    std::uint32_t parent = kNoSlot;
    std::uint32_t firstChild = kNoSlot;
    std::uint32_t lastChild = kNoSlot;
    std::uint32_t previous = kNoSlot;
    std::uint32_t next = kNoSlot;
    std::uint32_t childCount = 0;
    bool expanded = false;
    TItemData data;
  };

  // Slots in blocks that never move, so records stay in place while the tree grows. A deque
  // would too, but holds only two slots of this size per allocation; blocks of 64 keep a large
  // tree dense in memory and quicker to walk.
  class SlotStore {
   public:
    Slot& operator[](std::uint32_t slot) { return blocks_[slot / kBlockSlots][slot % kBlockSlots]; }
    const Slot& operator[](std::uint32_t slot) const {
      return blocks_[slot / kBlockSlots][slot % kBlockSlots];
    }
    std::uint32_t size() const { return size_; }
    // Adds an empty slot at the end.
    void Grow() {
      if (size_ % kBlockSlots == 0) blocks_.push_back(std::make_unique<Slot[]>(kBlockSlots));
      ++size_;
    }

   private:
    static constexpr std::uint32_t kBlockSlots = 64;
    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::uint32_t size_ = 0;
  };

  const Slot* Resolve(Node node) const;
  Node HandleOf(std::uint32_t slot) const;
  void Unlink(std::uint32_t slot);
  void LinkBefore(std::uint32_t slot, std::uint32_t parent, std::uint32_t before);  // kNoSlot: last
  void ResetSlot(std::uint32_t slot);  // empty and unlinked for reuse, its text buffers kept
  void FreeSlot(std::uint32_t slot);   // stale and free; reset when reused

  SlotStore slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t rootSerial_ = 0;
  std::size_t count_ = 0;
  Node focused_;
};

// Searches below `start` (never `start` itself) in document order: each child, then that child's
// own descendants, before the next child. Captions compare exactly, letter case included.
Node FindNodeByCaption(const ItemTree& tree, Node start, std::string_view caption);

}  // namespace catalogue
