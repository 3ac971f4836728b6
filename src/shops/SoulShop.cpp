/*
 * Runs the soul shop: it spends souls on potions and permanent items, counts the potions down, and
 * prepares the texts its window shows. A button first sets CurrentBuy, and the buy and use methods
 * then look that code up in the potion or item table, so a code from the other table changes
 * nothing. Purchases end in the two refresh methods, which fill Display only while the window is
 * visible; Update hands Display to the bound panel. SetSceneReferences must come before Start,
 * since most of the work is skipped until every scene object is found.
 */
#include "shops/SoulShop.h"

#include "adventure/MinionLab.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/PowerTimer.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "items/LoadoutUnlocked.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "shops/SoulShopPanel.h"
#include "shops/SoulShopSwitchPage.h"
#include "shops/SoulShopTexts.h"

namespace vork {

void SoulShop::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  SSP = m.Get<SoulShopSwitchPage>();
  PT = m.Get<PowerTimer>();
  ML = m.Get<MinionLab>();
  BFM = m.Get<BattlefieldMain>();
  LU = m.Get<LoadoutUnlocked>();
  DG = m.Get<Dungeon>();
  FM = m.Get<FishingMain>();
  AC = m.Get<AcceptChallenge>();
  // All or nothing: one missing manager leaves the shop unwired, and the methods that test wired_
  // can then use every pointer without a null check.
  wired_ = GM != nullptr && OCF != nullptr && SSP != nullptr && PT != nullptr && ML != nullptr && BFM != nullptr &&
           LU != nullptr && DG != nullptr && FM != nullptr && AC != nullptr;
}

void SoulShop::Start() {
  // The factors are set to the idle 1 before the wired_ test, so they are neutral even when the
  // rest of Start is skipped.
  for (const PotionKindRow& kind : PotionKinds()) this->*kind.bonus = 1;
  SST.TimeTexts.fill("00:00");
  SST.OfflinePotsText = SoulShopTexts::OfflineLabel(false);
  // Starts after 0.05 seconds and repeats each second, also in an unwired shop, where CountDown
  // returns at once.
  InvokeRepeating("PotionTime", 0.05f, 1.0f, [this] { SST.PotionTime(); });
  if (!wired_) return;
  SST.DescriptionText = SoulShopTexts::PageText(SoulShopTexts::Page::Potion);
  SoulShopStates();
  // Other features refresh or reset the shop through these three slots.
  OCF->Calls.SoulShop.SoulShopStates = platform::WeakCall(this, &SoulShop::SoulShopStates);
  OCF->Calls.SoulShop.SoulShopTimer = platform::WeakCall(this, &SoulShop::SoulShopTimer);
  OCF->Calls.SoulShop.ResetPurchase = platform::WeakCall(this, &SoulShop::ResetPurchase);
  TryBind();
}

void SoulShop::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null, and Update tests it before writing.
  if (s == nullptr) return;
  binding_ = std::make_shared<SoulShopPanel::Binding>(s->TabBinder("SoulShopFeature"));
  // The screen outlives the scene.
  SoulShopPanel::Handlers h;
  h.select = platform::WeakCall(this, [](SoulShop& shop, int code) { shop.SST.Select(code); });
  h.buyPotion = platform::WeakCall(this, [](SoulShop& shop) { shop.SST.ClickBuyPotion(); });
  h.usePotion = platform::WeakCall(this, [](SoulShop& shop) { shop.SST.ClickUsePotion(); });
  h.buyOthers = platform::WeakCall(this, [](SoulShop& shop) { shop.SST.ClickBuyOthers(); });
  h.offlinePots = platform::WeakCall(this, [](SoulShop& shop) { shop.SST.ClickUseOffPots(); });
  h.info = platform::WeakCall(this, [](SoulShop& shop) { shop.SST.ClickSoulShopInfo(); });
  // Page buttons go to SSP directly, not through the shop. Start calls TryBind only once wired_
  // holds, so SSP is not null here.
  h.page = platform::WeakCall(SSP, [](SoulShopSwitchPage& p, SoulShopPanel::PageAction a) {
    using A = SoulShopPanel::PageAction;
    switch (a) {
      case A::OpenPotion: p.OpenPotion(); break;
      case A::OpenItem: p.OpenItem(); break;
      case A::OpenIdler: p.OpenIdler(); break;
      case A::PotionRight: p.ClickPotionRightArrow(); break;
      case A::PotionLeft: p.ClickPotionLeftArrow(); break;
      case A::ItemRight: p.ClickItemRightArrow(); break;
      case A::ItemLeft: p.ClickItemLeftArrow(); break;
      case A::IdlerRight: p.ClickIdlerRightArrow(); break;
      case A::IdlerLeft: p.ClickIdlerLeftArrow(); break;
    }
  });
  binding_->SetHandlers(h);
}

void SoulShop::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool visible = WindowVisible();
  // A window shown without its tab's opening (the desktop's start option) gets the opening's refresh once.
  if (visible && !wasVisible_) {
    SoulShopStates();
    SoulShopTimer();
  }
  // Stored after the comparison above; stored before it, the hidden-to-shown change would never be
  // seen.
  wasVisible_ = visible;
  if (visible && binding_) binding_->Write(Display, SST, SSP->Pages);
}

// Uses OCF unchecked, so callers test wired_ first, as in "!wired_ || !WindowVisible()".
bool SoulShop::WindowVisible() const { return OCF->Opacity(TabObject::SoulShopFeature) > 0.2f; }

// ---- potions -------------------------------------------------------------------------------------------------

void SoulShop::BuyPotion() {
  if (const PotionSizeRow* size = PotionSizeOf(CurrentBuy)) {
    const double souls = GM->CurrentSoul();
    // A balance equal to the price is enough and leaves 0; with too few souls only the refresh
    // below runs.
    if (souls >= size->price) {
      GM->SetCurrentSoul(souls - size->price);
      this->*size->stock = cs::WrapAdd(this->*size->stock, 1);
    }
  }
  SoulShopStates();
  SoulShopTimer();
}

void SoulShop::UsePots() {
  if (const PotionSizeRow* size = PotionSizeOf(CurrentBuy)) {
    // An empty stock changes nothing, so the stock cannot go below 0 here.
    if (this->*size->stock > 0) {
      const PotionKindRow& kind = PotionKindOf(size->kind);
      // More time, not a larger bonus; the next second replaces 1.5 by the ladder value.
      this->*kind.time = cs::WrapAdd(this->*kind.time, size->duration);
      this->*kind.bonus = 1.5;
      this->*size->stock -= 1;
    }
  }
  SoulShopStates();
  SoulShopTimer();
}

// Takes several seconds in one call with the same outcome as single ticks. With 5 left, 5 ticks
// give 0 left but still the ladder value, and the next tick sets the factor to 1. With 3 left, 5
// ticks end idle at once.
void SoulShop::CountDown(std::int32_t ticks) {
  if (!wired_ || ticks <= 0) return;
  const double maxStage = GM->MaxStage;
  for (const PotionKindRow& kind : PotionKinds()) {
    std::int32_t& left = this->*kind.time;
    // Each second: below 1 the kind stands idle at 1, else it loses a second and holds its ladder value.
    // After n seconds it still runs exactly when it had n or more.
    if (left >= ticks) {
      left -= ticks;
      this->*kind.bonus = PotionLadder(kind, maxStage);
    } else {
      left = 0;
      this->*kind.bonus = 1;
    }
  }
}

// Resets the factors only; the time left on each kind is kept.
void SoulShop::ResetPotFactors() {
  for (const PotionKindRow& kind : PotionKinds()) {
    this->*kind.bonus = 1;
    if (kind.offline != nullptr) this->*kind.offline = 1;
  }
}

void SoulShop::SoulPotsAvgBonuses(double away) {
  // Comes before the early return, so with offline potions off no average from an earlier absence
  // stays in force.
  ResetPotFactors();
  if (!wired_ || OfflinePots != 1) return;
  const double maxStage = GM->MaxStage;
  const std::int32_t whole = cs::ToInt32Truncate(away);
  for (const PotionKindRow& kind : PotionKinds()) {
    if (kind.offline == nullptr) continue;  // the arena never runs while away
    std::int32_t& left = this->*kind.time;
    // Kinds with 10 seconds or less get no average and keep their time; this also keeps r above 0
    // for the division below.
    if (left <= 10) continue;
    const double r = left;
    // If the potion outlasts the absence, its full ladder value applies. Otherwise the boost is
    // spread over the whole time away: 3'600 seconds left, 7'200 away and a boost of 0.5 give 1 +
    // 0.5 / 2 = 1.25.
    this->*kind.offline = away < r ? PotionLadder(kind, maxStage) : 1 + PotionBoost(kind, maxStage) / (away / r);
    // May go below 0, as 3'600 less 7'200 does; the next CountDown sets such a kind to 0 and idle.
    left = cs::WrapSub(left, whole);
  }
}

// SoulPotsAvgBonuses leaves the live factors at 1; this starts the kinds with time left again at
// 1.5, until CountDown puts in the ladder value.
void SoulShop::EndOfflinePotions() {
  for (const PotionKindRow& kind : PotionKinds()) {
    if (this->*kind.time >= 2) this->*kind.bonus = 1.5;
  }
}

// ---- items ---------------------------------------------------------------------------------------------------

double SoulShop::ItemPriceOf(const SoulItemRow& item) const {
  return item.price.perCount ? item.price.souls * ItemValue(item) : item.price.souls;
}

// The one place that reads an item's field, shared by its price and its cap. Soul loadouts go
// through LU, so the shop must be wired for that row.
double SoulShop::ItemValue(const SoulItemRow& item) const {
  if (item.field.count != nullptr) return this->*item.field.count;
  if (item.field.factor != nullptr) return this->*item.field.factor;
  if (item.field.soulLoadouts) return LU->SoulLoadoutUnlock;
  return 0;
}

// Decides both whether BuyIdlerItem sells and whether SoulShopStates shows the sold-out marker, so
// the two cannot disagree.
bool SoulShop::ItemCapHolds(const SoulItemRow& item) const {
  const double v = ItemValue(item);
  switch (item.cap.rule) {
    case ItemCapRule::Equals: return v == item.cap.limit;
    case ItemCapRule::AtMost: return v <= item.cap.limit;
    case ItemCapRule::AtLeast: return v >= item.cap.limit;
    case ItemCapRule::RoundedBelow: return cs::Round(v) < item.cap.limit;
    case ItemCapRule::Always: return true;
  }
  return false;
}

bool SoulShop::ItemHintHolds(const SoulItemRow& item) const {
  if (item.hint.challenge) return AC->Challenge13Completion < 1;
  return GM->PetStage < item.hint.stage;
}

void SoulShop::BuyIdlerItem() {
  if (const SoulItemRow* item = SoulItemOf(CurrentBuy)) {
    const double souls = GM->CurrentSoul();
    const double price = ItemPriceOf(*item);  // the slime bed's before its count rises
    // Both tests come before the first write, so a refused purchase takes no souls.
    if (souls >= price && ItemCapHolds(*item)) {
      GM->SetCurrentSoul(souls - price);
      ApplyItem(*item);
    }
  }
  SoulShopStates();
  SoulShopTimer();
}

void SoulShop::ApplyItem(const SoulItemRow& item) {
  const ItemEffect& e = item.effect;
  if (e.rule != ItemEffectRule::None) {
    if (item.field.count != nullptr) {
      std::int32_t& v = this->*item.field.count;
      // Drops any fraction, so count rows need whole amounts.
      const auto amount = static_cast<std::int32_t>(e.amount);
      v = e.rule == ItemEffectRule::Set ? amount : cs::WrapAdd(v, amount);
    } else if (item.field.factor != nullptr) {
      double& v = this->*item.field.factor;
      v = e.rule == ItemEffectRule::Set ? e.amount : v + e.amount;
    } else if (item.field.soulLoadouts) {
      LU->AddSoulLoadout();
    }
  }
  // Stands outside the rule test because Battlefield Time Warp has no effect on a field and acts
  // only through its extra.
  ApplyExtra(item.extra);
}

void SoulShop::ApplyExtra(ItemExtra extra) {
  switch (extra) {
    case ItemExtra::None: break;
    case ItemExtra::MinionLabFoodSlot: ML->AddFoodSlot(); break;
    case ItemExtra::MinionLabPointSlot: ML->AddPointSlot(); break;
    // The same 3'600 seconds that the item's row adds to SoulGenSpeed, taken off the countdown
    // already running.
    case ItemExtra::GeneratorCountdown: PT->ShortenChargeCountdown(3'600); break;
    // StageAutoKill falls by 3 per purchase, so the purchases are counted separately for the
    // item's title.
    case ItemExtra::StageAutoBought: StageAutoBought = cs::WrapAdd(StageAutoBought, 1); break;
    case ItemExtra::DemonsToManaRefill: GM->ChooseManaRefillForAutoSlaves(); break;
    case ItemExtra::FishingBulkTier: FM->AddBulkTier(); break;
    // 21'600 seconds are six hours.
    case ItemExtra::BattlefieldTimeWarp: BFM->RaiseTimeWarpLimit(21'600); break;
    case ItemExtra::BattlefieldTimers: BFM->HoldResetTimersAtZero(); break;
    case ItemExtra::DungeonAuto:
      DG->DungeonStates();
      DG->AutoDungeon();  // its list of clear times is not needed here
      break;
  }
}

// ---- the window's texts --------------------------------------------------------------------------------------

void SoulShop::SoulShopStates() {
  // Nothing is prepared while the window is hidden; Update calls this again when it appears.
  if (!wired_ || !WindowVisible()) return;
  const auto counters = ItemCounters();
  for (std::size_t k = 0; k < counters.size(); ++k) {
    Display.TitleTexts[k] = SoulShopTexts::CounterText(counters[k], counters[k].count(*this));
  }
  // At ten beds the price keeps its last text.
  if (WaifuSlot <= 9) Display.SoulWaifuSlotPriceText = SoulShopTexts::BedPrice(WaifuSlot * 25'000.0);
  Display.OfflinePotsOn = OfflinePots == 1;
  SST.OfflinePotsText = SoulShopTexts::OfflineLabel(OfflinePots == 1);
  // SoldShown runs parallel to the item table: entry k belongs to row k.
  const auto items = SoulItems();
  for (std::size_t k = 0; k < items.size(); ++k)
    Display.SoldShown[k] = !items[k].sold.empty() && !ItemCapHolds(items[k]);
}

void SoulShop::SoulShopTimer() {
  if (!wired_ || !WindowVisible()) return;
  for (const PotionSizeRow& size : PotionSizes()) {
    // Codes start at 1, hence the - 1. The time text is indexed by kind, so the four Mana sizes,
    // codes 1 to 4, show the same countdown beside their own stocks.
    Display.PotionLabels[size.code - 1] =
        SoulShopTexts::PotionButton(size, this->*size.stock, SST.TimeTexts[static_cast<int>(size.kind)]);
  }
}

void SoulShop::Cancel() {
  // 0 is in neither table, so a buy or use after this only refreshes the texts.
  CurrentBuy = 0;
  Display.ConfirmationShown = false;
}

}  // namespace vork
