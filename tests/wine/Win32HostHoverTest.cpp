// The Win32 host tells a form when the pointer leaves its window, so a pointed control loses
// its pointed look.
#include <gtest/gtest.h>

#include "WineTestSupport.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/GlowButton.h"
#include "ui/win32/Win32Host.h"

namespace ui::win32 {
namespace {

using winetest::PumpUntil;

TEST(Win32HostHover, APointedButtonIsLeftWhenThePointerLeavesTheWindow) {
  Win32Host host(GetModuleHandleW(nullptr));
  App().SetHost(&host);
  {
    Form form("TessaroHoverTest");
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(100, 100, 200, 100);
    auto* button = form.Add<GlowButton>("btn");
    button->SetBounds(20, 20, 100, 30);
    form.Show();
    form.BringWindowToFront();
    host.ProcessMessages();

    SetCursorPos(100 + 50, 100 + 30);
    EXPECT_TRUE(PumpUntil(host, [&] { return button->Hot(); }));
    SetCursorPos(600, 500);
    EXPECT_TRUE(PumpUntil(host, [&] { return !button->Hot(); }));
    EXPECT_EQ(form.Hovered(), nullptr);
  }
  App().FlushDestroyed();
  App().SetHost(nullptr);
}

}  // namespace
}  // namespace ui::win32
