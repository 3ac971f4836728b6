/*
 * Runs the upgrade shop: choosing an item writes its labels into Texts, and a purchase pays for
 * one level of whatever CurrentPurchase holds, then selects the item again so the labels follow.
 * An item number leads through its table row to the level field, the price factors and the
 * maximum. SetSceneReferences must run first: until then selecting, buying and the counter
 * refreshes do nothing.
 */
#include "synergy/TributeShop.h"

#include <cmath>

#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeTexts.h"

namespace vork {

void TributeShop::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  TRM = m.Get<TributeMain>();
  wired_ = true;
}

double& TributeShop::Level(int n) { return this->*tribute::ShopRowOf(n).level; }
double TributeShop::Level(int n) const { return this->*tribute::ShopRowOf(n).level; }

double TributeShop::Price(int n) const {
  if (tribute::IsSoulItem(n)) return tribute::kSoulItemPrice;
  const tribute::ShopRow& row = tribute::ShopRowOf(n);
  // At level 0 the power is 1, so m is the first price. Item 4 (1.5, 2,500) costs 5,625 at level 2
  // and 8,438 at level 3, rounded from 8,437.5.
  return cs::Round(std::pow(row.b, Level(n)) * row.m);
}

// The negated less-than makes a level that is not a number count as completed, so it cannot be
// bought.
bool TributeShop::Completed(int n) const { return !(cs::Round(Level(n)) < tribute::ShopRowOf(n).maximum); }

bool TributeShop::Affordable(int n) const {
  const double stock = tribute::IsSoulItem(n) ? GM->CurrentSoul() : TRM->PureComosCurrent;
  return stock >= Price(n);
}

void TributeShop::Select(int n) {
  if (!wired_ || !tribute::IsShopItem(n)) return;
  CurrentPurchase = n;
  Texts.MainTitleText = TributeTexts::Heading(n);
  Texts.PurchaseButtonShown = true;
  const bool completed = Completed(n);
  Texts.DescriptionText = TributeTexts::Description(n, Level(n), Price(n), Affordable(n), completed, GM->NumberFormat);
  Texts.PurchaseButtonText = TributeTexts::Fixed(completed ? "Bought" : "Purchase");
}

// The currency test comes before the level test; a failed one changes nothing and says nothing.
void TributeShop::ClickPurchase() {
  const int n = CurrentPurchase;
  if (!wired_ || !tribute::IsShopItem(n)) return;
  if (!Affordable(n) || Completed(n)) return;
  // Read before the level rises, because Price depends on the level.
  const double price = Price(n);
  if (tribute::IsSoulItem(n)) {
    GM->SetCurrentSoul(GM->CurrentSoul() - price);
  } else {
    TRM->PureComosCurrent -= price;
    TRM->PureComosTotal -= price;
  }
  Level(n) += 1;
  // Selecting again recomputes price, colour and button text for the new level.
  Select(n);
  if (tribute::IsSoulItem(n)) {
    SoulItemsStates();
  } else {
    PureComosItemsStates();
  }
}

void TributeShop::SoulItemsStates() {
  if (!wired_) return;
  for (int n = 1; n <= tribute::kSoulItemCount; ++n) {
    Texts.BoughtTexts[static_cast<std::size_t>(n - 1)] = TributeTexts::Counter(n, Level(n), GM->NumberFormat);
  }
}

void TributeShop::PureComosItemsStates() {
  if (!wired_) return;
  for (int n = tribute::kSoulItemCount + 1; n <= tribute::kShopItemCount; ++n) {
    Texts.BoughtTexts[static_cast<std::size_t>(n - 1)] = TributeTexts::Counter(n, Level(n), GM->NumberFormat);
  }
}

void TributeShop::ResetSelection() {
  // 0 fails IsShopItem, so a purchase click after this does nothing.
  CurrentPurchase = 0;
  Texts.PurchaseButtonShown = false;
  Texts.MainTitleText.clear();
  Texts.DescriptionText = TributeTexts::Fixed("SelectItem");
}

}  // namespace vork
