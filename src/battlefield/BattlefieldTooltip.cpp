/*
 * Turns the number of a picked battlefield entry into its information text, and a buy click into a
 * purchase by the manager owning that entry. Pick looks the number up in the selector table and
 * runs the builder for its kind; the builder words the text and Write stores it with the button
 * states and the number. The buy handlers read that number back through RowOf. Update repeats the
 * pick while the tab is shown, so changing values stay current, then sends Labels and Buttons to
 * the screen. SetSceneReferences must run before Start, which binds nothing unless wired_ is true.
 */
#include "battlefield/BattlefieldTooltip.h"

#include <cmath>

#include "achievements/BattlefieldAchievements.h"
#include "battlefield/BattlefieldBuilding.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldPanel.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "battlefield/TroopTable.h"
#include "battlefield/UpgradeTable.h"
#include "content/BattlefieldPanelTexts.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"

namespace vork {
namespace {

namespace cb = content::battlefield;
using P = BattlefieldMain::Page;

std::size_t At(int i) { return static_cast<std::size_t>(i); }
std::string N0(double v) { return FormatDouble(v, "N0"); }
std::string N4(double v) { return FormatDouble(v, "N4"); }

}  // namespace

BattlefieldTooltip::BattlefieldTooltip() = default;
BattlefieldTooltip::~BattlefieldTooltip() = default;

void BattlefieldTooltip::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  // The builders and buy handlers dereference these managers without further checks, so one
  // missing manager turns the whole component off.
  wired_ = GM && GM->BFM && GM->BFU && GM->BFA && GM->BFB && GM->BFHS && GM->OU && GM->OCF;
}

void BattlefieldTooltip::Start() {
  Buttons = {};
  if (!wired_) return;
  // Without a screen there is no binding, yet picking still works and leaves its results in Labels
  // and Buttons.
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime())) {
    binding_ = std::make_unique<BattlefieldPanel::TooltipBinding>(s->TabBinder(BattlefieldPanel::kFeature));
    // The five purchase callbacks go by position, so their order must stay the one SetHandlers
    // documents.
    binding_->SetHandlers(platform::WeakCall(this, &BattlefieldTooltip::Pick),
                          {platform::WeakCall(this, &BattlefieldTooltip::ClickBuyUnits),
                           platform::WeakCall(this, &BattlefieldTooltip::ClickUpgradeUnits),
                           platform::WeakCall(this, &BattlefieldTooltip::ClickBuyDemonicShop),
                           platform::WeakCall(this, &BattlefieldTooltip::ClickBuyBuilding),
                           platform::WeakCall(this, &BattlefieldTooltip::ClickBuyHellSpiritShop)});
  }
}

void BattlefieldTooltip::Update(float /*deltaTime*/) {
  if (!wired_) return;
  Refresh();
  if (binding_ && GM->OCF->Shown(TabObject::BattlefieldFeature)) binding_->Write(Labels, Buttons);
}

// Expects wired_ to be true, which Update checks before calling.
void BattlefieldTooltip::Refresh() {
  const int v = BattlefieldMainTooltip;
  const bool fixed = v == 0 || v == 37 || v == 38 || v == 42 || v == 43;  // texts that never change
  // Picking again also applies the entry's button rule again. It runs before TroopDps, so a troop
  // text shows the DPS values of the previous refresh.
  if (GM->OCF->Shown(TabObject::BattlefieldFeature) && !fixed) Pick(v);
  TroopDps();
}

// Troops count from 1, and the array order ties each number to its field.
BigValue& BattlefieldTooltip::Dps(int troop) {
  BigValue* all[] = {&SkelDpsBD, &GobDpsBD, &SucDpsBD, &GolemDpsBD, &AngelDpsBD};
  return *all[At(troop - 1)];
}

void BattlefieldTooltip::TroopDps() {
  // AttackTime is in hundredths of a second, hence the division by 100: attack 10, quantity 20 and
  // time 50 give 200 / 0.5 = 400 damage a second.
  BattlefieldMain& m = *GM->BFM;
  for (int k = 1; k <= 5; ++k)
    Dps(k) = m.Attack(k) * BigValue(m.Quantity(k)) / (BigValue(m.AttackTime(k)) / BigValue(100));
}

void BattlefieldTooltip::ClearSelection() {
  BattlefieldMainTooltip = 0;
  Buttons = {};
}

// Leaves the buttons alone; entries that change them go through Write.
void BattlefieldTooltip::Set(Label label, std::string text, int value) {
  Labels[label] = std::move(text);
  BattlefieldMainTooltip = value;
}

// ---- the builders ----

namespace {
// The table's labels and buttons are the component's own, in the same order.
static_assert(static_cast<std::size_t>(cb::Label::HellSpiritShop) == BattlefieldTooltip::HellSpiritShopLabel);
// Write casts the table's label and button values straight to array indexes. Only the last
// enumerator of each enum is compared, so reordering the earlier ones would still compile.
static_assert(static_cast<std::size_t>(cb::Button::HellSpirit) == BattlefieldTooltip::HellSpiritBuy);
// Index 0 is refused along with numbers past the table's end, so 0 can stand for nothing picked:
// Pick ignores it and RowOf gives -1.
const cb::Selector* SelectorOf(int value) {
  return value >= 1 && value < static_cast<int>(std::size(cb::kSelectors)) ? &cb::kSelectors[At(value)] : nullptr;
}
// The row of `value` when its entry is of kind `entry`, else -1.
int RowOf(int value, cb::Entry entry) {
  // The kind check is what lets a buy handler ignore entries of other shops. Builders skip the -1
  // test because Pick has already matched the kind.
  const cb::Selector* e = SelectorOf(value);
  return e && e->entry == entry ? e->row : -1;
}
}  // namespace

void BattlefieldTooltip::Pick(int value) {
  const cb::Selector* e = SelectorOf(value);
  // An unknown number returns before anything is written, so the previous text, buttons and number
  // remain.
  if (!wired_ || !e) return;
  switch (e->entry) {
    case cb::Entry::Troop: return Troop(value);
    case cb::Entry::HellManaUpgrade: return TroopUpgrade(value);
    case cb::Entry::Demonic: return Demonic(value);
    case cb::Entry::WaveOrTimer: return WaveAndTimers(value);
    case cb::Entry::Building: return Building(value);
    case cb::Entry::SpiritUpgrade: return Spirit(value);
    case cb::Entry::Refill: return Refill(value);
    case cb::Entry::None: return;
  }
}

void BattlefieldTooltip::Write(int value, std::string text, Label open) {
  const cb::Selector& e = cb::kSelectors[At(value)];
  // A button entry switches on its own button and leaves the other three as they were; only
  // HideAll clears all four.
  switch (e.button) {
    case cb::Button::HideUnit: Buttons[UnitBuy] = false; break;
    case cb::Button::HideAll: Buttons = {}; break;
    case cb::Button::None: break;
    default: Buttons[static_cast<std::size_t>(e.button)] = true; break;
  }
  // Entries marked Open have no label of their own and use the one the caller passes, which only
  // WaveAndTimers chooses by page.
  Set(e.label == cb::Label::Open ? open : static_cast<Label>(e.label), std::move(text), value);
}

double BattlefieldTooltip::HireTotal(int troop, double price, double n) {
  // Closed form of an arithmetic series, so a huge n costs no loop. With price 10, step 2 and n 3
  // the last line gives 30 + 9 - 3 = 36, which is 10 + 12 + 14.
  const double s = battlefield::TroopOf(troop).troop.priceStep;
  // The first troop takes a fixed step of 1 instead of the table's: price 3 and n 4 give (6 * 7 -
  // 3 * 2) / 2 = 18, which is 3 + 4 + 5 + 6.
  if (troop == 1) return ((price - 1 + n) * (price - 1 + n + 1) - price * (price - 1)) * 0.5;
  return price * n + n * n * s * 0.5 - n * s * 0.5;
}

void BattlefieldTooltip::Troop(int value) {
  const int k = RowOf(value, cb::Entry::Troop);
  BattlefieldMain& m = *GM->BFM;
  if (!m.TroopUnlocked(k)) return;  // the previous entry stays picked
  const int f = GM->NumberFormat;
  const cb::TroopText& t = cb::kTroopTexts[At(k - 1)];
  // Summed from the stored DPS fields, not computed from the troops here, so it agrees with the
  // single troop's DPS in the same text.
  BigValue army = SkelDpsBD;
  army += GobDpsBD;
  army += SucDpsBD;
  army += GolemDpsBD;
  army += AngelDpsBD;
  // The mana input serves as the number of troops to hire; at 0 the quoted total is 0 as well.
  const double n = GM->ManaInputBD().ToDouble();
  Write(value, std::string(t.first) + StringUtils::ToShortString(m.Attack(k) * BigValue(m.Quantity(k)), 9, 3, f) +
                   cb::kTroopDamage + FormatDouble(m.AttackTime(k) / 100, "N3") + t.dps +
                   StringUtils::ToShortString(Dps(k), 9, 3, f) + cb::kArmyDps +
                   StringUtils::ToShortString(army, 9, 3, f) + cb::kBuying + StringUtils::ToShortString(n, 9, 3, f) +
                   cb::kUnitsCost + StringUtils::ToShortString(HireTotal(k, m.Price(k), n), 9, 3, f));
}

void BattlefieldTooltip::TroopUpgrade(int value) {
  const int row = RowOf(value, cb::Entry::HellManaUpgrade);
  const cb::HellManaUpgrade& u = battlefield::HellManaRows()[At(row)].upgrade;
  const cb::TroopText& t = cb::kTroopTexts[At(u.troop - 1)];
  // Storing 0 as the number makes Refresh stop remaking this text and leaves ClickUpgradeUnits
  // without a row. After the troop unlocks, the entry has to be picked again to show its level and
  // cost.
  if (!GM->BFM->TroopUnlocked(u.troop)) {
    // The buy button keeps its state and buys nothing.
    Set(static_cast<Label>(cb::kSelectors[At(value)].label), t.locked, 0);
    return;
  }
  BattlefieldUpgrade& bu = *GM->BFU;
  const double L = bu.HellManaLevel(row);
  const std::string cost =
      cb::kCost + StringUtils::ToShortString(bu.HellManaPriceField(row), 9, 3, GM->NumberFormat) + cb::kHellManaUnit;
  const std::string word = t.word;
  std::string text;
  switch (u.stat) {
    case cb::TroopStat::Attack:
      text = cb::kIncrease + word + cb::kArmiesAttackBy + t.attackStep + cb::kCurrentLevel + N0(L) + cb::kCurrentBonus +
             N0(L * t.attackStepValue);
      break;
    case cb::TroopStat::Death:
      // The factor falls with the level but never reaches 0: level 0 gives 1.0000, level 100 gives
      // 0.5000 and level 300 gives 0.2500.
      text = cb::kDecrease + word + cb::kArmiesChanceToDie + cb::kCurrentLevel + N0(L) + cb::kCurrentMultiplier +
             N4(1 / (L / 100 + 1));
      break;
    case cb::TroopStat::Speed:
      // Same curve as the chance to die but twice as steep, so level 50 already gives 0.5000.
      text = cb::kIncrease + word + cb::kArmiesSpeed + cb::kCurrentLevel + N0(L) + cb::kCurrentMultiplier +
             N4(1 / (L / 50 + 1));
      break;
  }
  Write(value, text + cost);
}

void BattlefieldTooltip::Demonic(int value) {
  const int row = RowOf(value, cb::Entry::Demonic);
  const cb::DemonicText& t = cb::kDemonicTexts[At(row)];
  BattlefieldUpgrade& bu = *GM->BFU;
  const double L = bu.DemonicLevel(row);
  std::string text = std::string(t.first) + N0(L);
  // The shape decides both the arithmetic and whether the cost wording follows a percentage. For a
  // multiplier t.k is the level that halves the value: with t.k 25, level 25 shows 0.5000.
  switch (t.shape) {
    case cb::DemonicShape::Bonus: text += cb::kCurrentBonus + N0(L * t.k) + cb::kPercentCost; break;
    case cb::DemonicShape::BonusNoPercent: text += cb::kCurrentBonus + N0(L * t.k) + cb::kCost; break;
    case cb::DemonicShape::Multiplier: text += cb::kCurrentMultiplier + N4(1 / (L / t.k + 1)) + cb::kCost; break;
  }
  text += StringUtils::ToShortString(bu.DemonicCostField(row), 9, 3, GM->NumberFormat) + cb::kDemonicEssenceUnit;
  Write(value, std::move(text));
}

void BattlefieldTooltip::WaveAndTimers(int value) {
  // The label of the page showing: units, then the hell mana shop, then the buildings; on the two other
  // pages the entry does nothing at all.
  Label label = UnitsLabel;
  // Tested again on each refresh, so the text follows the page that is showing.
  if (GM->BFM->PageShown(P::Units))
    label = UnitsLabel;
  else if (GM->BFM->PageShown(P::HellManaShop))
    label = HellManaShopLabel;
  else if (GM->BFM->PageShown(P::Buildings))
    label = BuildingLabel;
  else
    return;
  const BattlefieldMain& m = *GM->BFM;
  std::string text;
  // Rows of this kind are compared with the entry numbers themselves, not with a zero-based index;
  // the default case words the wave reset switch.
  switch (RowOf(value, cb::Entry::WaveOrTimer)) {
    case 37: text = cb::kUnitResetTimerText; break;
    case 38: text = cb::kWaveResetTimerText; break;
    case 39: {
      // The wave number without separators, as the wave counts past 1,000.
      const std::string hp = m.BattlefieldCurrentHPBD >= BigValue(0)
                                 ? StringUtils::ToShortString(m.BattlefieldCurrentHPBD, 9, 3, GM->NumberFormat)
                                 : cb::kNoHp;
      text = cb::kFightingWave + FormatDouble(m.BattlefieldLevel + 1) + cb::kCurrentHp + hp + cb::kReward + m.DEReward +
             cb::kDemonicEssenceUnit;
      break;
    }
    case 40: {
      const double L = m.BattlefieldLevel;
      // The level is one below the wave number, so 49 means wave 50, where losses begin. The count
      // grows by one every five waves: levels 49 to 53 give 1 and level 54 gives ceil(6 / 5) = 2.
      text = L >= 49
                 ? cb::kCounterKill + FormatDouble(L + 1) + cb::kCounterBreak + N0(std::ceil((L - 48) / 5)) + cb::kUnits
                 : cb::kCounterKill + N0(L + 1) + cb::kCounterEarly;
      break;
    }
    case 41: text = cb::kTimeWarpText; break;
    case 42: text = cb::kUnitResetSwitchText; break;
    default: text = cb::kWaveResetSwitchText; break;
  }
  Write(value, std::move(text), label);
}

void BattlefieldTooltip::Building(int value) {
  const int k = RowOf(value, cb::Entry::Building);
  const BattlefieldBuilding& b = *GM->BFB;
  // With the gate closed the fifth building cannot be picked, and the previous entry stays in
  // place.
  if (k == 5 && !b.HeavenGateOpen()) return;
  const cb::BuildingText& t = cb::kBuildingTexts[At(k - 1)];
  BattlefieldBuilding& bb = *GM->BFB;
  // The wording below follows the building's quantity, not this rounded summon count: below 2
  // takes the singular.
  const double s = cs::Round(b.SummonProduct(k));
  Write(value, t.first + StringUtils::ToShortString(s, 9, 3, GM->NumberFormat) +
                   (b.Quantity(k) < 2 ? t.singular : t.plural) + FormatDouble(bb.SummonTime(k) / 10, "N2") +
                   cb::kSeconds);
}

void BattlefieldTooltip::Spirit(int value) {
  // These two entries upgrade the fifth building, so they follow the same gate rule as its own
  // entry.
  if ((value == 57 || value == 58) && !GM->BFB->HeavenGateOpen()) return;
  const int row = RowOf(value, cb::Entry::SpiritUpgrade);
  BattlefieldHellSpiritShop& hs = *GM->BFHS;
  const int f = GM->NumberFormat;
  const double L = hs.Level(row);
  const std::string cost = cb::kPercentCost + StringUtils::ToShortString(hs.Cost(row), 9, 3, f) + cb::kHellSpiritUnit;
  std::string text;
  // The first ten rows are pairs, amount then speed, one pair for each building: row 7 is building
  // index 3 and its speed. A level adds 5 to the amount bonus or 2 to the speed bonus, so level 3
  // shows 15 or 6.
  if (row < 10) {
    const std::string name = cb::kBuildings[At(row / 2)].name;
    text = row % 2 == 0 ? cb::kIncrease + name + cb::kSummonAmount + cb::kCurrentLevel + N0(L) + cb::kCurrentBonus +
                              StringUtils::ToShortString(L * 5, 9, 3, f) + cost
                        : cb::kIncrease + name + cb::kSummonSpeed + cb::kCurrentLevel + N0(L) + cb::kSpeedMax +
                              cb::kCurrentBonus + StringUtils::ToShortString(L * 2, 9, 3, f) + cost;
  } else {
    const cb::SpiritText& t = cb::kSpiritTexts[At(row - 10)];
    // A multiplier is not a percentage, so substr(1) cuts the first character of the cost text,
    // which starts with kPercentCost. A change to the start of that constant must keep this cut
    // valid.
    text = std::string(t.first) + N0(L) +
           (t.multiplier ? cb::kCurrentMultiplier + N4(1 / (L / t.k + 1)) + cost.substr(1)
                         : cb::kBonus + StringUtils::ToShortString(L * t.k, 9, 3, f) + cost);
  }
  Write(value, std::move(text));
}

void BattlefieldTooltip::Refill(int value) {
  const GameManager& g = *GM;
  // Rows up to 66 describe hell mana and higher ones hell spirit. Tick times are in hundredths of
  // a second, so 250 reads "2.50".
  const bool mana = RowOf(value, cb::Entry::Refill) <= 66;
  const std::string text =
      mana ? cb::kHellManaRefill + StringUtils::ToShortString(g.HellManaPerTick, 9, 3, g.NumberFormat) +
                 cb::kRefillTime + FormatDouble(g.HellManaTickTime / 100, "N2") + cb::kRefillSeconds
           : cb::kHellSpiritRefill + StringUtils::ToShortString(g.HellPowerPerTick, 9, 3, g.NumberFormat) +
                 cb::kRefillTime + FormatDouble(g.HellPowerTickTime / 100, "N2") + cb::kRefillSeconds;
  Write(value, text);
}

// ---- the buy buttons ----

void BattlefieldTooltip::ClickBuyUnits() {
  // Troop rows count from 1 and the upgrade shops' rows from 0, so the test for at least 0 suits
  // both; -1 alone means another kind is picked.
  const int k = RowOf(BattlefieldMainTooltip, cb::Entry::Troop);
  if (wired_ && k >= 0) GM->BFM->BuyUnit(k);
}
void BattlefieldTooltip::ClickUpgradeUnits() {
  // The text is not remade after a purchase; the next refresh shows the new level and price.
  const int row = RowOf(BattlefieldMainTooltip, cb::Entry::HellManaUpgrade);
  if (wired_ && row >= 0) GM->BFU->BuyHellMana(row);
}
void BattlefieldTooltip::ClickBuyDemonicShop() {
  // This shop shares its buy button with the hell mana shop, and the kind check keeps a click from
  // buying in both.
  const int row = RowOf(BattlefieldMainTooltip, cb::Entry::Demonic);
  if (wired_ && row >= 0) GM->BFU->BuyDemonic(row);
}
void BattlefieldTooltip::ClickBuyBuilding() {
  const int k = RowOf(BattlefieldMainTooltip, cb::Entry::Building);
  if (wired_ && k >= 0) GM->BFB->BuyBuilding(k);
}
void BattlefieldTooltip::ClickBuyHellSpiritShop() {
  const int row = RowOf(BattlefieldMainTooltip, cb::Entry::SpiritUpgrade);
  if (wired_ && row >= 0) GM->BFHS->Buy(row);
}

}  // namespace vork
