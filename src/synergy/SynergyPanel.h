// SynergyPanel: the synergy tab (SynergyFeature). Beside the transfer amount strip the shown page's energy and
// the free baby demons; above the pages their three buttons and the Save, Assign and Reclaim buttons; each page
// a column of seven layer cards (name, level, experience and progress bars, baby demons with their lower and
// add buttons, pow and bonus, the pow a cycle converts) under the layer's lock. SynergyMain fills
// SynergyDisplay and handles the controls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/SynergyLayers.h"
#include "ui/Element.h"

namespace vork {
struct SynergyDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::SynergyPanel {

inline constexpr std::string_view kFeature = "SynergyFeature";
inline constexpr int kLayers = content::synergy::kLayerCount;
inline constexpr int kPages = content::synergy::kPageCount;

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// Element names, shared with the tests: "SynergyLayer" + n + part ("AddButton", "LowerButton", "Lock", ...).
std::string LayerName(int n, std::string_view part);
std::string PageButtonName(int page);  // "SynergyPage" + page + "Button"
std::string PageLockName(int page);    // pages 2 and 3
std::string PageName(int page);        // the page's seven cards, "SynergyPage" + page + "UI"
inline constexpr std::string_view kSaveButton = "SynergySaveBabyButton", kAssignButton = "SynergyAssignBabyButton",
                                  kReclaimButton = "SynergyReclaimBabyButton", kSaveLock = "SynergySaveBabyLock",
                                  kAssignLock = "SynergyAssignBabyLock", kEnergyText = "SynergySinEnergyText",
                                  kBabiesText = "SynergyBabyDemonsText";

// What a control stands for; a layer's buttons pass its number, a page button its page, the others 0.
enum class Action : std::uint8_t { Add, Lower, Page, Save, Assign, Reclaim };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const SynergyDisplay& d) const;

 private:
  struct Row {
    ui::ElementRef expSlider, progressSlider, level, exp, babies, name, bonus, convert, add, lower, lock;
  };
  std::array<Row, kLayers> rows_;
  std::array<ui::ElementRef, kPages> pageButtons_, pages_, pageMarkers_, pageLayerLocks_, pageLocks_;
  ui::ElementRef energy_, babies_, save_, assign_, reclaim_, saveLock_, assignLock_;
};

}  // namespace vork::SynergyPanel
