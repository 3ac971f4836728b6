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
  wired_ = GM && GM->BFM && GM->BFU && GM->BFA && GM->BFB && GM->BFHS && GM->OU && GM->OCF;
}

void BattlefieldTooltip::Start() {
  Buttons = {};
  if (!wired_) return;
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime())) {
    binding_ = std::make_unique<BattlefieldPanel::TooltipBinding>(s->TabBinder(BattlefieldPanel::kFeature));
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

void BattlefieldTooltip::Refresh() {
  const int v = BattlefieldMainTooltip;
  const bool fixed = v == 0 || v == 37 || v == 38 || v == 42 || v == 43;  // texts that never change
  if (GM->OCF->Shown(TabObject::BattlefieldFeature) && !fixed) Pick(v);
  TroopDps();
}

BigValue& BattlefieldTooltip::Dps(int troop) {
  BigValue* all[] = {&SkelDpsBD, &GobDpsBD, &SucDpsBD, &GolemDpsBD, &AngelDpsBD};
  return *all[At(troop - 1)];
}

void BattlefieldTooltip::TroopDps() {
  BattlefieldMain& m = *GM->BFM;
  for (int k = 1; k <= 5; ++k)
    Dps(k) = m.Attack(k) * BigValue(m.Quantity(k)) / (BigValue(m.AttackTime(k)) / BigValue(100));
}

void BattlefieldTooltip::ClearSelection() {
  BattlefieldMainTooltip = 0;
  Buttons = {};
}

void BattlefieldTooltip::Set(Label label, std::string text, int value) {
  Labels[label] = std::move(text);
  BattlefieldMainTooltip = value;
}

// ---- the builders ----

void BattlefieldTooltip::Pick(int value) {
  if (!wired_) return;
  if (value >= 1 && value <= 5) return Troop(value);
  if (value >= 6 && value <= 20) return TroopUpgrade(value);
  if (value >= 21 && value <= 36) return Demonic(value);
  if (value >= 37 && value <= 43) return WaveAndTimers(value);
  if (value >= 44 && value <= 48) return Building(value - 43);
  if (value >= 49 && value <= 64) return Spirit(value);
  if (value >= 65 && value <= 68) return Refill(value);
}

double BattlefieldTooltip::HireTotal(int troop, double price, double n) {
  const double s = battlefield::TroopOf(troop).troop.priceStep;
  if (troop == 1) return ((price - 1 + n) * (price - 1 + n + 1) - price * (price - 1)) * 0.5;
  return price * n + n * n * s * 0.5 - n * s * 0.5;
}

void BattlefieldTooltip::Troop(int k) {
  BattlefieldMain& m = *GM->BFM;
  if (!m.TroopUnlocked(k)) return;  // the previous entry stays picked
  const int f = GM->NumberFormat;
  const cb::TroopText& t = cb::kTroopTexts[At(k - 1)];
  BigValue army = SkelDpsBD;
  army += GobDpsBD;
  army += SucDpsBD;
  army += GolemDpsBD;
  army += AngelDpsBD;
  const double n = GM->ManaInputBD().ToDouble();
  Show(UnitBuy);
  Set(UnitsLabel,
      std::string(t.first) + StringUtils::ToShortString(m.Attack(k) * BigValue(m.Quantity(k)), 9, 3, f) +
          " damage\nevery\n" + FormatDouble(m.AttackTime(k) / 100, "N3") + t.dps +
          StringUtils::ToShortString(Dps(k), 9, 3, f) + "\nArmy DPS: " + StringUtils::ToShortString(army, 9, 3, f) +
          "\n\nBuying " + StringUtils::ToShortString(n, 9, 3, f) + " units cost\n" +
          StringUtils::ToShortString(HireTotal(k, m.Price(k), n), 9, 3, f),
      k);
}

void BattlefieldTooltip::TroopUpgrade(int value) {
  const int row = value - 6;
  const cb::HellManaUpgrade& u = battlefield::HellManaRows()[At(row)].upgrade;
  const cb::TroopText& t = cb::kTroopTexts[At(u.troop - 1)];
  if (!GM->BFM->TroopUnlocked(u.troop)) {
    Set(HellManaShopLabel, t.locked, 0);  // the buy button keeps its state and buys nothing
    return;
  }
  BattlefieldUpgrade& bu = *GM->BFU;
  const double L = bu.HellManaLevel(row);
  const std::string cost =
      "\n\nCost: " + StringUtils::ToShortString(bu.HellManaPriceField(row), 9, 3, GM->NumberFormat) + " Hell Mana";
  const std::string word = t.word;
  std::string text;
  switch (u.stat) {
    case cb::TroopStat::Attack:
      text = "Increase " + word + " armies attack by " + t.attackStep + "\n\nCurrent Level: " + N0(L) +
             "\n\nCurrent Bonus: " + N0(L * t.attackStepValue);
      break;
    case cb::TroopStat::Death:
      text = "Decrease " + word + " armies chance to die by (CoD / (1 + 0.01 * level))\n\nCurrent Level: " + N0(L) +
             "\n\nCurrent Multiplier: " + N4(1 / (L / 100 + 1));
      break;
    case cb::TroopStat::Speed:
      text = "Increase " + word + " armies speed by (Speed / (1 + 0.02 * level))\n\nCurrent Level: " + N0(L) +
             "\n\nCurrent Multiplier: " + N4(1 / (L / 50 + 1));
      break;
  }
  Show(HellManaBuy);
  Set(HellManaShopLabel, text + cost, value);
}

void BattlefieldTooltip::Demonic(int value) {
  const int row = value - 21;
  const cb::DemonicText& t = cb::kDemonicTexts[At(row)];
  BattlefieldUpgrade& bu = *GM->BFU;
  const double L = bu.DemonicLevel(row);
  std::string text = std::string(t.first) + N0(L);
  switch (t.shape) {
    case cb::DemonicShape::Bonus: text += "\n\nCurrent Bonus: " + N0(L * t.k) + "%"; break;
    case cb::DemonicShape::BonusNoPercent: text += "\n\nCurrent Bonus: " + N0(L * t.k); break;
    case cb::DemonicShape::Multiplier: text += "\n\nCurrent Multiplier: " + N4(1 / (L / t.k + 1)); break;
  }
  text +=
      "\n\nCost: " + StringUtils::ToShortString(bu.DemonicCostField(row), 9, 3, GM->NumberFormat) + " Demonic Essence";
  Show(HellManaBuy);
  Set(DemonicShopLabel, std::move(text), value);
}

void BattlefieldTooltip::WaveAndTimers(int value) {
  // The label of the page showing: units, then the hell mana shop, then the buildings; on the two other
  // pages the entry does nothing at all.
  Label label = UnitsLabel;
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
  switch (value) {
    case 37: text = cb::kUnitResetTimerText; break;
    case 38: text = cb::kWaveResetTimerText; break;
    case 39: {
      // The wave number without separators, as the wave counts past 1,000.
      const std::string hp = m.BattlefieldCurrentHPBD >= BigValue(0)
                                 ? StringUtils::ToShortString(m.BattlefieldCurrentHPBD, 9, 3, GM->NumberFormat)
                                 : "0";
      text = "Currently fighting wave " + FormatDouble(m.BattlefieldLevel + 1) + "\n\nCurrent HP: " + hp +
             "\n\nReward: " + m.DEReward + " Demonic Essence";
      break;
    }
    case 40: {
      const double L = m.BattlefieldLevel;
      text = L >= 49
                 ? cb::kCounterKill + FormatDouble(L + 1) + cb::kCounterBreak + N0(std::ceil((L - 48) / 5)) + " units"
                 : cb::kCounterKill + N0(L + 1) + cb::kCounterEarly;
      break;
    }
    case 41: text = cb::kTimeWarpText; break;
    case 42: text = cb::kUnitResetSwitchText; break;
    default: text = cb::kWaveResetSwitchText; break;
  }
  Buttons[UnitBuy] = false;
  Set(label, std::move(text), value);
}

void BattlefieldTooltip::Building(int k) {
  const BattlefieldBuilding& b = *GM->BFB;
  if (k == 5 && !b.HeavenGateOpen()) return;
  const cb::BuildingText& t = cb::kBuildingTexts[At(k - 1)];
  BattlefieldBuilding& bb = *GM->BFB;
  const double s = cs::Round(b.SummonProduct(k));
  Show(BuildingBuy);
  Set(BuildingLabel,
      t.first + StringUtils::ToShortString(s, 9, 3, GM->NumberFormat) + (b.Quantity(k) < 2 ? t.singular : t.plural) +
          FormatDouble(bb.SummonTime(k) / 10, "N2") + " seconds",
      43 + k);
}

void BattlefieldTooltip::Spirit(int value) {
  if ((value == 57 || value == 58) && !GM->BFB->HeavenGateOpen()) return;
  const int row = value - 49;
  BattlefieldHellSpiritShop& hs = *GM->BFHS;
  const int f = GM->NumberFormat;
  const double L = hs.Level(row);
  const std::string cost = "%\n\nCost: " + StringUtils::ToShortString(hs.Cost(row), 9, 3, f) + " Hell Spirit";
  std::string text;
  if (row < 10) {
    const std::string name = cb::kBuildings[At(row / 2)].name;
    text = row % 2 == 0 ? "Increase " + name + " summon amount by 5%\n\nCurrent Level: " + N0(L) +
                              "\n\nCurrent Bonus: " + StringUtils::ToShortString(L * 5, 9, 3, f) + cost
                        : "Increase " + name + " summon spd by 2%\n\nCurrent Level: " + N0(L) +
                              " (Max 45)\n\nCurrent Bonus: " + StringUtils::ToShortString(L * 2, 9, 3, f) + cost;
  } else {
    const cb::SpiritText& t = cb::kSpiritTexts[At(row - 10)];
    text = std::string(t.first) + N0(L) +
           (t.multiplier ? "\n\nCurrent Multiplier: " + N4(1 / (L / t.k + 1)) + cost.substr(1)
                         : "\n\nBonus: " + StringUtils::ToShortString(L * t.k, 9, 3, f) + cost);
  }
  Show(HellSpiritBuy);
  Set(HellSpiritShopLabel, std::move(text), value);
}

void BattlefieldTooltip::Refill(int value) {
  const GameManager& g = *GM;
  const bool mana = value <= 66;
  const std::string text =
      mana ? "Hell Mana Per Refill\n" + StringUtils::ToShortString(g.HellManaPerTick, 9, 3, g.NumberFormat) +
                 "\n\nRefill time\n" + FormatDouble(g.HellManaTickTime / 100, "N2") + "s"
           : "Hell Spirit Per Refill\n" + StringUtils::ToShortString(g.HellPowerPerTick, 9, 3, g.NumberFormat) +
                 "\n\nRefill time\n" + FormatDouble(g.HellPowerTickTime / 100, "N2") + "s";
  constexpr Label kLabels[] = {UnitsLabel, HellManaShopLabel, BuildingLabel, HellSpiritShopLabel};
  Buttons = {};
  Set(kLabels[At(value - 65)], text, value);
}

// ---- the buy buttons ----

void BattlefieldTooltip::ClickBuyUnits() {
  const int v = BattlefieldMainTooltip;
  if (wired_ && v >= 1 && v <= 5) GM->BFM->BuyUnit(v);
}
void BattlefieldTooltip::ClickUpgradeUnits() {
  const int v = BattlefieldMainTooltip;
  if (wired_ && v >= 6 && v <= 20) GM->BFU->BuyHellMana(v - 6);
}
void BattlefieldTooltip::ClickBuyDemonicShop() {
  const int v = BattlefieldMainTooltip;
  if (wired_ && v >= 21 && v <= 36) GM->BFU->BuyDemonic(v - 21);
}
void BattlefieldTooltip::ClickBuyBuilding() {
  const int v = BattlefieldMainTooltip;
  if (wired_ && v >= 44 && v <= 48) GM->BFB->BuyBuilding(v - 43);
}
void BattlefieldTooltip::ClickBuyHellSpiritShop() {
  const int v = BattlefieldMainTooltip;
  if (wired_ && v >= 49 && v <= 64) GM->BFHS->Buy(v - 49);
}

}  // namespace vork
