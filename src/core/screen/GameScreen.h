// GameScreen: the frame of the game's screen — the header, the bottom menus, the main bar, the overlays
// (settings, story book, patch notes, log window, exit box, the hub's notices, the loading cover), the
// tutorial's layer and one panel per tab of the tab table. A tab's contents come from the panel builder its
// feature registered (TabPanel); a tab without one says that its feature is not built yet. The frame knows no
// feature: the tab navigation decides what shows (onTabButton, SetTabShown), and the hub, the log window,
// the tutorial and each tab's feature bind the elements they write through a ui::Binder.
#pragma once

#include <functional>
#include <memory>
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
class ClickHoldRepeater;
class ClickLongPress;
class FoldoutMenu;
class PulsingHighlight;
}  // namespace vork::ui

namespace vork::screen {

class GameScreen {
 public:
  // Builds the whole screen on `canvas`. Throws std::logic_error when a panel row names neither a tab of the
  // table nor an overlay with contents (OverlaySlots), or a slot has two rows.
  explicit GameScreen(ui::Canvas& canvas, std::span<const TabPanel> panels = {});
  ~GameScreen();

  // The overlays whose contents come from a panel row, like a tab's.
  static std::span<const std::string_view> OverlaySlots();

  // What a menu button asks for: the feature of its tab ("SettingsFeature" for the settings button). The tab
  // navigation sets these; while unset the frame switches by itself (OpenTab, ToggleSettings).
  std::function<void(std::string_view feature)> onTabButton;
  std::function<void()> onCloseSettings;
  // A tab shown directly, without its opening (OpenTab); the tab navigation sets it to keep its record.
  std::function<void(std::string_view feature)> onShowTab;

  // Shows `feature` alone with its menu and marks its buttons, without an opening or its unlock rule: the
  // desktop's start option and the tests. With the navigation bound it goes through onShowTab. False
  // (nothing changes) for unknown names.
  bool OpenTab(std::string_view feature);
  // Opens `feature` as the player's clicks do: the main-bar button of its menu, then its own button, each
  // through the navigation's opening, which runs the tab's calls and tests its unlock rule (a locked tab stays
  // shut). False (nothing changes) for unknown names.
  bool ClickTab(std::string_view feature);
  // The navigation's mirror: one tab shown or hidden. False for unknown names.
  bool SetTabShown(std::string_view feature, bool shown);
  // Shows one bottom menu and hides the others; "" hides all. False for unknown names.
  bool ShowBottomMenu(std::string_view menu);
  // The first shown tab in table order ("" when none is shown).
  std::string_view OpenTabName() const { return openTab_; }
  std::string_view ShownBottomMenu() const { return shownMenu_; }

  void ToggleSettings();  // an overlay: the open tab stays open
  void SetSettingsShown(bool shown);
  bool SettingsShown() const;
  // The window-size buttons of the settings (0: 1400 x 720, 1: half, 2: 70 %, 3: fitted to the screen).
  std::function<void(int size)> onWindowSize;
  // Marks the window size in use as the chosen button (-1: a size of none of them, as a --size of its own).
  void MarkWindowSize(int size);
  void ToggleExitBox();
  bool ExitBoxShown() const;

  // A binder over the whole screen, for code that binds the frame's elements (the hub's header, the log).
  ui::Binder FrameBinder(std::string screen) { return ui::Binder(canvas_, std::move(screen)); }
  // A binder over one tab's panel or one overlay slot, named after it. Throws ui::BindError for an unknown
  // name.
  ui::Binder TabBinder(std::string_view feature);

  // Makes `button` repeat its action while held (first after 0.5 s, then faster down to every 0.05 s); the
  // screen's driver steps the repeaters each frame.
  ui::ClickHoldRepeater& HoldRepeat(ui::Button& button);
  // Gives `button` a second action on a 0.5 s hold (ui::ClickLongPress); the driver steps it each frame.
  ui::ClickLongPress& LongPress(ui::Button& button, std::function<void()> onHold);
  // A fold-out menu: `menu` is shown while the pointer is over it or over `opener`, and hides 0.2 s after it
  // has left both.
  ui::FoldoutMenu& Foldout(ui::Element& menu, ui::Element& opener);
  // Makes `marker` breathe (ui::PulsingHighlight with its defaults).
  void Pulse(ui::Element& marker);
  void StepWidgets(float deltaTime);  // the repeaters, fold-out menus and pulses, once per frame

  ui::Canvas& GetCanvas() { return canvas_; }

  // Text of a tab whose feature has no panel yet.
  static constexpr std::string_view kNotBuiltText = "This feature is not built yet.";

 private:
  void BuildHeader();
  void BuildTab(const TabInfo& tab, const TabPanel* panel);
  void BuildMenus();
  void BuildSettings(const TabPanel* panel);
  void BuildStoryBook(const TabPanel* panel);
  void BuildPatchNotes();
  void BuildLogWindow();
  void BuildNotices();
  void BuildExitBox(const TabPanel* panel);
  void BuildPreLoader(const TabPanel* panel);
  void BuildSaveBox(const TabPanel* panel);
  ui::Element& BuildOfflineGain(const TabPanel* panel);
  void BuildLoadingCover();
  void Request(std::string_view feature);
  void MarkButtons();

  // The frame's own elements, bound once when built.
  struct Parts {
    std::vector<ui::Element*> tabs;        // in tab-table order
    std::vector<ui::Button*> windowSizes;  // the settings' window-size buttons, in size order
    std::vector<ui::Button*> tabButtons;   // likewise; nullptr for a tab without a menu button
    std::vector<ui::Element*> menus;       // in BottomMenus() order
    std::vector<ui::Button*> mainButtons;  // in MainBar() order
    std::vector<ui::Element*> slots;       // in OverlaySlots() order: the contents of those overlays
    ui::Element* settings = nullptr;
    ui::Element* exitBox = nullptr;
    ui::Element* saveBox = nullptr;
  };

  ui::Canvas& canvas_;
  Parts parts_;
  std::vector<bool> shown_;  // per tab, in table order
  // The first shown tab, kept with shown_: several features ask for it every frame.
  std::string_view openTab_;
  void NoteOpenTab();
  std::string shownMenu_;
  std::vector<std::unique_ptr<ui::ClickHoldRepeater>> repeaters_;
  std::vector<std::unique_ptr<ui::ClickLongPress>> longPresses_;
  std::vector<std::unique_ptr<ui::FoldoutMenu>> foldouts_;
  std::vector<std::unique_ptr<ui::PulsingHighlight>> pulses_;
  double widgetTime_ = 0;  // seconds of frames stepped, for the pulses
};

}  // namespace vork::screen
