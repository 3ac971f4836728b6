// TributePanel: the Synergy V2 tab (TributeFeature). Beside the transfer amount strip, a bar of seven page
// buttons (the three resource ones under their locks) above the shown page: the exchange (resources, energies,
// prices, amount field), the converter (four rows of five panels with their sliders, add and remove), the four
// mech windows (nine rows each: select, level, quantity, bonus, slider, remove, add, under the mech locks) and
// the shop (three pages of eight items). Every lock takes the pointer. TributeMain fills TributeDisplay and
// handles the controls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/TributePages.h"
#include "synergy/TributeTables.h"
#include "ui/Element.h"

namespace vork {
struct TributeDisplay;
}

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::TributePanel {

inline constexpr std::string_view kFeature = "TributeFeature";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// Element names, shared with the tests.
std::string ItemButtonName(int item);                            // "Tribute" + level field + "Button"
std::string CounterName(int item);                               // "Tribute" + counter label
std::string ShopPageButtonName(int page);                        // 1 to 3
std::string PageButtonName(content::tribute::OpenerId opener);   // "Tribute" + opener + "Button"
std::string WindowName(int page);                                // the seven pages, 0 exchange ... 6 shop
std::string ResourceButtonName(int r);                           // the exchange's, "TributeComosButton"
std::string EnergyButtonName(int e);                             // 1 Sin ... 3 Tan
std::string ConverterPanelName(int code);                        // "TributeComosBox", ...
std::string RawButtonName(bool add, int r);                      // "TributeAddComosButton", ...
std::string MechName(tribute::MechId m, std::string_view part);  // "TributeComosOffDef" + part
std::string ResourceLockName(int r, std::string_view part);      // "TributeRomos" + part ("Lock", ...)
inline constexpr std::string_view kExchangeButton = "TributeExchangeButton", kExchangeInput = "TributeExchangeInput",
                                  kUpgradeButton = "TributeUpgradeButton",
                                  kExchangeDescription = "TributeExchangeDescription",
                                  kConverterInfo = "TributeConverterInfoBonusText";

// What a control stands for and the number it passes (a page, resource, energy, code, mech or item).
enum class Action : std::uint8_t {
  ShopPage1,
  ShopPage2,
  ShopPage3,
  SelectItem,
  Purchase,
  Page,
  Resource,
  Energy,
  Exchange,
  Converter,
  AddRaw,
  RemoveRaw,
  TierUp,
  Mech,
  AddMech,
  RemoveMech,
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const TributeDisplay& d) const;
  const ui::ElementRef& ExchangeInput() const { return exchangeInput_; }

 private:
  struct ConverterCells {
    std::array<ui::ElementRef, content::tribute::kPanelsPerResource> panels, marks;
    std::array<ui::ElementRef, 4> sliders;  // raw timer, raw exp, refined timer, refined exp
    ui::ElementRef rawExp, refinedExp, add, remove;
  };
  struct MechCells {
    ui::ElementRef select, level, qty, bonus, slider, add, remove, lock;
  };
  std::array<ui::ElementRef, tribute::kShopItemCount> items_, counters_;
  std::array<ui::ElementRef, tribute::kShopPageCount> pageButtons_, pages_;
  ui::ElementRef shop_, stock_, title_, description_, purchase_;

  std::array<ui::ElementRef, 9> openers_;
  std::array<ui::ElementRef, 7> windows_;
  std::array<std::array<ui::ElementRef, 3>, tribute::kResourceCount> resourceLocks_;  // lock, button, converter
  std::array<ui::ElementRef, tribute::kResourceCount> resources_, resourceMarks_, stocks_;
  std::array<ui::ElementRef, 3> energies_, energyMarks_, prices_, energyTexts_;
  ui::ElementRef exchangeDescription_, exchangeButton_, exchangeInput_;
  std::array<ConverterCells, tribute::kResourceCount> converter_;
  ui::ElementRef converterTitle_, converterInfo_, upgrade_, summary_;
  std::array<MechCells, tribute::kMechCount> mechs_;
  std::array<ui::ElementRef, tribute::kResourceCount> mechTitles_, mechDescriptions_, mechStocks_;
};

}  // namespace vork::TributePanel
