/*
 * Checks ReadItemsDat and WriteItemsDat, which convert an ItemTree to and from a binary file.
 * Expected files are built from byte helpers such as Signature, Le32, Chunk, NodeChunk, Base and
 * Record. Writing is checked byte for byte. Reading goes through a Windows-1251 code page object
 * and is checked for each text and integer tag, the older version layout, malformed and truncated
 * input, and huge claimed sizes. Round trips compare whole trees through Flatten and the expanded
 * flags. A failed read returns a ReadStatus and leaves in the tree what was read before the fault.
 */
#include "catalogue/ItemsDat.h"

#include <gtest/gtest.h>

#include <climits>

#include "catalogue/DatBytes.h"
#include "catalogue/TreeText.h"
#include "platform/headless/Cp1251CodePage.h"

namespace catalogue {
namespace {

using namespace catalogue::testing;

// The bytes the writer must produce for the single tab built in
// FirstCatalogueIsWrittenByteForByte, built once for the whole file.
const std::string kFirstCatalogue = FirstCatalogueBytes();

// A single tab without children: its user payload starts here.
constexpr std::size_t kFirstPayload = 16 + 8 + 8 + 17 + 8;

class ItemsDat : public ::testing::Test {
 protected:
  // Reads into the fixture's tree, which replaces anything an earlier step put there.
  ReadStatus Read(std::string_view bytes) { return ReadItemsDat(bytes, tree, ansi); }

  // Each node's level and record in pre-order, for comparing whole trees.
  static std::vector<std::pair<int, TItemData>> Flatten(const ItemTree& t) {
    std::vector<std::pair<int, TItemData>> out;
    for (Node n = t.GetFirstChild(t.Root()); n; n = t.GetNext(n)) {
      out.emplace_back(t.GetNodeLevel(n), *t.GetNodeData(n));
    }
    return out;
  }

  // Decodes the ANSI text tags met while reading.
  platform::headless::Cp1251CodePage ansi;
  ItemTree tree;
};

// The 143-byte size pins the expected file itself. Reading it back must give the same levels and
// records that were written.
TEST_F(ItemsDat, FirstCatalogueIsWrittenByteForByte) {
  ASSERT_EQ(kFirstCatalogue.size(), 143u);
  const Node tab = tree.AddChild();
  tree.GetNodeData(tab)->Caption = "Избранное";
  tree.GetNodeData(tab)->IconFile = "C:\\T\\Data\\Favorites.png";
  EXPECT_EQ(WriteItemsDat(tree), kFirstCatalogue);

  ItemTree back;
  ASSERT_EQ(ReadItemsDat(kFirstCatalogue, back, ansi), ReadStatus::Complete);
  EXPECT_EQ(Flatten(back), Flatten(tree));
}

// An empty tree writes as the signature followed by a zero tab count. Reading that file empties a
// tree that already held a node.
TEST_F(ItemsDat, EmptyTreeIsSignatureAndZero) {
  EXPECT_EQ(WriteItemsDat(tree), Signature() + Le32(0));
  tree.AddChild();
  EXPECT_EQ(Read(Signature() + Le32(0)), ReadStatus::Complete);
  EXPECT_TRUE(tree.Empty());
}

// Each child's chunk lies inside its parent's base chunk, and the child count comes first. In the
// expected bytes the state is 0x81 for a leaf, 0xC1 for a1, which has children but is collapsed,
// and 0xE1 for the expanded A.
TEST_F(ItemsDat, ChildrenLieInsideTheBaseChunkWithCountAndStateBits) {
  AddTreeText(tree, "A(a1(x),a2),B");
  tree.SetExpanded(FindNodeByCaption(tree, tree.Root(), "A"), true);
  // The expected chunk for a node whose only text is an ASCII caption: a record holding the
  // caption as ShortAnsi, then a chunk with id 3 repeating it in UTF-16.
  auto leaf = [](std::u16string_view caption, const std::string& children = {}, std::uint32_t count = 0,
                 std::uint16_t state = 0x81) {
    std::string ascii(caption.begin(), caption.end());
    return NodeChunk(Base(count, children, state), Record(ShortAnsi(ascii)), Chunk(3, Utf16Le(caption)));
  };
  // The file counts two tabs; A holds two children and a1 holds one.
  const std::string expected =
      Signature() + Le32(2) +
      leaf(u"A", leaf(u"a1", leaf(u"x"), 1, 0xC1) + leaf(u"a2"), 2, 0xE1) +  // a1 has children, collapsed
      leaf(u"B");
  EXPECT_EQ(WriteItemsDat(tree), expected);
}

// One writer case: a caption and an image index, the bytes expected for each, and the caption
// expected after reading back.
struct ValueCase {
  const char* name;
  const char* caption;
  std::int32_t imageIndex;
  std::string captionBytes;
  std::string indexBytes;
  const char* readBack = nullptr;  // the caption read back when not the one written (malformed UTF-8)
};

class ItemsDatValues : public ItemsDat, public ::testing::WithParamInterface<ValueCase> {};

// Writes one tab and checks the caption bytes at the start of the payload and the integer after
// them. The integer's offset depends only on the caption's length, because Exec, IconFile and
// SourceFolder stay empty in every case.
TEST_P(ItemsDatValues, WriterPicksTheDocumentedTag) {
  const ValueCase& c = GetParam();
  const Node tab = tree.AddChild();
  tree.GetNodeData(tab)->Caption = c.caption;
  tree.GetNodeData(tab)->ImageIndex = c.imageIndex;
  const std::string bytes = WriteItemsDat(tree);
  EXPECT_EQ(bytes.substr(kFirstPayload, c.captionBytes.size()), c.captionBytes);
  const std::size_t indexAt = kFirstPayload + c.captionBytes.size() + 15;
  EXPECT_EQ(bytes.substr(indexAt, c.indexBytes.size()), c.indexBytes);

  ItemTree back;
  ASSERT_EQ(ReadItemsDat(bytes, back, ansi), ReadStatus::Complete);
  // Malformed input reads back with U+FFFD in place of each fault, so the expected tree is changed
  // before comparing.
  if (c.readBack) tree.GetNodeData(tab)->Caption = c.readBack;
  EXPECT_EQ(Flatten(back), Flatten(tree));
}

// Integer cases sit on the edges of each width. 127 and -128 take one byte after the tag, 128 and
// -32768 take two, and 32768 and INT_MIN take four, all little-endian. Text lengths count
// different units: 3 for "Дом" in UTF-16 units, 2 for one emoji stored as a surrogate pair, and 8
// for "Дом 1" counted in UTF-8 bytes (three two-byte letters plus two ASCII). Plain ASCII gets a
// one-byte length.
INSTANTIATE_TEST_SUITE_P(
    Tags, ItemsDatValues,
    ::testing::Values(
        ValueCase{"Empty", "", 0, Hex("12 00 00 00 00"), Hex("02 00")},
        ValueCase{"Ascii", "Notepad", -128, Hex("06 07") + "Notepad", Hex("02 80")},
        ValueCase{"Cyrillic", "Дом", 127, Hex("12 03 00 00 00 14 04 3E 04 3C 04"), Hex("02 7F")},
        ValueCase{"Mixed", "Дом 1", 128, Hex("14 08 00 00 00") + "Дом 1", Hex("03 80 00")},
        ValueCase{"Astral", "😀", -32768, Hex("12 02 00 00 00 3D D8 00 DE"), Hex("03 00 80")},
        ValueCase{"Int32", "x", 32768, Hex("06 01") + "x", Hex("04 00 80 00 00")},
        ValueCase{"Int32Min", "x", INT_MIN, Hex("06 01") + "x", Hex("04 00 00 00 80")},
        // A record holding malformed UTF-8 is stored by the same rule, counting U+FFFD per fault.
        ValueCase{"MalformedByte", "a\xFF", 0, Hex("14 02 00 00 00 61 FF"), Hex("02 00"), "a\uFFFD"},
        ValueCase{"LeadWithoutContinuation", "\xD0\xD0", 0, Hex("14 02 00 00 00 D0 D0"), Hex("02 00"),
                  "\uFFFD\uFFFD"},
        ValueCase{"CutThreeByteForm", "\xE2\x82", 0, Hex("12 01 00 00 00 FD FF"), Hex("02 00"), "\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

// Round trip of Cyrillic and emoji captions, a 303-byte path, an empty record, a 60-character
// caption, image indexes above 16 bits and below zero, and mixed expanded flags. Writing the
// result again must match the first file byte for byte.
TEST_F(ItemsDat, RoundTripKeepsEveryCharacterStructureAndState) {
  const std::string longPath = "C:\\" + std::string(300, 'p');
  std::string longCyrillic;
  for (int i = 0; i < 60; ++i) longCyrillic += "Ж";
  AddTreeText(tree, "Игры(Сапер,Группа(Шахматы(глубже(ещё))),Notepad),Office,🎮 Games");
  auto data = [&](std::string_view caption) { return tree.GetNodeData(FindNodeByCaption(tree, tree.Root(), caption)); };
  data("Игры")->IconFile = "C:\\Tessaro\\Data\\Folder.png";
  data("Игры")->SourceFolder = "C:\\Tessaro\\MainMenu\\Игры";
  data("Сапер")->Exec = "C:\\Игры\\Сапер.exe /x";
  data("Сапер")->ImageIndex = 70000;
  data("Группа")->IconFile = "none";
  data("Notepad")->Exec = longPath;
  data("Notepad")->ImageIndex = -1;
  data("Office")->Caption = longCyrillic;
  tree.AddChild(tree.GetLastChild(tree.Root()));  // an empty record
  tree.FullExpand();
  // Only Группа is collapsed, while its parent and its child stay expanded, so the flags differ
  // along one branch.
  tree.SetExpanded(FindNodeByCaption(tree, tree.Root(), "Группа"), false);

  // Texts beyond what the user may type are kept whole: they are written back as read.
  EXPECT_EQ(platform::CharCount(tree.GetNodeData(tree.GetNextSibling(tree.GetFirstChild(tree.Root())))->Caption), 60u);
  EXPECT_EQ(data("Notepad")->Exec.str().size(), 303u);

  const std::string bytes = WriteItemsDat(tree);
  ItemTree back;
  ASSERT_EQ(ReadItemsDat(bytes, back, ansi), ReadStatus::Complete);
  EXPECT_EQ(Flatten(back), Flatten(tree));
  EXPECT_EQ(TreeText(back), TreeText(tree));
  EXPECT_EQ(WriteItemsDat(back), bytes);  // expanded bits included
  EXPECT_TRUE(back.Expanded(back.GetFirstChild(back.Root())));
  EXPECT_FALSE(back.Expanded(FindNodeByCaption(back, back.Root(), "Группа")));
}

// Joins count copies of text; a count of zero gives an empty string.
std::string Repeated(std::string_view text, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += text;
  return out;
}

// Every field at its full length, for characters of each width: records far beyond the writer's
// first guess of the file size.
TEST_F(ItemsDat, FullLengthRecordsOfEveryCharacterWidthRoundTrip) {
  // One character each of 1, 2, 3 and 4 UTF-8 bytes, so fields of full character length vary
  // fourfold in byte size.
  for (const std::string_view character : {"e", "Ж", "€", "😀"}) {
    SCOPED_TRACE(character);
    ItemTree one;
    TItemData& data = *one.GetNodeData(one.AddChild());
    data.Caption = Repeated(character, kCaptionChars);
    data.Exec = Repeated(character, kPathChars);
    data.IconFile = Repeated(character, kPathChars);
    data.SourceFolder = Repeated(character, kPathChars);
    // INT_MAX needs the four-byte integer form.
    data.ImageIndex = INT_MAX;
    const std::string bytes = WriteItemsDat(one);
    ItemTree back;
    ASSERT_EQ(ReadItemsDat(bytes, back, ansi), ReadStatus::Complete);
    EXPECT_EQ(*back.GetNodeData(back.GetFirstChild(back.Root())), data);
    EXPECT_EQ(WriteItemsDat(back), bytes);
  }
}

struct StoredTextCase {
  const char* name;
  std::string value;  // tag, length and bytes
  std::string caption;
};

class ItemsDatStoredText : public ItemsDat, public ::testing::WithParamInterface<StoredTextCase> {};

TEST_P(ItemsDatStoredText, ReadsAsUtf8) {
  const StoredTextCase& c = GetParam();
  // A one-tab file whose record holds only the caption value, and the read must still complete.
  ASSERT_EQ(Read(Signature() + Le32(1) + NodeChunk(Base(0), Record(c.value))), ReadStatus::Complete);
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tree.Root()))->Caption, c.caption);
}

// Faults in UTF-16 (lone surrogates, including one at the end) and in UTF-8 (a cut sequence, an
// overlong form, an encoded surrogate) are replaced by U+FFFD. Texts longer than the field sizes,
// 500 UTF-16 units or 400 characters, are kept whole. ANSI bytes go through the code page.
INSTANTIATE_TEST_SUITE_P(
    Forms, ItemsDatStoredText,
    ::testing::Values(
        StoredTextCase{"Utf16Pair", Utf16Text(u"a\U0001F600"), "a😀"},
        StoredTextCase{"Utf16LoneHigh", Utf16Text(u"\xD83Dx"), "\uFFFDx"},
        StoredTextCase{"Utf16LoneLow", Utf16Text(u"\xDE00"), "\uFFFD"},
        StoredTextCase{"Utf16HighAtEnd", Utf16Text(u"Ж\xD83D"), "Ж\uFFFD"},
        StoredTextCase{"Utf16BeyondCapacityKept", Utf16Text(std::u16string(500, u'Ж')), Repeated("Ж", 500)},
        StoredTextCase{"Utf8ThreeByte", Utf8Text("€ 5"), "€ 5"},
        StoredTextCase{"Utf8CutLead", Utf8Text("Ж\xD0"), "Ж\uFFFD"},
        StoredTextCase{"Utf8Overlong", Utf8Text("\xC0\xAFx"), "\uFFFDx"},
        StoredTextCase{"Utf8Surrogate", Utf8Text("\xED\xA0\x80"), "\uFFFD"},
        StoredTextCase{"Utf8BeyondCapacityKept", Utf8Text(Repeated("Жx", 200)), Repeated("Жx", 200)},
        StoredTextCase{"AnsiAscii", ShortAnsi("C:\\x.exe"), "C:\\x.exe"},
        StoredTextCase{"AnsiCodePage", ShortAnsi("\xC4\xEE\xEC 1"), "Дом 1"}),  // Windows-1251
    [](const auto& info) { return std::string(info.param.name); });

// One record uses each text helper: ShortAnsi, LongAnsi past 255 characters, UTF-8 and UTF-16,
// then a four-byte integer. The second tab ends with a two-byte one: 0xFED4 read as a signed
// 16-bit value is 65236 - 65536 = -300.
TEST_F(ItemsDat, ReaderAcceptsEveryTextAndIntegerTag) {
  const std::string file =
      Signature() + Le32(2) +
      NodeChunk(Base(0), Record(ShortAnsi("\xC8\xE3\xF0\xFB"),         // "Игры" in Windows-1251
                           LongAnsi(std::string(300, 'e')),          // beyond 255 characters, kept
                           Utf8Text("C:\\Пути\\x.png"),
                           Utf16Text(u"Д"), "\x04" + Le32(static_cast<std::uint32_t>(-100000)))) +
      NodeChunk(Base(0), Record(Utf8Text("a\xFF" "b"),                    // malformed UTF-8 kept visible
                           ShortAnsi(""), LongAnsi(""), Utf8Text(""), "\x03" + Le(0xFED4, 2)));
  ASSERT_EQ(Read(file), ReadStatus::Complete);
  const TItemData& first = *tree.GetNodeData(tree.GetFirstChild(tree.Root()));
  EXPECT_EQ(first.Caption, "Игры");
  EXPECT_EQ(first.Exec, std::string(300, 'e'));
  EXPECT_EQ(first.IconFile, "C:\\Пути\\x.png");
  EXPECT_EQ(first.SourceFolder, "Д");
  EXPECT_EQ(first.ImageIndex, -100000);
  const TItemData& second = *tree.GetNodeData(tree.GetLastChild(tree.Root()));
  EXPECT_EQ(second.Caption, "a\uFFFDb");
  EXPECT_EQ(second.Exec, "");
  EXPECT_EQ(second.ImageIndex, -300);

  // A one-byte integer: Int8(-5) reads back as -5, so the byte is taken as signed.
  ASSERT_EQ(Read(Signature() + Le32(1) + NodeChunk(Base(0), Record(ShortAnsi("n"), ShortAnsi(""), ShortAnsi(""),
                                                              ShortAnsi(""), Int8(-5)))),
            ReadStatus::Complete);
  EXPECT_EQ(tree.GetNodeData(tree.GetFirstChild(tree.Root()))->ImageIndex, -5);
}

// In versions 0 and 1 no tab count follows the signature, and child chunks sit inside an OldBase
// body. The state 0xE1 still marks A as expanded.
TEST_F(ItemsDat, OlderVersionsHaveNoCountAndAShortBaseBody) {
  for (std::uint16_t version : {0, 1}) {
    SCOPED_TRACE(version);
    const std::string file =
        Signature(version) +
        Chunk(1, OldBase(2, Chunk(1, OldBase(0) + Record(ShortAnsi("a1"))) +
                                Chunk(1, OldBase(0) + Record(Utf16Text(u"а2"))),
                         0xE1) +
                     Record(ShortAnsi("A"))) +
        Chunk(1, OldBase(0) + Record(ShortAnsi("B")));
    ASSERT_EQ(Read(file), ReadStatus::Complete);
    EXPECT_EQ(TreeText(tree), "A(a1,а2),B");
    EXPECT_TRUE(tree.Expanded(tree.GetFirstChild(tree.Root())));
  }
}

// One damaged file, the status it must give, and the tree text left after the read.
struct BadCase {
  const char* name;
  std::string bytes;
  ReadStatus status;
  const char* tree;  // what stays in the tree
};

class ItemsDatBadInput : public ItemsDat, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ItemsDatBadInput, GivesTheDocumentedResult) {
  const BadCase& c = GetParam();
  // A node that each read must discard, whatever the result.
  AddTreeText(tree, "old");
  EXPECT_EQ(Read(c.bytes), c.status);
  EXPECT_EQ(TreeText(tree), c.tree);
}

// Two childless tabs: the body that most cases damage or miscount.
const std::string kTwoTabs = Leaf("A") + Leaf("B");
// A claimed size near the 32-bit limit, far larger than any input here.
constexpr std::uint32_t kHuge = 0xFFFFFFF0u;

// A wrong first or last signature unit, a short signature or version 3 ends the read before any
// tab is read. A signature built with another blank still reads. Bytes past the counted tabs are
// ignored, and unknown sub-chunks and the id-3 caption chunk are skipped. Each size claim past the
// input gives Corrupt while keeping what was read before it. In ChildrenClaimBillions, B keeps its
// one child c but has no caption, because its record comes after its children.
INSTANTIATE_TEST_SUITE_P(
    Files, ItemsDatBadInput,
    ::testing::Values(
        BadCase{"ZeroLength", "", ReadStatus::BadSignature, ""},
        BadCase{"ShortSignature", Signature().substr(0, 11), ReadStatus::BadSignature, ""},
        BadCase{"WrongFirstUnit", "\x46" + Signature().substr(1) + Le32(2) + kTwoTabs,
                ReadStatus::BadSignature, ""},
        BadCase{"WrongLastUnit", Signature().substr(0, 10) + "\x47\x20" + Le32(2) + kTwoTabs,
                ReadStatus::BadSignature, ""},
        BadCase{"OtherBlank", Signature(2, u'*') + Le32(2) + kTwoTabs, ReadStatus::Complete, "A,B"},
        BadCase{"Version3", Signature(3) + Le32(2) + kTwoTabs, ReadStatus::UnsupportedVersion, ""},
        BadCase{"NoCount", Signature(), ReadStatus::Corrupt, ""},
        BadCase{"TrailingBytes", Signature() + Le32(1) + kTwoTabs, ReadStatus::Complete, "A"},
        BadCase{"FewerTabsThanCounted", Signature() + Le32(3) + kTwoTabs, ReadStatus::Corrupt, "A,B"},
        BadCase{"NotANodeChunk", Signature() + Le32(2) + Leaf("A") + Chunk(7, ""),
                ReadStatus::Corrupt, "A"},
        BadCase{"UnknownTag", Signature() + Le32(2) + Leaf("A") + NodeChunk(Base(0), Record("\x07\x01x")),
                ReadStatus::Corrupt, "A"},
        BadCase{"IntegerForText", Signature() + Le32(1) + NodeChunk(Base(0), Record(Int8(1))),
                ReadStatus::Corrupt, ""},
        BadCase{"TextForInteger",
                Signature() + Le32(1) +
                    NodeChunk(Base(0), Record(ShortAnsi("A"), ShortAnsi(""), ShortAnsi(""), ShortAnsi(""),
                                         ShortAnsi("1"))),
                ReadStatus::Corrupt, ""},
        BadCase{"ValuePastUserChunk",
                Signature() + Le32(1) + NodeChunk(Base(0), Chunk(4, ShortAnsi("A")) + Chunk(9, Utf16Text(u"") + Utf16Text(u"") + Utf16Text(u"") + Int8(0))),
                ReadStatus::Corrupt, ""},
        BadCase{"SubChunksOverrunNode",
                Signature() + Le32(1) + Le32(1) + Le32(static_cast<std::uint32_t>(Base(0).size() + 4)) +
                    Base(0) + Record(ShortAnsi("A")),
                ReadStatus::Corrupt, "A"},
        BadCase{"UnknownSubChunkSkipped",
                Signature() + Le32(1) + NodeChunk(Base(0), Record(ShortAnsi("A")), Chunk(9, "junk")),
                ReadStatus::Complete, "A"},
        BadCase{"CaptionChunkIgnored",
                Signature() + Le32(1) + NodeChunk(Base(0), Record(ShortAnsi("A")), Chunk(3, Utf16Le(u"Z"))),
                ReadStatus::Complete, "A"},
        BadCase{"NodeClaimsGigabytes", Signature() + Le32(1) + Le32(1) + Le32(kHuge) + Base(0),
                ReadStatus::Corrupt, ""},
        BadCase{"UserChunkClaimsGigabytes",
                Signature() + Le32(1) + Le32(1) + Le32(kHuge) + Base(0) + Le32(4) + Le32(kHuge) + "x",
                ReadStatus::Corrupt, ""},
        BadCase{"SkippedChunkClaimsGigabytes",
                Signature() + Le32(1) + NodeChunk(Base(0), Record(ShortAnsi("A")), Le32(9) + Le32(kHuge)),
                ReadStatus::Corrupt, "A"},
        BadCase{"TextClaimsGigabytes",
                Signature() + Le32(1) + NodeChunk(Base(0), Chunk(4, "\x12" + Le32(0x7FFFFFFF) + "ab")),
                ReadStatus::Corrupt, ""},
        BadCase{"Utf8ClaimsGigabytes",
                Signature() + Le32(1) + NodeChunk(Base(0), Chunk(4, "\x14" + Le32(kHuge) + "ab")),
                ReadStatus::Corrupt, ""},
        // The tab keeps the one child present; it has no record of its own.
        BadCase{"ChildrenClaimBillions",
                Signature() + Le32(2) + Leaf("A") + NodeChunk(Base(kHuge, Leaf("c")), Record(ShortAnsi("B"))),
                ReadStatus::Corrupt, "A,(c)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every prefix shorter than the full file must fail and never yield more nodes than the full tree.
// Once A's bytes are all present, A must keep its whole subtree.
TEST_F(ItemsDat, EveryTruncationFailsAndKeepsOnlyWhatWasRead) {
  AddTreeText(tree, "A(a1(x),a2),B(b1)");
  const std::string full = WriteItemsDat(tree);
  ItemTree onlyA;
  AddTreeText(onlyA, "A(a1(x),a2)");
  // Writing A alone differs from the full file only in the value of the tab count, so this length
  // is also where B starts in the full file.
  const std::size_t endOfA = WriteItemsDat(onlyA).size();

  for (std::size_t length = 0; length < full.size(); ++length) {
    SCOPED_TRACE(length);
    ItemTree cut;
    EXPECT_NE(ReadItemsDat(std::string_view(full).substr(0, length), cut, ansi), ReadStatus::Complete);
    EXPECT_LE(cut.TotalCount(), tree.TotalCount());
    if (length >= endOfA) {
      EXPECT_EQ(TreeText(cut, cut.GetFirstChild(cut.Root())), "a1(x),a2");
      EXPECT_EQ(cut.GetNodeData(cut.GetFirstChild(cut.Root()))->Caption, "A");
    }
    // B begun but holding nothing yet is not kept as an empty tab.
    if (length >= endOfA && length < endOfA + 8 + 8 + 17 + 8) EXPECT_EQ(TreeText(cut), "A(a1(x),a2)");
  }
}

// Builds a chain of 100000 nested nodes, then checks that writing, reading, a cut read and
// deleting the chain all finish.
TEST_F(ItemsDat, DeepNestingReadsAndWritesWithoutRecursion) {
  constexpr int kDepth = 100000;
  Node node = tree.Root();
  for (int i = 0; i < kDepth; ++i) node = tree.AddChild(node);
  tree.GetNodeData(node)->Caption = "bottom";
  const std::string bytes = WriteItemsDat(tree);

  ItemTree back;
  ASSERT_EQ(ReadItemsDat(bytes, back, ansi), ReadStatus::Complete);
  EXPECT_EQ(back.TotalCount(), static_cast<std::size_t>(kDepth));
  const Node bottom = FindNodeByCaption(back, back.Root(), "bottom");
  ASSERT_TRUE(bottom);
  // Tabs are level 0, so the bottom of the chain is at level 99999.
  EXPECT_EQ(back.GetNodeLevel(bottom), kDepth - 1);
  EXPECT_EQ(WriteItemsDat(back), bytes);

  // Cut off inside: what was read stays, without a stack overflow on the way out.
  ItemTree cut;
  // Half the bytes end inside the chain, so the read reports Corrupt.
  EXPECT_EQ(ReadItemsDat(std::string_view(bytes).substr(0, bytes.size() / 2), cut, ansi), ReadStatus::Corrupt);
  // Deleting the only tab removes the whole chain.
  EXPECT_TRUE(back.DeleteNode(back.GetFirstChild(back.Root())));
  EXPECT_TRUE(back.Empty());
}

}  // namespace
}  // namespace catalogue
