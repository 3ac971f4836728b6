// The demons tab (DemonFeature): the transfer amount's strip and the demon reclaim on the left, the seven
// boosts with their add, lower and automatic-assignment buttons in the middle, meditation and the two
// reproduction stages on the right. Each manager binds and writes its own part.
#pragma once

#include <array>

#include "economy/DemonDisplay.h"

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::DemonPanel {

inline constexpr const char* kFeature = "DemonFeature";
// What opens each reproduction stage: its lock's text, and the hover of its add button while it is shut.
inline constexpr const char* kReproductionV1Locked = "Opens at stage 50";
inline constexpr const char* kReproductionV2Locked = "Opens at stage 330 once the second portal is beaten";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);  // every part, as the managers bind them

// The boosts in row order (the automatic assignment's choices are these plus one, except that gold and
// experience swap: choice 5 is gold, 6 experience).
enum class Boost { Refill, Power, Strength, Defense, Exp, Gold, All };
inline constexpr int kBoosts = 7;

class BoostRow {
 public:
  BoostRow(const ui::Binder& tab, Boost boost);
  void Write(const DemonBoostRowDisplay& d) const;
  ui::ElementRef add, lower, autoSelect;

 private:
  ui::ElementRef count_, output_;
};

class MeditationPart {
 public:
  explicit MeditationPart(const ui::Binder& tab);
  void Write(const std::array<MeditationTrackDisplay, 3>& tracks) const;  // mana, stats, income

 private:
  std::array<ui::ElementRef, 3> levels_, demons_, bars_;
};

class ReproductionPart {
 public:
  explicit ReproductionPart(const ui::Binder& tab);
  void Write(const ReproductionDisplay& d) const;
  void ShowLocks(bool v1Locked, bool v2Locked) const;
  ui::ElementRef v1Add, v1Lower, v2Add, v2Lower;

 private:
  ui::ElementRef v1_, v2_, v1Bar_, v2Bar_, v1Lock_, v2Lock_;
};

ui::ElementRef ReclaimButton(const ui::Binder& tab);

}  // namespace vork::DemonPanel
