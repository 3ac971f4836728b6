// The nine hero classes as one table: ids, names, the level, experience and target fields of each, what
// unlocks it, its level curve, its +50 % partners and its bonus laws. ClassesMain, the talent tree, the
// tooltips and the class window all walk it; no caller switches on a class id to pick a field.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vork {

class ClassesMain;

namespace classes {

// The class ids the save and every feature use (0 is an empty main or sub slot).
enum Id : std::int32_t {
  kNone = 0,
  kBattleMage = 1,
  kDruid = 2,
  kConjurer = 3,
  kDemonist = 4,
  kBeastmaster = 5,
  kAnimist = 6,
  kMachinist = 7,
  kCultist = 8,
  kNecromancer = 9,
};
inline constexpr int kCount = 9;
// The partners the Cultist and the Necromancer test as main class: numbers no class holds, so their pairing
// never pays. Play and the time away read the same table.
inline constexpr Id kCultistMainPartner = static_cast<Id>(10);
inline constexpr Id kNecromancerMainPartner = static_cast<Id>(11);

inline constexpr bool IsClass(std::int32_t id) { return id >= kBattleMage && id <= kNecromancer; }

// One level a class needs of another before it unlocks; every level test rounds the level half to even.
struct Need {
  Id cls = kNone;
  double level = 0;
};

// A partner that earns a class +50 % experience from the class's own level on (kNone: no partner).
struct Partner {
  Id cls = kNone;
  double level = 0;
};

// Experience of one level: base x level, raised to (level - threshold) / divisor + 1 past the threshold.
struct Curve {
  double base = 0;
  double threshold = 0;
  double divisor = 1;
};

// What a bonus needs besides its gate, as main class only (the sub class's values have no such condition).
enum class Extra : std::uint8_t {
  None,
  Portal,            // the first dimensional portal broken
  PortalHellSpirit,  // ... and hell spirit produced
  TripleCap,         // the triple-summon chance: 50 past a rounded level of 700 as main, 1,200 as sub
};

// A bonus of the class while it is main or sub: rate x (level - offset) / divisor, the rate by role; a gate
// (0 for none) is the rounded level from which the bonus is written at all.
struct Bonus {
  double ClassesMain::*field = nullptr;
  double main = 0, sub = 0;
  double offset = 0;
  double gate = 0;
  double divisor = 100;
  Extra extra = Extra::None;
};

struct Row {
  Id id;
  std::string_view part;    // the name in field names ("BattleMage")
  std::string_view screen;  // the name in texts ("Battle Mage")
  double ClassesMain::*level;
  double ClassesMain::*exp;
  double ClassesMain::*target;
  double startLevel;
  Curve curve;
  std::array<Need, 3> needs;  // the unused ones kNone
  Partner mainWithSub;        // as main: +50 % while the sub class is this one
  Partner subWithMain;        // as sub: +50 % while the main class is this one
  std::array<Bonus, 4> bonuses;
  int bonusCount;
};

const std::array<Row, kCount>& Rows();  // in id order
const Row& Of(std::int32_t id);         // id 1..9

}  // namespace classes
}  // namespace vork
