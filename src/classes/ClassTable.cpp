#include "classes/ClassTable.h"

#include "classes/ClassesMain.h"

namespace vork::classes {
namespace {

using C = ClassesMain;

constexpr Need Needs(Id cls, double level) { return {cls, level}; }
constexpr Partner With(Id cls, double level) { return {cls, level}; }
constexpr Partner Nobody() { return {}; }
// A bonus by its main and sub rates of (level - offset) / 100, written from the rounded level `gate` on.
constexpr Bonus B(double C::*field, double main, double sub, double offset = 0, double gate = 0,
                  Extra extra = Extra::None) {
  return {field, main, sub, offset, gate, 100, extra};
}

// clang-format off
// id, name parts; level, exp and target fields; start level; curve {base, threshold, divisor};
// the levels that unlock it; as main, the sub class that adds +50 % and from which level; as sub, the main
// class and level; the bonuses (main and sub rate per level, offset, gate).
constexpr std::array<Row, kCount> kRows{{
    {kBattleMage, "BattleMage", "Battle Mage", &C::BattleMageLevel, &C::BattleMageCurrentExp, &C::BattleMageTargetExp,
     1, {100000, 500, 500}, {}, With(kDruid, 75), Nobody(),
     {B(&C::BattleMageOffBonus, 5, 2.5), B(&C::BattleMageGoldBonus, 2, 1, 100, 101),
      B(&C::BattleMageExpBonus, 1, 0.5, 200, 201)}, 3},
    {kDruid, "Druid", "Druid", &C::DruidLevel, &C::DruidCurrentExp, &C::DruidTargetExp,
     1, {10000, 300, 250}, {}, With(kConjurer, 60), With(kBattleMage, 25),
     {B(&C::DruidManaRef, 5, 2.5), B(&C::DruidSpiritRef, 2.5, 1.25),
      B(&C::DruidHManaRef, 2, 1, 50, 51, Extra::Portal), B(&C::DruidHSpiritRef, 1, 0.5, 100, 101, Extra::PortalHellSpirit)}, 4},
    {kConjurer, "Conjurer", "Conjurer", &C::ConjurerLevel, &C::ConjurerCurrentExp, &C::ConjurerTargetExp,
     1, {750000, 200, 250}, {Needs(kBattleMage, 50), Needs(kDruid, 25)}, With(kDemonist, 85), With(kDruid, 35),
     {B(&C::ConjurerConjuringCost, 0.5, 0.25), B(&C::ConjurerConjuringBonus, 1, 0.5, 50, 51)}, 2},
    {kDemonist, "Demonist", "Demonist", &C::DemonistLevel, &C::DemonistCurrentExp, &C::DemonistTargetExp,
     1, {250000, 200, 250}, {Needs(kBattleMage, 100), Needs(kDruid, 50), Needs(kConjurer, 35)}, With(kBeastmaster, 65),
     With(kConjurer, 25),
     {B(&C::DemonistMeditationBonus, 2, 1), B(&C::DemonistDemonsBoostBonus, 1, 0.5, 75, 76)}, 2},
    {kBeastmaster, "Beastmaster", "Beastmaster", &C::BeastmasterLevel, &C::BeastmasterCurrentExp,
     &C::BeastmasterTargetExp, 1, {200000, 300, 250}, {Needs(kBattleMage, 150), Needs(kConjurer, 100)},
     With(kMachinist, 165), With(kConjurer, 30),
     {B(&C::BeastmasterPFBonus, 2, 1), B(&C::BeastmasterPPBonus, 1, 0.5, 50, 51),
      B(&C::BeastmasterExpBonus, 0.5, 0.25, 100, 101)}, 3},
    {kAnimist, "Animist", "Animist", &C::AnimistLevel, &C::AnimistCurrentExp, &C::AnimistTargetExp,
     1, {50000, 200, 250}, {Needs(kDruid, 75), Needs(kDemonist, 225)}, With(kCultist, 90), With(kDemonist, 35),
     {B(&C::AnimistSlimeExpBonus, 0.5, 0.25), B(&C::AnimistSlimeAttackBonus, 1, 0.5, 50, 51),
      B(&C::AnimistSlimeJuiceBonus, 0.5, 0.25, 100, 101), B(&C::AnimistSlimeEssenceBonus, 0.25, 0.125, 150, 151)}, 4},
    {kMachinist, "Machinist", "Machinist", &C::MachinistLevel, &C::MachinistCurrentExp, &C::MachinistTargetExp,
     0, {100000, 200, 250}, {Needs(kBattleMage, 250), Needs(kConjurer, 225), Needs(kBeastmaster, 150)},
     With(kNecromancer, 90), With(kBeastmaster, 40),
     {B(&C::MachinistGenEssenceBonus, 5, 2.5), B(&C::MachinistGenBonusBonus, 0.5, 0.25, 100, 101)}, 2},
    {kCultist, "Cultist", "Cultist", &C::CultistLevel, &C::CultistCurrentExp, &C::CultistTargetExp,
     1, {2500000, 200, 250}, {Needs(kDruid, 150), Needs(kDemonist, 250), Needs(kAnimist, 125)}, With(kCultistMainPartner, 100),
     With(kAnimist, 50),
     {B(&C::CultistDungeonDmgBonus, 5, 2.5), B(&C::CultistDungeonBonusBonus, 0.5, 0.25, 100, 101)}, 2},
    {kNecromancer, "Necromancer", "Necromancer", &C::NecromancerLevel, &C::NecromancerCurrentExp,
     &C::NecromancerTargetExp, 1, {5000000, 200, 250},
     {Needs(kConjurer, 250), Needs(kBeastmaster, 325), Needs(kMachinist, 175)}, With(kNecromancerMainPartner, 200),
     With(kMachinist, 100),
     {B(&C::NecromancerDamageBonus, 5, 2.5), B(&C::NecromancerSummonBonus, 1, 0.5, 100, 101),
      // a percentage, per 10 levels
      Bonus{&C::NecromancerSummonCritBonus, 1, 0.5, 200, 201, 10, Extra::TripleCap}}, 3},
}};
// clang-format on

constexpr bool InIdOrder() {
  for (int k = 0; k < kCount; ++k)
    if (kRows[static_cast<std::size_t>(k)].id != k + 1) return false;
  return true;
}
static_assert(InIdOrder(), "the class table runs in id order, Battle Mage first");

// A class unlocks only by classes of lower id, so the roster opens in id order.
constexpr bool NeedsEarlierClasses() {
  for (const Row& r : kRows)
    for (const Need& n : r.needs)
      if (n.cls != kNone && n.cls >= r.id) return false;
  return true;
}
static_assert(NeedsEarlierClasses(), "a class is unlocked by classes before it");

}  // namespace

const std::array<Row, kCount>& Rows() { return kRows; }
const Row& Of(std::int32_t id) { return kRows[static_cast<std::size_t>(id - 1)]; }

}  // namespace vork::classes
