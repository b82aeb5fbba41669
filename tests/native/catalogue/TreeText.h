#pragma once
// Trees written as text for tests: "A(a1,a2(x)),B" is two tabs, A with two children, a2 with one.
#include <string>
#include <string_view>

#include "catalogue/ItemTree.h"

namespace catalogue::testing {

inline void AddTreeText(ItemTree& tree, Node parent, std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] != ')') {
    std::size_t end = text.find_first_of("(),", pos);
    if (end == std::string_view::npos) end = text.size();
    const Node node = tree.AddChild(parent);
    tree.GetNodeData(node)->Caption = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '(') {
      AddTreeText(tree, node, text, ++pos);
      ++pos;  // ')'
    }
    if (pos < text.size() && text[pos] == ',') ++pos;
  }
}

inline void AddTreeText(ItemTree& tree, std::string_view text) {
  std::size_t pos = 0;
  AddTreeText(tree, tree.Root(), text, pos);
}

// The captions of the tree below `parent`, in the same notation.
inline std::string TreeText(const ItemTree& tree, Node parent) {
  std::string out;
  for (Node n = tree.GetFirstChild(parent); n; n = tree.GetNextSibling(n)) {
    if (!out.empty()) out += ',';
    out += tree.GetNodeData(n)->Caption.str();
    if (tree.ChildCount(n) > 0) out += '(' + TreeText(tree, n) + ')';
  }
  return out;
}

inline std::string TreeText(const ItemTree& tree) { return TreeText(tree, tree.Root()); }

}  // namespace catalogue::testing
