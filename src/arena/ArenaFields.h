// The fields in which the two fighters differ, as member-pointer rows: one shape of pit serves both.
#pragma once

#include <cstdint>

#include "arena/ArenaMain.h"

namespace vork {

// Each entry names a field and holds no value; it is read as this->*f.level on the current
// ArenaMain. Of fills the rows by position, so a member added or moved here must be added or moved
// in both lists. Swapping two entries of the same type still compiles and quietly redirects every
// use.
struct ArenaMain::Fields {
  using I = std::int32_t ArenaMain::*;
  using D = double ArenaMain::*;
  I level;
  D currentExp, targetExp, expBonus, attack, speed;
  // Counts Monster Pit entries; a paid entry and a nuke each add one.
  I dailyEntry;
  // The Monster Pit.
  I mpStage;
  // The current monster's remaining and full health. The full value is multiplied by the pit's
  // growth each round, so it carries the progress of the run.
  D mpHP, mpMaxHP;
  I lastRound;
  // The run totals start at 0 on entry and grow with each paid round. The best values follow the
  // highest total reached and are what a nuke pays out.
  D runAP, bestAP, runAT, bestAT, runExp, bestExp;
  // The Champion Pit.
  I cpStage, cpBest;
  D cpHP, cpMaxHP;
  // The first is set to 1 by the first paid entry and turns later presses into further runs. The
  // second counts the rounds advanced while the first is above 0.
  I cpReset, cpRoundReset;
  D cpAtkBonus;
};

inline const ArenaMain::Fields& ArenaMain::Of(Fighter who) {
  using M = ArenaMain;
  // Built once and returned by reference, so callers may keep the reference while they change the
  // fighter's fields.
  static const Fields kWarrior{&M::WarriorLevel,
                               &M::WarriorCurrentExp,
                               &M::WarriorTargetExp,
                               &M::WarExpBonus,
                               &M::WarriorAttack,
                               &M::WarriorSpeed,
                               &M::WarMonsterPitDailyEntry,
                               &M::WarriorMonsterPitStage,
                               &M::WarriorMonsterPitHP,
                               &M::WarriorMonsterPitMaxHP,
                               &M::MonsterPitWarriorLastRound,
                               &M::WarMonsterPitTotalAP,
                               &M::WarMonsterPitTotalAPWarp,
                               &M::WarMonsterPitTotalAT,
                               &M::WarMonsterPitTotalATWarp,
                               &M::WarMonsterPitTotalExp,
                               &M::WarMonsterPitTotalExpWarp,
                               &M::WarriorChampionPitStage,
                               &M::WarriorChampionPitStageBest,
                               &M::WarriorChampionPitHP,
                               &M::WarriorChampionPitMaxHP,
                               &M::WarriorChampionPitReset,
                               &M::WarriorChampionPitRoundReset,
                               &M::WarriorChampionPitAtkBonus};
  // Must list the fields in exactly the order of the Warrior's row.
  static const Fields kDarkShadow{&M::DarkShadowLevel,
                                  &M::DarkShadowCurrentExp,
                                  &M::DarkShadowTargetExp,
                                  &M::DSExpBonus,
                                  &M::DarkShadowAttack,
                                  &M::DarkShadowSpeed,
                                  &M::DSMonsterPitDailyEntry,
                                  &M::DarkShadowMonsterPitStage,
                                  &M::DarkShadowMonsterPitHP,
                                  &M::DarkShadowMonsterPitMaxHP,
                                  &M::MonsterPitDarkShadowLastRound,
                                  &M::DSMonsterPitTotalAP,
                                  &M::DSMonsterPitTotalAPWarp,
                                  &M::DSMonsterPitTotalAT,
                                  &M::DSMonsterPitTotalATWarp,
                                  &M::DSMonsterPitTotalExp,
                                  &M::DSMonsterPitTotalExpWarp,
                                  &M::DarkShadowChampionPitStage,
                                  &M::DarkShadowChampionPitStageBest,
                                  &M::DarkShadowChampionPitHP,
                                  &M::DarkShadowChampionPitMaxHP,
                                  &M::DarkShadowChampionPitReset,
                                  &M::DarkShadowChampionPitRoundReset,
                                  &M::DarkShadowChampionPitAtkBonus};
  // Anything other than the Warrior yields the Dark Shadow's row.
  return who == Fighter::Warrior ? kWarrior : kDarkShadow;
}

}  // namespace vork
