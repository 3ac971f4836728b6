// What a long game has reached, for the tests that use every tab: records of stage and adventure, broken
// portals, the generator and hell rates, challenge completions, and plenty of every pool. Every gate of the
// built tabs is open in such a game.
#pragma once

#include <cmath>

#include "HeadlessScene.h"
#include "adventure/MonsterPop.h"
#include "companions/AlchemyLab.h"
#include "core/GameManager.h"
#include "prestige/AcceptChallenge.h"
#include "towns/PlazaPrestige.h"

namespace vork::test {

inline void FarProgress(HeadlessScene& s) {
  GameManager& gm = *s.gm;
  gm.MaxStage = gm.MaxStageEver = gm.MaxStageLife = 800;
  gm.PetStage = 800;
  gm.PowerPerTick = 2;
  gm.HellManaPerTick = 0.5;
  gm.TotalShadow = gm.CurrentShadow = 10;
  gm.PowerShadow = gm.ShadowBaseCost() * std::pow(2.0, gm.TotalShadow);  // the spirit they took, and some
  gm.ManaLimitBD = BigValue(1e31);  // the mana cap above what was made (a tick clamps the total to it)
  gm.CurrentManaBD = gm.TotalManaBD = BigValue(1e30);
  gm.GoldCurrentBD = gm.GoldTotalBD = BigValue(1e30);
  gm.CurrentExpBD = gm.ExpTotalBD = BigValue(1e30);
  gm.SetCurrentSoul(1e6);
  gm.TotalSoul = 1e6;
  gm.CurrentSlaves = gm.TotalSlaves = 1e6;
  gm.CurrentBabySlaves = gm.TotalBabySlaves = 1e4;
  gm.PowerLimit = 1e9;  // the spirit cap above what was made
  gm.CurrentPower = gm.TotalPower = 1e8;
  gm.HellMana = 1e6;
  gm.HellPower = 1e6;
  s.Get<MonsterPop>().DimensionalDead = 1;
  s.Get<MonsterPop>().DimensionalDead2 = 1;
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  ac.Challenge10Completion = 1;
  ac.Challenge13Completion = 1;
  ac.Challenge14Completion = 2;
  s.Get<PlazaPrestige>().PlazaPrestigeCount = 1;
  s.Get<AlchemyLab>().USlimeLab = 1;
}

}  // namespace vork::test
