// The number box of the icon-size rows: what each key does to its text.
#include "dialogs/NumberEdit.h"

#include <gtest/gtest.h>

#include <vector>

#include "HeadlessHostScope.h"

namespace dialogs {
namespace {

// One row of the key table: the starting text, the keys pressed in order (all with the same shift
// state), the text expected afterwards and how many times OnChange must fire.
struct KeyCase {
  const char* name;
  std::string before;
  std::vector<int> keys;
  ui::ShiftState shift;
  std::string after;
  int changes;
};

class NumberEditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumberEditKeys, TakeDigitsOnly) {
  const KeyCase& c = GetParam();
  HeadlessHostScope scope;
  NumberEdit edit;
  edit.SetText(c.before);
  // The box needs the focus before it will take keys (see the last test), so each row sets it
  // before pressing anything.
  edit.SetFocused(true);
  int changes = 0;
  // The counter is captured by reference, so `changes` counts only the keys that really altered
  // the text: a refused key, such as a letter or a backspace on an empty box, must not fire
  // OnChange.
  edit.OnChange = [&](NumberEdit&) { ++changes; };
  for (int key : c.keys) edit.KeyDown(key, c.shift);
  EXPECT_EQ(edit.Text(), c.after);
  EXPECT_EQ(changes, c.changes);
}

// In "four_digits_at_most", "123" plus '4' gives "1234" and one change, then '5' is refused, so
// the row expects 1 change, not 2. The last argument names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberEditKeys,
    ::testing::Values(KeyCase{"digits", "", {'6', '4'}, 0, "64", 2},
                      KeyCase{"keypad", "", {0x61, 0x69}, 0, "19", 2},
                      KeyCase{"letters_and_signs", "4", {'A', 0xBD /* minus */, ' ', 0x6D /* keypad minus */}, 0, "4", 0},
                      KeyCase{"shifted_digit_is_a_sign", "4", {'8'}, ui::ssShift, "4", 0},
                      KeyCase{"backspace", "48", {NumberEdit::kBackspace}, 0, "4", 1},
                      KeyCase{"delete", "48", {NumberEdit::kDelete}, 0, "4", 1},
                      KeyCase{"backspace_on_empty", "", {NumberEdit::kBackspace}, 0, "", 0},
                      KeyCase{"four_digits_at_most", "123", {'4', '5'}, 0, "1234", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// KeyDown reports whether it took the key: false while unfocused, with the text left empty. A left
// press at (1, 1) inside the box gives it the focus, and after that the same key is taken.
TEST(NumberEdit, TakesNoKeysWithoutTheFocusAndGetsItByAPress) {
  HeadlessHostScope scope;
  NumberEdit edit;
  EXPECT_FALSE(edit.KeyDown('5', 0));
  EXPECT_EQ(edit.Text(), "");
  edit.MouseDown(ui::MouseButton::Left, 0, 1, 1);
  EXPECT_TRUE(edit.Focused());
  EXPECT_TRUE(edit.KeyDown('5', 0));
  EXPECT_EQ(edit.Text(), "5");
}

}  // namespace
}  // namespace dialogs
