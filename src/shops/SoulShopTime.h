// SoulShopTime: the soul shop window's entries and clock, part of SoulShop (SoulShop::SST). It runs the potion
// countdown every second, owns the 71 selection handlers (24 potion sizes, 47 items: one Select by code), the
// buy, use and info buttons and the offline-potion switch, and the texts they write: the nine time-left texts
// and the description panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vork {

class SoulShop;

class SoulShopTime {
 public:
  explicit SoulShopTime(SoulShop& shop) : SOS(&shop) {}

  void PotionTime();  // the countdown's second: the arithmetic, then the texts while the window shows
  // An entry's button: selects the potion size or the item of `code` and shows its description.
  void Select(int code);
  // The selection handler named `handler` (ClickManaPots1h, FasterThanLight, ...): its code, or 0.
  static int CodeOf(std::string_view handler);
  void ClickBuyPotion();
  void ClickUsePotion();
  void ClickBuyOthers();
  void ClickUseOffPots();    // offline potions on or off
  void ClickSoulShopInfo();  // where souls come from; the buy buttons hide, the selection stays

  // "1 D 1:01:01", "1:00:00" or "00:59": whole seconds as the potion buttons show them.
  static std::string TimeText(std::int32_t seconds);

  SoulShop* SOS;
  std::array<std::string, 9> TimeTexts;  // ManaTime ... ArenaTime, by kind
  std::string DescriptionText;           // the description panel (also the pages' texts)
  std::string OfflinePotsText;           // the offline switch's label
};

}  // namespace vork
