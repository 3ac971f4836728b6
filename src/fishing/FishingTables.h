// The fishing families as tables: the forty fish kinds, the mastery curve's bands, the ten rods, the
// twenty-four baits and the lock covers that open with the mastery level. The rules in FishingMain read these;
// the texts live in content/data/fishing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vork {

class GameManager;
class ExpShopSpecial;
class PetFighting;
class PlazaPrestige;
class AcceptChallenge;
class MasterBaitQuest;

namespace fishing {

inline constexpr int kPlainKinds = 32;  // caught by every mode, drawn from the bait lists
inline constexpr int kKinds = 40;       // 33 to 40 are the special fish of idle catches
inline constexpr int kMaxLevel = 1000;  // the top mastery level and the length of the experience table
inline constexpr int kRods = 10;
inline constexpr int kBaits = 24;
inline constexpr int kMasterBait = 23;  // the bait whose list the player picks (bait 24)

// The mastery level from which plain kind n (1 to 32) enters the draw and its cover opens.
inline constexpr std::array<std::int32_t, kPlainKinds> kMasteryMaxFish = {1,  3,  5,  7,  9,  11, 13, 15, 17,  19, 22,
                                                                          25, 28, 31, 34, 37, 40, 43, 46, 50,  54, 58,
                                                                          62, 66, 70, 75, 80, 85, 90, 95, 100, 110};
// The levels (compared rounded) from which special kinds 33 to 40 open and can be caught.
inline constexpr std::array<double, kKinds - kPlainKinds> kSpecialLevels = {120, 135, 150, 165, 180, 200, 220, 240};

// The mastery level from which kind 1 to 40 opens (kind 1 is always open).
double OpenLevel(int kind);
// Special kinds are compared on the level rounded half to even, plain ones on the level itself.
bool KindOpen(int kind, double skill);

// The experience table: entry i is what level i + 1 needs, built by one running sum in doubles.
std::span<const double> ExperienceTable();

// An unlock flag of another feature: 0 until the unlock, 1 after; it counts once it is at least 1.
struct UnlockFlag {
  enum class Owner : std::uint8_t { None, ExpShop, Adventure, Plaza, Challenge, FirstQuestDone };
  Owner owner = Owner::None;
  std::int32_t ExpShopSpecial::*exp = nullptr;
  std::int32_t PetFighting::*adventure = nullptr;
  std::int32_t PlazaPrestige::*plaza = nullptr;
  std::int32_t AcceptChallenge::*challenge = nullptr;

  // The flag's value in the game of `gm`; a rod or bait without a flag reads 1.
  std::int32_t Of(const GameManager& gm) const;
  bool Owned(const GameManager& gm) const { return Of(gm) >= 1; }
};

struct Rod {
  UnlockFlag flag;
  double idleSpeed, activeSpeed, masteryGain;
};
// Rods 1 to 10 at positions 0 to 9 (the value of FishingRod).
const std::array<Rod, kRods>& Rods();
inline constexpr std::int32_t kExtraFishRod = 4;  // rod 5: 0 to 2 more fish on every idle, active and nuke catch

struct Bait {
  UnlockFlag flag;
  double skill;                         // the mastery level it needs (baits 2 to 23)
  std::span<const std::int32_t> kinds;  // the list a cast draws from, in draw order (empty for the master bait)
};
// Baits 1 to 24 at positions 0 to 23 (the value of CurrentBait).
const std::array<Bait, kBaits>& Baits();

// The covers that a mastery level opens: one fish cover and the cooking covers of that row.
struct CoverRow {
  double level;
  bool rounded;  // compared on the level rounded half to even
  std::int32_t fish;
  std::array<std::int32_t, 2> lines;  // cooking lines (0: none)
  std::int32_t row;                   // cooking row (0: none)
  std::int32_t specialLine;           // special cooking line (0: none)
};
std::span<const CoverRow> CoverRows();

}  // namespace fishing
}  // namespace vork
