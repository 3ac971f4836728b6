// FishingPanel: the fishing tab (FishingFeature). The left column holds the status (title, mastery,
// endurance, weight, the day's eating allowance), the start/stop button, the bulk modes and the nuke; the
// middle one the active-fishing box with its four prompts and the log; the right one the nine box buttons
// and the box shown: two fish boxes (slots, each with its stock, stock groups and eat buttons), two rod boxes, four
// bait boxes and the master-bait box with the bait master's quests. The hover boxes and the mode popup lie
// over the middle column. Three managers write it, each through its own binding: FishingMain (Binding),
// MasterBaitQuest (QuestBinding) and FishingTooltip (TooltipBinding).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Element.h"

namespace vork {
struct FishingDisplay;
struct MasterBaitQuestDisplay;
struct FishingTooltipDisplay;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::FishingPanel {

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// The controls FishingMain answers.
struct Handlers {
  std::function<void()> startStop, prompt, cooking, eat;
  std::function<void(int)> box;            // FishingBox order
  std::function<void(int)> selectFish;     // kind 1 to 40
  std::function<void(int)> rod;            // rod 1 to 10
  std::function<void(int)> bait;           // bait 0 to 23
  std::function<void(int, int)> dropdown;  // slot 0 or 1, the value chosen
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  // `dropdowns` are the saved values of the master bait's dropdowns (the third has no place on the screen).
  void Write(const FishingDisplay& d, const std::array<std::int32_t, 3>& dropdowns) const;

 private:
  void WriteStockColumn(int column, std::string_view text) const;

  ui::ElementRef title_, skill_, mastery_, fatigue_, weight_, eatToday_, startStop_, activeBox_, nukeButton_, log_,
      logScroll_, info_, infoIcon_, fishItem_, cooking_, bulk2Lock_, bulk3Lock_, nukeLock_;
  std::array<ui::ElementRef, 4> prompts_;
  std::array<ui::ElementRef, 3> bulkActive_;
  std::array<ui::ElementRef, 41> stocks_;  // by kind: each kind's stock on its row
  std::array<ui::ElementRef, 9> boxes_, boxButtons_;
  std::array<ui::ElementRef, 41> fishSlots_, fishLocks_;
  std::array<ui::ElementRef, 4> eatButtons_;
  std::array<ui::ElementRef, 11> rodButtons_, rodTexts_, rodLocks_;
  std::array<ui::ElementRef, 25> baitButtons_, baitTexts_, baitLocks_;
  std::array<ui::ElementRef, 2> dropdowns_, sprites_, quantitiesOfSlots_;  // the third slot never opens
  mutable std::uint64_t logVersion_ = ~0ull;
  mutable std::uint64_t textsVersion_ = 0;
  mutable bool wroteTexts_ = false;
};

// The quest window of the master-bait box.
class QuestBinding {
 public:
  explicit QuestBinding(const ui::Binder& tab);
  void SetHandlers(const std::function<void()>& firstQuest, const std::function<void()>& secondQuest) const;
  void Write(const MasterBaitQuestDisplay& d) const;

 private:
  ui::ElementRef lockedWindow_, firstQuest_, firstSlot_, secondQuest_, secondSlot_, locked2nd_, box1Title_, box2Title_,
      box2Title2_, firstText_, firstButton_, secondText_, secondButton_;
};

// The hovers and the mode popup.
struct TooltipHandlers {
  std::function<void(int)> rod;     // rod 1 to 10
  std::function<void(int)> bait;    // bait 1 to 24
  std::function<void(int)> stock;   // stock group 1 to 4
  std::function<void(int)> eating;  // the eat button of group 1 to 4
  std::function<void()> close;      // the pointer leaves
  std::function<void(int)> mode;    // the mode buttons: 1 normal, 2 net, 3 dynamite
  std::function<void()> nuke, nukeLocked, yes, no, closePopup;
};

class TooltipBinding {
 public:
  explicit TooltipBinding(const ui::Binder& tab);
  void SetHandlers(const TooltipHandlers& h) const;
  void Write(const FishingTooltipDisplay& d) const;

 private:
  ui::ElementRef stockBox_, stockBox2_, rodBox_, popup_, stockNames_, stockQuantities_, stockNames2_, stockQuantities2_,
      rodText_, popupText_, yes_, no_, close_;
  std::array<ui::ElementRef, 11> rods_;
  std::array<ui::ElementRef, 25> baits_;
  std::array<ui::ElementRef, 5> groups_, eatButtons_;
  std::array<ui::ElementRef, 4> modeButtons_;  // normal, net, dynamite, nuke
  ui::ElementRef nukeLock_;
};

}  // namespace vork::FishingPanel
