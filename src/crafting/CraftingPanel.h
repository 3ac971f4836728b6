// CraftingPanel: the crafting tab (CraftingFeature): the 89 gem buttons in seven family rows, each but the
// first single members with a lock over it; the two toggles with their off-markers and the crafting toggle's
// tooltip box; the three skill labels; the description, the five requirement labels in their clickable area;
// the gem being crafted with its bar, and the select button. Crafting fills Display and handles the controls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "crafting/GemCatalogue.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::CraftingPanel {

inline constexpr std::string_view kFeature = "CraftingFeature";

struct Display {
  std::array<std::string, 3> skills;  // "Void Skill: 4.9" ...
  std::string description;
  std::array<std::string, 5> requirements;  // Requirement order
  std::string currentCraft;
  bool selectable = false;  // the gem pointed at last can be selected: the select button queues it
  int currentGem = 0;       // the gem being crafted, whose picture shows beside its name; 0 for none
  float slider = 0;
  bool craftOn = true, gemMaxOn = false;  // the toggles' states, for their captions
  bool craftOnOffLock = false, gemMaxOnOffLock = false;
  bool tooltipShown = false;
  std::string tooltipText;
  std::array<bool, gems::kGemCount> locks{};          // by gem number - 1
  std::array<bool, gems::kGemCount> buttons{};        // by gem number - 1
  std::array<bool, gems::kGemCount> gemSelectable{};  // its gate holds: its button selects it
};

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// What a control stands for; the gem buttons also pass their gem number, the others 0.
enum class Action : std::uint8_t {
  GemEnter,
  GemExit,
  Select,     // the select button: the gem pointed at last
  SelectGem,  // a gem's button: that gem
  CraftOnOff,
  CraftOnOffEnter,
  CraftOnOffExit,
  GemMaxOnOff,
  GemMaxOnOffEnter,
  Requirement,
};

// The element names of gem `number`'s button and lock.
std::string GemButtonName(int number);  // "CraftingVoid1"
std::string GemLockName(int number);    // "CraftingVoidLock1"; "" for a gem without a lock

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const Display& d) const;

 private:
  std::array<ui::ElementRef, gems::kGemCount> gems_, locks_;
  std::array<ui::ElementRef, 3> skills_;
  std::array<ui::ElementRef, 5> requirements_;
  ui::ElementRef description_, requirementArea_, currentCraft_, currentIcon_, slider_, select_, craftOnOff_,
      craftOnOffLock_, gemMaxOnOff_, gemMaxOnOffLock_, tooltip_, tooltipText_;
};

}  // namespace vork::CraftingPanel
