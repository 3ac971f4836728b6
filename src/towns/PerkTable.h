// The perk shop's 146 perks as one table (towns/PerkTable.cpp): what each perk differs in. A perk belongs to
// one of six families, and the family decides its buy rule, its panel's pattern and its covers; the row holds
// its field on PlazaPrestige, its price law and constants, its cap, its requirement, its shared counter and
// its cover prefix. Titles and texts are content/data/towns/perks.txt, keyed by the field's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vork {

class PlazaPrestige;

inline constexpr int kPerkCount = 146;
inline constexpr int kPerkPageCount = 5;

enum class PerkFamily : std::uint8_t {
  UnitSkill,  // k 1-8: one-time battlefield skills in pairs
  Levelled,   // k 9-40: levels to a cap, a fixed or a rising price
  Unlock,     // k 41-73: one-time unlocks and slots
  Chance,     // k 74-103: ten triples of tiers I (a flag), II (the chance) and III (the multiplier)
  Page3,      // k 104-132: levels priced by a power of the level
  Page4,      // k 133-146: levels priced by a geometric series
};

// The five pages, in the order of their tabs.
enum class PerkPage : std::uint8_t { P1, P1a, P2, P3, P4 };

// The perk's field: an int (k 1-8, 41-73) or a double (all others).
struct PerkField {
  std::int32_t PlazaPrestige::*i = nullptr;
  double PlazaPrestige::*d = nullptr;
  double Get(const PlazaPrestige& pp) const;
  void Add(PlazaPrestige& pp, double step) const;  // the shop only ever raises a perk
};

enum class PerkNeed : std::uint8_t { None, UnitsBought, Unit2Bought, HighestWave, Field };

// What must hold before the perk can be bought (and, for k 1-8, what its Lock cover shows).
struct PerkRequirement {
  PerkNeed kind = PerkNeed::None;
  double need = 0;      // the counter or the field must reach it...
  bool strict = false;  // ...or pass it
  PerkField field{};    // PerkNeed::Field: the previous flag or tier
};

// How a level's bonus is shown: L (or T(L)) × mul / div, in `format` ("N0" ...; null the short number form).
struct PerkBonus {
  double mul = 1, div = 1;
  bool triangle = false;
  const char* format = nullptr;
  bool percent = true;
  bool minus = false;
};

enum class PerkTier : std::uint8_t { None, I, II, III };

struct PerkRow {
  int k;
  const char* field;  // the name of the field, the key of its texts
  PerkFamily family;
  PerkField value;
  // Price constants by family: Unit, Unlock, tier I and fixed levels `price`; rising levels the step
  // (price = step × (L + 1)); tier II the step s (s × L + 10 × s); tier III p × q^L (price, growth);
  // page 3 round(((L + 1) × M)^(L / D + 1)) (price M, growth D); page 4 b^L × M (price M, growth b).
  double price = 0;
  double growth = 0;
  bool rising = false;
  double cap = 0;  // 0: a one-time flag, or a page-3 row without a cap
  PerkRequirement needs{};
  std::int32_t PlazaPrestige::*counter = nullptr;  // the shared slot or museum counter a buy also raises
  double reincBonus = 0;                           // k 70, 71, 73: the value SReincBonus is set to
  PerkTier tier = PerkTier::None;
  int stem = -1;    // the chance triple (0 ... 9)
  double base = 0;  // the triple's base multiplier b
  PerkBonus bonus{};
  const char* coverPrefix = nullptr;  // null: the field's name
  const char* buyName = nullptr;      // null: "Buy" + field
  const char* panelName = nullptr;    // null: "Click" + field
  PerkPage page = PerkPage::P1;
};

const std::array<PerkRow, kPerkCount>& PerkTable();
const PerkRow& PerkOf(int k);  // k in 1 ... 146
inline bool IsPerk(int k) { return k >= 1 && k <= kPerkCount; }

std::string CoverPrefix(const PerkRow& row);
std::string BuyName(const PerkRow& row);
std::string PanelName(const PerkRow& row);

// The ten chance skills in table order (their tiers are k 74 + 3 × skill ...), and their stems.
enum class ChanceSkill : int {
  Goldx10,
  Expx5,
  GatherExpx10,
  GatherResx5,
  PetFoodx5,
  PetPointx10,
  ManaRefx10,
  HellManaRefx5,
  SpiritRefx10,
  HellSpiritRefx5
};
inline constexpr int kChanceSkillCount = 10;
inline constexpr std::array<const char*, kChanceSkillCount> kChanceStems = {
    "Goldx10",     "Expx5",      "GatherExpx10",  "GatherResx5",  "PetFoodx5",
    "PetPointx10", "ManaRefx10", "HellManaRefx5", "SpiritRefx10", "HellSpiritRefx5"};

}  // namespace vork
