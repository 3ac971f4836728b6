// CookingPanel: the cooking tab (CookingFeature), the fishing tab's second face. The top strip holds the
// cooking level and experience and the six page buttons; four pages hold three rows each (the row's level,
// experience and permanent bonus, then its three lines: cook button, buff, time left) and two pages four special
// lines each. The lock covers of lines, rows and special lines take the pointer: they are the cook buttons'
// only lock. The hover box of the lines' fish stocks lies at the right. CookingMain writes the pages
// (Binding); FishingTooltip, whose hovers they are, the box and the pointer's arrival (HoverBinding).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Element.h"

namespace vork {
struct CookingDisplay;
struct FishingDisplay;
struct FishingTooltipDisplay;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::CookingPanel {

inline constexpr int kLines = 36, kRows = 12, kSpecialLines = 8, kPages = 6;

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// Element names: "CookingLine7Button", "CookingRow3LevelText", "CookingSLine2TimerText", "CookingPage5".
std::string LineName(int line, const char* part);
std::string RowName(int row, const char* part);
std::string SpecialName(int specialLine, const char* part);
std::string PageName(int page);

struct Handlers {
  std::function<void(int)> cook;     // line 1 to 36
  std::function<void(int)> special;  // special line 1 to 8
  std::function<void(int)> page;     // page 1 to 6
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  // The labels, the time texts by number (lines, special rows), the page shown and the covers of `locks`.
  void Write(const CookingDisplay& d, const std::array<std::string, kLines + 1>& lineTimes,
             const std::array<std::string, kSpecialLines + 1>& specialTimes, int page,
             const FishingDisplay& locks) const;

 private:
  ui::ElementRef level_, exp_;
  std::array<ui::ElementRef, kPages + 1> pages_, pageButtons_;
  std::array<ui::ElementRef, kRows + 1> rowLevel_, rowExp_, rowPerma_, rowLock_;
  std::array<ui::ElementRef, kLines + 1> lineButton_, lineBuff_, lineTimer_, lineLock_;
  std::array<ui::ElementRef, kSpecialLines + 1> sButton_, sLevel_, sExp_, sPerma_, sBuff_, sTimer_, sLock_;
  mutable bool wrote_ = false;              // the labels' texts were written once
  mutable std::uint64_t wroteVersion_ = 0;  // the display's version they were written at
};

// The hover box and the pointer's arrival on each line and special line.
struct HoverHandlers {
  std::function<void(int)> line;     // line 1 to 36
  std::function<void(int)> special;  // special line 1 to 8
  std::function<void()> close;       // the pointer leaves
};

class HoverBinding {
 public:
  explicit HoverBinding(const ui::Binder& tab);
  void SetHandlers(const HoverHandlers& h) const;
  void Write(const FishingTooltipDisplay& d) const;

 private:
  ui::ElementRef box_, names_, quantities_;
  std::array<ui::ElementRef, kLines + 1> lines_;
  std::array<ui::ElementRef, kSpecialLines + 1> specials_;
};

}  // namespace vork::CookingPanel
