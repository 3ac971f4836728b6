/*
 * Writes the description card for the class whose button was clicked. Start binds the card and its
 * labels; Click builds both texts from the class's row in kTips, the text file and the player's
 * current numbers, while ClickLocked replaces only the first text. Both keep their result in the
 * public strings and end in Write, which puts them on the screen. SetSceneReferences must have
 * supplied GM before Click has an effect.
 */
#include "classes/ClassesTooltip.h"

#include <array>

#include "classes/ClassesMain.h"
#include "classes/ClassesPanel.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

using T = ClassesTooltip;

// How a value of the description reads, from the class's level L (all as main class):
// Short, the short form of rate x (L - offset); Cached, two decimals below level 500, else the short form of
// the rounded value; SpiritRef, the Druid's spirit refill (two decimals while its bonus is below 10);
// TripleChance, the Necromancer's chance (two decimals up to level 700, else "50").
enum class Kind : std::uint8_t { Short, Cached, SpiritRef, TripleChance };
// The cache member names the component's string that keeps the finished number; it is null for
// values that are formatted when their line is added.
struct Value {
  Kind kind = Kind::Short;
  double rate = 0, offset = 0;
  std::string T::*cache = nullptr;
};
struct Piece {
  double from = 0;  // the rounded level from which the line shows
  Value value;
};
// Rows follow the class ids from 1. Entries of more beyond moreCount are default ones without a
// cache, so the pass over all three in Click leaves them alone.
struct Tip {
  std::array<double, 2> stages;  // the rounded levels of the second and third heads (0: none)
  Value first;
  std::array<Piece, 3> more;
  int moreCount;
};

constexpr Value Sh(double rate, double offset = 0) { return {Kind::Short, rate, offset, nullptr}; }
constexpr Value Ca(std::string T::*cache, double rate, double offset = 0) {
  return {Kind::Cached, rate, offset, cache};
}

// clang-format off
constexpr std::array<Tip, classes::kCount> kTips{{
    {{75, 0}, Sh(5), {{{101, Sh(2, 100)}, {201, Sh(1, 200)}}}, 2},
    {{25, 60}, Sh(5), {{{0, {Kind::SpiritRef, 2.5, 0, &T::DruidSpiritRef}}, {51, Sh(2, 50)}, {101, Sh(1, 100)}}}, 3},
    {{35, 85}, Ca(&T::ConjurerCosts, 0.5), {{{51, Sh(1, 50)}}}, 1},
    {{25, 65}, Sh(2), {{{76, Sh(1, 75)}}}, 1},
    {{30, 165}, Sh(2), {{{51, Sh(1, 50)}, {101, Ca(&T::BeastmasterAdvExp, 0.5, 100)}}}, 2},
    {{35, 90}, Ca(&T::AnimistSlimeExp, 0.5),
     {{{51, Sh(1, 50)}, {101, Ca(&T::AnimistSlimeJuice, 0.5, 100)}, {151, Ca(&T::AnimistSlimeEssence, 0.25, 150)}}}, 3},
    {{40, 90}, Sh(5), {{{101, Ca(&T::MachinistGenBonus, 0.5, 100)}}}, 1},
    {{50, 0}, Sh(5), {{{101, Ca(&T::CultistDungeonBonus, 0.5, 100)}}}, 1},
    {{101, 0}, Sh(5), {{{101, Sh(1, 100)}, {201, {Kind::TripleChance, 0.1, 200, &T::NecromancerSummonChance}}}}, 2},
}};
// clang-format on

const content::KeyedTextFile& Texts() {
  static const content::KeyedTextFile texts("classes/tooltips.txt");
  return texts;
}
std::string Key(std::int32_t id, std::string_view part) {
  return std::string(classes::Of(id).part) + "." + std::string(part);
}

}  // namespace

void ClassesTooltip::SetSceneReferences(const GameSceneManagers& m) { GM = m.Get<GameManager>(); }

void ClassesTooltip::Start() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  const ClassesPanel::TooltipLabels labels(s->TabBinder(ClassesPanel::kFeature));
  panel_ = labels.panel;
  info_ = labels.info;
  description_ = labels.description;
}

// An invalid id or a locked class leaves the earlier texts standing. Limits are compared with the
// rounded level R, amounts are computed from the exact L.
void ClassesTooltip::Click(std::int32_t id) {
  if (!classes::IsClass(id) || GM == nullptr) return;
  const ClassesMain& c = *GM->CLM;
  if (!c.Unlocked(id)) return;
  const int nf = GM->NumberFormat;
  const double L = c.LevelOf(id);
  const double R = cs::Round(L);
  const Tip& tip = kTips[static_cast<std::size_t>(id - 1)];
  auto text = [&](const Value& v) {
    const double x = v.rate * (L - v.offset);
    std::string t;
    switch (v.kind) {
      case Kind::Short: t = StringUtils::ToShortString(x, 9, 3, nf); break;
      case Kind::Cached:
        t = L < 500 ? FormatDouble(x, "N2") : StringUtils::ToShortString(cs::Round(x), 9, 3, nf);
        break;
      case Kind::SpiritRef:
        t = c.DruidSpiritRef < 10 ? FormatDouble(x, "N2") : StringUtils::ToShortString(x, 9, 3, nf);
        break;
      // Level 700 gives 0.1 x (700 - 200) = 50, printed as 50.00; above it the text is fixed at
      // 50.
      case Kind::TripleChance: t = L <= 700 ? FormatDouble(x, "N2") : std::string("50"); break;
    }
    return t;
  };
  // The cached number texts first, whether or not their lines show yet.
  for (const Value* v : {&tip.first, &tip.more[0].value, &tip.more[1].value, &tip.more[2].value})
    if (v->cache != nullptr) this->*v->cache = text(*v);

  ClassesInfoText = Texts()[Key(id, "exp")];
  // Counts the reached stages to pick the head: a Druid has stages 25 and 60, so level 40 takes
  // head1 and level 60 head2. A stage of 0 is no stage and never counts.
  int stage = 0;
  for (double s : tip.stages)
    if (s > 0 && R >= s) ++stage;
  const std::string headKey = Key(id, "head" + std::to_string(stage));
  const TalentTreeMain& ttm = *GM->TTM;
  // The placeholder values are prepared whichever class was clicked. With a CultistPermaBonus of
  // 0.1 the rate reads 1.10 and the maximum 95 x 1.1 = 104.50.
  const std::string every = FormatDouble(15 - ttm.ConjurerBDBonus);
  const std::string rate = FormatDouble(1 + ttm.CultistPermaBonus, "N2");
  const std::string max = FormatDouble(95 * (1 + ttm.CultistPermaBonus), "N2");
  std::string d = content::Fill(headKey, Texts()[headKey], {{"every", every}, {"rate", rate}, {"max", max}});
  d += tip.first.cache != nullptr ? this->*tip.first.cache : text(tip.first);
  for (int k = 0; k < tip.moreCount; ++k) {
    const Piece& p = tip.more[static_cast<std::size_t>(k)];
    if (R < p.from) continue;
    d += Texts()[Key(id, "line" + std::to_string(k + 1))];
    d += p.value.cache != nullptr ? this->*p.value.cache : text(p.value);
  }
  // Closes the last number. Between numbers only the line texts are added, so a sign after an
  // earlier number has to be part of the next line's text.
  d += "%";
  ClassesDescription = std::move(d);
  Write();
}

// Goes by the table's needs, not by the current unlock state, and leaves ClassesDescription as it
// was.
void ClassesTooltip::ClickLocked(std::int32_t id) {
  if (!classes::IsClass(id) || classes::Of(id).needs[0].cls == classes::kNone) return;
  ClassesInfoText = Texts()[Key(id, "locked")];
  Write();
}

void ClassesTooltip::Write() {
  ui::SetText(info_, ClassesInfoText);
  ui::SetText(description_, ClassesDescription);
  ui::Show(panel_, !ClassesInfoText.empty() || !ClassesDescription.empty());
}

}  // namespace vork
