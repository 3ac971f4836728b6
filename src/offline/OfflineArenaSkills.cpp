// The offline pass's arena section: the ten arena skills trained over the span in one step each, by the live
// skill's own rate and level laws, then four clocks moved on by the rounded span (the talent tree's and the
// resource dump's reset countdowns, and Synergy V2's two banks, which its frames work off later).
#include <algorithm>
#include <cmath>
#include <string>

#include "arena/ArenaMain.h"
#include "arena/SkillsMain.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "offline/OfflineSections.h"
#include "platform/CsNumeric.h"
#include "shops/DumpResMain.h"
#include "synergy/TributeMain.h"

namespace vork::offline {
namespace {

// A countdown above 0 takes the rounded span, never going below 0.
void CountDown(double& clock, double rounded) {
  if (clock > 0) clock = std::max(clock - rounded, 0.0);
}

}  // namespace

void ArenaSkillsAndSynergyV2Clocks(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  SkillsMain& sm = *gm.SM;
  const double s = pass.span;
  if (ArenaMain::Unlocked(gm.PetStage)) pass.Write("\nArena Skills\n");
  // Offline the arena potion does not apply, and the fighters' stats wait for the arena to recompute them.
  for (SkillsMain::Skill k = 0; k < SkillsMain::kCount; ++k) {
    const BigValue& mana = sm.Mana(k);
    if (mana < BigValue(1)) continue;
    const double r = SkillsMain::TrainingRate(mana, gm.ManaPowerBD, sm.SkillActive);
    const double rate = SkillsMain::RateOrFloor(r, sm.SkillsExpBonus);
    const double X = s * rate * sm.SkillsExpBonus;
    const SkillsMain::Levels after = SkillsMain::TakeLevels(k, sm.Level(k), sm.CurrentExp(k) + X, sm.ExpToLevel(k));
    sm.CurrentExp(k) = after.exp;
    sm.Level(k) = after.level;
    sm.ExpToLevel(k) = after.target;
    if (k == 0 && after.gained > 0) sm.WarAtkExpNeed();
    if (k == 1 && after.gained > 0) sm.DSAtkExpNeed();
    pass.Write(std::string(SkillsMain::Row(k).report) + StringUtils::ToShortString(X, 9, 3, gm.NumberFormat) +
               " exp (" + std::to_string(after.gained) + " lvl).\n");
  }
  const double rounded = cs::Round(s);
  CountDown(gm.TTM->TalentTreeResetTime, rounded);
  gm.DRM->TakeTimeAway(s);
  gm.TRM->AddTimeAway(s);
}

}  // namespace vork::offline
