/*
 * Owns every menu window, made by Ensure at start-up or when first needed and kept in forms_ by
 * id, and coordinates opening, placing, colouring and closing them. An Open call makes the menu
 * and the submenu it needs, colours it from the main window, greys entries and shows it where
 * MenuPlacement says. Hovering a parent's entries calls ParentHover, which shows or hides the
 * submenu and records in submenuParent_ which parent it stands beside, since the tab and sidebar
 * menus share one submenu. Some menus are freed on closing and remade later with their stored
 * click actions.
 */
#include "dialogs/MenuWindows.h"

#include <optional>

#include "app/Globals.h"
#include "dialogs/MenuPlacement.h"
#include "ui/Application.h"

namespace dialogs {

namespace {

struct SubmenuOf {
  MenuId submenu;
  // 1-based number of the "Вид" entry in the parent.
  int viewEntry;
};

// The menus with a "Вид" entry, and the submenu it opens.
std::optional<SubmenuOf> Submenu(MenuId parent) {
  switch (parent) {
    // PopupMenu1 and PopupMenu3 both open PopupMenu31.
    case MenuId::PopupMenu1: return SubmenuOf{MenuId::PopupMenu31, TPopupMenu1::kView};
    case MenuId::PopupMenu2: return SubmenuOf{MenuId::PopupMenu21, TPopupMenu2::kView};
    case MenuId::PopupMenu3: return SubmenuOf{MenuId::PopupMenu31, TPopupMenu3::kView};
    case MenuId::PopupMenu4: return SubmenuOf{MenuId::PopupMenu41, TPopupMenu4::kView};
    default: return std::nullopt;
  }
}

ui::Size SizeOf(const ui::Form& form) { return {form.Width(), form.Height()}; }

}  // namespace

// Kept in actions_ so Adopt wires it whenever the menu is made; a SetAction on the same entry
// replaces it.
MenuWindows::MenuWindows(ui::Form& mainWindow) : main_(mainWindow) {
  // "Вид" of the top-panel menu hides that menu when clicked; its submenu stays.
  actions_[{MenuId::PopupMenu2, TPopupMenu2::kView}] = [this] { Hide(MenuId::PopupMenu2); };
}

MenuWindows::~MenuWindows() = default;

void MenuWindows::CreateAtStartUp() {
  // Only these three are made up front; every other menu waits for its first Ensure.
  Ensure(MenuId::PopupMenu1);
  Ensure(MenuId::PopupMenu5);
  Ensure(MenuId::PopupMenu6);
}

void MenuWindows::SetAction(MenuId menu, int entry, std::function<void()> action) {
  // Copied onto an existing form first, then moved into actions_; the stored copy lets a form
  // freed and made again get the same action.
  if (PopupMenuForm* form = Find(menu)) form->Entry(entry).OnClick = action;
  actions_[{menu, entry}] = std::move(action);
}

PopupMenuForm& MenuWindows::Ensure(MenuId menu) {
  std::unique_ptr<PopupMenuForm>& slot = forms_[Index(menu)];
  // A slot is filled once; a freed slot is empty again and is refilled here.
  if (!slot) {
    slot = Make(menu);
    Adopt(*slot, menu);
  }
  return *slot;
}

std::unique_ptr<PopupMenuForm> MenuWindows::Make(MenuId menu) {
  switch (menu) {
    case MenuId::PopupMenu1: return std::make_unique<TPopupMenu1>();
    case MenuId::PopupMenu2: return std::make_unique<TPopupMenu2>();
    case MenuId::PopupMenu21: return std::make_unique<TPopupMenu21>();
    case MenuId::PopupMenu3: return std::make_unique<TPopupMenu3>();
    case MenuId::PopupMenu31: return std::make_unique<TPopupMenu31>();
    case MenuId::PopupMenu4: return std::make_unique<TPopupMenu4>();
    case MenuId::PopupMenu41: return std::make_unique<TPopupMenu41>();
    case MenuId::PopupMenu5: return std::make_unique<TPopupMenu5>();
    case MenuId::PopupMenu6: return std::make_unique<TPopupMenu6>();
    case MenuId::MenuForm: return std::make_unique<TMenuForm>();
  }
  return nullptr;
}

void MenuWindows::Adopt(PopupMenuForm& form, MenuId menu) {
  form.SetWindowOwner(&main_);
  // Every stored action for this id is replayed, so actions set before the form existed take
  // effect.
  for (const auto& [key, action] : actions_) {
    if (key.first == menu) form.Entry(key.second).OnClick = action;
  }
  if (Submenu(menu)) form.OnEntryHover = [this, menu](int number) { ParentHover(menu, number); };
  form.OnClose = [this, menu](ui::Form&, ui::CloseAction& action) { FormClose(menu, action); };
  // Creating the main menu marks it open; FormClose clears the flag.
  if (menu == MenuId::MenuForm) menuFormOpen_ = true;
}

void MenuWindows::FormClose(MenuId menu, ui::CloseAction& action) {
  // Closing the top-panel or sidebar menu closes its submenu too; the tab and background menus
  // leave theirs.
  switch (menu) {
    case MenuId::PopupMenu2:
      if (PopupMenuForm* submenu = Find(MenuId::PopupMenu21)) submenu->Close();
      break;
    case MenuId::PopupMenu3:
      if (PopupMenuForm* submenu = Find(MenuId::PopupMenu31)) submenu->Close();
      break;
    case MenuId::MenuForm:
      menuFormOpen_ = false;
      break;
    default:
      break;
  }
  // The tab, item and group menus and submenus PopupMenu21 and PopupMenu41 are only hidden and
  // kept; the rest are freed.
  const bool freed = menu == MenuId::PopupMenu2 || menu == MenuId::PopupMenu3 || menu == MenuId::PopupMenu31 ||
                     menu == MenuId::PopupMenu4 || menu == MenuId::MenuForm;
  if (!freed) {
    action = ui::CloseAction::Hide;
    return;
  }
  action = ui::CloseAction::Free;
  // The window may be closing from its own event: it goes once that event is handled, and is
  // made again by the next opener that needs it.
  if (std::unique_ptr<PopupMenuForm> form = std::move(forms_[Index(menu)])) ui::App().DestroyLater(std::move(form));
  // Drops the parent record kept under this id, so a freed submenu is no longer taken as standing
  // beside any parent.
  submenuParent_.erase(menu);
}

// The screen pixel two in from the main window's top-left corner, read at each opening so a menu
// matches what is drawn there.
ui::Color MenuWindows::ReadMenuColor() const { return app::GetScreenPixel(main_.Left() + 2, main_.Top() + 2); }

void MenuWindows::Colour(PopupMenuForm& menu) { menu.SetMenuColor(ReadMenuColor()); }

void MenuWindows::ShowAt(PopupMenuForm& menu, ui::Point at) {
  // Opened again while open: it goes first (rather than jump across the screen), its showing
  // runs again all the same, and a submenu left from the last opening goes with it.
  if (menu.Visible()) menu.Hide();
  menu.SetBounds(at.x, at.y, menu.Width(), menu.Height());
  // Only the four parents are checked, and a submenu is hidden only if recorded beside this one:
  // reopening the tab menu leaves PopupMenu31 open beside the sidebar menu.
  for (MenuId parent : {MenuId::PopupMenu1, MenuId::PopupMenu2, MenuId::PopupMenu3, MenuId::PopupMenu4}) {
    if (Find(parent) != &menu) continue;
    const MenuId submenu = Submenu(parent)->submenu;
    const auto shownBeside = submenuParent_.find(submenu);
    if (shownBeside != submenuParent_.end() && shownBeside->second == parent) Hide(submenu);
  }
  menu.Show();
}

void MenuWindows::WhiteSender(ui::Label& sender) {
  ui::Font font = sender.GetFont();
  font.color = ui::colors::White;
  sender.SetFont(font);
}

void MenuWindows::OpenTabMenu(ui::Point cursor, bool deleteGreyed) {
  Ensure(MenuId::PopupMenu31);
  PopupMenuForm& menu = Ensure(MenuId::PopupMenu1);
  Colour(menu);
  // Entry 2 is delete.
  menu.SetGreyed(2, deleteGreyed);
  ShowAt(menu, PlaceTabMenu(cursor, SizeOf(menu), main_.BoundsRect()));
}

void MenuWindows::OpenSidebarMenu(ui::Point clickInSidebar) {
  // The submenu is made first because its size feeds the placement.
  PopupMenuForm& submenu = Ensure(MenuId::PopupMenu31);
  PopupMenuForm& menu = Ensure(MenuId::PopupMenu3);
  Colour(menu);
  ShowAt(menu, PlaceSidebarMenu(clickInSidebar, SizeOf(menu), SizeOf(submenu), main_.BoundsRect()));
}

void MenuWindows::OpenBackgroundMenu(ui::Point clickInBackground, bool addSubsectionGreyed) {
  PopupMenuForm& menu = Ensure(MenuId::PopupMenu4);
  PopupMenuForm& submenu = Ensure(MenuId::PopupMenu41);
  Colour(menu);
  menu.SetGreyed(1, addSubsectionGreyed);
  ShowAt(menu, PlaceBackgroundMenu(clickInBackground, SizeOf(menu), SizeOf(submenu), main_.BoundsRect()));
}

void MenuWindows::OpenPanelMenu(ui::Point clickInPanel) {
  PopupMenuForm& menu = Ensure(MenuId::PopupMenu2);
  PopupMenuForm& submenu = Ensure(MenuId::PopupMenu21);
  Colour(menu);
  ShowAt(menu, PlacePanelMenu(clickInPanel, SizeOf(menu), SizeOf(submenu), main_.BoundsRect()));
}

void MenuWindows::OpenItemMenu(ui::Point cursor, const std::string& itemName, bool addToFavoritesGreyed) {
  // The cast holds because Make builds a TPopupMenu5 for this id.
  auto& menu = static_cast<TPopupMenu5&>(Ensure(MenuId::PopupMenu5));
  Colour(menu);
  // Entry 2 is add to favourites; the label carries the item name for the chosen action.
  menu.SetGreyed(2, addToFavoritesGreyed);
  WhiteSender(*menu.lblSender);
  menu.lblSender->SetCaption(itemName);
  ShowAt(menu, PlaceItemMenu(cursor, SizeOf(menu), main_.BoundsRect()));
}

void MenuWindows::OpenGroupMenu(ui::Point cursor, bool deleteGreyed, bool moveGreyed) {
  auto& menu = static_cast<TPopupMenu6&>(Ensure(MenuId::PopupMenu6));
  Colour(menu);
  // Entry 2 is delete, 4 and 5 are move up and down.
  menu.SetGreyed(2, deleteGreyed);
  menu.SetGreyed(4, moveGreyed);
  menu.SetGreyed(5, moveGreyed);
  // Its caption is left as it was: the group's actions find their node by the focused one.
  WhiteSender(*menu.lblSender);
  ShowAt(menu, PlaceGroupMenu(cursor, SizeOf(menu), main_.BoundsRect()));
}

void MenuWindows::imgSystemMouseDown(int panelTopHeight) {
  // The main menu is freed when it closes, so finding it means it is open: a second press closes
  // it.
  if (Find(MenuId::MenuForm)) {
    CloseMainMenu();
    return;
  }
  PopupMenuForm& menu = Ensure(MenuId::MenuForm);
  Colour(menu);
  ShowAt(menu, PlaceMainMenu(main_.BoundsRect(), panelTopHeight));
}

void MenuWindows::ParentHover(MenuId parent, int number) {
  const std::optional<SubmenuOf> submenu = Submenu(parent);
  if (!submenu) return;
  // Hovering any other entry hides the submenu, whichever parent it stands beside.
  if (number == submenu->viewEntry) {
    ShowSubmenu(submenu->submenu, parent, number);
  } else {
    Hide(submenu->submenu);
  }
}

void MenuWindows::ShowSubmenu(MenuId submenuId, MenuId parentId, int viewEntry) {
  PopupMenuForm* parent = Find(parentId);
  if (!parent) return;
  // The opener made it; made here too, should it have been freed since.
  PopupMenuForm& submenu = Ensure(submenuId);
  const int viewBarTop = parent->Layout().entries.at(static_cast<std::size_t>(viewEntry - 1)).barTop;
  const ui::Point at = PlaceSubmenu(parent->BoundsRect(), viewBarTop);
  const auto shownBeside = submenuParent_.find(submenuId);
  // Every move over "Вид" comes here; once it stands open beside this parent, it stays as it is.
  if (submenu.Visible() && shownBeside != submenuParent_.end() && shownBeside->second == parentId &&
      submenu.Left() == at.x && submenu.Top() == at.y) {
    return;
  }
  Colour(submenu);
  submenu.SetBounds(at.x, at.y, submenu.Width(), submenu.Height());
  // Recorded before showing, so ShowAt and the early return above can tell which parent it belongs
  // to.
  submenuParent_[submenuId] = parentId;
  if (submenu.Visible()) {
    // Already visible elsewhere or beside the other parent: moved and raised rather than shown
    // again.
    submenu.BringWindowToFront();
  } else {
    submenu.Show();
  }
  submenu.Invalidate();
  parent->Invalidate();
}

void MenuWindows::Hide(MenuId menu) {
  // Menus not yet made, or freed, are skipped.
  if (PopupMenuForm* form = Find(menu)) form->Hide();
}

void MenuWindows::HideItemMenu() { Hide(MenuId::PopupMenu5); }

void MenuWindows::CloseMainMenu() {
  // Closed rather than hidden, so FormClose frees it and clears menuFormOpen_.
  if (PopupMenuForm* form = Find(MenuId::MenuForm)) form->Close();
}

void MenuWindows::HideForms() {
  // The main menu is closed and freed; the others are only hidden, none freed.
  CloseMainMenu();
  for (MenuId menu : {MenuId::PopupMenu1, MenuId::PopupMenu2, MenuId::PopupMenu21, MenuId::PopupMenu3,
                      MenuId::PopupMenu31, MenuId::PopupMenu4, MenuId::PopupMenu41, MenuId::PopupMenu5,
                      MenuId::PopupMenu6}) {
    Hide(menu);
  }
}

}  // namespace dialogs
