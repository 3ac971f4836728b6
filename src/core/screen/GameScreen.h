// GameScreen: the frame of the game's screen — the header, the bottom menus, the main bar, the overlays
// (settings, log window, exit box, the hub's notices) and one panel per tab of the tab table. A tab's
// contents come from the panel builder its feature registered (TabPanel); a tab without one says that its
// feature is not built yet. The frame knows no feature: the hub, the log window and each tab's feature bind
// the elements they write through a ui::Binder (TabBinder / FrameBinder).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen/TabPanel.h"
#include "core/screen/Tabs.h"
#include "ui/Binder.h"
#include "ui/Canvas.h"

namespace vork::ui {
class Button;
}

namespace vork::screen {

class GameScreen {
 public:
  // Builds the whole screen on `canvas`. Throws std::logic_error when a panel row names a tab the table does
  // not have, or a tab has two rows.
  explicit GameScreen(ui::Canvas& canvas, std::span<const TabPanel> panels = {});

  // Closes every tab, shows `feature` and marks its buttons. False (nothing changes) for unknown names.
  bool OpenTab(std::string_view feature);
  // Shows one bottom menu and hides the others; "" hides all. False for unknown names.
  bool ShowBottomMenu(std::string_view menu);
  std::string_view OpenTabName() const { return openTab_; }
  std::string_view ShownBottomMenu() const { return shownMenu_; }

  void ToggleSettings();  // an overlay: the open tab stays open
  bool SettingsShown() const;
  // The window-size buttons of the settings (0: 1400 x 720, 1: half, 2: 70 %, 3: fitted to the screen).
  std::function<void(int size)> onWindowSize;
  void ToggleExitBox();
  bool ExitBoxShown() const;
  bool QuitRequested() const { return quitRequested_; }

  // A binder over the whole screen, for code that binds the frame's elements (the hub's header, the log).
  ui::Binder FrameBinder(std::string screen) { return ui::Binder(canvas_, std::move(screen)); }
  // A binder over one tab's panel, named after the tab. Throws ui::BindError for an unknown tab.
  ui::Binder TabBinder(std::string_view feature);

  ui::Canvas& GetCanvas() { return canvas_; }

  // Text of a tab whose feature has no panel yet.
  static constexpr std::string_view kNotBuiltText = "This feature is not built yet.";

 private:
  void BuildHeader();
  void BuildTab(const TabInfo& tab, const TabPanel* panel);
  void BuildMenus();
  void BuildSettings();
  void BuildLogWindow();
  void BuildNotices();
  void BuildExitBox();

  // The frame's own elements, bound once when built.
  struct Parts {
    std::vector<ui::Element*> tabs;        // in tab-table order
    std::vector<ui::Button*> tabButtons;   // likewise; nullptr for a tab without a menu button
    std::vector<ui::Element*> menus;       // in BottomMenus() order
    std::vector<ui::Button*> mainButtons;  // in MainBar() order
    ui::Element* settings = nullptr;
    ui::Element* exitBox = nullptr;
  };

  ui::Canvas& canvas_;
  Parts parts_;
  std::string openTab_;
  std::string shownMenu_;
  bool quitRequested_ = false;
};

}  // namespace vork::screen
