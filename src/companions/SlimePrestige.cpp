// Slime essence and the slime prestige: the essence of a stage, the prestige with its daily charges, automatic
// prestige, and the six upgrades with their power, price and bulk-buy laws.
#include <algorithm>
#include <cmath>

#include "achievements/AchievementsWaifu.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "classes/ClassesMain.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "companions/WaifuSO.h"
#include "content/SlimeTables.h"
#include "core/GameManager.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "fishing/CookingMain.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

namespace {
// The text file is opened on the first call and the same table serves all later calls.
const content::KeyedTextFile& Texts() {
  static const content::KeyedTextFile file("companions/slimeadventure.txt");
  return file;
}

static_assert(std::size(content::slimes::kUpgrades) == SlimeAdventures::kUpgradeCount);
// An id outside the table gets the fallback row instead of a read past the array; the
// static_assert above stops the build when the table and kUpgradeCount differ in length.
const content::slimes::Upgrade& RowOf(int id) {
  static constexpr content::slimes::Upgrade kOther{1, -1};
  return id >= 0 && id < SlimeAdventures::kUpgradeCount ? content::slimes::kUpgrades[id] : kOther;
}

// Without a GameManager the number format falls back to 0, so the text can still be made.
std::string Short(const GameManager* gm, double v, int limit, int dec) {
  return StringUtils::ToShortString(v, limit, dec, gm != nullptr ? gm->NumberFormat : 0);
}
}  // namespace

double SlimeAdventures::SlimeEssence(std::int32_t stage) const {
  // Dividing by 5.0 keeps the fraction: stage 7 gives 5.4 and stage 50 gives 14.
  const double base = stage / 5.0 + 4;
  // The rate matches the PU_MORESLIMEESSENCE case of CalcPrestigePower, which the upgrade's text
  // shows; change both together. Level 10 gives a factor of 1.5.
  const double upgrade = 1 + 0.05 * Level(PU_MORESLIMEESSENCE);
  if (GM == nullptr) return base * upgrade;
  const GameManager& gm = *GM;
  // The bonuses multiply each other instead of adding up. Most are fractions, but PullSlimeEssence
  // is a percentage and is divided by 100, and the tribute level compounds at 1.01 per level.
  return base * (1 + gm.AB->ABSlimesEssenceBonus) * (1 + 0.01 * Utils::Triangle(gm.PP->SlimeEssencePerk)) *
         std::pow(1.01, gm.TRM->PomosSlimeEssLevel) * (1 + gm.CLM->AnimistSlimeEssenceBonus) *
         (1 + gm.SL->SliEssenceBonus) * (1 + gm.CM->Line36Buff) * (1 + gm.CM->Row12Perma) *
         (1 + gm.PM->PullSlimeEssence / 100) * upgrade;
}

// The rounding is the same as in SlimePrestigeConfirmed, so the message agrees with what is
// banked: 100.4 held and 12.3 pending read as 100 and 13, and the new balance is 113.
std::string SlimeAdventures::PrestigeMessage() const {
  return content::Fill("prestige", Texts()["prestige"],
                       {{"current", Short(GM, cs::Round(PrestigePoints()), 9, 3)},
                        {"added", Short(GM, std::ceil(NextPrestigePoints()), 9, 3)}});
}

std::string SlimeAdventures::RecycleMessage(const SlimeData& slime) const {
  // A slime whose template isn't found, or a call without a GameManager, uses the plain name
  // "Slime".
  const WaifuSO* so = GM != nullptr ? GM->WM->GetWaifuTemplateByID(slime.waifuSOID) : nullptr;
  std::string text = content::Fill("recycle", Texts()["recycle"],
                                   {{"name", so != nullptr ? so->sWaifuName : std::string("Slime")},
                                    {"level", std::to_string(slime.level)},
                                    {"training", std::to_string(slime.trainingLevel)},
                                    {"str", FormatDouble(slime.AttackBonus, "0.00")},
                                    {"speed", FormatDouble(slime.SpeedBonus, "0.00")},
                                    {"resource", FormatDouble(100 * slime.ResourceBonus, "0.00")}});
  if (GM != nullptr && SlimeAdventures::Unlocked(GM->PetStage))
    text += content::Fill("recycle.essence", Texts()["recycle.essence"],
                          {{"essence", FormatDouble(RecycleEssence(), "0.00")}});
  return text;
}

std::string SlimeAdventures::Role(const SlimeData& slime) {
  // The resource bonus gets 1 added before it is compared with attack and speed. Ties go to speed
  // first, then to resource: attack 1.5, speed 1.2 and a resource bonus of 0.5 make a hunter,
  // since 1.5 ties with 1.5.
  const double a = slime.AttackBonus, s = slime.SpeedBonus, r = 1 + slime.ResourceBonus;
  if (s >= a && s >= r) return Texts()["role.assassin"];
  if (r >= a && r >= s) return Texts()["role.hunter"];
  return Texts()["role.warrior"];
}

// This fills and opens the confirm box; the essence and the party change in
// SlimePrestigeConfirmed.
void SlimeAdventures::SlimePrestige() {
  dismissOrPrestige = 1;
  ConfirmMessage = PrestigeMessage();
  ConfirmBoxShown = true;
}

void SlimeAdventures::SlimePrestigeConfirmed() {
  if (PrestigesLeft < 1) return;
  // The pending essence is read before it is set to 0 below. The bank gets it rounded up, while
  // the best value keeps the exact amount: 12.3 banks 13 and records 12.3.
  const double pending = NextPrestigePoints();
  const double banked = std::ceil(pending);
  TotalSlimeEssense += banked;
  SetPrestigePoints(cs::Round(PrestigePoints()) + banked);
  SetBestPrestigePoints(std::max(pending, BestPrestigePoints()));
  SetNextPrestigePoints(0);
  --PrestigesLeft;
  if (AW != nullptr) AW->TotalSlimeEssenceCurrent = TotalSlimeEssense;
  for (const auto& s : SlimeParty) {
    // Party slots may be empty.
    if (!s) continue;
    s->experience = 0;
    s->level = 1;
  }
  // Once a prestige, party or none: an empty party's stages go back to 1 too.
  CurrentStage = MaxStage = 1;
  // The fight is reset last, when levels and stages are already back at 1.
  ResetFight();
}

// With no charge left the switch goes off whatever it was before; otherwise it flips.
void SlimeAdventures::ToggleAutoPrestige() { AutoPrestige = PrestigesLeft < 1 ? false : !AutoPrestige; }

// Speed and spawn are factors that shrink towards 0 without reaching it: speed is 1 at level 0 and
// 0.5 at level 100, spawn is 0.5 at level 50. The others grow evenly with the level.
double SlimeAdventures::CalcPrestigePower(int prestigeid, double prestigelevel) {
  switch (prestigeid) {
    case PU_ATTACK: return 0.05 * prestigelevel;
    case PU_SPEED: return 100 / (prestigelevel + 100);
    case PU_MOREJUICE: return 0.025 * prestigelevel;
    case PU_MORESLIMEESSENCE: return 0.05 * prestigelevel;
    case PU_FASTERSPAWN: return 50 / (prestigelevel + 50);
    case PU_MOREEXP: return 0.05 * prestigelevel;
    default: return 0;
  }
}

std::string SlimeAdventures::PrestigeDescription(int prestigeid) {
  if (prestigeid < 0 || prestigeid >= kUpgradeCount) return Texts()["upgrade.other"];
  return Texts()["upgrade." + std::to_string(prestigeid)];
}

std::int32_t SlimeAdventures::UpgradeLimit(int prestigeid) { return RowOf(prestigeid).cap; }

// Returns the price and the number of levels for the current BuyMulti, where 0 or more is a fixed
// count.
std::array<double, 2> SlimeAdventures::CalcPrestigeCost(int prestigeid) const {
  const content::slimes::Upgrade& row = RowOf(prestigeid);
  const double level = prestigeid >= 0 && prestigeid < kUpgradeCount ? Level(prestigeid) : 0;
  const double b = row.priceFactor;
  double n = 0;
  if (BuyMulti >= 0) {
    n = BuyMulti;
  } else {
    // The negative codes spend a share of the essence held: -1 all of it, -2 a tenth, -3 half.
    // Other negative codes spend nothing.
    const double share = BuyMulti == -1 ? 1 : BuyMulti == -2 ? 0.1 : BuyMulti == -3 ? 0.5 : 0;
    // The budget is turned into the level it would reach, rounded down to whole levels: reaching
    // 7.8 from level 5 buys 2.
    n = std::floor(Utils::ReverseTriangle(Utils::Triangle(level) + share * PrestigePoints() / b)) - level;
  }
  // At level 8 with a cap of 10, a request for 5 becomes 2; at the cap it becomes 0.
  if (row.cap != -1) n = std::min(n, row.cap - level);
  // Never a negative count: a level sold back would pay essence.
  if (!(n > 0)) n = 0;
  return {b * (Utils::Triangle(level + n) - Utils::Triangle(level)), n};
}

std::array<SlimePrestigeUpgrades, SlimeAdventures::kUpgradeCount> SlimeAdventures::MakeUpgradeRows(
    SlimeAdventures* sa) {
  std::array<SlimePrestigeUpgrades, kUpgradeCount> rows;
  for (int k = 0; k < kUpgradeCount; ++k) rows[static_cast<std::size_t>(k)] = {k, UpgradeLimit(k), sa};
  return rows;
}

// A value that has no button is still stored, and -1 then marks no button as active.
void SlimeAdventures::SetBuyMulti(std::int32_t i) {
  BuyMulti = i;
  const auto& choices = SlimeAdventurePanel::kBuyMultis;
  const auto* it = std::find(choices.begin(), choices.end(), i);
  ActiveBuyMultiButton = it == choices.end() ? -1 : static_cast<std::int32_t>(it - choices.begin());
}

bool SlimePrestigeUpgrades::Maxed() const { return upgradeLimit != -1 && SA->Level(UpgradeID) >= upgradeLimit; }

bool SlimePrestigeUpgrades::CanIncrease() const {
  // The order matters: Maxed reads through SA, so the null and range checks have to come first.
  if (SA == nullptr || UpgradeID < 0 || UpgradeID >= SlimeAdventures::kUpgradeCount || Maxed()) return false;
  const auto [price, n] = SA->CalcPrestigeCost(UpgradeID);
  // A price of 0 for 0 levels would always be affordable, so that pair is refused.
  return cs::Round(SA->PrestigePoints()) >= price && (price != 0 || n != 0);
}

std::string_view SlimePrestigeUpgrades::WhyNot() const {
  if (SA == nullptr || UpgradeID < 0 || UpgradeID >= SlimeAdventures::kUpgradeCount) return {};
  return Maxed() ? "This upgrade is at its level cap" : "Not enough Slime Essence for the next level";
}

void SlimePrestigeUpgrades::IncreaseLevel() {
  if (!CanIncrease()) return;
  // Price and count are taken together before paying, because with a share-based BuyMulti the
  // count depends on the balance.
  const auto [price, n] = SA->CalcPrestigeCost(UpgradeID);
  SA->SetPrestigePoints(SA->PrestigePoints() - price);
  (*SA->PrestigeUpgrades)[static_cast<std::size_t>(UpgradeID)] += n;
}

std::string SlimePrestigeUpgrades::Description() const { return SlimeAdventures::PrestigeDescription(UpgradeID); }

// SA must be set here, as it is read without a check.
std::string SlimePrestigeUpgrades::Details() const {
  const double level = SA->Level(UpgradeID);
  const std::string bonus = Short(SA->GM, 100 * SlimeAdventures::CalcPrestigePower(UpgradeID, level), 6, 3);
  if (Maxed())
    return content::Fill("upgrade.maxed", Texts()["upgrade.maxed"],
                         {{"level", Short(SA->GM, level, 6, 3)}, {"bonus", bonus}});
  return content::Fill("upgrade.details", Texts()["upgrade.details"],
                       {{"level", Short(SA->GM, level, 6, 3)},
                        {"bonus", bonus},
                        {"cost", Short(SA->GM, SA->CalcPrestigeCost(UpgradeID)[0], 6, 3)}});
}

// Prices one step, from the level below up to this one, as a difference of nested triangle values;
// summed over consecutive levels the middle terms cancel out.
double SlimeAdventures::OldCalcPrestigeCost(int prestigeid, std::int32_t level) {
  const double k = prestigeid == 2 ? 5 : prestigeid == 3 ? 20 : prestigeid == 4 || prestigeid == 5 ? 2 : 1;
  const double l = level;
  return std::floor(k * Triangle(Triangle(l)) - k * Triangle(Triangle(l - 1)));
}

}  // namespace vork
