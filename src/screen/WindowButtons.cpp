/*
 * Builds a row of buttons, one for each top-level window that counts as a task window, and lets
 * each button minimize its window or bring it back. ShowRunning walks the windows once and sizes
 * the buttons to the panel's room. Buttons of one program share its icon, and each button is
 * recorded with its window in slots_. TaskWindowsChanged compares the open windows with those
 * slots regardless of order. DestroyButtons, ShowAll and HideAll act on the same slots.
 */
#include "screen/WindowButtons.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/Unicode.h"

namespace screen {

using platform::WindowFacts;
using platform::WindowHandle;

namespace {

// The most owner links IsTaskWindowAt follows before giving up.
constexpr int kMaxOwnerDepth = 16;
// Characters of a window title kept in a button caption.
constexpr std::size_t kCaptionChars = 8;
constexpr ui::Color kCaptionColor = ui::Rgb(0xC0, 0xC0, 0xC0);

// A window counts when its facts exist, it is visible, and it is neither a child, a tool window
// nor an MDI child. It must also not be the screen's own window and must have no parent. An
// unowned window then counts outright; an owned one counts only with the app-window style and when
// its owner does not count itself.
bool IsTaskWindowAt(WindowHandle window, WindowHandle ownWindow, const WindowFactsOf& factsOf,
                    int depth) {
  namespace ws = platform::window_style;
  namespace wx = platform::window_ex_style;
  const std::optional<WindowFacts> facts = factsOf(window);
  if (!facts) return false;
  if (facts->style & ws::Child) return false;
  if (!(facts->style & ws::Visible) || !facts->visible) return false;
  if (facts->exStyle & (wx::ToolWindow | wx::MdiChild)) return false;
  if (window == ownWindow) return false;
  if (facts->parent != WindowHandle::None) return false;
  if (facts->owner == WindowHandle::None) return true;
  if (!(facts->exStyle & wx::AppWindow)) return false;
  // An owner chain that runs in a circle must not run for ever.
  if (depth >= kMaxOwnerDepth) return false;
  return !IsTaskWindowAt(facts->owner, ownWindow, factsOf, depth + 1);
}

ui::GlowButton::Scheme WindowButtonColors() {
  const ui::Color face = ui::Rgb(51, 51, 51);
  ui::GlowButton::Scheme scheme;
  scheme.normal = {ui::Rgb(72, 72, 72), face, face, face};
  scheme.hot = {face, face, face, face};
  scheme.down = {face, face, face, face};
  scheme.checked = {face, face, face, face};
  // Flat until pointed: only the pointed, pressed and latched looks have a border.
  scheme.border = std::nullopt;
  scheme.borderHot = ui::Rgb(128, 128, 128);
  scheme.borderDown = ui::Rgb(72, 72, 72);
  scheme.borderChecked = ui::colors::White;
  return scheme;
}

}  // namespace

bool IsTaskWindow(WindowHandle window, WindowHandle ownWindow, const WindowFactsOf& factsOf) {
  return IsTaskWindowAt(window, ownWindow, factsOf, 0);
}

WindowButtonGeometry WindowButtonSize(int room, int count, bool captions, bool bigPanel) {
  WindowButtonGeometry size;
  // A big panel gets buttons 50 wide with 32-pixel glyphs and no captions. A small panel gets
  // buttons 100 wide with captions (28 without) and 16-pixel glyphs.
  if (bigPanel) {
    size = {6, 50, 40, 32, false};
  } else {
    size = {2, captions ? 100 : 28, 21, 16, captions};
  }
  // When the buttons, with 2 pixels beside each, would fill the room, they share it instead. Room
  // 200 and 10 captioned buttons give 200 / 10 - 2 = 18, never less than 1. A count of zero skips
  // the division.
  if (count > 0 && (size.width + 2) * count >= room) size.width = std::max(room / count - 2, 1);
  return size;
}

std::string WindowButtonCaption(std::string_view title) {
  // The ellipsis is added to every title, short or not, so "Notes" becomes "Notes...".
  return std::string(platform::TruncateChars(title, kCaptionChars)) + "...";
}

WindowButtons::WindowButtons(ui::Container& row, platform::TopLevelWindows& windows,
                             std::function<void()> trimWorkingSet, HintHandler showHint)
    : row_(row),
      windows_(windows),
      trimWorkingSet_(std::move(trimWorkingSet)),
      showHint_(std::move(showHint)) {
  slots_.reserve(kInitialSlots);
}

WindowButtons::~WindowButtons() { DestroyButtons(); }

std::vector<WindowHandle> WindowButtons::TaskWindows() {
  ui::Form* form = row_.OwnerForm();
  // Without an owner form, no window is left out as the screen's own.
  const WindowHandle own = form ? platform::ToWindowHandle(form->Peer().NativeHandle()) : WindowHandle::None;
  const WindowFactsOf factsOf = [this](WindowHandle w) { return windows_.Facts(w); };
  std::vector<WindowHandle> tasks;
  // Buttons follow the order in which the window list gives the windows.
  for (WindowHandle window : windows_.List()) {
    if (IsTaskWindow(window, own, factsOf)) tasks.push_back(window);
  }
  return tasks;
}

int WindowButtons::CountTaskWindows() { return static_cast<int>(TaskWindows().size()); }

bool WindowButtons::TaskWindowsChanged() {
  std::vector<WindowHandle> now = TaskWindows();
  std::vector<WindowHandle> built;
  for (const Slot& slot : slots_) built.push_back(slot.window);
  // The row keeps its order between builds; only which windows are open counts.
  std::sort(now.begin(), now.end());
  std::sort(built.begin(), built.end());
  return now != built;
}

void WindowButtons::DestroyButtons() {
  // Buttons belong to the row, so they are destroyed through it.
  for (const Slot& slot : slots_) row_.Destroy(slot.button);
  slots_.clear();
}

void WindowButtons::ShowRunning(const PanelRoom& room, const WindowButtonLook& look) {
  if (trimWorkingSet_) trimWorkingSet_();
  DestroyButtons();

  // One walk over the windows gives both the count and the row, so a window that opens in
  // between cannot leave the row without room (or divide by a count of none).
  const std::vector<WindowHandle> tasks = TaskWindows();
  const int count = static_cast<int>(tasks.size());
  const WindowButtonGeometry size = WindowButtonSize(room.Room(), count, look.captions, room.bigPanel);
  ui::Font font;
  font.name = look.fontName;
  // Captions are 3 points smaller than the look's font and at least 1: size 9 gives 6.
  font.SetSize(std::max(look.fontSize - 3, 1));
  font.color = kCaptionColor;
  const ui::GlowButton::Scheme colors = WindowButtonColors();
  // Windows of one program share its icons; each file is read once per build.
  std::map<std::string, std::shared_ptr<const ui::Bitmap>> glyphs;

  int x = room.FirstLeft();
  for (int j = 0; j < count; ++j) {
    const WindowHandle window = tasks[static_cast<std::size_t>(j)];
    auto* button = row_.Add<ui::GlowButton>("WindowButton" + std::to_string(j));
    // Each button stays hidden until ShowAll shows the finished row.
    button->Hide();
    slots_.push_back({button, window});

    const std::string title = windows_.Title(window);
    button->SetHint(title);
    if (size.caption) button->SetCaption(WindowButtonCaption(title));
    button->SetFont(font);
    button->SetColors(colors);
    button->SetTag(j);
    button->SetBounds(x, size.top, size.width, size.height);
    button->OnMouseMove = [this](ui::Control& sender, ui::ShiftState, int px, int py) {
      if (showHint_) showHint_(sender, px, py);
    };
    button->OnMouseDown = [this](ui::Control& sender, ui::MouseButton pressed, ui::ShiftState, int, int) {
      RunButtonMouseDown(sender, pressed);
    };

    const std::string program = windows_.ProgramFile(window);
    const std::string key = program + (size.glyphSize == 32 ? "|32" : "|16");
    auto glyph = glyphs.find(key);
    if (glyph == glyphs.end()) {
      platform::ProgramIcons icons = windows_.Icons(program);
      ui::Bitmap picture = size.glyphSize == 32 ? std::move(icons.largeIcon) : std::move(icons.smallIcon);
      // An icon of another size is resampled to the glyph size; an empty icon stays empty.
      if (!picture.Empty() && (picture.Width() != size.glyphSize || picture.Height() != size.glyphSize)) {
        picture = ui::Resample(picture, size.glyphSize, size.glyphSize);
      }
      // Buttons of one program hold the same shared bitmap.
      glyph = glyphs.emplace(key, std::make_shared<const ui::Bitmap>(std::move(picture))).first;
    }
    button->SetGlyph(glyph->second);

    // The next button starts one pixel right of this one.
    x = button->Left() + button->Width() + 1;
  }
  ShowAll();
}

void WindowButtons::RunButtonMouseDown(ui::Control& sender, ui::MouseButton button) {
  // The pressed button is found by its control, not by its tag.
  const auto slot = std::find_if(slots_.begin(), slots_.end(),
                                 [&](const Slot& s) { return s.button == &sender; });
  if (slot == slots_.end()) return;
  ui::GlowButton* pressed = slot->button;
  const WindowHandle window = slot->window;
  // The button drops its pressed look before its window changes.
  pressed->ReleaseDown();
  // A window closed since the last build is left alone; the next heartbeat rebuilds the row.
  if (windows_.Facts(window)) {
    // A minimized window is brought to the front, and after a right press it is also switched to.
    // Any other window is minimized.
    if (windows_.IsMinimized(window)) {
      if (button == ui::MouseButton::Right) windows_.SwitchTo(window);
      windows_.BringToFront(window);
    } else {
      windows_.Minimize(window);
    }
  }
  // The button is repainted so it shows its released look.
  pressed->Invalidate();
}

void WindowButtons::ShowAll() {
  for (const Slot& slot : slots_) {
    slot.button->Show();
    slot.button->Invalidate();
  }
}

void WindowButtons::HideAll() {
  // Hidden buttons keep their slots, so ShowAll can show them again.
  for (const Slot& slot : slots_) slot.button->Hide();
}

}  // namespace screen
