// CookingMain's rules: recipes and cooks, the level-ups, the companion's reaction, the buffs' countdown and
// their offline average. The window is CookingWindow.cpp.
#include "fishing/CookingMain.h"

#include <array>

#include "achievements/GathCraftAchievement.h"
#include "arena/ArenaShop.h"
#include "battlefield/BattlefieldMain.h"
#include "companions/WaifuMain.h"
#include "companions/WaifuSO.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/KeyedTexts.h"
#include "fishing/CookingTables.h"
#include "fishing/FishingMain.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "offline/TimeSpanComponent.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

using CM = CookingMain;

// The fields of a line: its timer, its live buff and, for the buffs an offline rate uses, the average.
struct LineFields {
  double CM::*timer;
  double CM::*buff;
  // Null for the lines that have no Buffb field; OfflineAvgBonus tests for that before it writes.
  double CM::*averaged;
};
// Pasting the number into the field names ties an entry to its line: VORK_L(9) gives Line9Timer
// and Line9Buff. The list below has to stay in line order, since it is indexed by line - 1.
#define VORK_L(n) \
  { &CM::Line##n##Timer, &CM::Line##n##Buff, nullptr }
#define VORK_LA(n) \
  { &CM::Line##n##Timer, &CM::Line##n##Buff, &CM::Line##n##Buffb }
// clang-format off
constexpr std::array<LineFields, CM::kLines> kLineFields{{
    VORK_L(1),   VORK_LA(2),  VORK_LA(3),  VORK_LA(4),  VORK_LA(5),  VORK_LA(6),  VORK_LA(7),  VORK_LA(8),
    VORK_L(9),   VORK_LA(10), VORK_LA(11), VORK_LA(12), VORK_LA(13), VORK_L(14),  VORK_L(15),  VORK_L(16),
    VORK_L(17),  VORK_L(18),  VORK_LA(19), VORK_LA(20), VORK_L(21),  VORK_L(22),  VORK_LA(23), VORK_LA(24),
    VORK_L(25),  VORK_L(26),  VORK_L(27),  VORK_LA(28), VORK_LA(29), VORK_L(30),  VORK_L(31),  VORK_LA(32),
    VORK_L(33),  VORK_LA(34), VORK_LA(35), VORK_L(36),
}};
// clang-format on
#undef VORK_L
#undef VORK_LA

// A level track: level, experience, the experience the next level needs.
struct Track {
  double CM::*level;
  double CM::*exp;
  double CM::*max;
};

struct RowFields {
  Track track;
  double CM::*perma;
};
#define VORK_R(n) \
  { {&CM::Row##n##Level, &CM::Row##n##ExpCurrent, &CM::Row##n##ExpMax}, &CM::Row##n##Perma }
constexpr std::array<RowFields, CM::kRows> kRowFields{{VORK_R(1), VORK_R(2), VORK_R(3), VORK_R(4), VORK_R(5), VORK_R(6),
                                                       VORK_R(7), VORK_R(8), VORK_R(9), VORK_R(10), VORK_R(11),
                                                       VORK_R(12)}};
#undef VORK_R

struct SpecialFields {
  Track track;
  double CM::*timer;
  double CM::*buff;
  double CM::*perma;
  double CM::*averaged;
};
#define VORK_S(n, avg)                                                                                              \
  {                                                                                                                 \
    {&CM::SRow##n##Level, &CM::SRow##n##ExpCurrent, &CM::SRow##n##ExpMax}, &CM::SRow##n##Timer, &CM::SRow##n##Buff, \
        &CM::SRow##n##Perma, avg                                                                                    \
  }
// Rows 5, 7 and 8 have no average. OfflineAvgBonus passes over them whole, so their timers do not
// lose the time away either.
constexpr std::array<SpecialFields, CM::kSpecialRows> kSpecialFields{{
    VORK_S(1, &CM::SRow1Buffb),
    VORK_S(2, &CM::SRow2Buffb),
    VORK_S(3, &CM::SRow3Buffb),
    VORK_S(4, &CM::SRow4Buffb),
    VORK_S(5, nullptr),
    VORK_S(6, &CM::SRow6Buffb),
    VORK_S(7, nullptr),
    VORK_S(8, nullptr),
}};
#undef VORK_S

constexpr Track kSkill{&CM::CookingLevel, &CM::CookingExpCurrent, &CM::CookingExpMax};
// The next need is the level reached times this: at level 3 the skill needs 45 and a row 30.
constexpr double kSkillExpPerLevel = 15, kRowExpPerLevel = 10;
constexpr double kRowStartMax = 10;
// Seconds one cook adds: 600 + 150 = 750 in a row of level 1, 600 + 3 * 150 = 1050 at level 3.
constexpr double kLineBaseTime = 600, kLineTimePerRowLevel = 150;
constexpr double kSpecialTime = 1800;
constexpr double kWarpStep = 50;
constexpr double kOfflineLeastLeft = 10;  // a timer with this much left or less is not averaged
constexpr int kSpecialMealRecipe = 36;    // what every special line tells the companion it ate
constexpr double kMealNoticeSeconds = 30;
constexpr int kMealNoticeScreen = 2;

// What the countdown and the offline step need of a line, in one place.
struct LineRule {
  LineFields f;
  double k;
  bool warp;
  cooking::Offline offline;
};
// Joins the field pointers with the table's numbers on the first call and keeps that copy. A later
// change to cooking::Lines() would not reach the countdown, while CookLine and FullLineBuff read
// the table anew.
const std::array<LineRule, CM::kLines>& LineRules() {
  static const std::array<LineRule, CM::kLines> rules = [] {
    std::array<LineRule, CM::kLines> r{};
    for (std::size_t i = 0; i < r.size(); ++i) {
      const cooking::Line& line = cooking::Lines()[i];
      r[i] = {kLineFields[i], line.k, line.warp, line.offline};
    }
    return r;
  }();
  return rules;
}

// The full buff over the share of the time away the timer still covered.
double Averaged(double buff, double left, double away) { return left > away ? buff : buff / (away / left); }

// One level at most: the need is taken from the experience and the next need grows with the new level.
void LevelUp(CM& cm, const Track& t, double expPerLevel) {
  if (!(cm.*t.exp >= cm.*t.max)) return;
  // What is left over counts for the next level: 16 of 15 at level 1 leaves 1, level 2 and a need
  // of 30. The level has to go up before the need is worked out from it.
  cm.*t.exp -= cm.*t.max;
  cm.*t.level += 1;
  cm.*t.max = cm.*t.level * expPerLevel;
}

}  // namespace

void CookingMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  FM = m.Get<FishingMain>();
  GCA = m.Get<GathCraftAchievement>();
  BFM = m.Get<BattlefieldMain>();
  NM = m.Get<NotificationManager>();
  // GM's own references are tested as well, so they must be set before this runs. While wired_ is
  // false, Start, the cooks, the countdown and the offline pass return at once.
  wired_ = GM && FM && GCA && BFM && NM && GM->AS && GM->TRS && GM->TM && GM->WM && GM->MBQ && GM->TSC && GM->OCF;
}

// With the fields' initial 0 a need would count as met, and the first cook would raise every
// track. The averages are not touched here; OfflineAvgBonus clears them itself.
void CookingMain::SetStartValues() {
  CookingLevel = 1;
  CookingExpCurrent = 0;
  CookingExpMax = kSkillExpPerLevel;
  for (const RowFields& r : kRowFields) {
    this->*r.track.level = 1;
    this->*r.track.exp = 0;
    this->*r.track.max = kRowStartMax;
    this->*r.perma = 0;
  }
  for (const LineFields& l : kLineFields) this->*l.timer = this->*l.buff = 0;
  for (const SpecialFields& s : kSpecialFields) {
    this->*s.track.level = 1;
    this->*s.track.exp = 0;
    this->*s.track.max = kRowStartMax;
    this->*s.timer = this->*s.buff = this->*s.perma = 0;
  }
}

// The start values overwrite levels, timers and permanent bonuses, so saved ones have to be loaded
// after this.
void CookingMain::Start() {
  if (!wired_) return;
  SetStartValues();
  InvokeRepeating("CookingTimer", 1, 1, [this] { CookingTimer(); });
  // The line buffs are not saved, so after a load a running timer has a buff of 0 until
  // CheckCookingBuff works it out again or the line is cooked.
  InvokeRepeating("CheckCookingBuff", 10, 1, [this] { CheckCookingBuff(); });
  FM->Calls.FirstCookingPage = platform::WeakCall(this, &CookingMain::OpenCookWindow1);
  TryBind();
}

// ---- recipes and cooks --------------------------------------------------------------------------------------

std::span<const std::int32_t> CookingMain::Recipe(int line) {
  // An empty recipe would pass CanCookRecipe, as no kind is short, and cost nothing in CookRecipe.
  // A caller therefore has to refuse a bad line number itself, as CookLine does.
  if (line < 1 || line > kLines) return {};
  return cooking::Lines()[static_cast<std::size_t>(line - 1)].recipe;
}

bool CookingMain::IsUsedByRecipe(std::span<const std::int32_t> recipe, std::int32_t fish) {
  for (std::int32_t kind : recipe)
    if (kind == fish) return true;
  return false;
}

bool CookingMain::CanCookRecipe(std::span<const std::int32_t> recipe) {
  for (std::int32_t kind : recipe)
    if (FM->FishOfType(kind) < cooking::kFishPerCook) return false;
  return true;
}

void CookingMain::CookRecipe(std::span<const std::int32_t> recipe) {
  for (std::int32_t kind : recipe) FM->UseFishOfType(kind, cooking::kFishPerCook);
}

// Takes the fish, then gives experience, buff, time and permanent bonus, and after these tests for
// level-ups. At cooking level 1 and row level 1, a line with k = 5 gets a buff of (1 * 5 + 5) /
// 100 = 0.1 and 750 s.
void CookingMain::CookLine(int line) {
  if (!wired_ || line < 1 || line > kLines) return;
  const cooking::Line& l = cooking::Lines()[static_cast<std::size_t>(line - 1)];
  const LineFields& f = kLineFields[static_cast<std::size_t>(line - 1)];
  const int row = cooking::RowOf(line);
  const RowFields& r = kRowFields[static_cast<std::size_t>(row - 1)];
  // Tested for the whole recipe before the first fish is taken, so a cook that falls short changes
  // nothing.
  if (!CanCookRecipe(l.recipe)) return;
  CookRecipe(l.recipe);
  CookingExpCurrent += 1;
  this->*r.track.exp += 1;
  // The levels before this cook's level-up set the buff and the time.
  this->*f.buff = (CookingLevel * l.k + l.k) / 100;
  // Time adds up over cooks while the buff is set anew: two cooks in a row of level 1 give 1500 s,
  // not a doubled buff.
  this->*f.timer += this->*r.track.level * kLineTimePerRowLevel + kLineBaseTime;
  this->*r.perma += cooking::Rows()[static_cast<std::size_t>(row - 1)].increment;
  GCA->CookingDoneCurrent += 1;
  CookingRowLevelup();
  CookingTimer();
  WaifuCookBonus(line);
  if (line == kLines) GM->MBQ->OnCookLine36();
}

// Works like CookLine, but on stock pointers instead of a recipe, and the line's level does not
// lengthen its time. A number above kCookableSpecials returns before the stock is touched.
void CookingMain::SCookLine(int specialLine) {
  if (!wired_ || specialLine < 1 || specialLine > cooking::kCookableSpecials) return;
  const auto i = static_cast<std::size_t>(specialLine - 1);
  const SpecialFields& s = kSpecialFields[i];
  // One kind of each block of eight plain kinds, then the special kind of the line.
  std::array<double*, 4> plain{};
  for (int b = 0; b < 4; ++b) plain[static_cast<std::size_t>(b)] = FM->Stock(specialLine + 8 * b);
  double* special = FM->Stock(32 + specialLine);
  // The five stocks are tested before one is lowered, so a cook is paid in full or not at all.
  for (double* stock : plain)
    if (*stock < cooking::kSpecialFish) return;
  if (*special < cooking::kFishPerCook) return;
  for (double* stock : plain) *stock -= cooking::kSpecialFish;
  *special -= cooking::kFishPerCook;
  this->*s.timer += kSpecialTime + GM->TM->SpecialFishing10Bonus + GM->TM->SpecialFishing20Bonus;
  CookingExpCurrent += 1;
  this->*s.track.exp += 1;
  // Comes before the level-up below, so it uses the level the cook started with; the next
  // countdown second uses the new one.
  this->*s.buff = FullSpecialBuff(specialLine);
  this->*s.perma += cooking::SpecialLines()[i].increment;
  GCA->CookingDoneCurrent += 1;
  CookingRowLevelup();
  CookingTimer();
  // 36 is just what the companion is told; the quest's OnCookLine36 is not called for a special
  // line.
  WaifuCookBonus(kSpecialMealRecipe);
}

// Tests every track although a cook feeds two of them. Experience worth several levels is thus
// worked off one level per cook, whichever line is cooked.
void CookingMain::CookingRowLevelup() {
  LevelUp(*this, kSkill, kSkillExpPerLevel);
  for (const RowFields& r : kRowFields) LevelUp(*this, r.track, kRowExpPerLevel);
  for (const SpecialFields& s : kSpecialFields) LevelUp(*this, s.track, kRowExpPerLevel);
}

void CookingMain::WaifuCookBonus(int recipe) {
  WaifuMain& wm = *GM->WM;
  if (!wm.currentWaifu) return;
  WaifuData& w = *wm.currentWaifu;
  // A companion without a want, or with one of another type, is left alone: no ApplyWant and no
  // notice.
  if (!w.Wants || w.Wants->WantType != Wants::COOK) return;
  WantsData gift;
  gift.WantType = Wants::COOK;
  gift.WantSpecific = recipe;
  wm.ApplyWant(w, gift);
  const WaifuSO* so = wm.TemplateOf(w);
  // Read after ApplyWant, so the notice gives the mood as that call left it, as a percentage: 0.5
  // becomes 50.
  const std::string mood = FormatDouble(w.Mood * 100, "0.00");
  const std::string name = so == nullptr ? std::string() : (wm.waifuMode ? so->WaifuName : so->sWaifuName);
  const std::string text =
      wm.waifuMode ? content::Fill("WaifuMeal", cooking::Text("WaifuMeal"), {{"mood", mood}})
                   : content::Fill("SlimeMeal", cooking::Text("SlimeMeal"), {{"name", name}, {"mood", mood}});
  NM->AddNotification(wm.waifuMode ? WaifuSO::HaremIcon : WaifuSO::sHaremIcon, name, text, kMealNoticeSeconds,
                      kMealNoticeScreen, 0, false);
}

// ---- fields by number ----------------------------------------------------------------------------------------

double CookingMain::Timer(int line) const {
  return line >= 1 && line <= kLines ? this->*kLineFields[static_cast<std::size_t>(line - 1)].timer : 0;
}

double CookingMain::Buff(int line) const {
  return line >= 1 && line <= kLines ? this->*kLineFields[static_cast<std::size_t>(line - 1)].buff : 0;
}

double CookingMain::SpecialTimer(int specialRow) const {
  if (specialRow < 1 || specialRow > kSpecialRows) return 0;
  return this->*kSpecialFields[static_cast<std::size_t>(specialRow - 1)].timer;
}

CookingMain::RowView CookingMain::RowOf(int row) const {
  if (row < 1 || row > kRows) return {};
  const RowFields& r = kRowFields[static_cast<std::size_t>(row - 1)];
  return {this->*r.track.level, this->*r.track.exp, this->*r.track.max, this->*r.perma};
}

CookingMain::RowView CookingMain::SpecialRowOf(int specialRow) const {
  if (specialRow < 1 || specialRow > kSpecialRows) return {};
  const SpecialFields& s = kSpecialFields[static_cast<std::size_t>(specialRow - 1)];
  return {this->*s.track.level, this->*s.track.exp, this->*s.track.max, this->*s.perma};
}

// ---- buffs --------------------------------------------------------------------------------------------------

double CookingMain::FullLineBuff(int line) const {
  if (line < 1 || line > kLines) return 0;
  const double k = cooking::Lines()[static_cast<std::size_t>(line - 1)].k;
  // CookLine and CheckCookingBuff work out the same value on their own, so the three have to
  // change together. The timer is not looked at; callers test it.
  return (k * CookingLevel + k) / 100;
}

double CookingMain::FullSpecialBuff(int specialRow) const {
  if (specialRow < 1 || specialRow > kSpecialRows) return 0;
  const double level = this->*kSpecialFields[static_cast<std::size_t>(specialRow - 1)].track.level;
  // Level 4 gives 10 / 100 = 0.1; ATSpecialCooking at 10 multiplies that by 1.5 and
  // TSSpecialCooking at 5 by 1.5 again, which makes 0.225.
  return (2 * level + 2) / 100 * (GM->AS->ATSpecialCooking / 20 + 1) * (GM->TRS->TSSpecialCooking * 0.1 + 1);
}

void CookingMain::CheckCookingBuff() {
  if (!wired_) return;
  const bool warp = BFM->TimeWarpOnOff == 1;
  for (const LineRule& line : LineRules()) {
    double& timer = this->*line.f.timer;
    // The test comes before the step, so a buff lasts through the second that empties its timer: a
    // timer of 1 goes to 0 with the buff still set, and the next call clears it.
    if (timer <= 0) {
      timer = 0;
      this->*line.f.buff = 0;
      continue;
    }
    timer -= line.warp && warp ? kWarpStep : 1;
    // Set again on each step so that a cooking level gained since the cook counts: k = 5 goes from
    // 0.1 at level 1 to 0.15 at level 2.
    this->*line.f.buff = line.k * (CookingLevel + 1) / 100;
  }
  for (int s = 1; s <= kSpecialRows; ++s) {
    const SpecialFields& row = kSpecialFields[static_cast<std::size_t>(s - 1)];
    double& timer = this->*row.timer;
    if (timer <= 0) {
      timer = 0;
      this->*row.buff = 0;
      continue;
    }
    timer -= 1;
    this->*row.buff = FullSpecialBuff(s);
  }
}

void CookingMain::OfflineAvgBonus() {
  if (!wired_) return;
  const double away = GM->TSC->Timeoffline;
  // Each average is this absence's alone: one that did not run now is 0, never an earlier pass's value.
  for (const LineFields& f : kLineFields)
    if (f.averaged != nullptr) this->*f.averaged = 0;
  for (const SpecialFields& s : kSpecialFields)
    if (s.averaged != nullptr) this->*s.averaged = 0;
  for (std::size_t i = 0; i < LineRules().size(); ++i) {
    const LineRule& line = LineRules()[i];
    // A line marked None keeps its timer unchanged through the absence.
    if (line.offline == cooking::Offline::None) continue;
    double& t = this->*line.f.timer;
    // Such a timer is neither averaged nor lowered; the countdown uses up what is left.
    if (t <= kOfflineLeastLeft) continue;
    // Has to come before t is lowered, as it needs the time left at the start. A full buff of 0.2
    // with 600 s left over 2400 s away gives 0.2 / (2400 / 600) = 0.05; with more than 2400 s left
    // it stays 0.2. A line without an average field still loses the time.
    if (line.f.averaged != nullptr) this->*line.f.averaged = Averaged(FullLineBuff(static_cast<int>(i) + 1), t, away);
    t -= away;
  }
  for (int s = 1; s <= kSpecialRows; ++s) {
    const SpecialFields& row = kSpecialFields[static_cast<std::size_t>(s - 1)];
    if (row.averaged == nullptr) continue;
    double& t = this->*row.timer;
    if (t <= kOfflineLeastLeft) continue;
    this->*row.averaged = Averaged(FullSpecialBuff(s), t, away);
    t -= away;
  }
}

void CookingMain::LowerMixingTimer(double seconds) {
  // Zero, negative and NaN seconds are refused; a negative number would lengthen the timer.
  if (!(seconds > 0)) return;
  Line33Timer = Line33Timer > seconds ? Line33Timer - seconds : 0;
}

}  // namespace vork
