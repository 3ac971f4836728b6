// SoulShopPanel: the soul shop tab (SoulShopFeature). Along the top the three page buttons, the info button and
// the offline-potion switch with its marker; at the left the page shown: the potions (two sub-pages of twelve
// sizes), the items (three sub-pages) or the QoL/Autos (two), each sub-page stepped by its arrows; at the right
// the description panel and the buy buttons that fit the selection. SoulShop fills SoulShopDisplay, the
// switcher SoulShopPages; SoulShop binds the panel and handles its buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "shops/SoulItemTable.h"
#include "shops/SoulPotionTable.h"
#include "ui/Element.h"

namespace vork {
struct SoulShopDisplay;
struct SoulShopPages;
class SoulShopTime;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::SoulShopPanel {

void Build(ui::Element& content);

// The entry button of a potion size or an item: "SoulShop" + its handler ("SoulShopClickManaPots1h").
std::string EntryName(std::string_view handler);

enum class PageAction {
  OpenPotion,
  OpenItem,
  OpenIdler,
  PotionRight,
  PotionLeft,
  ItemRight,
  ItemLeft,
  IdlerRight,
  IdlerLeft
};

struct Handlers {
  std::function<void(int)> select;  // an entry's code
  std::function<void()> buyPotion, usePotion, buyOthers, offlinePots, info;
  std::function<void(PageAction)> page;
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  void Write(const SoulShopDisplay& d, const SoulShopTime& entries, const SoulShopPages& pages) const;

 private:
  std::array<ui::ElementRef, kPotionSizeCount> potions_;
  std::array<ui::ElementRef, kSoulItemCount> items_, sold_;
  std::array<ui::ElementRef, kItemCounterCount> titles_;
  ui::ElementRef bedPrice_, offlineButton_, offlineMarker_, description_, info_;
  ui::ElementRef buyPotion_, usePotion_, buyOthers_, descriptionPanel_;
  std::array<ui::ElementRef, 3> pageButtons_, pages_;
  std::array<ui::ElementRef, 7> subPages_;  // potion one, two; item one to three; idler one, two
  std::array<ui::ElementRef, 6> arrows_;    // potion right, left; item right, left; idler right, left
};

void Bind(const ui::Binder& tab);

}  // namespace vork::SoulShopPanel
