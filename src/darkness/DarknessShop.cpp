/*
 * Sells one unit at a time: picking an item fills the texts, and a purchase takes the price from
 * the matching balance, raises the item's counter and rebuilds the texts. Picking, buying and
 * relabelling do nothing until SetSceneReferences has run, because they use the scene pointers it
 * stores.
 */
#include "darkness/DarknessShop.h"

#include <algorithm>

#include "core/GameManager.h"
#include "darkness/DarknessMain.h"
#include "darkness/DarknessTexts.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"

namespace vork {

void DarknessShop::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  DAM = m.Get<DarknessMain>();
  wired_ = true;
}

void DarknessShop::Select(int n) {
  if (!wired_ || n < 1 || n > static_cast<int>(darkness::kShopCount)) return;
  const darkness::ShopRow& row = darkness::ShopRowOf(n);
  CurrentPurchase = n;
  PurchaseShown = true;
  TitleText = DarknessTexts::Title(row);
  DescriptionText = DarknessTexts::ShopItem(row, Count(row), GM->NumberFormat);
}

void DarknessShop::ClickPurchase() {
  if (!wired_) return;
  // Nothing is selected at 0, the value at start and after ResetWindow, and ShopRowOf has no row
  // for it.
  if (CurrentPurchase >= 1 && CurrentPurchase <= static_cast<int>(darkness::kShopCount)) {
    const darkness::ShopRow& row = darkness::ShopRowOf(CurrentPurchase);
    const bool refill = row.currency == darkness::Currency::Refill;
    const double balance = refill ? DAM->DarkMatterRefill : GM->CurrentSoul();
    // Count(row) is the number already owned: with one of item 1 bought, the next costs (1 + 1) ×
    // 25 = 50.
    const double price = cs::Round(darkness::PriceOf(row, Count(row)));
    if (cs::Round(balance) >= price && cs::Round(Count(row)) < row.cap) {
      // A balance that rounds up to the price pays it all and keeps 0, never a debt.
      const double left = std::max(0.0, balance - price);
      if (refill) {
        DAM->DarkMatterRefill = left;
      } else {
        GM->SetCurrentSoul(left);
      }
      // Raised before Select, so that the description is rebuilt from the new count.
      Count(row) += 1;
      Select(CurrentPurchase);
    }
  }
  ShopStates();
}

void DarknessShop::ShopStates() {
  if (!wired_) return;
  for (const darkness::ShopRow& row : darkness::ShopRows()) {
    BoughtTexts[static_cast<std::size_t>(row.number - 1)] = DarknessTexts::Bought(row, Count(row), GM->NumberFormat);
  }
}

void DarknessShop::ResetWindow() {
  CurrentPurchase = 0;
  TitleText.clear();
  DescriptionText = DarknessTexts::Fixed("InfoBox");
  PurchaseShown = false;
  ShopStates();
}

}  // namespace vork
