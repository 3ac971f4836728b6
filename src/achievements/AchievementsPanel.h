// AchievementsPanel: the achievements tab (AchievementsFeature): eight page buttons, the shown page's entries
// (a button per statistic with its level), and the description area with the trophy count. A release of a
// press on the adventure page's own background empties the description. AchievementManager fills it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::AchievementsPanel {

inline constexpr std::string_view kFeature = "AchievementsFeature";
inline constexpr int kPageCount = 8;

std::string PageButtonName(int item);  // "AchievementsPageButton1" …
std::string PageName(int item);        // "AchievementsPage1" …: the adventure page is 1
std::string StatName(int number);      // "AchievementsStat1" …
std::string StatLevelName(int number);

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

enum class Action : std::uint8_t { Page, Stat, Release };  // with the item, the stat number, 0

struct Display {
  int page = 1;  // the item number of the page shown
  std::string_view trophies, progress, tasks;
  std::function<double(int number)> level;  // the level of a statistic of the shown page
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const Display& d);  // a level label only when its level changed
  void Forget();                 // every level label is written again at the next Write

 private:
  struct Entry {
    int number = 0;
    int page = 0;
    ui::ElementRef button, level;
    double shown = -1;
  };
  std::array<ui::ElementRef, kPageCount> pageButtons_, pages_;
  std::vector<Entry> entries_;
  ui::ElementRef trophies_, progress_, tasks_;
  int page_ = 0;
};

}  // namespace vork::AchievementsPanel
