// What a stage kill and a completed stage quest pay: the monster's base reward times a long product of
// bonuses that nearly every feature contributes, with the tenfold-gold and fivefold-experience chances.
// Each row is one double read fresh from its owner; a product multiplies its base by the rows in order.
#pragma once

#include <array>
#include <cstdint>

#include "platform/BigValue.h"

namespace vork {

class GameManager;

namespace KillRewards {

// The rows by their numbers: G[1] … G[28] and E[1] … E[27] (index 0 unused). G[1] holds the house's
// percentage itself, since it is applied as × value ÷ 100.
struct Rows {
  std::array<double, 29> G{};
  std::array<double, 28> E{};
  double dungeon = 1;  // GoldExpBonus / 100 × the dungeon bonus multiplier (rows G11 and E11)
  double trophies = 0;
  double eventPoints = 0;
};
// `perSecondBox`: the per-second box forms G12/E12 and G13/E13 in single precision.
Rows Read(const GameManager& gm, bool perSecondBox = false);

// The tenfold-gold and fivefold-experience chances of the plaza perks: chance (percent), multiplier on a
// hit, and the average factor the quest and the per-second box pay instead of rolling.
struct Chances {
  double cg, xg, ag, ce, xe, ae;
};
Chances ReadChances(const GameManager& gm);

// The challenge variants: 14 has short products, 16 raises the gold to 0.99^IFChallenge2Completion.
BigValue KillGold(const GameManager& gm, const Rows& r, const BigValue& base, bool goldHit, const Chances& c);
BigValue KillExp(const GameManager& gm, const Rows& r, const BigValue& base, bool expHit, const Chances& c);
BigValue QuestGold(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c);
BigValue QuestExp(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c);

// The per-second box's gold and experience of a kill without the roll: base × every row (the box then
// divides by the time per kill and multiplies by the average factor).
BigValue BoxGold(const Rows& r, const BigValue& base);
BigValue BoxExp(const Rows& r, const BigValue& base);

// The next quest after a completion at best stage `maxStage`: the goal's range [lo, hi) by band.
struct GoalRange {
  std::int32_t lo, hi;
};
GoalRange QuestGoalRange(double maxStage);
// The kills the quest at `goal` needs: the range [min(20, goal/50 + 10), min(40, goal/25 + 20)).
GoalRange QuestTargetRange(std::int32_t goal);

}  // namespace KillRewards
}  // namespace vork
