// GameScreen: the game's screen as interface elements — the header, the bottom menus, one panel per
// feature tab and the log window — named as the hub and the tab navigation know them ("Mana",
// "SpellFeature", "BottomMainMenu", ...). Until the game scene exists it also opens the tabs and
// writes placeholder numbers; the managers take those jobs over by finding the elements by name.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "ui/Canvas.h"

namespace vork::ui {

class Button;
class Label;
class Panel;

// One feature tab of the screen.
struct TabInfo {
  std::string_view feature;  // the panel's name, as the tab navigation calls it
  std::string_view title;    // on the panel and its menu button
  std::string_view menu;     // bottom menu that holds its button ("" for none)
  std::string_view cards;    // placeholder entries, "|"-separated, until the feature fills the panel
  std::string_view about;    // detail text (rich text) shown until an entry is chosen
};

class GameScreen {
 public:
  explicit GameScreen(Canvas& canvas);

  static std::span<const TabInfo> Tabs();
  static std::span<const std::string_view> BottomMenus();

  // Closes every tab, shows `feature` and marks its buttons. False (nothing changes) for unknown names.
  bool OpenTab(std::string_view feature);
  // Shows one bottom menu and hides the others; "" hides all. False for unknown names.
  bool ShowBottomMenu(std::string_view menu);
  std::string_view OpenTabName() const { return openTab_; }
  std::string_view ShownBottomMenu() const { return shownMenu_; }

  // Overlays: the log window ("[") and the exit box (Escape).
  void ToggleLogWindow();
  bool LogWindowShown() const;
  void AppendLog(std::string_view line);  // a plain line into the log window's text
  void ToggleSettings();                  // an overlay: the open tab stays open
  bool SettingsShown() const;
  // The window-size buttons of the settings (0: 1400 x 720, 1: half, 2: 70 %, 3: fitted to the screen).
  std::function<void(int size)> onWindowSize;
  void ToggleExitBox();
  bool ExitBoxShown() const;
  bool QuitRequested() const { return quitRequested_; }

  // Advances the placeholder numbers by dt seconds and writes the header texts of the open tab only,
  // until the game's managers take the screen over.
  void Update(double dt);
  // The hub drives the header from here on: no more placeholder numbers.
  void StopPlaceholders() { placeholders_ = false; }

  Canvas& GetCanvas() { return canvas_; }

 private:
  struct Placeholder {
    double mana = 2050, manaCap = 1000000, manaTick = 0;
    double spirit = 0, spiritCap = 5000, spiritTick = 0;
    double soulProgress = 0, souls = 0, gold = 0, exp = 0;
    double demons = 0, totalDemons = 0;
    int stage = 1;
  };

  void BuildHeader();
  void BuildMenus();
  void BuildTab(const TabInfo& tab);
  Label& BuildDetail(Element& panel, const std::string& feature, std::string_view about);
  void BuildSheet(Element& panel, const TabInfo& tab, float top);
  void BuildSettings();
  void BuildLogWindow();
  void BuildExitBox();
  void WriteHeaderTexts();
  // Elements the screen itself updates, looked up once (the tree is searched only on a miss).
  Element* Lookup(std::string_view name);
  template <class T>
  T* LookupAs(std::string_view name) {
    return dynamic_cast<T*>(Lookup(name));
  }

  Canvas& canvas_;
  std::map<std::string, ElementRef, std::less<>> found_;
  Placeholder numbers_;
  std::string openTab_;
  std::string shownMenu_;
  bool quitRequested_ = false;
  bool placeholders_ = true;
};

}  // namespace vork::ui
