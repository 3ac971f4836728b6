/*
 * Turns the arena level into the bonus fields and into the text that lists them, both from the
 * milestone table. CurrentArenaBonuses writes through member pointers, while BonusTextAt builds
 * its text from the level alone. SetSceneReferences has to run before Start, which registers both
 * updates with ArenaMain.
 */
#include "arena/ArenaBonus.h"

#include <array>

#include "arena/ArenaMain.h"
#include "content/ArenaMilestones.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"

namespace vork {
namespace {

namespace A = content::arena;

// The field of each milestone, in the table's order.
constexpr std::array<double ArenaBonus::*, A::kMilestoneCount> kFields{
    &ArenaBonus::ABRefillBonus,      &ArenaBonus::ABPowerBonus,       &ArenaBonus::ABEssenceBonus,
    &ArenaBonus::ABPerksBonus,       &ArenaBonus::ABTrainingExpBonus, &ArenaBonus::ABClassesExpBonus,
    &ArenaBonus::ABReincBonus,       &ArenaBonus::ABDEBonus,          &ArenaBonus::ABGatherResBonus,
    &ArenaBonus::ABSynergyExpBonus,  &ArenaBonus::ABArenaDmgBonus,    &ArenaBonus::ABSlimesEssenceBonus,
    &ArenaBonus::ABDemonsBonuses,    &ArenaBonus::ABConjuringBonuses, &ArenaBonus::ABDungeonBonuses,
    &ArenaBonus::ABGeneratorBonuses, &ArenaBonus::ABSlimesBonuses,    &ArenaBonus::ABAlchemyBonuses};

std::string Shown(const A::Milestone& m, std::int32_t level, int numberFormat) {
  // The panel's percentage by its own law (100 × the step), so whole numbers stay whole.
  const double step = m.step * 100;
  // At level == from this gives one step, not zero: a step of 5 with from 10 shows 5 at level 10
  // and 15 at level 12.
  const double v = step * (level - m.from) + step;
  switch (m.shown) {
    case A::ShownAs::Short: return StringUtils::ToShortString(v, 9, 3, numberFormat);
    case A::ShownAs::N1: return FormatDouble(v, "N1");
    case A::ShownAs::N2: return FormatDouble(v, "N2");
  }
  return {};
}

}  // namespace

void ArenaBonus::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  wired_ = GM != nullptr;
}

void ArenaBonus::Start() {
  if (!wired_) return;
  GM->AM->Calls.ArenaBonusDisplay = platform::WeakCall(this, &ArenaBonus::ArenaBonusDisplay);
  GM->AM->Calls.CurrentArenaBonuses = platform::WeakCall(this, &ArenaBonus::CurrentArenaBonuses);
}

void ArenaBonus::CurrentArenaBonuses() {
  if (!wired_) return;
  const std::int32_t L = GM->AM->ArenaLevelS;
  // Leaves the fields untouched instead of clearing them.
  if (L < 1) return;
  for (std::size_t i = 0; i < A::kMilestoneCount; ++i) {
    const A::Milestone& m = A::kMilestones[i];
    // Fields and milestones are paired by position, so both tables must keep the same order. A
    // step of 0.05 from level 10 gives 0.15 at level 12.
    if (m.level <= L) this->*kFields[i] = m.step * (L - m.from) + m.step;
  }
}

void ArenaBonus::ArenaBonusDisplay() {
  if (wired_) BonusText = BonusTextAt(GM->AM->ArenaLevelS, GM->NumberFormat);
}

std::string ArenaBonus::BonusTextAt(std::int32_t level, int numberFormat) {
  if (level < 1) return A::kNoBonusYet;
  const A::BonusBand* band = &A::kBonusBands[0];
  // The last band that fits wins, so the bands must ascend by from; the first is the fallback.
  for (const A::BonusBand& b : A::kBonusBands)
    if (b.from <= level) band = &b;
  std::string text = band->header;
  const A::Milestone* next = nullptr;
  for (const A::Milestone& m : A::kMilestones) {
    // Stopping at the first unreached milestone relies on the table ascending by level.
    if (m.level > level) {
      next = &m;
      break;
    }
    text += m.piece;
    text += Shown(m, level, numberFormat);
  }
  text += band->tail;
  // Past the last milestone there is no next one to announce.
  if (next != nullptr && band->tailMid != nullptr) {
    text += std::to_string(next->level);
    text += band->tailMid;
    text += next->next;
  }
  return text;
}

}  // namespace vork
