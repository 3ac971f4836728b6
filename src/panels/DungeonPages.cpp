// The dungeon tab's detail pages: the bonus overview and one page per dungeon with what its shadows deal and
// how long its floor lasts. Damage, unlock rules and the bonus factor come from Dungeon's own functions.
#include <array>
#include <cmath>

#include "battle/Dungeon.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

// How a dungeon's bonus reads: a percentage above its base of 100 or 0 times the display factor, the
// gathering and fishing bonuses without the factor, or a multiplier of cost or time.
enum class Shown { Above100, Above0, Gathering, Fishing, ConjuringCost, SpiritTime };

struct DungeonRow {
  std::string_view label;  // in the overview
  Shown shown;
  std::string_view hint;  // when locked
};
constexpr std::array<DungeonRow, Dungeon::kCount> kRows{{
    {"Off/Def", Shown::Above100, ""},
    {"Mana Ref/Pow", Shown::Above100, ""},
    {"Conjuring", Shown::ConjuringCost, "Unlock after beating No Conjuring Challenge"},
    {"Gold/Exp", Shown::Above100, "Unlock after beating First Step Challenge"},
    {"Meditation", Shown::Above100, "Unlock after beating Demons Master Challenge"},
    {"Essence", Shown::Above100, "Buy in the Exp Shop"},
    {"Gathering", Shown::Gathering, "Unlock after beating Farmer Life Challenge"},
    {"Reincarnation", Shown::Above100, "Unlock after beating Time Loop Challenge"},
    {"Spirit Speed", Shown::SpiritTime, "Unlock after beating In Spiritus Challenge"},
    {"BF Dmg", Shown::Above0, "Buy in the Plaza Shop"},
    {"Fish Speed", Shown::Fishing, "Buy in the Exp Shop"},
    {"Slime Exp", Shown::Above0, "Unlocked via an Alchemy recipe"},
}};

bool IsMultiplier(Shown s) { return s == Shown::ConjuringCost || s == Shown::SpiritTime; }

// The bonus of dungeon `p` as the panel writes it, without its "%": the overview uses limit 6 for the short
// forms, the pages 9 (the fishing bonus has 9 in both).
std::string BonusText(const Dungeon& dg, int p, double tt, int limit, int nf) {
  const double bonus = dg.Bonus(p);
  switch (kRows[static_cast<std::size_t>(p)].shown) {
    case Shown::Above100: return StringUtils::ToShortString((bonus - 100) * tt, limit, 3, nf);
    case Shown::Above0: return StringUtils::ToShortString(bonus * tt, limit, 3, nf);
    case Shown::Gathering: return FormatDouble(bonus - 100, "N0");
    case Shown::Fishing: return StringUtils::ToShortString(bonus, 9, 3, nf);
    case Shown::ConjuringCost: return FormatDouble(1 / ((bonus - 100) / 100 + 1), "N4");
    case Shown::SpiritTime: return FormatDouble(1 / (bonus / 100 + 1), "N4");
  }
  return {};
}

}  // namespace

void Tooltip::ClickDungeonBonuses() {
  if (GM == nullptr) return;
  const Dungeon& dg = *GM->DG;
  CurrentDungeon = 1;
  EmptyDungeonDescription();
  TTDungeonBonusBonus();
  Display.DungeonTitleText = "Dungeon Bonuses";
  std::string names = "Off/Def\nMana Ref/Pow";
  std::string values = BonusText(dg, Dungeon::ATTACKDG, DungeonBonusTT, 6, NumberFormat()) + "%\n" +
                       BonusText(dg, Dungeon::MANADG, DungeonBonusTT, 6, NumberFormat()) + "%";
  for (int p = Dungeon::CONJURINGDG; p < Dungeon::kCount; ++p) {
    const DungeonRow& row = kRows[static_cast<std::size_t>(p)];
    if (!dg.Unlocked(p)) {
      names += "\nLocked";
      values += "\n0";
      continue;
    }
    names += "\n" + std::string(row.label);
    values += "\n" + BonusText(dg, p, DungeonBonusTT, 6, NumberFormat()) + (IsMultiplier(row.shown) ? "" : "%");
  }
  Display.DungeonNameText = names;
  Display.DungeonLevelText = values;
}

void Tooltip::ClickDungeon(int page) {
  if (GM == nullptr || page < 2 || page > 13) return;
  const Dungeon& dg = *GM->DG;
  const int p = page - 2;
  const DungeonRow& row = kRows[static_cast<std::size_t>(p)];
  if (!dg.Unlocked(p)) {
    CurrentDungeon = 0;  // the hint stays until the next pick
    EmptyDungeonNameLevel();
    Display.DungeonDescriptionText = row.hint;
    return;
  }
  CurrentDungeon = page;
  EmptyDungeonNameLevel();
  const BigValue perShadow = dg.DamageSource(p) * dg.DungeonDmgBonusBD;
  const double shadows = dg.Shadow(p);
  const double all = dg.InvestedShadow + GM->CurrentShadow;
  BigValue own = perShadow * BigValue(shadows), full = perShadow * BigValue(all);
  const AcceptChallenge& ac = *GM->AC;
  if (p == Dungeon::ATTACKDG && ac.CurrentChallenge == challenges::kDeepAndDark) {
    // The Attack dungeon's own damage step is reduced in the same way in that challenge.
    const double power = std::pow(0.99, ac.IFChallenge5Completion);
    own = Pow(own, power);
    full = Pow(full, power);
  }
  const BigValue& hp = dg.CurrentHP(p);
  const std::string withOwn = TimeLeftDungeon(hp, own, "\nTime Left\n");
  const std::string withAll = TimeLeftDungeon(hp, full, "With " + FormatDouble(all) + " Shadows\n");
  TTDungeonBonusBonus();
  const std::string bonus = BonusText(dg, p, DungeonBonusTT, 9, NumberFormat());
  const std::string bonusPart =
      IsMultiplier(row.shown) ? "\n\nCurrent multiplier\n" + bonus + "\n" : "\n\nCurrent Bonus\n" + bonus + "%\n";
  Display.DungeonDescriptionText = "Each Shadow assigned here deals\n" + Short(perShadow) + " damage/s\n\nDamage/s\n" +
                                   Short(BigValue(shadows) * perShadow) + bonusPart + withOwn + "\n\n" + withAll;
}

}  // namespace vork
