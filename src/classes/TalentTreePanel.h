// The talent tab (ClassesTalentFeature): the nine class buttons with their two talent levels, the icon pair
// and the Active and Perma sides of the shown class (description, cost, upgrade button), the points line,
// the reset button and the switch back to the class window. TalentTreeMain binds and writes it; the switch
// is ClassesMain's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "classes/ClassTable.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
class Button;
}  // namespace vork::ui

namespace vork {
struct TalentDisplay;
}

namespace vork::TalentTreePanel {

inline constexpr const char* kFeature = "ClassesTalentFeature";

std::string RowName(std::int32_t id, std::string_view part);  // "TalentConjurerButton"
std::string IconName(std::int32_t id, bool perma);            // "TalentConjurerIcon", "TalentUnknowIcon2"

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);
ui::Button& SwitchButton(const ui::Binder& tab);  // back to the class window

enum class Control : std::uint8_t { UpgradeActive, UpgradePerma, Reset };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void Write(const TalentDisplay& d) const;
  void SetHandlers(const std::function<void(std::int32_t)>& onClass,
                   const std::function<void(Control)>& onControl) const;

 private:
  std::array<ui::ElementRef, classes::kCount> buttons_, activeLevels_, permaLevels_;
  std::array<ui::ElementRef, classes::kCount + 1> icons_, icons2_;
  ui::ElementRef activeDescription_, activeCost_, activeUpgrade_, permaDescription_, permaCost_, permaUpgrade_;
  ui::ElementRef points_, reset_;
};

}  // namespace vork::TalentTreePanel
