// How a form turns native input into control events: hit order, capture, click and double click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessHostScope.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Panel.h"

namespace ui {
namespace {

// Records every event as "name:event(x,y)".
struct EventLog {
  // Entries in the order the handlers fired, kept until Take empties them.
  std::vector<std::string> events;
  // Read when each move arrives, so turning it on later affects handlers already installed.
  bool recordMoves = false;

  // Replaces all five mouse handlers of c; the name is copied now, so entries keep it even if c is
  // destroyed later.
  void Watch(Control& c) {
    const std::string name = c.Name();
    auto at = [](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    c.OnMouseDown = [=, this](Control&, MouseButton b, ShiftState s, int x, int y) {
      // "R" marks the right button and "2" marks a press carrying ssDouble, so "down2" is the
      // second press of a double click.
      events.push_back(name + ":down" + (b == MouseButton::Right ? "R" : "") +
                       ((s & ssDouble) ? "2" : "") + at(x, y));
    };
    c.OnMouseUp = [=, this](Control&, MouseButton, ShiftState, int x, int y) {
      events.push_back(name + ":up" + at(x, y));
    };
    c.OnClick = [=, this](Control&) { events.push_back(name + ":click"); };
    c.OnDblClick = [=, this](Control&) { events.push_back(name + ":dblclick"); };
    c.OnMouseMove = [=, this](Control&, ShiftState, int x, int y) {
      if (recordMoves) events.push_back(name + ":move" + at(x, y));
    };
  }
  // Returns the events so far and leaves the log empty, so each check sees only what happened
  // since the last Take.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// The form's client origin is at screen (100, 50), so screen point (100 + x, 50 + y) is form point
// (x, y).
class FormInput : public ::testing::Test {
 protected:
  FormInput() {
    form.SetBounds(100, 50, 400, 300);
    form.Show();
    log.Watch(form);
  }
  headless::HeadlessHost& Host() { return scope.Host(); }

  HeadlessHostScope scope;
  Form form{"frmTest"};
  EventLog log;
};

TEST_F(FormInput, PressGoesToTheTopmostVisibleControlInControlCoordinates) {
  auto* below = form.Add<Image>("below");
  below->SetBounds(10, 10, 100, 100);
  auto* above = form.Add<Image>("above");
  above->SetBounds(50, 50, 100, 100);
  auto* hidden = form.Add<Image>("hidden");
  hidden->SetBounds(0, 0, 400, 300);
  hidden->Hide();
  // The hidden image is not watched; if it took the press, the press would be lost rather than
  // logged under another name.
  for (Control* c : {static_cast<Control*>(below), static_cast<Control*>(above)}) log.Watch(*c);

  // Form point (60, 60) lies in both images; "above" starts at (50, 50), so it receives (10, 10).
  Host().Press({100 + 60, 50 + 60});   // overlap: the later control is on top
  Host().Release({100 + 60, 50 + 60});
  Host().Press({100 + 20, 50 + 20});   // only the lower one
  Host().Release({100 + 20, 50 + 20});
  // Raising "below" makes it win the same overlap point, now reported as (60 − 10, 60 − 10) = (50,
  // 50) in its own coordinates.
  below->BringToFront();
  Host().Press({100 + 60, 50 + 60});
  Host().Release({100 + 60, 50 + 60});
  // Form point (300, 200) is outside both images, so the form receives the press in its own
  // coordinates.
  Host().Press({100 + 300, 50 + 200});  // empty area: the form itself
  Host().Release({100 + 300, 50 + 200});

  // Only presses are compared; the releases and clicks logged in between are dropped.
  std::vector<std::string> downs;
  for (const auto& e : log.Take()) {
    if (e.find(":down") != std::string::npos) downs.push_back(e);
  }
  EXPECT_EQ(downs, (std::vector<std::string>{"above:down(10,10)", "below:down(10,10)",
                                             "below:down(50,50)", "frmTest:down(300,200)"}));
}

TEST_F(FormInput, WindowedPanelsStayAboveWindowlessSiblingsAndPassPointsToChildren) {
  auto* panel = form.Add<Panel>("panel");
  panel->SetBounds(0, 0, 400, 40);
  auto* icon = panel->Add<Image>("icon");
  icon->SetBounds(100, 5, 30, 30);
  auto* picture = form.Add<Image>("picture");
  picture->SetBounds(0, 0, 400, 300);
  // The full-form picture is raised to the front, yet the panel below it still takes points within
  // its 40 rows.
  picture->BringToFront();
  for (Control* c : {static_cast<Control*>(panel), static_cast<Control*>(icon), static_cast<Control*>(picture)}) {
    log.Watch(*c);
  }
  // Form point (110, 10) falls in the icon, which spans x 100–130 and y 5–35 inside the panel.
  Host().Click({100 + 110, 50 + 10});
  Host().Click({100 + 10, 50 + 10});
  // Form point (10, 100) is below the 40-pixel panel, so the picture gets it.
  Host().Click({100 + 10, 50 + 100});
  std::vector<std::string> clicks;
  for (const auto& e : log.Take()) {
    if (e.find(":click") != std::string::npos) clicks.push_back(e);
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"icon:click", "panel:click", "picture:click"}));
}

TEST_F(FormInput, ClickComesBetweenPressAndReleaseAndDoubleClickOnTheSecondPress) {
  auto* icon = form.Add<Image>("icon");
  icon->SetBounds(0, 0, 50, 50);
  log.Watch(*icon);
  // Screen (110, 60) is form point (10, 10), inside the icon at the form's origin.
  Host().Click({110, 60});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"icon:down(10,10)", "icon:click", "icon:up(10,10)"}));

  Host().Press({111, 61});  // within the double-click time and box
  Host().Release({111, 61});
  // The double click is reported before the press, the press carries ssDouble, and no single click
  // follows.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"icon:dblclick", "icon:down2(11,11)", "icon:up(11,11)"}));

  Host().Click({111, 61});  // a third press starts afresh
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"icon:down(11,11)", "icon:click", "icon:up(11,11)"}));
}

TEST_F(FormInput, SlowOrDistantSecondPressIsASingleClick) {
  auto* icon = form.Add<Image>("icon");
  icon->SetBounds(0, 0, 50, 50);
  log.Watch(*icon);
  Host().Click({110, 60});
  // Moves the host clock 501 ms on, beyond the double-click time, so the next press counts as a
  // new first press.
  Host().Advance(501);
  Host().Click({110, 60});
  Host().Click({120, 60});  // quick but 10 pixels away
  int clicks = 0, doubles = 0;
  for (const auto& e : log.Take()) {
    // A bool adds as 0 or 1, so these sums count the exact matches.
    clicks += e == "icon:click";
    doubles += e == "icon:dblclick";
  }
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(doubles, 0);
}

TEST_F(FormInput, PressedControlKeepsTheMouseUntilReleaseAndReleaseElsewhereIsNoClick) {
  auto* icon = form.Add<Image>("icon");
  icon->SetBounds(0, 0, 50, 50);
  auto* other = form.Add<Image>("other");
  other->SetBounds(200, 0, 50, 50);
  log.Watch(*icon);
  log.Watch(*other);
  log.recordMoves = true;
  Host().MoveTo({110, 60});
  // The first move enters the icon; discarding it leaves only the capture sequence to compare.
  log.Take();
  Host().Press({110, 60});
  // The icon keeps getting moves in its own coordinates, 310 − 100 − 0 = 210, although the point
  // is outside it.
  Host().MoveTo({310, 60});      // over the other control, still captured by the first
  Host().Release({310, 60});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"icon:down(10,10)", "icon:move(210,10)", "icon:up(210,10)"}));
  // After the release the capture is gone, so even a move to the release point goes to "other",
  // whose left edge at 200 makes it (10, 10).
  Host().MoveTo({310, 60});
  Host().MoveTo({311, 60});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"other:move(10,10)", "other:move(11,10)"}));
}

TEST_F(FormInput, RightButtonGivesNoClick) {
  auto* icon = form.Add<Image>("icon");
  icon->SetBounds(0, 0, 50, 50);
  log.Watch(*icon);
  // Both the press and the release reach the icon, but the right button produces no click.
  Host().Click({110, 60}, MouseButton::Right);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"icon:downR(10,10)", "icon:up(10,10)"}));
}

TEST_F(FormInput, HandlerMayDestroyTheControlItWasCalledFor) {
  auto* icon = form.Add<Image>("icon");
  icon->SetBounds(0, 0, 50, 50);
  log.Watch(*icon);
  // Replaces the log's handler, so no "icon:down" is recorded; the control is destroyed from
  // inside its own press handler.
  icon->OnMouseDown = [&](Control& sender, MouseButton, ShiftState, int, int) {
    form.Destroy(&sender);
    auto* rebuilt = form.Add<Image>("rebuilt");
    rebuilt->SetBounds(0, 0, 50, 50);
    log.Watch(*rebuilt);
  };
  Host().Press({110, 60});
  Host().Release({110, 60});
  // The release lands on the new control, without a click: the press was not its own.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"rebuilt:up(10,10)"}));
  // The destroyed control is no longer found among the form's children.
  EXPECT_EQ(form.FindChild("icon"), nullptr);
}

}  // namespace
}  // namespace ui
