// The rows of the synergy V2 families: the eight refining stages, the thirty-six mechs and the twenty-four shop
// items (their texts are synergy/tribute.txt, keyed by the level field).
#include "synergy/TributeTables.h"

#include <cmath>

#include "core/base/Utils.h"
#include "platform/CsNumeric.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"

namespace vork::tribute {
namespace {

using M = TributeMain;

// The step gives the straight part and the growth the power: a raw stage needs 100 at level 0 and
// 200 × 1.1 = 220 at level 1, a refined one 150 and then 300 × 1.15 = 345.
constexpr LevelLaw kRawLaw{100, 1.1};
constexpr LevelLaw kRefinedLaw{150, 1.15};

// A raw stage: 10 s bar, refined output. A refined stage: 20 s bar, pure output.
constexpr StageRow Raw(Stage s, Resource r, float M::*timer, double outputBase, double expBase, double M::*invested,
                       double M::*tier, double M::*level, double M::*exp, double M::*out, double M::*outTotal) {
  // Length and time factor belong together: 10 s × 0.1 is one bar's worth, so changing one alone
  // changes what a normally filled bar pays. The raw rows pass the refined stage's invested field
  // as their output, so what a raw bar makes is at once what the refined bar works on.
  return {s, r, false, timer, 10, outputBase, expBase, 0.1, kRawLaw, invested, tier, level, exp, out, outTotal};
}
constexpr StageRow Refined(Stage s, Resource r, float M::*timer, double outputBase, double expBase, double M::*invested,
                           double M::*tier, double M::*level, double M::*exp, double M::*out, double M::*outTotal) {
  // Again one bar's worth, 20 s × 0.05. The output fields of these rows are the pure stocks, and
  // the Comos one is what the shop spends.
  return {s, r, true, timer, 20, outputBase, expBase, 0.05, kRefinedLaw, invested, tier, level, exp, out, outTotal};
}

using S = Stage;
using R = Resource;
// clang-format off
// stage, resource, timer, output base, experience base, invested, tier, level, experience, output, its total
constexpr std::array<StageRow, kStageCount> kStages{{
  Raw(S::ComosRaw, R::Comos, &M::ComosToRefinedComosTimer, 3, 2,
      &M::ComosInvested, &M::ComosTier, &M::ComosLevel, &M::ComosExpCurrent,
      &M::RefinedComosInvested, &M::RefinedComosTotal),
  Refined(S::ComosRefined, R::Comos, &M::RefinedComosToPureComosTimer, 2, 1.5,
      &M::RefinedComosInvested, &M::RefinedComosTier, &M::RefinedComosLevel, &M::RefinedComosExpCurrent,
      &M::PureComosCurrent, &M::PureComosTotal),
  Raw(S::RomosRaw, R::Romos, &M::RomosToRefinedRomosTimer, 2.75, 1.85,
      &M::RomosInvested, &M::RomosTier, &M::RomosLevel, &M::RomosExpCurrent,
      &M::RefinedRomosInvested, &M::RefinedRomosTotal),
  Refined(S::RomosRefined, R::Romos, &M::RefinedRomosToPureRomosTimer, 1.85, 1.4,
      &M::RefinedRomosInvested, &M::RefinedRomosTier, &M::RefinedRomosLevel, &M::RefinedRomosExpCurrent,
      &M::PureRomosCurrent, &M::PureRomosTotal),
  Raw(S::AtomosRaw, R::Atomos, &M::AtomosToRefinedAtomosTimer, 2.5, 1.7,
      &M::AtomosInvested, &M::AtomosTier, &M::AtomosLevel, &M::AtomosExpCurrent,
      &M::RefinedAtomosInvested, &M::RefinedAtomosTotal),
  Refined(S::AtomosRefined, R::Atomos, &M::RefinedAtomosToPureAtomosTimer, 1.7, 1.3,
      &M::RefinedAtomosInvested, &M::RefinedAtomosTier, &M::RefinedAtomosLevel, &M::RefinedAtomosExpCurrent,
      &M::PureAtomosCurrent, &M::PureAtomosTotal),
  Raw(S::PomosRaw, R::Pomos, &M::PomosToRefinedPomosTimer, 2.25, 1.55,
      &M::PomosInvested, &M::PomosTier, &M::PomosLevel, &M::PomosExpCurrent,
      &M::RefinedPomosInvested, &M::RefinedPomosTotal),
  Refined(S::PomosRefined, R::Pomos, &M::RefinedPomosToPurePomosTimer, 1.55, 1.2,
      &M::RefinedPomosInvested, &M::RefinedPomosTier, &M::RefinedPomosLevel, &M::RefinedPomosExpCurrent,
      &M::PurePomosCurrent, &M::PurePomosTotal),
}};
// clang-format on

constexpr bool StagesInOrder() {
  for (int k = 0; k < kStageCount; ++k) {
    const StageRow& row = kStages[static_cast<std::size_t>(k)];
    // Even indexes are raw and odd ones refined, and half the index is the resource: k = 5 must be
    // AtomosRefined, refined, with resource 2, Atomos.
    if (row.stage != StageAt(k) || row.refined != (k % 2 == 1) || static_cast<int>(row.resource) != k / 2) {
      return false;
    }
  }
  return true;
}
// StageOf indexes the table by the enum value, so a row out of place would hand one stage
// another's fields. The check covers the stage, the resource and the refined flag, not the field
// pointers, which have to be matched by eye.
static_assert(StagesInOrder(), "the stages run raw then refined, resource by resource");

// Pastes suffixes onto a stem: ComosGold gives the name "ComosGold" and the fields ComosGoldQty,
// ComosGoldExpCurrent and ComosGoldLevel. A stem without these three fields in TributeMain does
// not compile. The closing comma separates the rows.
#define VORK_TRIBUTE_MECH_ROW(stem) MechRow{#stem, &M::stem##Qty, &M::stem##ExpCurrent, &M::stem##Level},
// Expanded from the same list as MechId, so a row's index equals its id. Resource and place are
// computed from that position, so moving a stem can also change its experience target.
constexpr std::array<MechRow, kMechCount> kMechs{{VORK_TRIBUTE_MECHS(VORK_TRIBUTE_MECH_ROW)}};
#undef VORK_TRIBUTE_MECH_ROW
// ResourceOf and PlaceOf split the id by nine, which fits the list only while 4 × 9 is 36.
static_assert(kMechs.size() == kMechCount && kResourceCount * kMechsPerResource == kMechCount);

using T = TributeShop;
// A pure Comos item: R(b^L × m) a level, up to `maximum`.
constexpr ShopRow Comos(int n, double T::*level, std::string_view field, std::string_view handler,
                        std::string_view counter, double b, double m, int maximum, bool bonusLine = false) {
  // Item 13 (15, 1,000,000, maximum 4) costs 1, 15, 225 and 3,375 million for its four levels.
  // Items 6 and 11 pass the bonus flag.
  return {n, level, field, handler, counter, b, m, maximum, bonusLine};
}
constexpr ShopRow Soul(int n, double T::*level, std::string_view field, std::string_view handler,
                       std::string_view counter) {
  // A base of 1 keeps the formula flat at 250,000 for each level, in step with Price, which
  // returns the soul price without reading the row.
  return {n, level, field, handler, counter, 1, kSoulItemPrice, kSoulItemMax, false};
}

// clang-format off
// number, level field, select handler, counter label, b, m, maximum (bonus line)
constexpr std::array<ShopRow, kShopItemCount> kShop{{
  Soul(1, &T::SoulRefinedBonus, "SoulRefinedBonus", "ClickSoulRefinedBonus", "SoulRefinedBonusBoughtText"),
  Soul(2, &T::SoulPureBonus, "SoulPureBonus", "ClickSoulPureBonus", "SoulPureBonusBoughtText"),
  Soul(3, &T::SoulMechExpBonus, "SoulMechExpBonus", "ClickSoulMechExpBonus", "SoulMechExpBonusBoughtText"),
  Comos(4, &T::TSDailyTrophy, "TSDailyTrophy", "ClickTSDailyTrophy", "TSDailyTrophyBoughtText", 1.5, 2'500, 25),
  Comos(5, &T::TSAdvItems, "TSAdvItems", "ClickTSAdvItems", "TSAdventureItemsBoughtText", 1.5, 50'000, 5),
  Comos(6, &T::TSAlchemyVats, "TSAlchemyVats", "ClickTSAlchemyVats", "TSAlchemyVatsBoughtText", 1.5, 2'500, 100,
        true),
  Comos(7, &T::TSDemonsBoost, "TSDemonsBoost", "ClickTSDemonsBoost", "TSDemonsBoostBoughtText", 1.5, 25'000, 50),
  Comos(8, &T::TSCheaperShadow, "TSCheaperShadow", "ClickTSCheaperShadow", "TSCheaperShadowBoughtText",
        2.5, 25'000, 25),
  Comos(9, &T::TSDropRarity, "TSDropRarity", "ClickTSDropRarity", "TSDropRarityBoughtText", 1.5, 25'000, 20),
  Comos(10, &T::TSMinionStats, "TSMinionStats", "ClickTSMinionStats", "TSMinionStatsBoughtText", 1.5, 150'000, 10),
  Comos(11, &T::TSTrainingExp, "TSTrainingExp", "ClickTSTrainingExp", "TSTrainingExpBoughtText", 1.5, 150'000, 100,
        true),
  Comos(12, &T::TSQuestToken, "TSQuestToken", "ClickTSQuestToken", "TSQuestTokenBoughtText", 12, 150'000, 5),
  Comos(13, &T::TSSanctuaryLevel, "TSSanctuaryLevel", "ClickTSSanctuaryLevel", "TSSanctuaryLevelBoughtText",
        15, 1'000'000, 4),
  Comos(14, &T::TSSpecialCooking, "TSSpecialCooking", "ClickTSSpecialCooking", "TSSpecialCookingBoughtText",
        2.25, 1'500'000, 20),
  Comos(15, &T::TSClassesExpReduction, "TSClassesExpReduction", "ClickTSClassesExpReduction",
        "TSClassesExpReductionBoughtText", 1.7, 2'500'000, 33),
  Comos(16, &T::TSSlimeDRReduction, "TSSlimeDRReduction", "ClickTSSlimeDRReduction", "TSSlimeDRReductionBoughtText",
        1.85, 50'000'000, 24),
  Comos(17, &T::TSArenaNuke, "TSArenaNuke", "ClickTSArenaNuke", "TSArenaNukeReductionBoughtText",
        2.1, 50'000'000, 10),
  Comos(18, &T::TSDumpBumpReset, "TSDumpBumpReset", "ClickTSDumpBumpReset", "TSDumpBumpResetBonusBoughtText",
        1.6, 50'000'000, 60),
  Comos(19, &T::TSSlimeFeedFishDR, "TSSlimeFeedFishDR", "ClickTSSlimeFeedFishDR", "TSSlimeFeedFishReduceDRBoughtText",
        1.6, 100'000'000, 25),
  Comos(20, &T::TSBabyDemonRate, "TSBabyDemonRate", "ClickTSBabyDemonsRate", "TSBabyDemonsRateBoughtText",
        1.75, 100'000'000, 25),
  Comos(21, &T::TSArenaSkillExp, "TSArenaSkillExp", "ClickTSArenaSkillExp", "TSArenaSkillExpBoughtText",
        1.65, 100'000'000, 20),
  Comos(22, &T::TSGeneratorV2Bonus, "TSGeneratorV2Bonus", "ClickTSGeneratorV2Bonus", "TSGeneratorV2BonusBoughtText",
        2.15, 250'000'000, 50),
  Comos(23, &T::TSClassesTalentReset, "TSClassesTalentReset", "ClickTSClassesTalentReset",
        "TSClassesTalentResetTimerBoughtText", 1.5, 250'000'000, 24),
  Comos(24, &T::TSMuseumBonus, "TSMuseumBonus", "ClickTSMuseumBonus", "TSMuseumBonusBoughtText",
        50, 500'000'000, 5),
}};
// clang-format on

constexpr bool ShopInOrder() {
  for (int k = 0; k < kShopItemCount; ++k) {
    if (kShop[static_cast<std::size_t>(k)].number != k + 1) return false;
  }
  return true;
}
// ShopRowOf finds a row by its number minus one, so a gap or a swap would make a button select
// another item. The soul items must also stay first, since IsSoulItem goes by number alone.
static_assert(ShopInOrder(), "the shop rows are numbered 1 to 24 in order");

}  // namespace

const StageRow& StageOf(Stage s) { return kStages[static_cast<std::size_t>(s)]; }

double StageTarget(Stage s, double level) {
  const LevelLaw law = StageOf(s).law;
  // Only the straight part is rounded, so the target can be fractional: a raw stage at level 3
  // needs 400 × 1.331 = 532.4.
  return cs::Round(law.step * level + law.step) * std::pow(law.growth, level);
}

const MechRow& MechRowOf(MechId m) { return kMechs[static_cast<std::size_t>(m)]; }

double MechTarget(MechId m, double level) {
  // Here the whole product is rounded, unlike in StageTarget. AtomosMCR is third in the third
  // resource, so its K is 500 × 3 × 3 = 4,500 and its g is 1.003; at level 0 the power is 1 and
  // has no effect.
  return cs::Round(Utils::Triangle(level + 1) * MechK(m) * std::pow(MechGrowth(m), level));
}

// n is not checked here: 0, the value for nothing selected, has to be ruled out first with
// IsShopItem, as Select and ClickPurchase do.
const ShopRow& ShopRowOf(int n) { return kShop[static_cast<std::size_t>(n - 1)]; }

}  // namespace vork::tribute
