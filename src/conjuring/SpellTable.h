// The twenty conjuring spells as one table of what differs between them: start values, gates, the laws of
// cost and threshold, the bonus a level raises, the demons it pays and its soul-progress amount. The shape
// they share (ConjuringSpell) reads its row; auto-conjuring, offline conjuring and the panel walk the table
// in its order, which is the column order of the conjuring screen (left column, then right; Wizzy before
// Labim).
#pragma once

#include <cstdint>
#include <span>

#include "platform/BigValue.h"

namespace vork {

class GameManager;

enum class SpellId : std::uint8_t {
  Abraca,
  Hocus,
  Open,
  Izzy,
  Simsa,
  Alak,
  Happis,
  Bibbidi,
  JantarMantar,
  Shaba,
  Dabra,
  Pocus,
  Sesame,
  Wizzy,
  Labim,
  Azam,
  Crappis,
  Bobbidi,
  JaduMantar,
  Labala,
};
inline constexpr int kSpellCount = 20;
inline constexpr int kLeftSpellCount = 10;  // the first ten rows

enum class SpellColumn : std::uint8_t { Left, Right };

// The cost of the next level as a function of the new level L and the raw cost C before it.
enum class CostLaw : std::uint8_t {
  Branched,     // K = (L + shift)² + add; K^exp up to L 20, K^((L − 20)/100 + exp) up to `upper`, then that
                // raised again to (L − upper)/250 + 1
  Growing,      // (L² + 40.382)^(L / divisor + 2.6)
  Multiplying,  // C + C × factor
  Stepped,      // C + a, a^((L − 8)/100 + 1) above L 10, then raised again to (L − 40)/100 + 1 above L 40;
                // a = (L + 1) × step
};
struct CostRule {
  CostLaw law;
  double a = 0;  // Branched: add; Growing: divisor; Multiplying: factor; Stepped: step
  double shift = 0;
  double exp = 0;
  double upper = 0;
};

// The power needed for the next level as a function of the new level L and the threshold P before it.
enum class ThresholdLaw : std::uint8_t {
  Power,        // (L² + add)^exp
  RisingPower,  // (L² + add)^(L/100 + exp)
  Multiplying,  // P × factor
  Stepped,      // P + (L + 1) × step
};
struct ThresholdRule {
  ThresholdLaw law;
  double a = 0;  // Power, RisingPower: add; Multiplying: factor; Stepped: step
  double exp = 0;
};

// What opens a spell to auto-conjuring and offline conjuring (the spells' own buttons and ticks test none:
// the screen's lock covers keep the player off them).
enum class SpellUnlock : std::uint8_t {
  Stage,       // GameManager.MaxStage >= unlockStage
  ExpSpecial,  // ExpShopSpecial.ExpSpecialConjuring1 >= 1
  ConPerk,     // PlazaPrestige.ConPerkI >= 1
};

// The bonus counter <X>Power (Bobbidi, JaduMantar and Labala have none: their level is what others read).
struct CounterRule {
  bool has = false;
  double start = 0;
  double step = 0;  // added per level
};
// Left column: `demons` is the base demons b of every level; right column: the permanent demons, and
// `created` what the demons-created achievement counts (Crappis pays 22 but counts 20).
struct RewardRule {
  double demons = 0;
  double created = 0;
};
struct UnlockRule {
  SpellUnlock kind = SpellUnlock::Stage;
  double stage = 0;
  bool countedBeforeUnlock = false;  // auto-conjuring's requirement sum counts it before its stage (Happis)
};

struct SpellInfo {
  SpellId id;
  const char* name;      // the stem of the class's fields and operations: "JaduMantar"
  const char* tickName;  // the repeating timer: "JaduMantarTick"
  SpellColumn column;
  double startCost;
  double startThreshold;
  CounterRule power;
  bool addGate;     // the add button moves mana only while the current mana is above 0.1
  double levelCap;  // the tick works only below this level (Bibbidi's 35); infinity for none
  CostRule cost;
  ThresholdRule threshold;
  double GameManager::*hubBonus;  // the hub percentage a level raises by 1, or none
  RewardRule reward;
  double R;  // the soul-progress grant's base amount
  UnlockRule unlock;
};

std::span<const SpellInfo> Spells();
const SpellInfo& Spell(SpellId id);
inline int IndexOf(SpellId id) { return static_cast<int>(id); }

// The laws, at the new level L (after the level is counted) from the cost C and threshold P before it.
BigValue NextCost(const SpellInfo& spell, double L, const BigValue& C);
BigValue NextThreshold(const SpellInfo& spell, double L, const BigValue& P);

}  // namespace vork
