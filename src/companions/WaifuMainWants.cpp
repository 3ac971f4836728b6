// Wants and gifts: what the current companion asks for, the want shop's eight rows and their growing prices,
// and the auto feeder's check.
#include <algorithm>
#include <cmath>

#include "arena/ArenaShop.h"
#include "companions/AlchemyLab.h"
#include "companions/AutoFeeder.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/StringUtils.h"
#include "crafting/Gathering.h"
#include "fishing/FishingMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"

namespace vork {

// Both skins name the kind of fish, while an unknown type falls through to "Looks confused".
// AutoFeederCheck puts the same words into its notification.
std::string_view Wants::Description(const WantsData& w, bool waifuMode) {
  switch (w.WantType) {
    case NONE: return "Content/Happy";
    case GOLD: return waifuMode ? "Gold for the mall" : "Gold, to eat";
    case LOGS: return waifuMode ? "Furniture" : "Logs, to eat";
    case ORE: return waifuMode ? "Simple Jewelry" : "Ore, to eat";
    case GEMS: return waifuMode ? "Pretty Gems" : "Gems, to eat";
    case FISH: return w.WantSpecific == SARDINE ? "Sardine" : w.WantSpecific == GREEDIE ? "Greedie" : "Fish";
    case COOK: return "Nice Meal";
    case SOULS: return "Soul Potion";
    case SLIMEJUICE: return waifuMode ? "\"Frewty Juse\"" : "Slime Juice";
    default: return "Looks confused";
  }
}

// One draw decides the whole want, and it is taken before the stage tests so that each call uses
// exactly one number of the seeded sequence at every stage. The limits are cumulative: a band's
// chance is its own limit less the one before. At stage 200, x = 0.68 passes 0.4 and 0.6, stays
// below 0.7 and so asks for fish. SOULS and NONE are never drawn here.
void Wants::Randomize(WantsData& w, platform::SeededRandom& random, double petStage, bool fishRemoved) {
  const double x = random.NextDouble();
  // Without a given kind, WantSpecific goes back to -1, so the fish of an earlier want does not
  // linger on a new one.
  auto set = [&w](int type, int specific = -1) {
    w.WantType = type;
    w.WantSpecific = specific;
  };
  // Reuses x instead of drawing again. Both callers arrive with x from 0.6 up to 0.7, so the cut
  // at 0.65 halves the band: 0.62 gives a sardine, 0.68 a greedie.
  auto fish = [&](double sardineUpTo) { set(FISH, x <= sardineUpTo ? SARDINE : GREEDIE); };
  if (petStage < 140) return set(GOLD);
  if (petStage < 175) {
    if (x < 0.5) return set(GOLD);
    if (x < 0.75) return set(LOGS);
    if (x < 0.9) return set(ORE);
    return set(GEMS);
  }
  if (petStage < 275) {
    if (x < 0.4) return set(GOLD);
    if (x < 0.6) return set(LOGS);
    if (x < 0.7) return fish(0.65);
    if (x < 0.8) return set(COOK);
    if (x < 0.9) return set(ORE);
    return set(GEMS);
  }
  // The ten percent that fish holds in the last table is shared out here: gold gains five points,
  // juice and cooking two each, ore and gems one each, and logs lose one. Changing one table means
  // checking that both still add up.
  if (fishRemoved) {
    if (x < 0.4) return set(GOLD);
    if (x < 0.52) return set(SLIMEJUICE);
    if (x < 0.66) return set(LOGS);
    if (x < 0.78) return set(COOK);
    if (x < 0.89) return set(ORE);
    return set(GEMS);
  }
  if (x < 0.35) return set(GOLD);
  if (x < 0.45) return set(SLIMEJUICE);
  if (x < 0.6) return set(LOGS);
  if (x < 0.7) return fish(0.65);
  if (x < 0.8) return set(COOK);
  if (x < 0.9) return set(ORE);
  return set(GEMS);
}

// ---- prices and stocks -----------------------------------------------------------------------------------------

BigValue WaifuMain::GoldCost() const {
  // Stays a BigValue because Buy multiplies the factor by 13 each time: 10000 gold at a factor of
  // 1, then 130000, then 1690000. Zero means that there is no companion, not that the gift is
  // free; CanBuy rules that case out before it looks at a price.
  return currentWaifu ? Ceiling(currentWaifu->GoldCostMultiBD * BigValue(10000)) : BigValue(0);
}
double WaifuMain::LogCost() const { return currentWaifu ? std::ceil(currentWaifu->LogCostMulti * 1000) : 0; }
double WaifuMain::OreCost() const { return currentWaifu ? std::ceil(currentWaifu->OreCostMulti * 20) : 0; }
double WaifuMain::GemCost() const { return currentWaifu ? std::ceil(currentWaifu->GemCostMulti) : 0; }
// Rounding up keeps a small factor from making fish free. With a factor growing 1, 5, 25 the price
// goes 1, 1, 3.
double WaifuMain::FishCost() const { return currentWaifu ? std::ceil(currentWaifu->FishCostMulti * 0.1) : 0; }
double WaifuMain::JuiceCost() const { return currentWaifu ? std::ceil(currentWaifu->JuiceCostMulti * 25) : 0; }
double WaifuMain::SoulsCost() const { return currentWaifu ? std::ceil(currentWaifu->SoulCostMulti * 10000) : 0; }

// Gold is capped at the largest double so that the conversion cannot overflow. Types without a
// price, COOK among them, give 0, which is why CanBuy refuses them by type and does not compare.
double WaifuMain::PriceOf(const WantsData& gift) const {
  switch (gift.WantType) {
    case Wants::GOLD: return Min(GoldCost(), BigValue::MaxDouble()).ToDouble();
    case Wants::LOGS: return LogCost();
    case Wants::ORE: return OreCost();
    case Wants::GEMS: return GemCost();
    case Wants::FISH: return FishCost();
    case Wants::SOULS: return SoulsCost();
    case Wants::SLIMEJUICE: return JuiceCost();
    default: return 0;
  }
}

double WaifuMain::StockOf(const WantsData& gift) const {
  const Gathering& g = *GM->GT;
  switch (gift.WantType) {
    case Wants::GOLD: return Min(GM->GoldCurrentBD, BigValue::MaxDouble()).ToDouble();
    // The scarcest of the three tiers is the stock, since Buy takes the full price from each of
    // them. With 500, 80 and 900 logs the answer is 80.
    case Wants::LOGS: return std::min({g.AstralRessource1, g.VoidRessource1, g.DivineRessource1});
    case Wants::ORE: return std::min({g.AstralRessource2, g.VoidRessource2, g.DivineRessource2});
    case Wants::GEMS: return std::min({g.AstralRessource3, g.VoidRessource3, g.DivineRessource3});
    case Wants::FISH:
      return gift.WantSpecific == Wants::SARDINE   ? GM->FM->Fish3
             : gift.WantSpecific == Wants::GREEDIE ? GM->FM->Fish5
                                                   : 0;
    case Wants::SOULS: return GM->CurrentSoul();
    case Wants::SLIMEJUICE: {
      const std::vector<double>& juices = *GM->AL->SlimeJuices;
      // An empty list has no smallest element to read, so it counts as no juice.
      return juices.empty() ? 0 : *std::min_element(juices.begin(), juices.end());
    }
    default: return 0;
  }
}

bool WaifuMain::CanBuy(const WantsData& gift) const {
  if (!wired_ || !currentWaifu) return false;
  switch (gift.WantType) {
    // Compares the BigValues themselves. PriceOf and StockOf both cap gold at the largest double,
    // so beyond it any stock would look equal to any price.
    case Wants::GOLD: return GM->GoldCurrentBD >= GoldCost();
    case Wants::LOGS:
    case Wants::ORE:
    case Wants::GEMS:
    case Wants::SOULS: return StockOf(gift) >= PriceOf(gift);
    case Wants::FISH:
      return (gift.WantSpecific == Wants::SARDINE || gift.WantSpecific == Wants::GREEDIE) &&
             StockOf(gift) >= PriceOf(gift);
    case Wants::SLIMEJUICE: return StockOf(gift) > PriceOf(gift);  // juice must be left over in every colour
    default: return false;
  }
}

// Checks CanBuy itself, so callers may pass any gift and an unaffordable one changes nothing. Each
// paid case reads its price before raising the factor; the other way round, the player would pay
// the next price.
void WaifuMain::Buy(const WantsData& gift) {
  if (!CanBuy(gift)) return;
  // Holds a share of the companion, so w stays valid even if currentWaifu is pointed elsewhere
  // during the purchase.
  const std::shared_ptr<WaifuData> keep = currentWaifu;
  WaifuData& w = *keep;
  Gathering& g = *GM->GT;
  switch (gift.WantType) {
    case Wants::GOLD:
      GM->GoldCurrentBD -= GoldCost();
      ApplyWant(w, gift);
      w.GoldCostMultiBD = w.GoldCostMultiBD * BigValue(13);
      break;
    case Wants::LOGS: {
      const double price = LogCost();
      g.AstralRessource1 -= price;
      g.VoidRessource1 -= price;
      g.DivineRessource1 -= price;
      w.LogCostMulti *= 11;
      ApplyWant(w, gift);
      break;
    }
    case Wants::ORE: {
      const double price = OreCost();
      g.AstralRessource2 -= price;
      g.VoidRessource2 -= price;
      g.DivineRessource2 -= price;
      w.OreCostMulti *= 9;
      ApplyWant(w, gift);
      break;
    }
    case Wants::GEMS: {
      const double price = GemCost();
      g.AstralRessource3 -= price;
      g.VoidRessource3 -= price;
      g.DivineRessource3 -= price;
      ApplyWant(w, gift);
      w.GemCostMulti *= 7;
      break;
    }
    case Wants::FISH: {
      // CanBuy has let only SARDINE and GREEDIE through, so everything that is not a sardine is a
      // greedie here.
      double& stock = gift.WantSpecific == Wants::SARDINE ? GM->FM->Fish3 : GM->FM->Fish5;
      stock -= FishCost();
      ApplyWant(w, gift);
      // Both kinds share one factor, so buying sardines makes greedies dearer too. The growth is 5
      // without the bonus and 4 with TSSlimeFeedFishDR at 10.
      w.FishCostMulti *= 5 - 0.1 * GM->TRS->TSSlimeFeedFishDR;
      break;
    }
    case Wants::SLIMEJUICE: {
      const double price = JuiceCost();
      for (double& juice : *GM->AL->SlimeJuices) juice -= price;
      ApplyWant(w, gift);
      w.JuiceCostMulti *= 5;
      break;
    }
    // Nothing is deducted or applied at this point.
    case Wants::SOULS: IsSoulshopOK(w.WaifuID); break;  // the box asks first, and pays
    default: break;
  }
}

// ---- the want shop -----------------------------------------------------------------------------------------

void WaifuMain::SetupWantShop() {
  // The stages match the bands in Randomize: logs, ore and gems from 140, fish from 175, juice
  // from 275. Move both together, or a companion may ask for something whose row is still hidden.
  // The second number of the fish rows is the fishing skill needed.
  WBList = {
      {{Wants::GOLD, -1}, 0, 0},
      {{Wants::LOGS, -1}, 140, 0},
      {{Wants::ORE, -1}, 140, 0},
      {{Wants::GEMS, -1}, 140, 0},
      {{Wants::FISH, Wants::SARDINE}, 175, 5},
      {{Wants::FISH, Wants::GREEDIE}, 175, 9},
      {{Wants::SLIMEJUICE, -1}, 275, 0},
      {{Wants::SOULS, -1}, 0, 0},
  };
}

bool WaifuMain::RowVisible(const WantsButton& row) const {
  return wired_ && currentWaifu && GM->PetStage >= row.StageRequirement &&
         GM->FM->FishingSkill >= row.FishingMasteryRequirement;
}

// A meal has no row in the want shop, so a click on that want leads to the cooking screen; clicks
// on other wants do nothing.
void WaifuMain::ClickedWant() {
  if (wired_ && currentWaifu && currentWaifu->Wants && currentWaifu->Wants->WantType == Wants::COOK)
    NM->ShowScreen(NotificationManager::SCR_COOKING, 0);
}

// ---- the auto feeder -------------------------------------------------------------------------------------------

double WaifuMain::FeederThreshold() const {
  // A mood fraction, not a percentage. With SoulAutoFeederMin at 2, ATAutofeeder at 5 and no
  // trophy bonus it is 0.4 + 0.1 + 0.05 = 0.55. ShowAutoFeeder repeats the formula for its label,
  // so change both.
  return 0.4 + 0.05 * GM->SS->SoulAutoFeederMin + 0.01 * GM->AS->ATAutofeeder + 0.03 * GM->TM->AutoFeeder3Bonus +
         0.09 * GM->TM->AutoFeeder9Bonus;
}

void WaifuMain::AutoFeederCheck() {
  // 1 is the switched-on state; ToggleAutoFeeder moves between it and 2.
  if (!wired_ || !currentWaifu || GM->SS->AutoSlimeFeeder != 1) return;
  const std::shared_ptr<WaifuData> keep = currentWaifu;
  WaifuData& w = *keep;
  if (!(w.Mood < FeederThreshold())) return;
  // The gift is a copy of the want: the want is drawn anew on the way, the last gifts keep what was fed.
  const WantsData gift = w.Wants ? *w.Wants : WantsData{Wants::NONE, Wants::NONE};
  if (AutofeederGO->CanAutoBuy(gift)) {
    NM->AddNotification(NM->SettingsSprite, "Autofeeder triggered",
                        "Fed " + std::string(Wants::Description(gift, waifuMode)), 300, 2, -1, false);
    Buy(gift);
    return;
  }
  // Reached only when the gift could not be bought automatically. A meal is then granted without
  // cost, so it never falls through to souls.
  if (gift.WantType == Wants::COOK) {
    NM->AddNotification(NM->SettingsSprite, "Autofeeder triggered", "Pretended to cook, that was good enough!", 300, 2,
                        -1, false);
    ApplyWant(w, gift);
    return;
  }
  // Souls are the last resort and have their own, separately set mood limit.
  if (!(w.Mood <= AutofeederGO->soultriggerpercent)) return;
  const double price = SoulsCost();
  const double limit = AutofeederGO->soullimit;
  // The limit applies to the price of a single feeding, not to a running total. At a price of
  // 20000, a limit of 15000 refuses and -1 lets it through.
  if (GM->CurrentSoul() > price && (price <= limit || limit == -1)) {
    NM->AddNotification(NM->SettingsSprite, "Autofeeder triggered", "Fed " + AutoFeeder::PlainNumber(price) + " souls",
                        30000, 2, -1, true);
    GM->SetCurrentSoul(GM->CurrentSoul() - price);
    // The soul price grows by a fixed step, not by a multiple: 10000 at a factor of 1, then 20000,
    // then 30000. The want itself is left as it was, and the mood is filled directly.
    w.SoulCostMulti += 1;
    w.Mood = 1;
  }
}

void WaifuMain::ToggleAutoFeeder() {
  // Values other than 1 and 2 stay untouched, so a feeder that is still locked cannot be switched
  // on from here.
  std::int32_t& sw = GM->SS->AutoSlimeFeeder;
  if (sw == 1)
    sw = 2;
  else if (sw == 2)
    sw = 1;
}

void WaifuMain::ShowAutoFeeder(bool open) {
  // The text is worked out only on opening, so a bonus gained while the panel is open shows after
  // it is reopened.
  if (open && wired_) {
    // The threshold as the label shows it: worked out in single precision.
    const SoulShop& ss = *GM->SS;
    const float t =
        0.4f + 0.05f * static_cast<float>(ss.SoulAutoFeederMin) + 0.01f * static_cast<float>(GM->AS->ATAutofeeder) +
        0.03f * static_cast<float>(GM->TM->AutoFeeder3Bonus) + 0.09f * static_cast<float>(GM->TM->AutoFeeder9Bonus);
    feederInstructions = "-1 = No limit; 0 = Do not feed.\nFeeding triggers at " +
                         StringUtils::ToShortString(static_cast<double>(t * 100), 9, 3, GM->NumberFormat) + " % mood.";
  }
  autoFeederShown = open;
}

void WaifuMain::ToggleAutoFeederVisible() { ShowAutoFeeder(!autoFeederShown); }

void WaifuMain::ConfirmAutoFeederSouls() {
  // Only asks: no limit is changed here. The message shows settingSoulLimit, whereas
  // AutoFeederCheck obeys soullimit.
  ConfirmMessage = "<size=25><color=red>Confirm Soul Use?</size></color>\n\nSetting this will allow up to " +
                   AutoFeeder::PlainNumber(AutofeederGO->settingSoulLimit) +
                   " souls to be used \nwhen your slimes mood reaches " +
                   AutoFeeder::PlainNumber(AutofeederGO->soultriggerpercent * 100) + "% or lower.";
  ToAcademy = CONFIRMAUTOFEEDER;
  confirmShown = true;
}

}  // namespace vork
