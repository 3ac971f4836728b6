// PerkShopPanel: the perk shop inside the plaza tab's "PlazaShop" window. Five page tabs along the top (each
// page's "...InactiveButton" lies over its selected look and hides while the page shows), a page of perk
// buttons each with the covers its family has ("PlazaShop" + cover name: "PlazaShopGobPerkIBought"), and on the
// right the perk panel: title, picture, description or the shop info, the buy button and the shop tooltip box.
// PlazaPrestige binds and writes the pages and covers (PagesPart), Town2Tooltip the panel (PanelPart).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "towns/PerkTable.h"
#include "ui/Element.h"

namespace vork {
struct PerkCovers;
}

namespace vork::ui {
class Binder;
}

namespace vork::PerkShopPanel {

void Build(ui::Element& shopWindow);
void Bind(const ui::Binder& tab);  // both parts, as the managers bind them

std::string PageName(PerkPage page);         // "PlazaShopPage1" ...
std::string ButtonName(const PerkRow& row);  // "PlazaShopGobPerkIButton"
enum class Cover { Bought, Lock, Maxxed, NotBought };
bool HasCover(const PerkRow& row, Cover c);
std::string CoverName(const PerkRow& row, Cover c);  // "PlazaShopGobPerkIBought"

class PagesPart {
 public:
  explicit PagesPart(const ui::Binder& tab);
  void SetHandlers(const std::function<void(PerkPage)>& open) const;
  void WritePage(PerkPage shown) const;
  void WriteCovers(const std::array<PerkCovers, kPerkCount>& covers, int first, int last) const;

 private:
  std::array<ui::ElementRef, kPerkPageCount> pages_, inactive_;
  std::array<std::array<ui::ElementRef, 4>, kPerkCount> covers_;
};

// What the perk panel shows (Town2Tooltip fills it).
struct PanelDisplay {
  std::string title, description, info;
  std::string picture;
  bool pictureShown = false;
  bool tipShown = false;
  std::string tip;
};

class PanelPart {
 public:
  explicit PanelPart(const ui::Binder& tab);
  // `panel` runs with the perk of a pressed button; `buy` and `closeTip` with the buy and the tip's close.
  void SetHandlers(const std::function<void(int)>& panel, const std::function<void()>& buy,
                   const std::function<void()>& closeTip) const;
  void Write(const PanelDisplay& d) const;

 private:
  ui::ElementRef title_, description_, info_, pictureObject_, picture_, buy_, tip_, tipText_, tipClose_;
  std::array<ui::ElementRef, kPerkCount> buttons_;
};

}  // namespace vork::PerkShopPanel
