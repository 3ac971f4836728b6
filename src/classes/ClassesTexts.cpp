/*
 * Formats the class window's numbers into text. BonusText does most of the work: it picks a row of
 * kWindow by class and a panel of it by role, drops the lines whose level or condition is not met,
 * and lets Number turn rate x (level - offset) into digits. The popup's sentences come from a text
 * file instead, with Filled putting values into their placeholders. The rows of kWindow must stay
 * in the order of the class ids, which index them.
 */
#include "classes/ClassesTexts.h"

#include <array>

#include "classes/ClassTable.h"
#include "classes/ClassesMain.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "shops/DailyReward.h"

namespace vork::ClassesTexts {
namespace {

using C = ClassesMain;

// How a line shows its percentage x: R the short form of the rounded value; Small two decimals while the
// named bonus field is below 10, else R; A two decimals below level 500, else R; N two decimals.
enum class Num : std::uint8_t { R, Small, A, N };
// What a line needs besides its level: the portal and hell spirit of the Druid's hell lines, and the
// triple-summon line, which reads "Maxed" once the chance is at its cap.
enum class When : std::uint8_t { Always, Portal, PortalHellSpirit, TripleCap };

// prefix, then rate x (level - offset) in percent, shown from the rounded level `from` (0 always).
struct Line {
  // Every line after a panel's first begins with its own line break, so a skipped line leaves no
  // blank one. That works because the first line of each panel has no level limit and no
  // condition.
  std::string_view prefix;
  double rate = 0, offset = 0, from = 0;
  Num num = Num::R;
  // A pointer to member, so the constant table can name a field that is read from the ClassesMain
  // passed in. Only Small reads it, and lines of that form must set it.
  double C::*field = nullptr;  // the bonus field Small compares with 10
  When when = When::Always;
};
// The count must equal the number of lines given, since an unfilled entry would otherwise print as
// a bare zero percentage.
struct Panel {
  std::array<Line, 4> lines;
  int count;
};
struct WindowRow {
  std::string_view name;
  std::string_view mainPair, subPair;  // the +50 % line of each role ("" none)
  Panel main, sub;
};

constexpr Line L(std::string_view prefix, double rate, double offset = 0, double from = 0, Num num = Num::R,
                 double C::*field = nullptr, When when = When::Always) {
  return {prefix, rate, offset, from, num, field, when};
}
constexpr Line S(std::string_view prefix, double C::*field, double rate, double offset = 0, double from = 0,
                 When when = When::Always) {
  return {prefix, rate, offset, from, Num::Small, field, when};
}

// clang-format off
constexpr std::array<WindowRow, classes::kCount> kWindow{{
    {"Battle Mage", "+50% Exp (Druid sub)\n\n", "",
     {{L("Off/Def +", 5), L("\nGold +", 2, 100, 101), L("\nExp +", 1, 200, 201)}, 3},
     {{S("Off/Def +", &C::BattleMageOffBonus, 2.5), L("\nGold +", 1, 100, 101),
       S("\nExp +", &C::BattleMageExpBonus, 0.5, 200, 201)}, 3}},
    {"Druid", "+50% Exp (Conjurer sub)\n\n", "+50% Exp (Battle Mage main)\n\n",
     {{L("Mana Refill +", 5), S("\nSpirit Refill +", &C::DruidSpiritRef, 2.5),
       L("\nHell Mana Refill +", 2, 50, 51, Num::R, nullptr, When::Portal),
       L("\nHell Spirit Refill +", 1, 100, 101, Num::R, nullptr, When::PortalHellSpirit)}, 4},
     {{S("Mana Refill +", &C::DruidManaRef, 2.5), S("\nSpirit Refill +", &C::DruidSpiritRef, 1.25),
       L("\nHell Mana Refill +", 1, 50, 51, Num::R, nullptr, When::Portal),
       L("\nHell Spirit Refill +", 0.5, 100, 101, Num::R, nullptr, When::PortalHellSpirit)}, 4}},
    {"Conjurer", "+50% Exp (Demonist sub)\n\n", "+50% Exp (Druid main)\n\n",
     {{S("Conjuring Cost -", &C::ConjurerConjuringCost, 0.5), L("\nConjuring Bonus +", 1, 50, 51)}, 2},
     {{S("Conjuring Cost -", &C::ConjurerConjuringCost, 0.25),
       S("\nConjuring Bonus +", &C::ConjurerConjuringBonus, 0.5, 50, 51)}, 2}},
    {"Demonist", "+50% Exp (Beastmaster sub)\n\n", "+50% Exp (Conjurer main)\n\n",
     {{L("Meditation +", 2), L("\nDemons Boost Bonuses +", 1, 75, 76)}, 2},
     {{L("Meditation +", 1), S("\nDemons Boost Bonuses +", &C::DemonistDemonsBoostBonus, 0.5, 75, 76)}, 2}},
    {"Beastmaster", "+50% Exp (Machinist sub)\n\n", "+50% Exp (Conjurer main)\n\n",
     {{L("Pet Food +", 2), L("\nPet Point +", 1, 50, 51), S("\nAdv Exp +", &C::BeastmasterExpBonus, 0.5, 100, 101)}, 3},
     {{L("Pet Food +", 1), S("\nPet Point +", &C::BeastmasterPPBonus, 0.5, 50, 51),
       S("\nAdv Exp +", &C::BeastmasterExpBonus, 0.25, 100, 101)}, 3}},
    {"Animist", "+50% Exp (Cultist sub)\n\n", "+50% Exp (Demonist main)\n\n",
     {{L("Slime Exp +", 0.5, 0, 0, Num::A), L("\nSlime Attack +", 1, 50, 51),
       L("\nSlime Juice +", 0.5, 100, 101, Num::A), L("\nSlime Essence +", 0.25, 150, 151, Num::A)}, 4},
     {{L("Slime Exp +", 0.25, 0, 0, Num::A), L("\nSlime Attack +", 0.5, 50, 51, Num::A),
       L("\nSlime Juice +", 0.25, 100, 101, Num::A), L("\nSlime Essence +", 0.125, 150, 151, Num::A)}, 4}},
    {"Machinist", "+50% Exp (Necromancer sub)\n\n", "+50% Exp (Beastmaster main)\n\n",
     {{L("Essence +", 5), S("\nGen Bonus +", &C::MachinistGenBonusBonus, 0.5, 100, 101)}, 2},
     {{S("Essence +", &C::MachinistGenEssenceBonus, 2.5), S("\nGen Bonus +", &C::MachinistGenBonusBonus, 0.25, 100, 101)},
      2}},
    {"Cultist", "", "+50% Exp (Animist main)\n\n",
     {{L("Dungeon Dmg +", 5), S("\nDungeon Bonus +", &C::CultistDungeonBonusBonus, 0.5, 100, 101)}, 2},
     {{S("Dungeon Dmg +", &C::CultistDungeonDmgBonus, 2.5),
       S("\nDungeon Bonus +", &C::CultistDungeonBonusBonus, 0.25, 100, 101)}, 2}},
    {"Necromancer", "", "+50% Exp (Machinist main)\n\n",
     {{L("Battlefield Dmg +", 5), L("\nSummon Qty +", 1, 100, 101),
       L("\nTriple Summon +", 0.1, 200, 201, Num::N, nullptr, When::TripleCap)}, 3},
     {{L("Battlefield Dmg +", 2.5), S("\nSummon Qty +", &C::NecromancerSummonBonus, 0.5, 100, 101),
       L("\nTriple Summon +", 0.05, 200, 201, Num::N, nullptr, When::TripleCap)}, 3}},
}};
// clang-format on

const content::KeyedTextFile& Texts() {
  // Loaded at the first use and kept for the rest of the run.
  static const content::KeyedTextFile texts("classes/window.txt");
  return texts;
}
std::string Filled(std::string_view key, std::initializer_list<content::Placeholder> values) {
  return content::Fill(key, Texts()[key], values);
}

std::string R(double x, int nf) { return StringUtils::ToShortString(cs::Round(x), 9, 3, nf); }
std::string N(double x) { return FormatDouble(x, "N2"); }

// The choice between the forms looks at the bonus field or the unrounded level, never at x. At
// level 499.6 an A line still has two decimals, although the level itself is shown as 500. For a
// Battle Mage sub of level 3, x is 2.5 x 3 = 7.5, shown as 7.50 while BattleMageOffBonus is below
// 10.
std::string Number(const C& c, const Line& line, double level, double x, int nf) {
  switch (line.num) {
    case Num::R: return R(x, nf);
    case Num::Small: return c.*line.field < 10 ? N(x) : R(x, nf);
    case Num::A: return level < 500 ? N(x) : R(x, nf);
    case Num::N: return N(x);
  }
  return {};
}

}  // namespace

// Expects a class id from 1 to classes::kCount; 0, the empty slot, has no row.
std::string_view WindowName(std::int32_t id) { return kWindow[static_cast<std::size_t>(id - 1)].name; }

// A main Battle Mage of level 150 gets 5 x 150 = 750 for the first line and 2 x (150 - 100) = 100
// for gold; the experience line waits for level 201.
std::string BonusText(const ClassesMain& c, std::int32_t id, ClassRole role, const Context& ctx) {
  const classes::Row& row = classes::Of(id);
  const WindowRow& w = kWindow[static_cast<std::size_t>(id - 1)];
  const double level = c.LevelOf(id);
  // Limits are compared with the rounded level, amounts use the exact one: at 100.6 the gold line
  // already shows, with 2 x 0.6 = 1.2 rounded to 1.
  const double rounded = cs::Round(level);
  const bool main = role == ClassRole::Main;
  const classes::Partner& pair = main ? row.mainWithSub : row.subWithMain;
  const std::int32_t other = main ? c.CurrentSubClass : c.CurrentMainClass;
  std::string text;
  // The pairing line needs a partner in the table, this class's rounded level at the pair's limit,
  // and that partner currently in the other role. Otherwise the text stays empty and the bonus
  // lines stand alone.
  if (pair.cls != classes::kNone && rounded >= pair.level && other == pair.cls) text = main ? w.mainPair : w.subPair;
  const Panel& panel = main ? w.main : w.sub;
  for (int k = 0; k < panel.count; ++k) {
    const Line& line = panel.lines[static_cast<std::size_t>(k)];
    if (rounded < line.from) continue;
    const bool portal = ctx.dimensionalDead >= 1;
    if (line.when == When::Portal && !portal) continue;
    if (line.when == When::PortalHellSpirit && !(ctx.hellPowerPerTick > 0 && portal)) continue;
    // The level limit above has already been passed, so the cap text appears only from level 201.
    // A bonus of exactly 50 counts as capped. The text carries its own line break and percent
    // sign, hence the continue.
    if (line.when == When::TripleCap && !(c.NecromancerSummonCritBonus < 50)) {
      text += "\nTriple Summon +50% (Maxed)";
      continue;
    }
    text += line.prefix;
    text += Number(c, line, level, line.rate * (level - line.offset), ctx.numberFormat);
    text += "%";
  }
  return text;
}

std::string LevelText(double level, int numberFormat) { return R(level, numberFormat); }

std::string ExpText(double exp, double target, int numberFormat) {
  return StringUtils::ToShortString(cs::Round(exp), 6, 3, numberFormat) + "/" +
         StringUtils::ToShortString(cs::Round(target), 6, 3, numberFormat);
}

// The class window shows the daily countdown as the daily tab does.
std::string NextResetText(std::int32_t t) { return DailyReward::CountdownText(t); }

std::string AlreadyMain(std::string_view name) { return Filled("Popup.alreadyMain", {{"name", name}}); }
std::string MainNotSub() { return Texts()["Popup.mainNotSub"]; }
std::string FreeLater(std::string_view nextReset) { return Filled("Popup.freeLater", {{"time", nextReset}}); }
// The cap is rounded first, and F0 prints both numbers in full without decimals, unlike the short
// form used for the soul cost.
std::string Free(std::int32_t charge, double cap) {
  const std::string c = FormatInt(charge, "F0"), k = FormatDouble(cs::Round(cap), "F0");
  return Filled("Popup.free", {{"charge", c}, {"cap", k}});
}
std::string Soul(double cost, int numberFormat) {
  const std::string c = StringUtils::ToShortString(cost, 9, 3, numberFormat);
  return Filled("Popup.soul", {{"cost", c}});
}
std::string AlreadySub(std::string_view name) { return Filled("Popup.alreadySub", {{"name", name}}); }
std::string Sub() { return Texts()["Popup.sub"]; }

}  // namespace vork::ClassesTexts
