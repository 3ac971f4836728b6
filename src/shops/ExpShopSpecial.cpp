/*
 * Sells the experience shop's specials: a selection fills the description, a purchase takes the
 * experience and runs the row's steps, and the marker and price texts are then rebuilt. Everything
 * shown goes through Display, which Update hands to the binding. Price, Count, SoldOut and Locked
 * read the live fields through the row's member pointers, so one path serves every kind of sale.
 * SetSceneReferences has to come before Start, because Start registers its calls and builds the
 * binding only when wired_ is set.
 */
#include "shops/ExpShopSpecial.h"

#include "achievements/BattlefieldAchievements.h"
#include "adventure/PetFighting.h"
#include "battlefield/BattlefieldMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Gathering.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "shops/ExpShopPanel.h"

namespace vork {
namespace {

constexpr double kNewGameWarpPrice = 1e7, kNewGameRarityPrice = 1e7;
constexpr double kSlots = 2;           // slime pit and party slots on sale
constexpr int kRarityCompletions = 4;  // of challenge 1, before Drop & Rarity is on sale

// Applies one step to a field: '+' adds, '*' multiplies, '=' sets, and another operator leaves the
// field as it was. For a 32-bit field the amount is first cut to a whole number, so 1.5 counts as
// 1, and sums and products wrap. A field at 100 with '*' and 2 becomes 200.
template <class T>
void Step(T& v, char op, double amount) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    const auto n = static_cast<std::int32_t>(amount);
    if (op == '+') v = cs::WrapAdd(v, n);
    if (op == '*') v = cs::WrapMul(v, n);
    if (op == '=') v = n;
  } else {
    if (op == '+') v += amount;
    if (op == '*') v *= amount;
    if (op == '=') v = amount;
  }
}

}  // namespace

void ExpShopSpecial::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  // Price, Apply and the texts follow these pointers without testing them again, so each one used
  // there belongs in this test. They are read once, here, so GM must already hold them.
  wired_ = GM != nullptr && OCF != nullptr && GM->GT != nullptr && GM->FM != nullptr && GM->PTF != nullptr &&
           GM->TLT != nullptr && GM->AC != nullptr && GM->BFA != nullptr;
}

// The other fields start at their new-game values with the object; the two growing prices start here.
void ExpShopSpecial::Start() {
  AdvTimeWarpPrice = kNewGameWarpPrice;
  AdvDropRarityPrice = kNewGameRarityPrice;
  // Comes before the wired_ test, so even an unwired shop starts with no selection and a hidden
  // buy button.
  ResetPurchase();
  if (!wired_) return;
  // Other code reaches these three through OCF's call table, without needing this class.
  OCF->Calls.ExpShopSpecial.ResetPurchase = platform::WeakCall(this, &ExpShopSpecial::ResetPurchase);
  OCF->Calls.ExpShopSpecial.SetDescriptionText = platform::WeakCall(this, &ExpShopSpecial::SetDescriptionText);
  OCF->Calls.ExpShopSpecial.ExpSpecialStates = platform::WeakCall(this, &ExpShopSpecial::ExpSpecialStates);
  // Without a screen binding_ stays empty and Update returns early, while selecting and buying
  // still work on the fields.
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime())) {
    binding_ = std::make_shared<ExpShopPanel::SpecialBinding>(s->TabBinder("ExpShopFeature"));
    ExpShopPanel::SpecialHandlers h;
    h.select = platform::WeakCall(this, &ExpShopSpecial::Select);
    h.buy = platform::WeakCall(this, &ExpShopSpecial::ClickBuyButton);
    h.specialPage = platform::WeakCall(this, [](ExpShopSpecial& ess) { ess.OCF->ExpShopSpecialOpening(); });
    h.special2Page = platform::WeakCall(this, [](ExpShopSpecial& ess) { ess.OCF->ExpShopSpecial2Opening(); });
    binding_->SetHandlers(h);
  }
  // Comes after the two prices are set above, since the labels are built from them.
  ExpSpecialStates();
}

// Nothing runs per frame but the copy of the texts into the pages, while the shop's tab shows.
void ExpShopSpecial::Update(float /*deltaTime*/) {
  if (!wired_ || !binding_ || !OCF->Shown(TabObject::ExpShopFeature)) return;
  binding_->Write(Display, OCF->Shown(TabObject::ExpShopSpecial), OCF->Shown(TabObject::ExpShopSpecial2));
}

void ExpShopSpecial::ResetPurchase() {
  CurrentBuy = 0;
  Display.BuyShown = false;
}

double ExpShopSpecial::Count(const ExpSpecialRow& row) const {
  if (row.field.count != nullptr) return static_cast<double>(this->*row.field.count);
  if (row.field.value != nullptr) return this->*row.field.value;
  return 0;
}

// A row with its own price field uses that field's current value. Otherwise a positive factor
// makes the price grow with the count: base 100 and factor 5 cost 100 at first and 500 after one
// purchase. A row with neither keeps its base price.
BigValue ExpShopSpecial::Price(const ExpSpecialRow& row) const {
  if (row.price.field != nullptr) return BigValue(this->*row.price.field);
  if (row.price.factor > 0) return BigValue(row.price.base) * Pow(BigValue(row.price.factor), cs::Round(Count(row)));
  return BigValue(row.price.base);
}

// A one-time special is sold out from its first purchase, a slot special at a count of 2. Other
// kinds stay on sale.
bool ExpShopSpecial::SoldOut(const ExpSpecialRow& row) const {
  if (row.sale == SpecialSale::Once) return Count(row) > 0;
  if (row.sale == SpecialSale::Slot) return Count(row) >= kSlots;
  return false;
}

bool ExpShopSpecial::Locked(const ExpSpecialRow& row) const {
  // Three completions still lock the row, the fourth opens it.
  return row.sale == SpecialSale::Rarity && GM->AC->FirstStepCompletion < kRarityCompletions;
}

// An unknown number leaves the earlier selection and its text in place. A sold-out or locked
// special can still be selected and read, but without the buy button.
void ExpShopSpecial::Select(int k) {
  const ExpSpecialRow* row = ExpSpecialOf(k);
  if (row == nullptr || !wired_) return;
  CurrentBuy = k;
  Display.DescriptionText = Description(*row);
  Display.BuyShown = !SoldOut(*row) && !Locked(*row);
}

void ExpShopSpecial::ClickBuyButton() {
  const ExpSpecialRow* row = ExpSpecialOf(CurrentBuy);
  // The conditions are tested again here, so a purchase does not depend on the button having been
  // hidden in time.
  if (row == nullptr || !wired_ || SoldOut(*row) || Locked(*row)) return;
  // Taken before the steps run, because they can change the count or price field it is computed
  // from.
  const BigValue price = Price(*row);
  // Experience exactly equal to the price is enough.
  if (GM->CurrentExpBD < price) return;
  GM->CurrentExpBD -= price;
  for (const SpecialStep& step : row->steps) Apply(step);
  // Selecting the same special again rebuilds its text with the new count and price, and hides the
  // button if that was the last one on sale.
  Select(CurrentBuy);
  ExpSpecialStates();
}

// A step aims at one target: an integer field here, then a double field here, then something held
// by another manager. The first one set wins.
void ExpShopSpecial::Apply(const SpecialStep& s) {
  if (s.field.count != nullptr) return Step(this->*s.field.count, s.op, s.amount);
  if (s.field.value != nullptr) return Step(this->*s.field.value, s.op, s.amount);
  switch (s.field.outside) {
    case SpecialOutside::GatheringOreChance: Step(GM->GT->GatheringOreChance, s.op, s.amount); break;
    case SpecialOutside::FishingBulkTier: Step(GM->FM->FishingBulkTier, s.op, s.amount); break;
    case SpecialOutside::AdvTimeWarpLimit: Step(GM->PTF->AdvTimeWarpLimit, s.op, s.amount); break;
    // This case and the next ignore the step's operator and amount.
    case SpecialOutside::GeneratorV1Unlock: GM->TLT->GeneratorV1Unlock(); break;
    case SpecialOutside::BFWaveOffDefBonus:
      // Computed from the highest wave at the moment of purchase and stored, so this line alone
      // does not follow later waves.
      BFWaveOffDefBonus = BattlefieldMain::WaveOffDefBonus(GM->BFA->BattlefieldHighestWaveCurrent);
      break;
    case SpecialOutside::None: break;
  }
}

// ---- texts ----------------------------------------------------------------------------------------------------

std::string ExpShopSpecial::Description(const ExpSpecialRow& row) const {
  const int nf = GM->NumberFormat;
  const std::string price = StringUtils::ToShortString(Price(row), 9, 3, nf);
  const std::string head = "<size=25>" + row.title + "</size>\n\n";
  const std::string text = head + row.line + "\n\n";
  const std::string count = FormatDouble(Count(row), "N0");
  // Green when the experience covers the price, red when not, decided now: experience gained while the
  // special stays selected does not recolour it.
  const bool affordable = !(GM->CurrentExpBD < Price(row));
  auto cost = [affordable](const std::string& shown) {
    return (affordable ? "<color=green>Cost\n" : "<color=red>Cost\n") + shown + "</color>";
  };
  switch (row.sale) {
    case SpecialSale::Once:
      if (SoldOut(row)) return text + "Cost\nBOUGHT";
      // A row marked thousands prints its full number with separators, the others the short form
      // after a space.
      return text + cost(row.thousands ? FormatDouble(Price(row).ToDouble(), "N0") : " " + price);
    case SpecialSale::Warp:
      // The limit is divided by 3600 for display, so 7200 reads as 2 hours.
      return text + "Current\n" + FormatDouble(GM->PTF->AdvTimeWarpLimit / 3600, "N0") + " hours\n\n" + cost(price);
    case SpecialSale::Rarity:
      // While locked, the condition replaces the row's own line, the current value and the cost.
      if (Locked(row)) return head + "Beat First Step 4 to unlock";
      // The stored bonus is shown times ten, so 3 reads as 30%.
      return text + "Current\n" + FormatDouble(AdvDropRarityBonus * 10, "N0") + "%\n\n" + cost(price);
    case SpecialSale::Slot:
      if (SoldOut(row)) return text + "Current\n" + count + "/2\n\nCost\nBOUGHT";
      return text + "Current\n" + count + "/2\n\n" + cost(price);
    case SpecialSale::Vats:  // no cap, so the count stands alone
      return text + "Current\n" + count + "\n\n" + cost(price);
  }
  return text;
}

// Rebuilds the markers and labels from the fields. The texts hold until the next call, so a change
// made elsewhere to a count, a price or the number format appears only then.
void ExpShopSpecial::ExpSpecialStates() {
  if (!wired_) return;
  const int nf = GM->NumberFormat;
  auto exp = [nf](const BigValue& v) { return StringUtils::ToShortString(v, 9, 3, nf) + " Exp"; };
  for (const ExpSpecialRow& row : ExpSpecials()) {
    const auto i = static_cast<std::size_t>(row.number - 1);
    // A row without a marker name stays false. A slot special is marked at its second purchase,
    // the others at their first, so with one slot bought the marker is still off.
    Display.Bought[i] = !row.marker.empty() && (row.sale == SpecialSale::Slot ? SoldOut(row) : Count(row) > 0);
    if (row.sale == SpecialSale::Slot && !SoldOut(row)) {
      // The two slot specials are told apart by the field they count in. Any slot row that does
      // not count in SlimesBedsSlot writes the party texts, so a third one would overwrite them.
      const bool bed = row.field.value == &ExpShopSpecial::SlimesBedsSlot;
      (bed ? Display.SlimesBedPriceText : Display.SlimesPartyPriceText) = exp(Price(row));
      (bed ? Display.SlimesBedTitleText : Display.SlimesPartyTitleText) =
          (bed ? "Slime Pit Slot " : "Slime Party Slot ") + FormatDouble(Count(row), "N0") + "/2";
    }
    if (row.sale == SpecialSale::Warp) Display.AdvTimeWarpText = exp(Price(row));
    if (row.sale == SpecialSale::Rarity)
      Display.AdvDropRarityText = Locked(row) ? std::string("Beat First Step 4") : exp(Price(row));
    if (row.sale == SpecialSale::Vats) Display.SlimesVatsText = exp(Price(row));
  }
}

}  // namespace vork
