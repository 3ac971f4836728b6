// The dungeon tab (DungeonFeature): twelve cards side by side, each with its hit-point bar, floor, shadow,
// health and reward labels, the add and lower buttons of its shadows and its automation toggle. The elements
// of a dungeon carry the game's prefix of it ("AttackHPSlider", "BattlefieldFloorText").
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "battle/DungeonDisplay.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::DungeonPanel {

// The widget prefixes by dungeon position (the Battlefield widgets use the plain prefix).
inline constexpr std::array<std::string_view, kDungeonCount> kPrefixes = {
    "Attack",    "Mana",          "Conjuring", "GoldExp",     "Slave",   "Essence",
    "Gathering", "Reincarnation", "Spiritus",  "Battlefield", "Fishing", "SlimesExp"};

void Build(ui::Element& content);

enum class Action { Add, Lower, Toggle };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  // The buttons call `handler` with their action and their dungeon's position.
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const DungeonDisplay& d) const;

 private:
  struct Card {
    ui::ElementRef slider, floor, shadow, health, reward, toggle, add, lower;
  };
  std::array<Card, kDungeonCount> cards_;
};

void Bind(const ui::Binder& tab);
ui::ElementRef ReclaimButton(const ui::Binder& tab);  // "Reclaim Shadows", bound by ReclaimMana

}  // namespace vork::DungeonPanel
