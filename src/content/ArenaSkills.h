// The ten arena skills: their names (field prefix, timer and button names), which fighter and remembered slot
// each belongs to, the experience law of its levels and the description box's words. SkillsMain pairs each row
// with its fields, in this order (the order of every loop over the skills and of the offline report).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace vork::content::arena {

// The experience a level needs: a linear law a × L + b on bands of levels, evaluated in 32-bit integers, or ten
// times more each level (base × 10^L, in doubles).
struct LinearBand {
  std::int32_t from;  // the band's first level
  std::int64_t a, b;
};
enum class Law : std::uint8_t { Linear, TenFold };

// clang-format off
inline constexpr LinearBand kAttackBands[] = {
    {0,   2500,  2500},
    {100, 5000,  -250000},
    {200, 7500,  -750000},
    {300, 10000, -1500000},
    {400, 25000, -7500000},
    {500, 50000, -20000000},
};
inline constexpr LinearBand kBand2500[] = {{0, 2500, 2500}};
inline constexpr LinearBand kBand5000[] = {{0, 5000, 5000}};
inline constexpr LinearBand kBand10000[] = {{0, 10000, 10000}};
inline constexpr LinearBand kBand25000[] = {{0, 25000, 25000}};
// clang-format on
inline constexpr double kTenFoldBase = 50000;

// What the description box shows as the bonus: (factor^L − 1) × 100, 2 × L, or L seconds.
enum class Shown : std::uint8_t { Growth, Twice, Seconds };

struct SkillRow {
  const char* prefix;   // the fields' prefix (WarAtk…)
  const char* tick;     // the tick, also its timer's name
  const char* button;   // the stem of the description and mana buttons (ClickWarAttack, WarAttackAddMana …)
  const char* refresh;  // the stem of the time-left refresh and the timer switch (WarAtkTimeleft …)
  bool shadow;          // the Dark Shadow's (else the Warrior's)
  int slot;             // the fighter's remembered-amount slot
  Law law;
  const LinearBand* bands;  // Linear only
  std::size_t bandCount;
  Shown shown;
  double factor;  // Growth only
  const char* title;
  const char* description;
  const char* report;  // the offline report's label
};

template <std::size_t N>
constexpr SkillRow Linear(const char* prefix, const char* tick, const char* button, const char* refresh, bool shadow,
                          int slot, const LinearBand (&bands)[N], Shown shown, double factor, const char* title,
                          const char* description, const char* report) {
  return {prefix, tick, button, refresh, shadow, slot,        Law::Linear,
          bands,  N,    shown,  factor,  title,  description, report};
}

// clang-format off
inline constexpr SkillRow kSkills[] = {
    Linear("WarAtk", "WarAttack", "WarAttack", "WarAtk", false, 0, kAttackBands, Shown::Growth, 1.01,
           "<color=#FF3F39>War Attack</color>",
           "Multiply Warrior Attack by 1% per level.\n\nLevel\n", "War Atk gained "),
    Linear("DSAtk", "DSAttack", "DSAttack", "DSAtk", true, 0, kAttackBands, Shown::Growth, 1.01,
           "<color=#FF3F39>DS Attack</color>",
           "Multiply Dark Shadow Attack by 1% per level.\n\nLevel\n", "DS Atk gained "),
    Linear("WarCritChance", "WarCriticalChance", "WarCriticalChance", "WarCritChance", false, 1, kBand2500,
           Shown::Growth, 1.02, "<color=#FFAA39>War Crit Chance</color>",
           "Multiply Warrior Critical Chance by 2% per level (read info about critical).\n\nLevel\n",
           "Crit Chance gained "),
    Linear("DSFreezeChance", "DSFreezeChance", "DSFreezeChance", "DSFreezeChance", true, 1, kBand2500,
           Shown::Growth, 1.02, "<color=#FFAA39>DS Freeze Chance</color>",
           "Multiply Dark Shadow Freeze Chance by 2% per level (read info about freeze).\n\nLevel\n",
           "Freeze Chance gained "),
    Linear("WarCritDmg", "WarCriticalDamage", "WarCriticalDamage", "WarCritDamage", false, 2, kBand5000,
           Shown::Twice, 0, "<color=#B0FF39>War Crit Damage</color>",
           "Increases Warrior Critical Damage by 2% per level (Base * Skill).\n\nLevel\n", "Crit Damage gained "),
    {"DSFreezeDuration", "DSFreezeDuration", "DSFreezeDuration", "DSFreezeDuration", true, 2, Law::TenFold,
     nullptr, 0, Shown::Seconds, 0, "<color=#B0FF39>DS Freeze Duration</color>",
     "Increases Dark Shadow Freeze Duration by 1s per level.\n\nLevel\n", "Freeze Duration gained "},
    Linear("WarSpeed", "WarSpeed", "WarSpeed", "WarSpeed", false, 3, kBand10000, Shown::Twice, 0,
           "<color=#39CBFF>War Speed</color>",
           "Increases Warrior Attack Speed by 2% per level.\n\nLevel\n", "War Speed gained "),
    Linear("DSSpeed", "DSSpeed", "DSSpeed", "DSSpeed", true, 3, kBand10000, Shown::Twice, 0,
           "<color=#39CBFF>DS Speed</color>",
           "Increases Dark Shadow Attack Speed by 2% per level.\n\nLevel\n", "DS Speed gained "),
    Linear("WarExp", "WarExp", "WarExp", "WarExp", false, 4, kBand25000, Shown::Twice, 0,
           "<color=#DC53FF>War Exp</color>",
           "Increases Warrior Exp gained by 2% per level.\n\nLevel\n", "War Exp gained "),
    Linear("DSExp", "DSExp", "DSExp", "DSExp", true, 4, kBand25000, Shown::Twice, 0,
           "<color=#DC53FF>DS Exp</color>",
           "Increases Dark Shadow Exp gained by 2% per level.\n\nLevel\n", "DS Exp gained "),
};
// clang-format on
inline constexpr std::size_t kSkillCount = 10;
static_assert(std::size(kSkills) == kSkillCount);
static_assert(kSkills[0].slot == 0 && !kSkills[0].shadow && kSkills[9].slot == 4 && kSkills[9].shadow);

// The two spare slots' start need (they have no law: nothing levels them).
inline constexpr double kSpareSlotNeed = 25000;

}  // namespace vork::content::arena
