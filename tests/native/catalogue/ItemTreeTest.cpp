/*
 * Exercises ItemTree, a tree of nodes reached through Node handles under a root that has no
 * record, together with FindNodeByCaption. Trees are built either with AddChild calls or from the
 * compact text read by AddTreeText. In that text, commas separate siblings and parentheses hold
 * children. Results are checked through TreeText or the navigation calls. The tests cover
 * pre-order walking, levels, deletion and the stale handles it leaves, reuse of freed places,
 * subtree moves in each attach mode, focus and expansion state, and the depth-first caption
 * search.
 */
#include "catalogue/ItemTree.h"

#include <gtest/gtest.h>

#include "catalogue/TreeText.h"

namespace catalogue {
namespace {

using testing::AddTreeText;
using testing::TreeText;

// Searches from the root, which is itself never compared, so the first match in document order
// wins and a caption that is absent gives the null Node.
Node Find(const ItemTree& tree, std::string_view caption) {
  return FindNodeByCaption(tree, tree.Root(), caption);
}

TEST(ItemTree, AddChildAppendsAndLevelsFollowDepth) {
  ItemTree tree;
  EXPECT_TRUE(tree.Empty());
  const Node tab = tree.AddChild();  // none: below the root
  const Node section = tree.AddChild(tab);
  const Node item = tree.AddChild(section);
  const Node second = tree.AddChild(tree.Root());
  tree.GetNodeData(tab)->Caption = "T";
  tree.GetNodeData(second)->Caption = "U";

  // Four nodes in all because the root is not counted. ChildCount counts only direct children, tab
  // and second, not section or item.
  EXPECT_EQ(tree.TotalCount(), 4u);
  EXPECT_EQ(tree.ChildCount(tree.Root()), 2u);
  EXPECT_EQ(tree.GetFirstChild(tree.Root()), tab);
  EXPECT_EQ(tree.GetLastChild(tree.Root()), second);
  EXPECT_EQ(tree.GetNextSibling(tab), second);
  EXPECT_EQ(tree.GetPreviousSibling(second), tab);
  EXPECT_EQ(tree.GetParent(tab), tree.Root());
  // The root has no parent, so asking for one gives the null Node.
  EXPECT_EQ(tree.GetParent(tree.Root()), Node());

  // Levels start at 0 for tabs directly under the root. So the root reports -1, and a null handle
  // also reports 0, the same as a tab.
  EXPECT_EQ(tree.GetNodeLevel(tab), 0);
  EXPECT_EQ(tree.GetNodeLevel(section), 1);
  EXPECT_EQ(tree.GetNodeLevel(item), 2);
  EXPECT_EQ(tree.GetNodeLevel(Node()), 0);
  EXPECT_EQ(tree.GetNodeLevel(tree.Root()), -1);
  // The root carries no record; only real nodes return a TItemData pointer.
  EXPECT_EQ(tree.GetNodeData(tree.Root()), nullptr);

  // A new record is empty.
  EXPECT_EQ(*tree.GetNodeData(item), TItemData());
}

TEST(ItemTree, GetNextWalksInPreOrderAndStopsAfterTheLast) {
  ItemTree tree;
  AddTreeText(tree, "A(a1(x,y),a2),B,C(c1)");
  std::string order;
  // Starting at the first tab and following GetNext visits every node once. The loop ends because
  // GetNext returns the null Node after c1, the last node, even though c1 sits inside C rather
  // than at tab level.
  for (Node n = tree.GetFirstChild(tree.Root()); n; n = tree.GetNext(n)) {
    order += tree.GetNodeData(n)->Caption.str() + " ";
  }
  EXPECT_EQ(order, "A a1 x y a2 B C c1 ");
  // GetNext of a null handle is null again, so a walk started from null does nothing.
  EXPECT_EQ(tree.GetNext(Node()), Node());
}

// Deleting a1 removes its whole subtree, a1 and x, and clears the focus that pointed into it.
// Afterwards the stale handles are rejected by every call tried here: queries give null or false
// and MoveTo gives Refused, even after new nodes take the freed places.
TEST(ItemTree, DeletedNodesLeaveOnlyStaleHandles) {
  ItemTree tree;
  AddTreeText(tree, "A(a1(x),a2),B");
  const Node a = Find(tree, "A");
  const Node a1 = Find(tree, "a1");
  const Node x = Find(tree, "x");
  // This pointer to B's record is taken before the tree grows, so the check below shows that
  // records are not relocated.
  const TItemData* bData = tree.GetNodeData(Find(tree, "B"));
  tree.SetFocusedNode(a1);

  ASSERT_TRUE(tree.DeleteNode(a1));
  EXPECT_EQ(TreeText(tree), "A(a2),B");
  // Five nodes before the delete, two removed: A, a2 and B remain.
  EXPECT_EQ(tree.TotalCount(), 3u);
  EXPECT_FALSE(tree.IsValid(a1));
  EXPECT_FALSE(tree.IsValid(x));
  EXPECT_EQ(tree.FocusedNode(), Node());

  // New nodes reuse the freed places, but the old handles never reach them.
  const Node fresh1 = tree.AddChild(a);
  const Node fresh2 = tree.AddChild(a);
  EXPECT_TRUE(tree.IsValid(fresh1) && tree.IsValid(fresh2));
  EXPECT_FALSE(tree.IsValid(a1));
  EXPECT_EQ(tree.GetNodeData(a1), nullptr);
  EXPECT_EQ(tree.GetNextSibling(x), Node());
  EXPECT_EQ(tree.AddChild(a1), Node());
  EXPECT_FALSE(tree.DeleteNode(x));
  // A stale handle is refused both as the node to move and as the target.
  EXPECT_EQ(tree.MoveTo(a1, a, AttachMode::AddChildFirst), MoveResult::Refused);
  EXPECT_EQ(tree.MoveTo(a, a1, AttachMode::AddChildFirst), MoveResult::Refused);
  EXPECT_EQ(FindNodeByCaption(tree, a1, "x"), Node());
  // The root handle cannot be deleted.
  EXPECT_FALSE(tree.DeleteNode(tree.Root()));

  // Records of the nodes that stay do not move while the tree grows.
  for (int i = 0; i < 1000; ++i) tree.AddChild();
  EXPECT_EQ(tree.GetNodeData(Find(tree, "B")), bData);

  // Clear invalidates every handle, including the ones made after the deletion. The next AddChild
  // still returns a valid handle that does not equal the old A.
  tree.Clear();
  EXPECT_TRUE(tree.Empty());
  EXPECT_FALSE(tree.IsValid(a));
  EXPECT_FALSE(tree.IsValid(fresh1));
  const Node after = tree.AddChild();
  EXPECT_TRUE(tree.IsValid(after));
  EXPECT_NE(after, a);
}

// Freed places keep their text buffers for later nodes; nothing else of the old node may show.
TEST(ItemTree, NodesInFreedPlacesStartEmpty) {
  ItemTree tree;
  // Fills every text field, sets a nonzero ImageIndex and expands every node, so any of this
  // leaking into a reused place would show up.
  auto fill = [&tree]() {
    AddTreeText(tree, "A(a1(x),a2),B");
    for (Node n = tree.GetFirstChild(tree.Root()); n; n = tree.GetNext(n)) {
      TItemData& data = *tree.GetNodeData(n);
      data.Exec = "C:\\Program Files\\Приложение\\program.exe";
      data.IconFile = "C:\\Tessaro\\Data\\picture.png";
      data.SourceFolder = "C:\\Tessaro\\MainMenu";
      data.ImageIndex = 7;
    }
    tree.FullExpand();
  };
  // A node counts as new when it has a default record and no children, is collapsed, sits under
  // the expected parent and is the last among that parent's children.
  auto expectFresh = [&tree](Node node, Node parent) {
    EXPECT_EQ(*tree.GetNodeData(node), TItemData());
    EXPECT_EQ(tree.ChildCount(node), 0u);
    EXPECT_EQ(tree.GetFirstChild(node), Node());
    EXPECT_FALSE(tree.Expanded(node));
    EXPECT_EQ(tree.GetParent(node), parent);
    EXPECT_EQ(tree.GetNextSibling(node), Node());
  };

  fill();
  const Node b = Find(tree, "B");
  // Deleting A frees four places (A, a1, x and a2), and exactly four children are then added to B.
  // The count of 5 is B plus its four children.
  ASSERT_TRUE(tree.DeleteNode(Find(tree, "A")));
  for (int i = 0; i < 4; ++i) expectFresh(tree.AddChild(b), b);
  EXPECT_EQ(tree.TotalCount(), 5u);

  // Clear after fill frees all five places at once. The nine nodes added next outnumber them, so
  // the checks cover both freed places and new ones.
  tree.Clear();
  fill();
  tree.Clear();
  const Node tab = tree.AddChild();
  expectFresh(tab, tree.Root());
  for (int i = 0; i < 8; ++i) expectFresh(tree.AddChild(tab), tab);
  EXPECT_EQ(tree.ChildCount(tab), 8u);
  EXPECT_EQ(tree.TotalCount(), 9u);
}

// One MoveTo case: the node and target named by caption, the attach mode, the expected result, and
// the whole tree text afterwards.
struct MoveCase {
  const char* name;
  const char* node;
  const char* target;  // nullptr: none; "" : the root
  AttachMode mode;
  MoveResult result;
  const char* tree;
};

class ItemTreeMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ItemTreeMove, PutsTheSubtreeInPlace) {
  const MoveCase& c = GetParam();
  ItemTree tree;
  AddTreeText(tree, "A(a1(x),a2),B,C(c1)");
  Node target;
  // A null c.target leaves target as the null Node, an empty c.target picks the root, and anything
  // else is looked up by caption. An empty c.node likewise yields the null Node through Find,
  // because no node has an empty caption.
  if (c.target) target = *c.target ? Find(tree, c.target) : tree.Root();
  EXPECT_EQ(tree.MoveTo(Find(tree, c.node), target, c.mode), c.result);
  EXPECT_EQ(TreeText(tree), c.tree);
  // Whatever the result, a move never adds or loses nodes, so all seven remain.
  EXPECT_EQ(tree.TotalCount(), 7u);
}

constexpr AttachMode kBefore = AttachMode::InsertBefore;
constexpr AttachMode kAfter = AttachMode::InsertAfter;
constexpr AttachMode kFirst = AttachMode::AddChildFirst;

// A null target, or InsertBefore the root, puts the node first among the tabs. InsertAfter the
// root puts it last, and AddChildFirst on the root makes it the first tab. Placing a node where it
// already is gives NoChange. A target inside the node's own subtree, or a missing node, gives
// Refused and leaves the tree as it was.
INSTANTIATE_TEST_SUITE_P(
    Modes, ItemTreeMove,
    ::testing::Values(
        MoveCase{"BeforeSibling", "C", "B", kBefore, MoveResult::Moved, "A(a1(x),a2),C(c1),B"},
        MoveCase{"AfterSibling", "A", "B", kAfter, MoveResult::Moved, "B,A(a1(x),a2),C(c1)"},
        MoveCase{"AfterLast", "A", "C", kAfter, MoveResult::Moved, "B,C(c1),A(a1(x),a2)"},
        MoveCase{"FirstChild", "B", "C", kFirst, MoveResult::Moved, "A(a1(x),a2),C(B,c1)"},
        MoveCase{"AcrossParents", "x", "c1", kAfter, MoveResult::Moved, "A(a1,a2),B,C(c1,x)"},
        MoveCase{"ChildUpToTab", "a2", "A", kBefore, MoveResult::Moved, "a2,A(a1(x)),B,C(c1)"},
        MoveCase{"NoneTargetMeansFirstTab", "C", nullptr, kAfter, MoveResult::Moved,
                 "C(c1),A(a1(x),a2),B"},
        MoveCase{"BeforeRootIsFirst", "B", "", kBefore, MoveResult::Moved, "B,A(a1(x),a2),C(c1)"},
        MoveCase{"AfterRootIsLast", "A", "", kAfter, MoveResult::Moved, "B,C(c1),A(a1(x),a2)"},
        MoveCase{"FirstUnderRoot", "c1", "", kFirst, MoveResult::Moved, "c1,A(a1(x),a2),B,C"},
        MoveCase{"OntoItself", "B", "B", kAfter, MoveResult::NoChange, "A(a1(x),a2),B,C(c1)"},
        MoveCase{"NextToItself", "B", "A", kAfter, MoveResult::NoChange, "A(a1(x),a2),B,C(c1)"},
        MoveCase{"LastAfterRoot", "C", "", kAfter, MoveResult::NoChange, "A(a1(x),a2),B,C(c1)"},
        MoveCase{"IntoOwnChild", "A", "a1", kFirst, MoveResult::Refused, "A(a1(x),a2),B,C(c1)"},
        MoveCase{"BesideOwnGrandchild", "A", "x", kBefore, MoveResult::Refused,
                 "A(a1(x),a2),B,C(c1)"},
        MoveCase{"NoNode", "", "A", kAfter, MoveResult::Refused, "A(a1(x),a2),B,C(c1)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The root handle itself cannot be moved, and the tree stays as it was.
TEST(ItemTree, MovingTheRootHandleIsRefused) {
  ItemTree tree;
  AddTreeText(tree, "A,B");
  EXPECT_EQ(tree.MoveTo(tree.Root(), Find(tree, "A"), kAfter), MoveResult::Refused);
  EXPECT_EQ(TreeText(tree), "A,B");
}

// Focus follows the node rather than its place. It moves with a1 into B and goes only when B is
// deleted, taking a1 with it.
TEST(ItemTree, FocusedNodeIsKeptUntilItsNodeGoes) {
  ItemTree tree;
  AddTreeText(tree, "A(a1),B");
  EXPECT_EQ(tree.FocusedNode(), Node());
  tree.SetFocusedNode(Find(tree, "a1"));
  tree.MoveTo(Find(tree, "a1"), Find(tree, "B"), kFirst);
  EXPECT_EQ(tree.FocusedNode(), Find(tree, "a1"));
  tree.DeleteNode(Find(tree, "B"));
  EXPECT_EQ(tree.FocusedNode(), Node());
}

// Expansion is kept only for nodes with children. FullExpand leaves the leaf B collapsed, and
// removing A's only child also clears A's flag.
TEST(ItemTree, OnlyNodesWithChildrenExpand) {
  ItemTree tree;
  AddTreeText(tree, "A(a1),B");
  tree.FullExpand();
  EXPECT_TRUE(tree.Expanded(Find(tree, "A")));
  EXPECT_FALSE(tree.Expanded(Find(tree, "B")));
  tree.DeleteNode(Find(tree, "a1"));
  EXPECT_FALSE(tree.Expanded(Find(tree, "A")));
  tree.FullExpand();
  tree.FullCollapse();
  EXPECT_FALSE(tree.Expanded(Find(tree, "A")));
}

TEST(FindNodeByCaption, SearchesChildrenDepthFirstInDocumentOrder) {
  ItemTree tree;
  // Tab T: a sub-section holding A, then a direct child also named A.
  AddTreeText(tree, "X(T),T(S1(B,A),A,S2(C)),T");
  const Node firstT = Find(tree, "T");
  EXPECT_EQ(tree.GetNodeLevel(firstT), 1);  // below X, found before the tab of that name

  // The second tab, the T whose subtree holds both nodes named A.
  const Node tabT = tree.GetNextSibling(tree.GetFirstChild(tree.Root()));
  // The search is depth first: the A inside S1 is reached before the direct child A, so the match
  // is at level 2 under S1.
  const Node found = FindNodeByCaption(tree, tabT, "A");
  ASSERT_TRUE(found);
  EXPECT_EQ(tree.GetNodeLevel(found), 2);
  EXPECT_EQ(tree.GetNodeData(tree.GetParent(found))->Caption, "S1");

  // C lies inside S2, the last child of T, and is still reached.
  EXPECT_EQ(FindNodeByCaption(tree, tabT, "C"), tree.GetFirstChild(tree.GetLastChild(tabT)));
  EXPECT_EQ(FindNodeByCaption(tree, tabT, "T"), Node());  // the start is never compared
  EXPECT_EQ(FindNodeByCaption(tree, tabT, "a"), Node());  // letter case counts
  EXPECT_EQ(FindNodeByCaption(tree, tabT, "X"), Node());  // nothing outside the start's subtree
  EXPECT_EQ(FindNodeByCaption(tree, Node(), "A"), Node());
}

// Captions compare as exact UTF-8 text. Cyrillic matches only in the same letter case, and an
// empty caption matches a node whose record was left empty.
TEST(FindNodeByCaption, EmptyAndCyrillicCaptionsMatchExactly) {
  ItemTree tree;
  AddTreeText(tree, "Игры(Сапер),Офис");
  const Node games = Find(tree, "Игры");
  tree.AddChild(games);
  EXPECT_EQ(FindNodeByCaption(tree, games, "Сапер"), tree.GetFirstChild(games));
  // The child added without a caption is the last child and the only one with an empty caption.
  EXPECT_EQ(FindNodeByCaption(tree, games, ""), tree.GetLastChild(games));
  EXPECT_EQ(Find(tree, "игры"), Node());
}

}  // namespace
}  // namespace catalogue
