// GatheringPanel: the gathering tab (GatheringFeature): the transfer amount's strip with the auto-spirit
// field, the free demons and spirit, the spirit bank with its buttons and the automatic bank's switch, the
// even spread of demons, the info box, and one card per node (level, experience, progress, demons with their
// buttons, resources owned, the yield line and the cost). Gathering fills GatheringDisplay and handles the
// controls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/Element.h"

namespace vork {
struct GatheringDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::GatheringPanel {

inline constexpr std::string_view kFeature = "GatheringFeature";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// What a control stands for; the node's controls also pass their node (Node order), the others 0.
enum class Action : std::uint8_t {
  AddSlaves,
  LowerSlaves,
  NodeInfo,
  Chance,
  Cost,
  AddPower,
  LowerPower,
  CapSlaves,
  AutoSwitch,
  AutoSwitchEnter,
  AutoSwitchExit,
  AutoFieldEnter,
  AutoFieldExit,
  SpiritIcon,
  SpiritBank,
  DemonsIcon,
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const GatheringDisplay& d) const;

 private:
  struct Card {
    ui::ElementRef ressource, slaves, gatheringRessource, level, exp, progress, cost, timerBar, expBar;
    ui::ElementRef add, lower, info, chance, costInfo;
  };
  std::array<Card, 3> cards_;
  ui::ElementRef powerBank_, freeSlaves_, freePower_, info_, infoCard_, autoOnOff_, autoOff_, autoSetting_,
      autoSettingText_;
  ui::ElementRef addPower_, lowerPower_, capSlaves_, spiritIcon_, spiritBank_, demonsIcon_, autoField_;
};

}  // namespace vork::GatheringPanel
