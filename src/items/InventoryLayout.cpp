// The bag layout: by zone (each column a slot type, each row a zone) or, in the gear bag, by a stat (each
// column ranked, best first, zeros greyed); worn items show as ghosts in their place, catalogue items not
// owned as locked cells. Also the sort selector's entries and the predicates that offer them.
#include "items/InventoryRankings.h"
#include "items/InventoryScript.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/DebugWindowManager.h"

namespace vork {
namespace {

// Scores gear by a stat and rearranges the bag windows from the result. UpdateFilter builds the
// selector's captions from the stats found on owned items, and SortCaption turns the chosen
// position into a caption. Sort uses that caption to run a zone pass or a stat pass over the gear
// bag, then runs a zone pass over the gem bag. A pass moves bag items between cells and paints
// backgrounds for worn or missing ones. The stat pass relies on Rank both for the order and for
// the SortMatch flag that decides the greying.
template <ArmorStat S>
double V(const Armor& a, std::int32_t level) {
  return a.Value(S, level);
}
double AttDef(const Armor& a, std::int32_t l) { return a.Value(ArmorStat::Power, l) + a.Value(ArmorStat::Defense, l); }
double RareDrop(const Armor& a, std::int32_t l) {
  return a.Value(ArmorStat::DropChance, l) + a.Value(ArmorStat::MonsterRarity, l);
}
// Experience, speed and resources count one more once positive; the resources count twice.
double GatheringScore(const Armor& a, std::int32_t l) {
  auto p = [](double x) { return x > 0 ? x + 1 : x; };
  // With experience 0.2, speed 0, resources 0.5 and logs 1, the score is 1.2 + 0 + 2 * 1.5 + 1 =
  // 5.2. The added one makes having a bonus at all weigh more than its size, while a zero stays
  // zero.
  return p(a.Value(ArmorStat::GatheringExp, l)) + p(a.Value(ArmorStat::GatheringSpeed, l)) +
         2 * p(a.Value(ArmorStat::GatheringResource, l)) + a.Value(ArmorStat::GatheringLog, l) +
         a.Value(ArmorStat::GatheringOre, l) + a.Value(ArmorStat::GatheringGem, l);
}
// The level parameter is there so the function fits the table's pointer type; this score is the
// same at every level.
double SpiritRefill(const Armor& a, std::int32_t /*level*/) { return a.PowerRefill; }

// The first entry is also the fallback Sort takes for a caption without a ranking, so moving it
// changes the default. Captions are compared exactly with the strings UpdateFilter offers, so a
// caption changed in one place must be changed in the other.
constexpr Ranking kRankings[] = {
    {"Att+Def", "SortByAttDef", &AttDef},
    {"Battlefield Dmg", "SortByBattlefieldDamage", &V<ArmorStat::BattlefieldDmg>},
    {"Battlefield Smn", "SortByBFSummon", &V<ArmorStat::BattlefieldSummon>},
    {"Best Gathering", "SortByGathering", &GatheringScore},
    {"Class Exp", "SortByClassExp", &V<ArmorStat::ClassesExp>},
    {"Demons", "SortByPermDemons", &V<ArmorStat::PermaSlaves>},
    {"Drop Chance", "SortByDropChance", &V<ArmorStat::DropChance>},
    {"Dungeon Dmg", "SortByDungeons", &V<ArmorStat::DungeonDamage>},
    {"Essence", "SortByEssence", &V<ArmorStat::EssenceGenerated>},
    {"Exp Bonus", "SortByExp", &V<ArmorStat::ExpGain>},
    {"Fishing Mastery", "SortByFishingMastery", &V<ArmorStat::FishingMastery>},
    {"Gather Exp", "SortByGatherExp", &V<ArmorStat::GatheringExp>},
    {"Gather Gem", "SortByGatherGem", &V<ArmorStat::GatheringGem>},
    {"Gather Logs", "SortByGatherLog", &V<ArmorStat::GatheringLog>},
    {"Gather Ore", "SortByGatherOre", &V<ArmorStat::GatheringOre>},
    {"Gather Res %", "SortByGatheringRes", &V<ArmorStat::GatheringResource>},
    {"Gather Speed", "SortByGatherSpeed", &V<ArmorStat::GatheringSpeed>},
    {"Gold Drop", "SortByGoldDrop", &V<ArmorStat::GoldDrop>},
    {"Hell Mana Refill", "SortByHellManaRefill", &V<ArmorStat::HellManaRefill>},
    {"Mana Cap Rate", "SortByManaCapRate", &V<ArmorStat::ManaRateGain>},
    {"Mana Power", "SortByManaPower", &V<ArmorStat::ManaPower>},
    {"Mana Refill", "SortByManaRefill", &V<ArmorStat::ManaRefill>},
    {"Meditation", "SortByMeditation", &V<ArmorStat::Meditation>},
    {"Monster Rarity", "SortByMonsterRarity", &V<ArmorStat::MonsterRarity>},
    {"Perk Bonus", "SortByPerkBonus", &V<ArmorStat::PerkBonus>},
    {"Pet Food", "SortByPetFood", &V<ArmorStat::PetFoodIncome>},
    {"Pet Points", "SortByPetPoint", &V<ArmorStat::PetPointIncome>},
    {"Rare+Drop", "SortByRareDropChance", &RareDrop},
    {"Slime Attack", "SortBySlimeAttack", &V<ArmorStat::SlimeAtk>},
    {"Slime Exp", "SortBySlimeExp", &V<ArmorStat::WaifuExp>},
    {"Spell Bonus", "SortByTraining", &V<ArmorStat::TrainingBonus>},
    {"Spirit Refill", "SortBySpiritRefill", &SpiritRefill},
    {"Synergy Energy", "SortBySynergyEssence", &V<ArmorStat::SynergyEssence>},
    {"Synergy Exp", "SortBySynergyExp", &V<ArmorStat::SynergyExp>},
    {"Synergy Power", "SortBySynergyPow", &V<ArmorStat::SynergyPow>},
    {"Respawn", "SortByRespawn", &V<ArmorStat::RespawnRate>},
};

// b compared with a: not-a-number is the smallest value and equal to itself.
int CompareDoubles(double b, double a) {
  const bool bn = std::isnan(b), an = std::isnan(a);
  // Plain comparisons with not-a-number are all false, which would make it look equal to every
  // value and break the consistent order std::sort requires.
  if (bn || an) return bn == an ? 0 : (bn ? -1 : 1);
  return b < a ? -1 : (b > a ? 1 : 0);
}

// The state of a catalogue item in the bags: held by a character cell, by a bag cell, or not owned (an item
// whose last cell was emptied since counts as not owned).
enum class Place { None, Worn, InBag };
Place PlaceOf(const Item& item) {
  const SlotScript* cell = item.HeldIn();
  if (cell == nullptr || cell->IsEmpty()) return Place::None;
  return cell->IsCharacterSlot() ? Place::Worn : Place::InBag;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
  // The length test must come first: the sizes are unsigned, so for a shorter string the
  // subtraction would wrap and substr would throw.
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

}  // namespace

std::span<const Ranking> Rankings() { return kRankings; }

const Ranking* RankingFor(std::string_view caption) {
  for (const Ranking& r : kRankings)
    if (r.caption == caption) return &r;
  return nullptr;
}

// Negative puts i1 first, and the higher value wins: 5 against 3 gives CompareDoubles(3, 5) = -1.
// On equal values the higher itemID goes first, so items 12 and 30, both at zero, are laid out as
// 30, 12. The call also writes SortMatch on both items as a side effect, which the stat layout
// reads afterwards. An item compared with itself gives 0.
int Rank(const Ranking& ranking, Armor& i1, Armor& i2) {
  const double a = ranking.value(i1, i1.Count());
  const double b = ranking.value(i2, i2.Count());
  i2.SortMatch = b != 0;
  i1.SortMatch = a != 0;
  const int byValue = CompareDoubles(b, a);
  if (byValue != 0) return byValue;
  return i2.itemID < i1.itemID ? -1 : (i2.itemID > i1.itemID ? 1 : 0);
}

// ---- the selector ----

std::string InventoryScript::SortCaption() const {
  if (SortFilterOptions.empty()) return {};
  const auto last = static_cast<std::int32_t>(SortFilterOptions.size()) - 1;
  // The stored position may lie outside the current list, so it is clamped rather than trusted as
  // an index. The empty list has returned already, because clamp needs an upper bound that is not
  // below the lower one.
  return SortFilterOptions[static_cast<std::size_t>(std::clamp(SortFilter, 0, last))];
}

void InventoryScript::SelectSortFilter(std::int32_t position) {
  const auto last = static_cast<std::int32_t>(SortFilterOptions.size()) - 1;
  SortFilter = last < 0 ? 0 : std::clamp(position, 0, last);
}

namespace {
// Any owned gear piece or gem with a positive base value of `first` (or of `second`).
bool OwnsWith(const Catalogue& items, double Armor::*first, double Armor::*second = nullptr) {
  // Walks the whole catalogue and skips what is neither worn nor in a bag. It reads the item's
  // base field, not the value at its level, so a stat counts as soon as one owned item carries it.
  // Without a `second` member the first one decides alone.
  for (const auto& item : items) {
    const Armor* armor = item->AsArmor();
    if (armor == nullptr || PlaceOf(*armor) == Place::None) continue;
    if (armor->*first > 0 || (second != nullptr && armor->*second > 0)) return true;
  }
  return false;
}
}  // namespace

bool InventoryScript::HasTraining() const { return OwnsWith(items, &Armor::TrainingBonus); }
bool InventoryScript::HasGathering() const { return OwnsWith(items, &Armor::GatheringExp, &Armor::GatheringSpeed); }
bool InventoryScript::HasPerkBonus() const { return OwnsWith(items, &Armor::PerkBonus); }
bool InventoryScript::HasHellMana() const { return OwnsWith(items, &Armor::HellManaRefill); }
bool InventoryScript::HasManaCapRate() const { return OwnsWith(items, &Armor::ManaRateGain); }
bool InventoryScript::HasBattlefieldSummon() const { return OwnsWith(items, &Armor::BattlefieldSummon); }
bool InventoryScript::HasBattlefieldDmg() const { return OwnsWith(items, &Armor::BattlefieldDmg); }
bool InventoryScript::HasSpiritRefill() const { return OwnsWith(items, &Armor::PowerRefill); }
bool InventoryScript::HasExp() const { return OwnsWith(items, &Armor::ExpGain); }
bool InventoryScript::HasGold() const { return OwnsWith(items, &Armor::GoldDrop); }
bool InventoryScript::HasFishingMastery() const { return OwnsWith(items, &Armor::FishingMastery); }
bool InventoryScript::HasSlimeAttack() const { return OwnsWith(items, &Armor::SlimeAtk); }
bool InventoryScript::HasSlimeExp() const { return OwnsWith(items, &Armor::WaifuExp); }
bool InventoryScript::HasMeditation() const { return OwnsWith(items, &Armor::Meditation); }
bool InventoryScript::HasEssence() const { return OwnsWith(items, &Armor::EssenceGenerated); }
bool InventoryScript::HasDungeonDamage() const { return OwnsWith(items, &Armor::DungeonDamage); }
bool InventoryScript::HasPetFood() const { return OwnsWith(items, &Armor::PetFoodIncome); }
bool InventoryScript::HasPetPoints() const { return OwnsWith(items, &Armor::PetPointIncome); }
bool InventoryScript::HasClassExp() const { return OwnsWith(items, &Armor::ClassesExp); }
bool InventoryScript::HasGatherRes() const { return OwnsWith(items, &Armor::GatheringResource); }
bool InventoryScript::HasSynergyEssence() const { return OwnsWith(items, &Armor::SynergyEssence); }
bool InventoryScript::HasSynergyPow() const { return OwnsWith(items, &Armor::SynergyPow); }
bool InventoryScript::HasSynergyExp() const { return OwnsWith(items, &Armor::SynergyExp); }

void InventoryScript::UpdateFilter() {
  std::vector<std::string> list = {"Mana Refill", "Mana Power", "Rare+Drop"};
  auto add = [&list](bool when, std::initializer_list<const char*> captions) {
    if (when) list.insert(list.end(), captions.begin(), captions.end());
  };
  add(HasTraining(), {"Spell Bonus"});
  // Kept in a variable because two groups of captions depend on it and each query walks the
  // catalogue.
  const bool gathering = HasGathering();
  add(gathering, {"Best Gathering"});
  add(HasPerkBonus(), {"Perk Bonus"});
  add(HasHellMana(), {"Hell Mana Refill"});
  add(HasManaCapRate(), {"Mana Cap Rate"});
  add(HasBattlefieldSummon(), {"Battlefield Smn"});
  add(HasBattlefieldDmg(), {"Battlefield Dmg"});
  add(HasSpiritRefill(), {"Spirit Refill"});
  add(HasExp(), {"Exp Bonus"});
  add(true, {"Monster Rarity", "Drop Chance"});
  add(gathering, {"Gather Exp", "Gather Speed", "Gather Logs", "Gather Ore", "Gather Gem"});
  add(HasGold(), {"Gold Drop"});
  add(HasFishingMastery(), {"Fishing Mastery"});
  add(HasSlimeAttack(), {"Slime Attack"});
  add(HasSlimeExp(), {"Slime Exp"});
  add(HasMeditation(), {"Meditation"});
  add(HasEssence(), {"Essence"});
  add(HasDungeonDamage(), {"Dungeon Dmg"});
  add(true, {"Demons"});
  add(HasPetFood(), {"Pet Food"});
  add(HasPetPoints(), {"Pet Points"});
  add(HasClassExp(), {"Class Exp"});
  add(HasGatherRes(), {"Gather Res %"});
  add(HasSynergyEssence(), {"Synergy Energy"});
  add(HasSynergyPow(), {"Synergy Power"});
  add(HasSynergyExp(), {"Synergy Exp"});

  const std::int32_t remembered = SortFilter;
  // Sorting comes before the three fixed entries are put in front, so positions 0, 1 and 2 keep
  // their meaning whatever the player owns. Later positions do not: with no optional captions
  // position 3 is "Demons", and once "Class Exp" is offered the same position shows that instead.
  std::sort(list.begin(), list.end());
  list.insert(list.begin(), {"Att+Def", "Zone", "Zone Reversed"});
  SortFilterOptions = std::move(list);
  // The position is kept, not the caption: new captions sorted in before it shift what it shows.
  SelectSortFilter(remembered);
}

// ---- the layout ----

namespace {

// An opaque plain background; the drawing material stays as it was.
void Plain(SlotScript& cell, const char* sprite) {
  cell.background.sprite = sprite;
  cell.background.alpha = 1;
  cell.background.color.clear();
}

struct LayoutPass {
  InventoryScript& inv;
  bool reversed;

  // Paints a worn item into the bag cell as a faded background; the item itself stays in its
  // character cell. The description is forced because the bag cell does not hold the item it
  // shows. The max marker is forced when the count in the character cell equals the item's
  // stackSize, for example 10 of 10.
  static void Ghost(SlotScript& cell, const Armor& item, bool grey) {
    cell.background = {item.icon, InventoryScript::EquipAlpha, grey,
                       std::string(QualityColor(static_cast<std::int32_t>(item.quality)))};
    cell.forcedDescription = item.GetDescription();
    const SlotScript* worn = item.HeldIn();
    cell.forceMax = worn != nullptr && item.stackSize == worn->itemCount;
  }

  // One cell of a zone layout: the catalogue item of that zone and slot type, as it stands.
  void ZoneCell(SlotScript& cell, Armor* item, bool setMaterial) const {
    if (item == nullptr) {
      Plain(cell, "SlotNoItem");
      return;
    }
    switch (PlaceOf(*item)) {
      // The gear bag clears the grey of its ghosts, while the gem bag passes setMaterial as false
      // and keeps whatever grey the cell had.
      case Place::Worn: Ghost(cell, *item, setMaterial ? false : cell.background.grey); break;
      case Place::InBag:
        Plain(cell, "SlotBackground");
        // HeldIn is asked at the moment of the swap, since an earlier swap in the same pass may
        // have moved the item to another cell.
        cell.SwapItemsSort(item->HeldIn());
        break;
      case Place::None: Plain(cell, "SlotLocked"); break;
    }
  }

  void Zone(BagScript& window, bool gear) const {
    const std::int32_t rows = gear ? inv.GetMaxGearItemsByType() : inv.GetMaxGemItemsByType();
    const std::int32_t columns = gear ? InventoryScript::MAX_GEAR : InventoryScript::MAX_GEMS;
    // The row is the distance from r0. With 12 rows, zone 3 lands in row |3 - 0| = 3 going forward
    // and in row |3 - 11| = 8 when reversed.
    const std::int32_t r0 = reversed ? rows - 1 : 0;
    for (const auto& cell : window.slots) {
      cell->forceMax = false;
      cell->forcedDescription.clear();
      // The gem bag stops here, so its three grey flags carry over from before.
      if (!gear) continue;
      cell->icon.grey = false;
      cell->maxIconGrey = false;
      cell->background.grey = false;
    }
    for (std::int32_t type = 0; type < kArmorTypeCount; ++type) {
      const std::int32_t index = InventoryIndexOf(type);
      // Leaves out the types that belong to the other bag. Mount (16) has index 9 and is gear,
      // while Void (9) has index 10 and becomes gem column 10 - 10 = 0.
      if (gear != (index < InventoryScript::MAX_GEAR)) continue;
      const std::int32_t column = gear ? index : index - InventoryScript::MAX_GEAR;
      for (std::int32_t zone = 0; zone < rows; ++zone) {
        // Cells run row by row. Chest has column 3, so its zone 2 item goes to cell 3 + 10 * 2 =
        // 23. A window with too few cells drops the positions beyond its end.
        const auto at = static_cast<std::size_t>(column + columns * std::abs(zone - r0));
        if (at < window.slots.size()) ZoneCell(*window.slots[at], inv.GetByZoneAndType(zone, type), gear);
      }
    }
  }

  void Stat(BagScript& window, const Ranking& ranking) const {
    const std::int32_t rows = inv.GetMaxGearItemsByType();
    for (const auto& cell : window.slots) {
      cell->forceMax = false;
      // Resets every cell first, so ghosts and locked marks of the previous layout do not remain
      // under items placed by this one.
      Plain(*cell, "SlotBackground");
      cell->forcedDescription.clear();
    }
    std::array<std::vector<Armor*>, InventoryScript::MAX_GEAR> lists;
    auto collect = [&lists](Item* item) {
      Armor* armor = item != nullptr ? item->AsArmor() : nullptr;
      if (armor == nullptr) return;
      const std::int32_t column = InventoryIndexOf(static_cast<std::int32_t>(armor->armorType));
      // Gems have columns from 10 up and must be dropped here, as `lists` has room for the ten
      // gear columns only.
      if (column < InventoryScript::MAX_GEAR) lists[column].push_back(armor);
    };
    // The first ten character slots are the gear cells, by kCharacterSlotOrder. Worn and bag items
    // are both collected before anything is swapped, because the swaps below change which cell
    // holds what.
    for (std::size_t k = 0; k < std::min<std::size_t>(InventoryScript::MAX_GEAR, inv.characterSlots.size()); ++k)
      collect(inv.characterSlots[k]->SlotItem());
    for (const auto& cell : window.slots) collect(cell->SlotItem());

    for (std::int32_t column = 0; column < InventoryScript::MAX_GEAR; ++column) {
      std::vector<Armor*>& list = lists[column];
      if (list.size() == 1) {
        // std::sort has nothing to compare in a list of one, so Rank would not run and SortMatch
        // would still answer for an earlier ranking. Comparing the item with itself sets the flag.
        Rank(ranking, *list[0], *list[0]);
      } else {
        std::sort(list.begin(), list.end(), [&ranking](Armor* a, Armor* b) { return Rank(ranking, *a, *b) < 0; });
      }
      for (std::size_t m = 0; m < list.size(); ++m) {
        // The m-th best item of a column goes to row m: the third best of column 4 has m = 2 and
        // cell 4 + 10 * 2 = 24. Cell numbers grow with m, so the first one past the window ends
        // the column.
        const auto at = static_cast<std::size_t>(column) + InventoryScript::MAX_GEAR * m;
        if (at >= window.slots.size()) break;
        SlotScript& cell = *window.slots[at];
        Armor& item = *list[m];
        const bool grey = !item.SortMatch;
        if (PlaceOf(item) == Place::Worn) {
          Ghost(cell, item, grey);
          cell.maxIconGrey = grey;
        } else {
          Plain(cell, "SlotBackground");
          cell.SwapItemsSort(item.HeldIn());
          cell.icon.grey = grey;
          cell.maxIconGrey = grey;
        }
      }
      const auto owned = static_cast<std::int32_t>(list.size());
      // Rows below the owned items show what is still to be found. With 4 owned, 6 in the
      // catalogue and 9 rows, rows 4 and 5 are locked and rows 6 to 8 have no item.
      const std::int32_t inCatalogue = inv.GetMaxGearItemsList()[column];
      for (std::int32_t row = owned; row < rows; ++row) {
        const auto at = static_cast<std::size_t>(column + InventoryScript::MAX_GEAR * row);
        if (at >= window.slots.size()) break;
        Plain(*window.slots[at], row < inCatalogue ? "SlotLocked" : "SlotNoItem");
      }
    }
  }
};

// Runs after a pass, when the items have reached their cells and forceMax is set. A missing window
// is accepted, so callers need not check.
void RefreshMarkers(BagScript* window) {
  if (window == nullptr) return;
  for (const auto& cell : window->slots) cell->ToggleMaxIcon();
}

}  // namespace

void InventoryScript::Sort() {
  // Cleared up front, so the request counts as handled even when neither bag exists.
  SortNeeded = false;
  BagScript* gear = GearBag();
  BagScript* gem = GemBag();
  const std::string caption = SortCaption();
  const LayoutPass pass{*this, EndsWith(caption, "Reversed")};
  if (gear != nullptr) {
    if (StartsWith(caption, "Zone")) {
      pass.Zone(*gear, true);
      RefreshMarkers(gem);
    } else {
      const Ranking* ranking = RankingFor(caption);
      // An empty or unknown caption falls back to Att+Def instead of leaving the gear bag in its
      // old order.
      pass.Stat(*gear, ranking != nullptr ? *ranking : kRankings[0]);
    }
    RefreshMarkers(gear);
  }
  if (gem != nullptr) {
    // Gems have no stat layout: they lie by zone under every caption, and "Zone Reversed" is the
    // one that flips them.
    pass.Zone(*gem, false);
    RefreshMarkers(gem);
  }
}

void InventoryScript::DebugInventory() {
  for (const Bag* bag : bags) {
    // A listed bag may have no window, and then it has no cells to search. Worn items are not
    // looked at here.
    if (bag->MyBagScript == nullptr) continue;
    for (const auto& cell : bag->MyBagScript->slots) {
      const Item* item = cell->GetItem();
      if (item == nullptr || item->itemID != 24) continue;
      DebugWindowManager::i()->Log(std::to_string(item->itemID) + " " + item->MyTitle + " " +
                                   std::to_string(cell->itemCount));
    }
  }
}

}  // namespace vork
