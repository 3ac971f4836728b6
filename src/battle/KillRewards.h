// What a stage kill and a completed stage quest pay: the monster's base reward times a long product of
// bonuses that nearly every feature contributes, with the tenfold-gold and fivefold-experience chances.
// Each row is one double read fresh from its owner; a product multiplies its base by the rows in order. The
// time away pays the same rows, some read in its own form, in an order built from play's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/BigValue.h"

namespace vork {

class GameManager;

namespace KillRewards {

// The rows of a kill's gold, in the order play multiplies them.
enum class GoldRow : std::uint8_t {
  House,  // the house's percentage itself: play applies it as × value ÷ 100
  Gold25,
  Gold100,
  SpellDung50,
  SpellDung150,
  Alak,  // the gold spell amplified by Sesame, times the conjuring product
  PullGold,
  Boosts,  // the demons' gold boost with the all-boost's income
  PowerCurrent,
  PowerPermanent,
  Dungeon,  // the gold/exp dungeon's bonus through the dungeon multiplier
  Trophies,
  Events,
  Mood,     // the companions' bonus
  Alchemy,  // the alchemy lab's
  DemonicUpgrade,
  CookingLine,
  CookingPerma,
  BattleMage,
  Dump,
  DumpAscend,
  Synergy,
  Perk,
  ArenaShop,
  Tribute,
  Darkness,
  InfiniteChallenge,
  RewardPot,
  kCount
};

// The rows of a kill's experience, in the order play multiplies them.
enum class ExpRow : std::uint8_t {
  Simsa,  // the experience spell amplified by Sesame, times the conjuring product
  PullExp,
  Boosts,
  Brothel,
  Exp10,
  Exp50,
  SpellDung50,
  SpellDung150,
  PowerCurrent,
  PowerPermanent,
  Dungeon,
  Trophies,
  Events,
  Mood,
  Alchemy,
  DemonicUpgrade,
  CookingLine,
  CookingPerma,
  BattleMage,
  Dump,
  DumpAscend,
  Synergy,
  Perk,
  ArenaShop,
  Tribute,
  Darkness,
  RewardPot,
  kCount
};

template <typename Row>
struct RowValues {
  static constexpr std::size_t kCount = static_cast<std::size_t>(Row::kCount);
  std::array<double, kCount> values{};
  double& operator[](Row r) { return values[static_cast<std::size_t>(r)]; }
  double operator[](Row r) const { return values[static_cast<std::size_t>(r)]; }
};

struct Rows {
  RowValues<GoldRow> G;
  RowValues<ExpRow> E;
  double trophies = 0;
  double eventPoints = 0;
};

// `perSecondBox`: the per-second box's trophy and event rows, in single precision. The time away's rows take
// those two in single precision too, the cooking line and the reward pot at their averages over the span, the
// companions and the lab in their offline forms, and its own conjuring product and dungeon factor.
Rows Read(const GameManager& gm, bool perSecondBox = false);
Rows ReadTimeAway(const GameManager& gm, double conjuringProduct, double dungeonFactor);

// The tenfold-gold and fivefold-experience chances of the plaza perks: chance (percent), multiplier on a
// hit, and the average factor the quest, the per-second box and the time away pay instead of rolling.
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

// A kill over the time away (rows read with ReadTimeAway): play's rows in kTimeAwayGold / kTimeAwayExp order,
// the house's percentage as one factor, then the perk's average in place of the roll; in challenge 14 play's
// short product with the house as one factor. Challenge 16's power is not taken here.
BigValue TimeAwayGold(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c);
BigValue TimeAwayExp(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c);

// The time away multiplies play's rows in play's order but for two rules: the companions' and the lab's rows
// come right after the perk's, and the rows `leftOut` are not taken.
template <typename Row, std::size_t L>
constexpr std::array<Row, static_cast<std::size_t>(Row::kCount) - L> TimeAwayOrder(const Row (&leftOut)[L]) {
  std::array<Row, static_cast<std::size_t>(Row::kCount) - L> order{};
  std::size_t n = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(Row::kCount); ++k) {
    const auto row = static_cast<Row>(k);
    bool out = row == Row::Mood || row == Row::Alchemy;
    for (const Row left : leftOut) out = out || row == left;
    if (out) continue;
    order[n++] = row;
    if (row == Row::Perk) {
      order[n++] = Row::Mood;
      order[n++] = Row::Alchemy;
    }
  }
  return order;
}
// Gold: the infinite challenge's row is play's alone. Experience: so are the dump's two rows.
inline constexpr GoldRow kTimeAwayGoldLeftOut[] = {GoldRow::InfiniteChallenge};
inline constexpr ExpRow kTimeAwayExpLeftOut[] = {ExpRow::Dump, ExpRow::DumpAscend};
inline constexpr auto kTimeAwayGold = TimeAwayOrder(kTimeAwayGoldLeftOut);
inline constexpr auto kTimeAwayExp = TimeAwayOrder(kTimeAwayExpLeftOut);

// The next quest after a completion at best stage `maxStage`: the goal's range [lo, hi) by band.
struct GoalRange {
  std::int32_t lo, hi;
};
GoalRange QuestGoalRange(double maxStage);
// The kills the quest at `goal` needs: the range [min(20, goal/50 + 10), min(40, goal/25 + 20)).
GoalRange QuestTargetRange(std::int32_t goal);

}  // namespace KillRewards
}  // namespace vork
