/*
 * Turns worn and carried equipment into the minion's stat sums, and those sums into its fighting
 * values. UpdateStats zeroes the sums and refills them through AddItem, row by row of one table;
 * it runs on Start, on each level-up and through the hook Start leaves in the inventory. Update
 * calls Derive on each frame to combine the sums with level, stage and other features' bonuses,
 * then grants at most one level. SetSceneReferences has to run before Start, or the hook and the
 * first sums find no inventory. The text methods only read these results and format them.
 */
#include "adventure/MinionMain.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "adventure/FightAction.h"
#include "adventure/FoodProd.h"
#include "adventure/MinionLab.h"
#include "arena/ArenaShop.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuBonusTable.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/ManagerLookup.h"
#include "core/base/StringUtils.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

using S = ArmorStat;
using M = MinionMain;

// The row order matters only in one way: the rows marked true must stay together at the top,
// because AddItem stops at the first false row when only fight sums count. Elsewhere a row is used
// on its own, its stat looked up by name and not by position, so the false rows may stand in any
// order.
constexpr M::SumRow kSums[] = {
    {&M::PullDamage, S::Power, true},
    {&M::PullDefense, S::Defense, true},
    {&M::PullCriticalChance, S::CriticalChance, true},
    {&M::PullCriticalDamage, S::CriticalDamage, true},
    {&M::PullDoubleChance, S::DoubleChance, true},
    {&M::PullEvadeChance, S::EvadeChance, true},
    {&M::PullDropChance, S::DropChance, true},
    {&M::PullMonsterRarity, S::MonsterRarity, true},
    {&M::PullManaRefill, S::ManaRefill, false},
    {&M::PullManaPower, S::ManaPower, false},
    {&M::PullGoldDrop, S::GoldDrop, false},
    {&M::PullPetFoodIncome, S::PetFoodIncome, false},
    {&M::PullPetPointIncome, S::PetPointIncome, false},
    {&M::PullMeditation, S::Meditation, false},
    {&M::PullPowerRefill, S::PowerRefill, false},
    {&M::PullTrainingBonus, S::TrainingBonus, false},
    {&M::PullPermaSlaves, S::PermaSlaves, false},
    {&M::PullEssenceGenerated, S::EssenceGenerated, false},
    {&M::PullDungeonDamage, S::DungeonDamage, false},
    {&M::PullMonsterRespawn, S::RespawnRate, false},
    {&M::PullSpeedBonus, S::SpeedBonus, false},
    {&M::PullWaifuExp, S::WaifuExp, false},
    {&M::PullHellManaRefill, S::HellManaRefill, false},
    {&M::PullHellPowerRefill, S::HellPowerRefill, false},
    {&M::PullManaCapRate, S::ManaRateGain, false},
    {&M::PullGatheringSpeed, S::GatheringSpeed, false},
    {&M::PullGatheringExp, S::GatheringExp, false},
    {&M::PullGatheringLog, S::GatheringLog, false},
    {&M::PullGatheringOre, S::GatheringOre, false},
    {&M::PullGatheringGem, S::GatheringGem, false},
    {&M::PullGatheringRes, S::GatheringResource, false},
    {&M::PullBattlefieldDmg, S::BattlefieldDmg, false},
    {&M::PullBattlefieldSmn, S::BattlefieldSummon, false},
    {&M::PullFishingMastery, S::FishingMastery, false},
    {&M::PullPerkBonus, S::PerkBonus, false},
    {&M::PullSlimeAtk, S::SlimeAtk, false},
    {&M::PullExpGain, S::ExpGain, false},
    {&M::PullSlimeJuice, S::SlimeJuice, false},
    {&M::PullSlimeEssence, S::SlimeEssence, false},
    {&M::PullClassesExp, S::ClassesExp, false},
    {&M::PullSynergyExp, S::SynergyExp, false},
    {&M::PullSynergyPow, S::SynergyPow, false},
    {&M::PullSynergyEssence, S::SynergyEssence, false},
    {&M::PullSynV2Refined, S::SynV2Refined, false},
    {&M::PullSynV2Pure, S::SynV2Pure, false},
    {&M::PullSynV2MechExp, S::SynV2MechExp, false},
    {&M::PullReincBonus, S::ReincarnationBonus, false},
    {&M::PullDBBonus, S::DumpBumpTokenBonus, false},
    {&M::PullGenBonus, S::GeneratorEssenceBonus, false},
    {&M::PullArenaPts, S::ArenaPointBonus, false},
};
// This compares counts only. A stat listed twice in place of another would still compile, so a
// changed row needs checking against ArmorStat by hand.
static_assert(std::size(kSums) == kArmorStatCount, "one sum per item stat");

// The equipment sheet: the four chance lines, then the bonus lines, each shown by its rule in its format.
enum class Shows : std::uint8_t { Always, Above0, OneOrMore };
// Choosing a form also chooses the unit: N2, Choice and GatheringChoice lines end in a percent
// sign, N0 and FloorN0 lines are plain amounts.
enum class Form : std::uint8_t { N2, Choice, GatheringChoice, N0, FloorN0 };
// Holds a pointer to a member and not a value, so the tables can be compile-time constants and are
// read against the live object in DisplayStats. A sum named here but absent from kSums would stay
// 0 on the sheet.
struct SheetLine {
  const char* label;
  double MinionMain::*sum;
  Shows shows;
  Form form;
};
// Attack and defense are not in this table because DisplayStats writes them itself, in short form
// and without a percent sign.
constexpr SheetLine kChanceLines[] = {
    {"Critical Chance: ", &M::PullCriticalChance, Shows::Above0, Form::N2},
    {"Critical Damage: ", &M::PullCriticalDamage, Shows::Above0, Form::N2},
    {"Double Chance: ", &M::PullDoubleChance, Shows::Above0, Form::N2},
    {"Evade Chance: ", &M::PullEvadeChance, Shows::Above0, Form::N2},
};
// The order here is the order on the sheet and is independent of kSums. Labels are what the player
// reads and often differ from the field's name, so search by the field when tracing a line.
constexpr SheetLine kBonusLines[] = {
    {"Drop Chance: ", &M::PullDropChance, Shows::Always, Form::Choice},
    {"Monster Rarity: ", &M::PullMonsterRarity, Shows::Always, Form::Choice},
    {"Respawn: ", &M::PullMonsterRespawn, Shows::Above0, Form::N2},
    {"Speed Bonus: ", &M::PullSpeedBonus, Shows::Above0, Form::N2},
    {"Mana Refill: ", &M::PullManaRefill, Shows::Always, Form::Choice},
    {"Mana Cap Rate: ", &M::PullManaCapRate, Shows::Always, Form::Choice},
    {"Mana Power: ", &M::PullManaPower, Shows::Always, Form::Choice},
    {"Hell Mana Refill: ", &M::PullHellManaRefill, Shows::Always, Form::Choice},
    {"Hell Spirit Refill: ", &M::PullHellPowerRefill, Shows::Always, Form::Choice},
    {"Spirit Refill (Demons): ", &M::PullPowerRefill, Shows::OneOrMore, Form::N0},
    {"Permanent Demons: ", &M::PullPermaSlaves, Shows::OneOrMore, Form::FloorN0},
    {"Meditation: ", &M::PullMeditation, Shows::Always, Form::Choice},
    {"Essence: ", &M::PullEssenceGenerated, Shows::Always, Form::Choice},
    {"Dungeon Damage: ", &M::PullDungeonDamage, Shows::Always, Form::Choice},
    {"Battlefield Damage: ", &M::PullBattlefieldDmg, Shows::Always, Form::Choice},
    {"Battlefield Summon: ", &M::PullBattlefieldSmn, Shows::Always, Form::Choice},
    {"Fishing Mastery: ", &M::PullFishingMastery, Shows::Always, Form::Choice},
    {"Perk Bonus (Prestige): ", &M::PullPerkBonus, Shows::Always, Form::Choice},
    {"Spell Bonus: ", &M::PullTrainingBonus, Shows::Always, Form::Choice},
    {"Pet Food: ", &M::PullPetFoodIncome, Shows::Always, Form::Choice},
    {"Pet Point: ", &M::PullPetPointIncome, Shows::OneOrMore, Form::FloorN0},
    {"Slime Exp: ", &M::PullWaifuExp, Shows::Always, Form::Choice},
    {"Slime Atk: ", &M::PullSlimeAtk, Shows::Always, Form::Choice},
    {"Slime Juice: ", &M::PullSlimeJuice, Shows::Above0, Form::N2},
    {"Slime Essence: ", &M::PullSlimeEssence, Shows::Above0, Form::N2},
    {"Classes Exp: ", &M::PullClassesExp, Shows::Always, Form::Choice},
    {"Synergy Exp: ", &M::PullSynergyExp, Shows::Always, Form::Choice},
    {"Synergy Pow: ", &M::PullSynergyPow, Shows::Always, Form::Choice},
    {"Synergy Energy: ", &M::PullSynergyEssence, Shows::Always, Form::Choice},
    {"Gathering Speed: ", &M::PullGatheringSpeed, Shows::Above0, Form::N2},
    {"Gathering Exp: ", &M::PullGatheringExp, Shows::OneOrMore, Form::N2},
    {"Gathering Res: ", &M::PullGatheringRes, Shows::Always, Form::GatheringChoice},
    {"Gathering Log: ", &M::PullGatheringLog, Shows::OneOrMore, Form::FloorN0},
    {"Gathering Ore: ", &M::PullGatheringOre, Shows::OneOrMore, Form::FloorN0},
    {"Gathering Gem: ", &M::PullGatheringGem, Shows::OneOrMore, Form::FloorN0},
    {"Gold: ", &M::PullGoldDrop, Shows::Always, Form::Choice},
    {"Exp: ", &M::PullExpGain, Shows::Always, Form::Choice},
    {"<b>SynV2 Refined:</b> ", &M::PullSynV2Refined, Shows::Above0, Form::N2},
    {"<b>SynV2 Pure:</b> ", &M::PullSynV2Pure, Shows::Above0, Form::N2},
    {"<b>SynV2 Mech Exp:</b> ", &M::PullSynV2MechExp, Shows::Above0, Form::N2},
    {"<b>Reinc Bonus:</b> ", &M::PullReincBonus, Shows::Above0, Form::N2},
    {"<b>Dump Token Bonus:</b> ", &M::PullDBBonus, Shows::Above0, Form::N2},
    {"<b>Gen V2 Bonus:</b> ", &M::PullGenBonus, Shows::Above0, Form::N2},
    {"<b>Arena Pts Bonus:</b> ", &M::PullArenaPts, Shows::Above0, Form::N2},
};

// Appends one finished line or nothing at all: the checks come before the first write to out, so a
// hidden stat leaves neither a label nor an empty line.
void AppendLine(std::string& out, const SheetLine& line, double v, std::int32_t nf) {
  switch (line.shows) {
    case Shows::Always: break;
    case Shows::Above0:
      // Written as a negated comparison so that NaN, which fails any comparison, is hidden
      // together with zero and negative values.
      if (!(v > 0)) return;
      break;
    case Shows::OneOrMore:
      if (!(v >= 1)) return;
      break;
  }
  const char* ending = "%\n";
  std::string value;
  switch (line.form) {
    case Form::N2: value = FormatDouble(v, "N2"); break;
    case Form::Choice:
      // Plain two-decimal text is kept for values above 0 and below 1000. Zero, negatives and
      // anything from 1000 up take the short form, so 12.5 goes through N2 while 0 and 25000 go
      // through ToShortString.
      value = v > 0 && v < 1000 ? FormatDouble(v, "N2") : StringUtils::ToShortString(v, 6, 3, nf);
      break;
    case Form::GatheringChoice:
      // Differs from Choice only between 0 and 1: a value of 0.5 is shortened here, where Choice
      // would print it with N2.
      value = v >= 1 && v < 1000 ? FormatDouble(v, "N2") : StringUtils::ToShortString(v, 6, 3, nf);
      break;
    case Form::N0:
      value = FormatDouble(v, "N0");
      ending = "\n";
      break;
    case Form::FloorN0:
      // Floors first because N0 alone rounds: 2.9 log per gather shows as 2, not 3. Together with
      // OneOrMore the smallest amount shown is 1.
      value = FormatDouble(std::floor(v), "N0");
      ending = "\n";
      break;
  }
  out += line.label;
  out += value;
  out += ending;
}

}  // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const MinionMain::SumRow> MinionMain::SumTable() { return kSums; }

void MinionMain::SetSceneReferences(const GameSceneManagers& m) {
  FA = m.Get<FightAction>();
  FP = m.Get<FoodProd>();
  inventory = m.Get<InventoryScript>();
  ESS = m.Get<ExpShopSpecial>();
  ACV = m.Get<AchievementBattle>();
  AC = m.Get<AcceptChallenge>();
  ML = m.Get<MinionLab>();
  SOS = m.Get<SoulShop>();
  PP = m.Get<PlazaPrestige>();
  CM = m.Get<CookingMain>();
  GM = m.Get<GameManager>();
  TM = m.Get<TrophyMain>();
  AS = m.Get<ArenaShop>();
  TS = m.Get<TributeShop>();
  NM = m.Get<NotificationManager>();
}

MinionMain* MinionMain::i() {
  static platform::Ref<MinionMain> cache;
  return ManagerLookup::GetManager(cache, "MinionMain");
}

// Writes the values of a fresh level 1 minion. Damage, defense and level go through their setters
// because the stored bits are mixed with a key. The threshold of 400 agrees with
// ExpToLevelAfter(0), which gives 0 + 400 * 1. Most fighting values set here last only until the
// first Derive; PetCurrentHealth is not among those Derive rewrites.
void MinionMain::Start() {
  PetCurrentHealth = 200;
  PetMaxHealth = 200;
  SetPetDamage(25);
  SetPetDefense(10);
  PetCriticalChance = 5;
  PetCriticalDamage = 50;
  PetDoubleChance = 5;
  PetEvadeChance = 5;
  PetDropChance = 100;
  PetTotalExp = 0;
  PetExpToLevel = 400;
  PetCurrentExp = 0;
  SetPetLevel(1);
  PetAttackSpeed = 150;
  ExpHUD = 0;
  if (inventory != nullptr) {
    // The inventory may outlive a half-torn scene.
    inventory->Calls.UpdateStats = platform::WeakCall(this, &MinionMain::UpdateStats);
  }
  // The hook covers later changes only, so the sums are filled once here, before the first Derive
  // reads them.
  UpdateStats();
}

void MinionMain::Update(float /*deltaTime*/) {
  // Derive reads the stage through GM without a check of its own, so without GM nothing is derived
  // and no level is granted.
  if (GM == nullptr) return;
  Derive();
  // One level per frame: a large gain is worked off over the following frames, as the surplus
  // stays in PetCurrentExp. The values derived just above still use the old level, and the new one
  // enters them on the next frame.
  if (PetCurrentExp >= PetExpToLevel) {
    // Level 1e10 can still rise once. Beyond it no level is granted and the stored experience is
    // cut back instead, so it can't pile up.
    if (PetLevel() <= 1e10)
      PetLevelUp();
    else
      PetCurrentExp = PetExpToLevel - 1;
  }
}

// ---- the equipment sums ----------------------------------------------------------------------------------

void MinionMain::AddItem(const Armor& item, double level, double r, bool fightOnly) {
  // Adds to the sums and never clears them, so UpdateStats has to zero them before the first item.
  // Calling this alone would count an item twice.
  for (const SumRow& row : kSums) {
    if (fightOnly && !row.fight) break;  // the fight and drop sums come first
    const ArmorStatRow& stat = StatRow(row.stat);
    // A stat without an increase member does not grow with the item's level. Otherwise base 20
    // with increase 2 at level 5 gives 20 + 2 * 5 = 30, and a bag share of 0.15 makes that 4.5.
    const double v = stat.increase != nullptr ? item.*stat.base + item.*stat.increase * level : item.*stat.base;
    this->*row.sum += r == 1 ? v : v * r;
  }
}

// Rebuilds from zero and keeps no running difference, so an item removed or lowered drops out by
// itself. With no inventory the sums stay 0.
void MinionMain::UpdateStats() {
  for (const SumRow& row : kSums) this->*row.sum = 0;
  if (inventory != nullptr) {
    // During this challenge the sums after the fight and drop rows keep the 0 written above, so
    // the features that multiply by them lose the equipment's part.
    const bool fightOnly = AC != nullptr && AC->CurrentChallenge == challenges::kHardestChallengeEver;
    // The share of its stats that an unworn item gives: a tenth, plus one hundredth for each point
    // from the two shops. Points of 3 and 2 give 0.1 + 0.01 * 5 = 0.15. Worn items ignore it and
    // count in full.
    const double r = 0.1 + 0.01 * ((AS != nullptr ? AS->ATAdvItems : 0) + (TS != nullptr ? TS->TSAdvItems : 0));
    inventory->ForEachCountedItem([&](const Armor& item, std::int32_t level, bool worn) {
      AddItem(item, static_cast<double>(level), worn ? 1.0 : r, fightOnly);
    });
  }
  // Raised even when the sums come out the same. Readers should test for a different number, not
  // for a larger one, as the unsigned counter wraps to 0.
  ++StatsVersion;  // the equipment sheet is built by what shows it (DisplayStats), when this has moved
}

// ---- the fighting values -----------------------------------------------------------------------------------

void MinionMain::Derive() {
  // Recomputes from the sums and bonuses alone and never from its own earlier results, so running
  // it on each frame doesn't compound anything.
  const double Lv = PetLevel(), S = GM->PetStage;
  const double soul = SOS != nullptr ? SOS->SoulAdvBoostBonus : 1;
  const double atkTrophy = 1 + TM->MinionAtk5Bonus + TM->MinionAtk10Bonus;
  const double challenge = 1 + AC->ChallengeAdvBonus / 100;
  const bool buffed = FA != nullptr && FA->IncreaseStatsOnOff >= 1;

  // Flat parts are added first and then scaled. At level 20 and stage 12, with no equipment and
  // all other factors at 1, this is (0 + 25 + 20 * 12 * 10 / 200) * 1.2 = 37 * 1.2 = 44.4.
  double A = soul * (PullDamage + 25 + Lv * S * 10 / 200) * atkTrophy * (1 + Lv / 100) * (1 + ML->AttackBonus) *
             challenge * (1 + PP->MinionAtkPerkI / 1000) * (1 + AS->ATMinionStats / 40) *
             (1 + TS->TSMinionStats * 0.025);
  // Same shape with a base of 10 and a weight of 6; the example above gives (10 + 7.2) * 1.2 =
  // 20.64. It shares the attack trophies' factor.
  double D = soul * (PullDefense + 10 + Lv * S * 6 / 200) * atkTrophy * (1 + Lv / 100) * (1 + ML->DefenseBonus) *
             challenge * (1 + PP->MinionDefPerkI / 1000) * (1 + AS->ATMinionStats / 40) *
             (1 + TS->TSMinionStats * 0.025);
  // Applied before the values are stored and before health is taken from D, so the buff raises
  // maximum health by a quarter as well.
  if (buffed) {
    A *= 1.25;
    D *= 1.25;
  }
  SetPetDamage(A);
  SetPetDefense(D);
  PetMaxHealth = 10 * D;
  // Chances add up in percentage points, unlike the multiplied values around them. With no bonuses
  // the result is 5 + 1 = 6.
  PetCriticalChance = PP->AdvCritPerk + (PullCriticalChance + 5 + PP->CritChancePerkI / 50) +
                      (TM->MinionCrit5Bonus + 1 + TM->MinionCrit10Bonus);
  PetCriticalDamage = (PullCriticalDamage + 50) * (1 + ML->CritDmgBonus) * (1 + CM->Line30Buff) * (1 + CM->Row10Perma) *
                      (1 + TM->MinionCritDmg5Bonus + TM->MinionCritDmg20Bonus);
  // Speed bonuses divide, so a lower number is the better one: a PullSpeedBonus of 50 alone turns
  // 150 into 100.
  PetAttackSpeed = 150 / (1 + ML->SpeedBonus) / (1 + PullSpeedBonus / 100);
  PetDoubleChance = PullDoubleChance + 5 + PP->DoubleChancePerkI / 50 + PP->AdvDoublePerk * 0.5 +
                    (TM->MinionDouble5Bonus + 1 + TM->MinionDouble10Bonus);
  PetEvadeChance = PullEvadeChance + 5;
  // A percentage with 100 as the neutral value. PullDropChance is added to 100 before scaling, so
  // 50 from equipment gives 150. The factory's bonus is itself a percentage and is divided by 100,
  // while the waifu bonus multiplies directly.
  PetDropChance = 100 * (1 + TM->MinionDrop5Bonus + TM->MinionDrop15Bonus) * (PullDropChance + 100) / 100 *
                  FP->DropChanceBonus / 100 * (1 + ML->DropBonus) * (1 + ESS->AdvDropRarityBonus / 10) *
                  (1 + PP->DropPerkI / 100) * (1 + CM->Line14Buff) * (1 + CM->Row5Perma) *
                  GM->AL->GetBonusValue(WaifuBonusIds::DROPCHANCE, false) * (1 + AS->ATDropRarity / 20) *
                  (1 + TS->TSDropRarity * 0.05) * (1 + SOS->DropRarity / 10);
}

// Each band covers levels below its limit and charges base plus step for each level past from. The
// first match wins, so the rows must stay in ascending order. Leaving level 1 gives 400 * 2 = 800;
// leaving level 10 falls in the second band, 4000 + 1500 * (11 - 10) = 5500.
double MinionMain::ExpToLevelAfter(double L) {
  struct Band {
    double below, base, step, from;
  };
  static constexpr Band kBands[] = {
      {10, 0, 400, 0},           {20, 4000, 1500, 10},      {100, 19000, 3000, 20},     {150, 260000, 5000, 100},
      {200, 410000, 10000, 150}, {220, 1e6, 450000, 200},   {240, 1e7, 1e6, 220},       {260, 3e7, 3.5e6, 240},
      {280, 1e8, 7.5e6, 260},    {300, 2.5e8, 1.25e7, 280}, {320, 5e8, 7.5e7, 300},     {340, 2e9, 1.5e8, 320},
      {360, 5e9, 2.5e8, 340},    {380, 1e10, 7.5e8, 360},   {400, 2.5e10, 1.25e9, 380}, {420, 5e10, 7.5e9, 400},
      {440, 2e11, 1.5e10, 420},  {460, 5e11, 7.5e10, 440},  {480, 2e12, 1.5e11, 460},   {500, 5e12, 7.5e11, 480},
      {520, 2e13, 1.5e12, 500},
  };
  const double N = L + 1;
  for (const Band& b : kBands)
    if (L < b.below) return b.base + b.step * (N - b.from);
  // Open-ended line from level 520 on: leaving 520 gives 5e13 + 5e13 * 1 = 1e14.
  return 5e13 + 5e13 * (N - 520);
}

// Doesn't check the experience itself; Update does that before calling.
void MinionMain::PetLevelUp() {
  const double N = PetLevel() + 1;
  const double L = PetLevel();
  SetPetLevel(N);
  if (ACV != nullptr) ACV->BattleLevelCurrent = N;
  // The old threshold must be paid before the next line replaces it. With 450 of 400 at level 1,
  // 50 remain and the new threshold is 800.
  PetCurrentExp -= PetExpToLevel;
  PetExpToLevel = ExpToLevelAfter(L);
  UpdateStats();
  if (NM != nullptr)
    NM->AddNotification(NM->MinionSprite, "Minion Level", "Your minion is now level " + FormatDouble(N) + ".", 300, 1,
                        0, false);
}

// ---- texts -------------------------------------------------------------------------------------------------------

std::int32_t MinionMain::NumberFormat() const {
  // Lets the text methods work before a GameManager is set.
  return GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
}

std::string MinionMain::PetAtkDefText() const {
  const std::int32_t nf = NumberFormat();
  return "Attack: " + StringUtils::ToShortString(PetDamage(), 9, 3, nf) +
         " || Defense: " + StringUtils::ToShortString(PetDefense(), 9, 3, nf);
}

// Shows what the equipment gives, the Pull sums, and not the derived fighting values. The text is
// built locally and moved into DisplayBonus at the end, replacing the previous sheet whole.
void MinionMain::DisplayStats() {
  const std::int32_t nf = NumberFormat();
  std::string t = "<size=25><align=center>EQUIPMENT</align></size>\n\n";
  t += "<size=24>STATS</size>\n\nAttack: " + StringUtils::ToShortString(PullDamage, 9, 3, nf) +
       "\nDefense: " + StringUtils::ToShortString(PullDefense, 9, 3, nf) + "\n";
  for (const SheetLine& line : kChanceLines) AppendLine(t, line, this->*line.sum, nf);
  t += "\n<size=24>BONUSES</size>\n\n";
  for (const SheetLine& line : kBonusLines) AppendLine(t, line, this->*line.sum, nf);
  DisplayBonus = std::move(t);
}

}  // namespace vork
