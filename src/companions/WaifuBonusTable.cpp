/*
 * Serves as the fixed lookup data for bonus and unlock ids. Bonus ids index one dense table
 * directly, while unlock ids are searched in a second table of id ranges. The public queries go
 * through Find or FindUnlock, or scan the bonus rows by template field, and turn a miss into a
 * null, an empty optional or a default, so any int may be passed. The tables are constant, so
 * calls need no setup or order, and returned pointers and texts stay valid for the whole run.
 */
#include "companions/WaifuBonusTable.h"

#include <iterator>

namespace vork::WaifuBonusTable {
namespace {

// X and A fill the additive column, which IsAdditive hands back unchanged.
constexpr bool X = false;  // a multiplier
constexpr bool A = true;   // an amount
// Marks a row that IdOfField can never return, since it turns an empty field away before
// searching.
constexpr std::string_view kAlchemyOnly{};

using W = WaifuBonusIds;

// id, display name, kind, limit, alchemy scale, template field.
constexpr WaifuBonusInfo kTable[] = {
    {W::DROPCHANCE, "Drop Chance", X, 1000, 0.6, "DropChance"},
    {W::MANAREFILL, "Mana Refill", X, 5000, 0.3, "ManaRefill"},
    {W::MANAPOWER, "Mana Power", X, 5000, 1.0, "ManaPower"},
    {W::GOLDDROP, "Gold Drop", X, 10000, 1.5, "GoldDrop"},
    {W::EXPGAIN, "Exp Gain", X, 1000, 0.3, "ExpGain"},
    {W::MEDITATION, "Meditation", X, 5000, 1.0, "Meditation"},
    {W::PETFOODINCOME, "Pet Food Income", X, 2500, 0.4, "PetFoodIncome"},
    {W::PETPOINTINCOME, "Pet Point Income", X, 2500, 0.7, "PetPointIncome"},
    {W::POWERREFILL, "Spirit Refill (Demons)", A, 1000000, 0.2, "PowerRefill"},
    {W::TRAININGBONUS, "Spell Bonus", X, 10000, 2.0, "TrainingBonus"},
    {W::PERMASLAVES, "Perm Demons", A, 100000, 1.0, "PermaSlaves"},
    {W::ESSENCEGEN, "Essence Gen.", X, 5000, 0.7, "EssenceGenerated"},
    {W::DUNGEONDAMAGE, "Dungeon Damage", X, 5000, 1.0, "DungeonDamage"},
    {W::MONSTERRARITY, "Monster Rarity", X, 1000, 0.4, "MonsterRarity"},
    {W::GATHERINGEXP, "Gathering Exp", X, 500, 0.1, "GatheringExp"},
    {W::GATHERINGSPEED, "Gathering Speed", X, 1000, 0.05, "GatheringSpeed"},
    {W::GATHERINGLOG, "Gathering Logs", A, 1000000, 0.1, "GatheringLog"},
    {W::GATHERINGORE, "Gathering Ore", A, 100000, 0.05, "GatheringOre"},
    {W::GATHERINGGEM, "Gathering Gems", A, 10000, 0.025, "GatheringGem"},
    {W::GATHERINGRESOURCE, "Gathering Res.", X, 500, 0.07, "GatheringResource"},
    {W::HELLMANAREFILL, "Hell Mana Refill", X, 500, 0.2, "HellManaRefill"},
    {W::MANARATEGAIN, "Mana Cap Rate", X, 1000, 0.1, "ManaRateGain"},
    {W::BATTLEFIELDDAMAGE, "Battlefield Dmg.", X, 500, 0.5, "BattlefieldDmg"},
    {W::RESPAWNRATE, "Respawn Rate", X, 1000, 1.0, "RespawnRate"},
    {W::SPEEDBONUS, "Speed Bonus", X, 1000, 1.0, "SpeedBonus"},
    {W::HELLPOWER, "Hell Spirit (Baby)", X, 100, 0.005, "HellPower"},
    {W::SLIMEEXP, "Slime Exp", X, 10, 0.1, "SlimeExp"},
    {W::GENEALOGYEXP, "Training Exp", X, 1, 0.06, kAlchemyOnly},
    {W::FASTERMIXING, "Faster Mixing", X, 10, 0.1, "FasterMixing"},
    {W::SLIMEDAMAGE, "Slime Attack", X, 500, 0.2, "SlimeAttack"},
    {W::SKELLYSUM, "Skeleton Smn", X, 1, 0.08, kAlchemyOnly},
    {W::GOBLINSUM, "Goblin Smn", X, 1, 0.08, kAlchemyOnly},
    {W::SUCCUBISUM, "Succubi Smn", X, 1, 0.08, kAlchemyOnly},
    {W::CYCLOPSUM, "Cyclops Smn", X, 1, 0.08, kAlchemyOnly},
    {W::ANGELSUM, "Angel Smn", X, 1, 0.08, kAlchemyOnly},
    {W::PERKBONUS, "Perks Bonus", X, 20, 0.06, "PerkBonus"},
    {W::DEMONESSBONUS, "Demon Essence", X, 250, 0.2, "DemonEssense"},
    {W::SLIMEJUICEGAIN, "Slime Juice %", X, 1, 0.1, kAlchemyOnly},
    {W::SLIMEBONUSBONUS, "Slime Bonus %", X, 1, 0.06, kAlchemyOnly},
    {W::REINCARNATIONBONUS, "Unknown Bonus", X, 1, 1.0, kAlchemyOnly},
    {W::BFSUMMONS, "BF Summons", X, 10, 0.016, "BFSummons"},
    {W::FISHINGMASTERY, "Fishing Mastery", X, 5, 0.1, "FishingMastery"},
    // The alchemy scale has no entry for the last id: it scales by 1.
    {W::CLASSEXP, "Classes Exp", X, 5, 1.0, "ClassExp"},
};
// The array takes its length from the rows written, so a forgotten row would leave it short and
// Find would read past its end for the last id.
static_assert(std::size(kTable) == W::kBonusCount, "one row per bonus id");
// Find uses the id as the row's position, so two swapped rows would silently exchange names,
// limits and scales. With rows 5 and 6 swapped, this returns false at k = 5 and the build stops.
constexpr bool InIdOrder() {
  for (int k = 0; k < W::kBonusCount; ++k)
    if (kTable[k].id != k) return false;
  return true;
}
static_assert(InIdOrder(), "the rows stand in id order");

// Both ends belong to the range; an unlock with a single id has first equal to last.
struct UnlockInfo {
  int first, last;
  std::string_view name, longName;
};
// Also stands as the long name of the color range: for 1003, Name gives "Next Color" but
// UnlockName gives "Unknown Bonus".
constexpr std::string_view kUnknown = "Unknown Bonus";
// Ranges must not overlap, because the search stops at the first match. Gaps are allowed: 1008 to
// 1099 and 1116 to 1499 belong to no row.
constexpr UnlockInfo kUnlocks[] = {
    {W::COLOR0, W::COLOR7, "Next Color", kUnknown},
    {W::USLIMEPARTYSLOT, W::USLIMEPARTYSLOT, "+1 Party Slot", "+1 Slime Party Slot (Upgrade)"},
    {W::UFASTERMIXING, W::UFASTERMIXING, "Faster Mixing", "Faster Alchemy Mixing (Recipe)"},
    {W::USLIMEEXP, W::USLIMEEXP, "Slime Exp", "Slime Exp (Recipe)"},
    {W::UGATHERRES, W::UGATHERRES, "Gather Res", "Gather Res (Recipe)"},
    {W::UTRAININGEXP, W::UTRAININGEXP, "Training Exp", "Training Exp (Recipe)"},
    {W::UBFSKELLYSUM, W::UBFSKELLYSUM, "Skeleton Smn", "Skeleton Smn (Recipe)"},
    {W::UREINCARNATION, W::UREINCARNATION, "Reincarnation", "Reincarnation (Recipe)"},
    {W::UPERKS, W::UPERKS, "Perks Bonus", "Perks Bonus (Recipe)"},
    {W::UBFGOBLINSUM, W::UBFGOBLINSUM, "Goblin Smn", "Goblin Smn (Recipe)"},
    {W::UDEMONESSENCEBOOST, W::UDEMONESSENCEBOOST, "Demon Essence", "Demon Essence (Recipe)"},
    {W::USLIMEJUICEGAIN, W::USLIMEJUICEGAIN, "Slime Juice %", "Slime Juice % (Recipe)"},
    {W::UBFSUCCUBISUM, W::UBFSUCCUBISUM, "Succubi Smn", "Succubi Smn (Recipe)"},
    {W::USLIMEDAMAGE, W::USLIMEDAMAGE, "Slime Attack", "Slime Attack (Recipe)"},
    {W::USLIMEBONUSBONUS, W::USLIMEBONUSBONUS, "Slime Bonus", "Slime Bonus (Recipe)"},
    {W::UBFCYCLOPSUM, W::UBFCYCLOPSUM, "Cyclops Smn", "Cyclops Smn (Recipe)"},
    {W::UBFANGELSUM, W::UBFANGELSUM, "Angel Smn", "Angel Smn (Recipe)"},
    {W::UWORLDBOSS3, W::UWORLDBOSS3, "Sugar Kane", "Sugar Kane (Special)"},
    {W::USLIMELAB, W::USLIMELAB, "Slime Lab", "Slime Lab (Special)"},
    {W::USLEXP, W::USLEXP, "SLab Exp", "SLab Slime Exp (Converter)"},
    {W::USLJUICE, W::USLJUICE, "SLab Juice", "SLab Juice (Converter)"},
    {W::USLSLIMEESSENCE, W::USLSLIMEESSENCE, "SLab Essence", "SLab Essence (Converter)"},
    {W::USLSLIMEBONUS, W::USLSLIMEBONUS, "SLab S. Bonus", "SLab Slime Bonus (Converter)"},
    {W::USLALCHEMYBONUS, W::USLALCHEMYBONUS, "SLab Alchemy", "SLab Alchemy Bonus (Converter)"},
    {W::UMINORPRESTIGE, W::UMINORPRESTIGE, "Minor Prestige", "Minor Prestige (+1 Vat)"},
    {W::USLIMEDUNGEON, W::USLIMEDUNGEON, "Slime Dungeon", "Slime Exp Dungeon (Unlock)"},
    {W::UMUSEUM1, W::UMUSEUM5, "Museum +5%", "Museum +5% (Upgrade)"},
    {W::URECIPEREROLL, W::URECIPEREROLL, "Recipe Re-Roll", "Recipe Re-Roll"},
    {W::UAUTOPRESTIGESLIMES, W::UAUTOPRESTIGESLIMES, "Auto P SAdv.", "Auto Prestige Slime Adventure"},
};

// Returns the row whose range holds the id, or nullptr in a gap. For example, 1511 lies within
// 1509 to 1513 and gives the "Museum +5%" row.
const UnlockInfo* FindUnlock(int id) {
  for (const UnlockInfo& u : kUnlocks)
    if (id >= u.first && id <= u.last) return &u;
  return nullptr;
}

}  // namespace

// Both bounds are tested before indexing, so -1 and 43 give nullptr. The row belongs to the table;
// callers must not free it.
const WaifuBonusInfo* Find(int id) { return id >= 0 && id < W::kBonusCount ? &kTable[id] : nullptr; }

// The match is exact, including case: "BattlefieldDmg" gives 22, "BattlefieldDamage" gives
// nothing.
std::optional<int> IdOfField(std::string_view field) {
  // Without this test an empty field would match the first alchemy-only row and return 27.
  if (field.empty()) return std::nullopt;
  for (const WaifuBonusInfo& row : kTable)
    if (row.templateField == field) return row.id;
  return std::nullopt;
}

// A result of 1 doesn't prove the id unknown, as some rows, such as 27, have that limit
// themselves.
double Limit(int id) {
  const WaifuBonusInfo* row = Find(id);
  return row != nullptr ? row->limit : 1;
}

// The fallback of 1 leaves a value unchanged when multiplied by it.
double Adjust(int id) {
  const WaifuBonusInfo* row = Find(id);
  return row != nullptr ? row->alchemyScale : 1;
}

// An id outside the bonus table, unlock ids included, counts as a multiplier.
bool IsAdditive(int id) {
  const WaifuBonusInfo* row = Find(id);
  return row != nullptr && row->additive;
}

// The two id spaces don't meet, so the order of the searches doesn't affect the result. Names
// aren't unique: 28 and 1101 both give "Faster Mixing", so a name can't be turned back into an id.
std::string_view Name(int id) {
  if (const WaifuBonusInfo* row = Find(id)) return row->name;
  if (const UnlockInfo* u = FindUnlock(id)) return u->name;
  return kUnknown;
}

// Searches the unlock ranges alone, so bonus id 28 gives "Unknown Bonus" here although Name knows
// it.
std::string_view UnlockName(int id) {
  const UnlockInfo* u = FindUnlock(id);
  return u != nullptr ? u->longName : kUnknown;
}

}  // namespace vork::WaifuBonusTable
