// How a form tells its controls that the pointer came over them and left them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessHostScope.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace ui {
namespace {

class Hover : public ::testing::Test {
 protected:
  Hover() {
    form.SetBounds(100, 50, 400, 300);
    form.Show();
    a = Watched("a", 10, 10);
    b = Watched("b", 200, 10);
    Watch(form);
  }

  Image* Watched(const std::string& name, int left, int top) {
    auto* image = form.Add<Image>(name);
    image->SetBounds(left, top, 100, 100);
    Watch(*image);
    return image;
  }
  void Watch(Control& c) {
    c.OnMouseEnter = [this](Control& sender) { events.push_back("enter " + sender.Name()); };
    c.OnMouseLeave = [this](Control& sender) { events.push_back("leave " + sender.Name()); };
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  // A point inside control c of the form, in screen coordinates.
  static Point At(const Control& c, int dx = 5, int dy = 5) { return {100 + c.Left() + dx, 50 + c.Top() + dy}; }

  HeadlessHostScope scope;
  Form form{"frmTest"};
  Image* a = nullptr;
  Image* b = nullptr;
  std::vector<std::string> events;
};

TEST_F(Hover, MovesBetweenControlsLeaveOneAndEnterTheNext) {
  scope.Host().MoveTo(At(*a));
  scope.Host().MoveTo(At(*a, 20, 20));  // still over a: nothing new
  scope.Host().MoveTo(At(*b));
  scope.Host().MoveTo({100 + 150, 50 + 250});  // the form's own background
  scope.Host().MoveTo({900, 900});             // off the window
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter a", "leave a", "enter b", "leave b",
                                              "enter frmTest", "leave frmTest"}));
  EXPECT_EQ(form.Hovered(), nullptr);
}

TEST_F(Hover, HidingOrDisablingThePointedControlLeavesIt) {
  scope.Host().MoveTo(At(*a));
  Take();
  a->Hide();
  EXPECT_EQ(Take(), std::vector<std::string>{"leave a"});
  scope.Host().MoveTo(At(*a, 6, 6));  // now the form is what lies there
  a->Show();
  scope.Host().MoveTo(At(*a, 7, 7));
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter frmTest", "leave frmTest", "enter a"}));
  a->SetEnabled(false);
  EXPECT_EQ(Take(), std::vector<std::string>{"leave a"});
  form.Hide();
  EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(Hover, ADestroyedControlIsNotLeftButForgotten) {
  scope.Host().MoveTo(At(*a));
  Take();
  form.Destroy(a);
  scope.Host().MoveTo(At(*b));
  EXPECT_EQ(Take(), std::vector<std::string>{"enter b"});
}

TEST_F(Hover, DuringAPressOnlyThePressedControlCanBePointed) {
  scope.Host().Press(At(*a));
  Take();
  scope.Host().MoveTo(At(*b));  // dragged off a, over b: b is not entered
  scope.Host().MoveTo(At(*a, 50, 50));
  scope.Host().MoveTo(At(*b, 10, 10));
  scope.Host().Release(At(*b, 10, 10));  // released over b: b is under the pointer now
  EXPECT_EQ(Take(), (std::vector<std::string>{"leave a", "enter a", "leave a", "enter b"}));
}

TEST_F(Hover, ALeaveHandlerMayRemoveTheControlBeingEntered) {
  // A leave handler that removes the control the pointer is moving onto.
  a->OnMouseLeave = [this](Control&) { form.Destroy(b); };
  scope.Host().MoveTo(At(*a));
  scope.Host().MoveTo(At(*b));
  EXPECT_EQ(Take(), std::vector<std::string>{"enter a"});
  EXPECT_EQ(form.Hovered(), nullptr);
}

}  // namespace
}  // namespace ui
