#pragma once
// The main menu: it drops down from the system button at the left end of the top panel. Eight
// entries with icons (settings, Run, About, then the session actions and leaving Tessaro), on a
// panel `pnlMenu` that takes the menu colour. It exists only while it is open.
#include "dialogs/PopupMenuForm.h"

namespace dialogs {

class TMenuForm final : public PopupMenuForm {
 public:
  TMenuForm();
  ui::Panel* pnlMenu = nullptr;
};

}  // namespace dialogs
