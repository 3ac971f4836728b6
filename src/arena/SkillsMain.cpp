// SkillsMain: the ten arena skills' laws, buttons, ticks and texts. The window is SkillsPanel.
#include "arena/SkillsMain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/ArenaMain.h"
#include "arena/ArenaShop.h"
#include "arena/ArenaTexts.h"
#include "arena/SkillsPanel.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/TransferRule.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

namespace A = content::arena;

// Member pointers to one skill's four values, so loops by index can reach separately named
// members. The rows of kFields must keep the order of the skill rows that Row(k) returns; LevelUp
// also counts on indexes 0 and 1 being WarAtk and DSAtk.
struct SkillFields {
  std::int32_t SkillsMain::*level;
  BigValue SkillsMain::*mana;
  double SkillsMain::*exp;
  double SkillsMain::*target;
};

// clang-format off
constexpr std::array<SkillFields, A::kSkillCount> kFields{{
    {&SkillsMain::WarAtkLevel,           &SkillsMain::WarAtkMana,           &SkillsMain::WarAtkCurrentExp,           &SkillsMain::WarAtkExpToLevel},
    {&SkillsMain::DSAtkLevel,            &SkillsMain::DSAtkMana,            &SkillsMain::DSAtkCurrentExp,            &SkillsMain::DSAtkExpToLevel},
    {&SkillsMain::WarCritChanceLevel,    &SkillsMain::WarCritChanceMana,    &SkillsMain::WarCritChanceCurrentExp,    &SkillsMain::WarCritChanceExpToLevel},
    {&SkillsMain::DSFreezeChanceLevel,   &SkillsMain::DSFreezeChanceMana,   &SkillsMain::DSFreezeChanceCurrentExp,   &SkillsMain::DSFreezeChanceExpToLevel},
    {&SkillsMain::WarCritDmgLevel,       &SkillsMain::WarCritDmgMana,       &SkillsMain::WarCritDmgCurrentExp,       &SkillsMain::WarCritDmgExpToLevel},
    {&SkillsMain::DSFreezeDurationLevel, &SkillsMain::DSFreezeDurationMana, &SkillsMain::DSFreezeDurationCurrentExp, &SkillsMain::DSFreezeDurationExpToLevel},
    {&SkillsMain::WarSpeedLevel,         &SkillsMain::WarSpeedMana,         &SkillsMain::WarSpeedCurrentExp,         &SkillsMain::WarSpeedExpToLevel},
    {&SkillsMain::DSSpeedLevel,          &SkillsMain::DSSpeedMana,          &SkillsMain::DSSpeedCurrentExp,          &SkillsMain::DSSpeedExpToLevel},
    {&SkillsMain::WarExpLevel,           &SkillsMain::WarExpMana,           &SkillsMain::WarExpCurrentExp,           &SkillsMain::WarExpExpToLevel},
    {&SkillsMain::DSExpLevel,            &SkillsMain::DSExpMana,            &SkillsMain::DSExpCurrentExp,            &SkillsMain::DSExpExpToLevel},
}};
// clang-format on

constexpr float kTickDelay = 1, kTickPeriod = 1;
constexpr double kCountedAbove = 0.5;  // mana a skill needs to count in SkillActive
// What one counted skill adds to SkillActive. One skill gives 0.8, which TrainingRate lifts to 1;
// two give 1.6, so each then trains at 1/1.6 of the undivided rate.
constexpr double kSkillWeight = 0.8;
constexpr double kMovableAbove = 0.1;  // a button moves nothing out of a pool holding this or less
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Returns the last band that starts at or below the level, which needs the bands sorted by `from`.
// With starts 0, 10 and 50, level 10 gets the second band. A level below the first start still
// gets the first band.
const A::LinearBand& BandOf(const A::SkillRow& row, std::int32_t level) {
  std::size_t i = 0;
  while (i + 1 < row.bandCount && row.bands[i + 1].from <= level) ++i;
  return row.bands[i];
}

// The highest level whose need still fits 32 bits in the band (the bands grow, so only the last can run out).
std::int64_t LastFittingLevel(const A::LinearBand& band) { return (kIntMax - band.b) / band.a; }

std::string TwoDigits(double v) { return FormatDouble(v, "0#"); }

}  // namespace

SkillsMain::SkillsMain() {
  // Every skill needs its level 0 target before a tick runs: a target of 0 would be met at once,
  // and the bars divide by it.
  for (Skill k = 0; k < kCount; ++k) ExpNeed(k, 0, ExpToLevel(k));
  MonsterPitRewardExpToLevel = ChampionPitRewardExpToLevel = A::kSpareSlotNeed;
}

SkillsMain::~SkillsMain() = default;

void SkillsMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  wired_ = GM != nullptr;
}

void SkillsMain::Start() {
  // SetSceneReferences has to run first; without a GameManager no callback is registered and the
  // window is not bound.
  if (!wired_) return;
  auto& calls = GM->AM->Calls;
  calls.SkillActiveProc = platform::WeakCall(this, &SkillsMain::SkillActiveProc);
  calls.SliderUpdate = platform::WeakCall(this, &SkillsMain::SliderUpdate);
  calls.TextUpdate = platform::WeakCall(this, &SkillsMain::TextUpdate);
  calls.ResetSkillSelection = platform::WeakCall(this, &SkillsMain::ResetSelection);
  BindWindow();
}

void SkillsMain::BindWindow() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null; Update then skips the write to the window while training
  // goes on.
  if (s == nullptr) return;
  binding_ = std::make_unique<SkillsPanel::Binding>(s->TabBinder(SkillsPanel::kFeature));
  binding_->SetHandlers(platform::WeakCall(this, [](SkillsMain& sm, SkillsPanel::Action action, int k) {
    switch (action) {
      case SkillsPanel::Action::Describe: sm.ClickSkill(k); break;
      case SkillsPanel::Action::Add: sm.AddMana(k); break;
      case SkillsPanel::Action::Lower: sm.LowerMana(k); break;
    }
  }));
}

void SkillsMain::Update(float /*deltaTime*/) {
  if (!wired_) return;
  // Comes first because the time-left texts formatted below read SkillsExpBonus.
  ComputeExpBonus();
  const bool shown = WindowShown();
  // The texts nothing showed were left unformatted: the window's first frame formats them, and the selected skill's
  // box, whose ticks skipped it while hidden.
  if (shown && !shownLastFrame_) {
    for (Skill k = 0; k < kCount; ++k) Timeleft(k);
    if (SkillSelected >= 1 && SkillSelected <= kCount) display_.description = DescriptionText(SkillSelected - 1);
  }
  shownLastFrame_ = shown;
  // Comes after the time-left texts are refreshed, because RefreshWrites compares against the ones
  // in display_.
  if (shown) WriteLooks();
  if (binding_) binding_->Write(display_, shown);
}

bool SkillsMain::WindowShown() const {
  return wired_ && GM->AM->ShownWindow == ArenaMain::Window::Skills && GM->AM->ArenaWindowShown();
}

// ---- fields ----------------------------------------------------------------------------------------------------

std::int32_t& SkillsMain::Level(Skill k) { return this->*kFields[k].level; }
BigValue& SkillsMain::Mana(Skill k) { return this->*kFields[k].mana; }
double& SkillsMain::CurrentExp(Skill k) { return this->*kFields[k].exp; }
double& SkillsMain::ExpToLevel(Skill k) { return this->*kFields[k].target; }
std::int32_t& SkillsMain::TickOn(Skill k) { return TickOnFlags[static_cast<std::size_t>(k)]; }

// Points at GameManager's own copy of this skill's mana. The result is null when nothing is wired,
// the array is absent or the slot lies past its end, so callers must test it.
BigValue* SkillsMain::Remembered(Skill k) const {
  if (!wired_) return nullptr;
  const NetArray<BigValue>& slots = Row(k).shadow ? GM->ShadowSkills : GM->WarriorSkills;
  const auto slot = static_cast<std::size_t>(Row(k).slot);
  return slots && slot < slots->size() ? &(*slots)[slot] : nullptr;
}

// ---- the laws --------------------------------------------------------------------------------------------------

bool SkillsMain::ExpNeed(Skill k, std::int32_t level, double& need) {
  // Only a damaged save holds a level below 0: it trains no further rather than climbing a billion levels.
  if (level < 0) return false;
  const A::SkillRow& row = Row(k);
  // This law skips the 32-bit range test. Its target can grow to infinity at very high levels,
  // which LevelUp and TakeLevels treat as a target that is never met.
  if (row.law == A::Law::TenFold) {
    need = A::kTenFoldBase * std::pow(10.0, level);
    return true;
  }
  const A::LinearBand& band = BandOf(row, level);
  const std::int64_t value = band.a * level + band.b;
  // On failure `need` is left untouched, so a caller that passes a stored target keeps the old
  // one.
  if (value > kIntMax || value < kIntMin) return false;
  need = static_cast<double>(value);
  return true;
}

double SkillsMain::TrainingRate(const BigValue& mana, const BigValue& manaPower, double skillActive) {
  // If mana times mana power is 10^200 and SkillActive is 1.6, the rate is (20 - 14) / 1.6 = 3.75.
  // A product of 10^140 or less gives no positive rate, and callers then use kFloorRate. The lower
  // bound of 1 avoids a division by zero and keeps a lone skill from training faster than the
  // undivided rate.
  return (Log10(mana * manaPower) / 10 - 14) / std::max(skillActive, 1.0);
}

// Spends experience on as many levels as it pays for. It works on a copy and returns the outcome;
// the skill's own members are not changed.
SkillsMain::Levels SkillsMain::TakeLevels(Skill k, std::int32_t level, double exp, double target) {
  const A::SkillRow& row = Row(k);
  Levels out{level, exp, target, 0};
  // An endless target is never met: subtracting it from endless experience would leave no number at all.
  while (out.exp >= out.target && std::isfinite(out.target)) {
    double need = 0;
    // Tested before anything is subtracted, so a skill that cannot climb keeps its experience and
    // its target.
    if (out.level == kIntMax || !ExpNeed(k, out.level + 1, need)) break;
    out.exp -= out.target;
    out.level += 1;
    out.gained += 1;
    out.target = need;
    // The other law goes on one level at a time. If the experience does not meet the new target,
    // the loop's own test ends it.
    if (row.law != A::Law::Linear || out.exp < need) continue;
    // The levels of this band in one step: from level L, k levels need k(aL + b) + a k(k − 1)/2, whole numbers
    // that a double subtracts exactly, as the one-at-a-time loop would.
    const A::LinearBand& band = BandOf(row, out.level);
    // Works as an index because BandOf returns a reference into row.bands, not a copy.
    const std::size_t i = static_cast<std::size_t>(&band - row.bands);
    // The last level whose need comes from this band. Counting the step from it, n may reach
    // bandEnd - L + 1, which lands on the next band's first level.
    const std::int64_t bandEnd = i + 1 < row.bandCount ? row.bands[i + 1].from - 1 : kIntMax;
    const std::int64_t L = out.level;
    // k levels also need the level reached, L + k, to have a target that fits.
    const std::int64_t most = std::min(bandEnd - L + 1, std::min(LastFittingLevel(band), kIntMax) - L);
    // No bulk step is possible, so the loop tries a single level again and breaks once the next
    // target does not fit.
    if (most <= 0) continue;
    // With a = 10, b = 100 and L = 5, three levels need 150 + 160 + 170 = 480, and the formula
    // gives 3 * 150 + 10 * 3 = 480.
    const auto sum = [&](std::int64_t n) {
      return static_cast<double>(n * (band.a * L + band.b) + band.a * (n * (n - 1) / 2));
    };
    // Solves a*n*n/2 + c*n = exp for n. In the same example c is 145, and 480 experience gives
    // (-145 + sqrt(21025 + 9600)) / 10 = 3.
    const double c = static_cast<double>(band.a * L + band.b) - band.a / 2.0;
    double guess = std::floor((-c + std::sqrt(c * c + 2.0 * band.a * out.exp)) / band.a);
    // Written as a negation so that NaN becomes 0 as well.
    if (!(guess >= 0)) guess = 0;
    // The cap of 4e18 keeps the cast within 64 bits even for infinite experience. The root can be
    // off by rounding, so the two loops below settle on the largest n that the experience really
    // pays for.
    std::int64_t n = std::min(most, static_cast<std::int64_t>(std::min(guess, 4e18)));
    while (n > 0 && sum(n) > out.exp) --n;
    while (n < most && sum(n + 1) <= out.exp) ++n;
    if (n == 0) continue;
    out.exp -= sum(n);
    out.level = static_cast<std::int32_t>(L + n);
    out.gained += n;
    // The target must match the new level before the loop compares again. A step that ends on the
    // next band's first level takes its target from that band.
    ExpNeed(k, out.level, out.target);
  }
  return out;
}

// 93784 seconds become "1 Days 2:03:04", 3725 become "1:02:05", 65 become "01:05" and 5 stay "5".
// An infinite or undefined time, as from a division by zero, gives an empty text, and a negative
// one counts as 0.
std::string SkillsMain::TimeLeftText(double t) {
  if (!std::isfinite(t)) return "";
  t = std::max(t, 0.0);
  const double days = std::floor(t / 60 / 60 / 24);
  const double hours = std::floor(t / 60 / 60) - 24 * days;
  const double minutes = std::floor(t / 60) - 60 * std::floor(t / 60 / 60);
  const double seconds = std::floor(t) - 60 * std::floor(t / 60);
  if (t >= 86400)
    return FormatDouble(days, "F0") + " Days " + FormatDouble(hours, "F0") + ":" + TwoDigits(minutes) + ":" +
           TwoDigits(seconds);
  if (t >= 3600)
    return FormatDouble(std::floor(t / 60 / 60), "F0") + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  if (t >= 60) return TwoDigits(std::floor(t / 60)) + ":" + TwoDigits(seconds);
  return FormatDouble(seconds, "F0");
}

void SkillsMain::WarAtkExpNeed() { ExpNeed(0, WarAtkLevel, WarAtkExpToLevel); }
void SkillsMain::DSAtkExpNeed() { ExpNeed(1, DSAtkLevel, DSAtkExpToLevel); }

void SkillsMain::ComputeExpBonus() {
  const GameManager& g = *GM;
  // The four sources multiply, while the two trophy bonuses add up within their factor. With
  // SoulSkillsSpeed 4, ArenaSkill 10 and the rest 0 the result is 2 * 1.5 = 3.
  SkillsExpBonus = (1 + 0.25 * g.AS->SoulSkillsSpeed) * (1 + g.TM->ArenaSkill30Bonus + g.TM->ArenaSkill70Bonus) *
                   (1 + 0.1 * g.TRS->TSArenaSkillExp) * (1 + 0.05 * g.PP->ArenaSkill);
}

// ---- the ticks -------------------------------------------------------------------------------------------------

void SkillsMain::Tick(Skill k) {
  if (!wired_) return;
  const double bonus = SkillsExpBonus, potion = GM->SS->SoulArenaTimeBonus;
  const double r = TrainingRate(Mana(k), GM->ManaPowerBD, SkillActive);
  // If the product is not above 0, kFloorRate takes the place of the rate, and the bonus and the
  // potion still multiply it.
  CurrentExp(k) += r * bonus * potion > 0 ? r * bonus * potion : kFloorRate * bonus * potion;
  if (CurrentExp(k) >= ExpToLevel(k)) LevelUp(k);
  // Taken after LevelUp, so the bar shows the experience left over against the new target.
  display_.bars[static_cast<std::size_t>(k)] = CurrentExp(k) / ExpToLevel(k);
  const bool shown = WindowShown();
  if (shown && SkillSelected == k + 1) display_.description = DescriptionText(k);
  Timeleft(k);
  // If a pool was emptied without running the switch, its timer stops here, at the end of its next
  // tick.
  TickOnOff(k);
}

// One level a tick; a level whose next target would wrap waits with its experience.
void SkillsMain::LevelUp(Skill k) {
  double need = 0;
  const std::int32_t level = Level(k);
  if (!std::isfinite(ExpToLevel(k)) || level == kIntMax || !ExpNeed(k, level + 1, need)) return;
  // The old target has to be subtracted before it is replaced below.
  CurrentExp(k) -= ExpToLevel(k);
  Level(k) = level + 1;
  // The first two skills derive the target again from the level just raised; the others store the
  // need already worked out. Both come from ExpNeed.
  if (k == 0) {
    WarAtkExpNeed();
  } else if (k == 1) {
    DSAtkExpNeed();
  } else {
    ExpToLevel(k) = need;
  }
  GM->AM->Stats(Row(k).shadow ? ArenaMain::Fighter::DarkShadow : ArenaMain::Fighter::Warrior);
}

// Keeps the flag and the timer in step: 1 means the timer runs. Repeated calls change nothing, so
// a skill does not get a second timer under the same name.
void SkillsMain::TickOnOff(Skill k) {
  std::int32_t& on = TickOn(k);
  const std::string_view name = Row(k).tick;
  if (on == 1) {
    if (Mana(k).IsZero()) {
      on = 0;
      CancelInvoke(name);
    }
  } else if (on == 0 && Mana(k) > BigValue(0)) {
    on = 1;
    InvokeRepeating(name, kTickDelay, kTickPeriod, [this, k] { Tick(k); });
  }
}

// Answers whether TickOnOff would act, without acting. The two must keep the same conditions,
// since PressActs relies on this answer.
bool SkillsMain::TickOnOffActs(Skill k) {
  return TickOn(k) == 1 ? Mana(k).IsZero() : TickOn(k) == 0 && Mana(k) > BigValue(0);
}

void SkillsMain::AllTicksOnOff() {
  for (Skill k = 0; k < kCount; ++k) TickOnOff(k);
}

// A load into a running game must not keep the old timers' phase.
void SkillsMain::LoadedTicks() {
  for (Skill k = 0; k < kCount; ++k) {
    CancelInvoke(Row(k).tick);
    // With the flag still at 1, TickOnOff would take the cancelled timer for a running one and not
    // start it again.
    TickOn(k) = 0;
  }
  AllTicksOnOff();
}

SkillsMain::TimeLeftFigures SkillsMain::TimeLeftOf(Skill k, double skillActive) {
  const GameManager& g = *GM;
  const double bonus = SkillsExpBonus, potion = g.SS->SoulArenaTimeBonus;
  // A skill without mana previews all the mana as one more trained skill, with the tick's own floor.
  const bool trained = Mana(k) > BigValue(0);
  const double r = trained ? TrainingRate(Mana(k), g.ManaPowerBD, skillActive)
                           : TrainingRate(g.TotalManaBD, g.ManaPowerBD, skillActive + kSkillWeight);
  const double rate = r * bonus * potion > 0 ? r : kFloorRate;
  // The experience still missing and what one tick brings. Ticks come once a second, so the
  // quotient is seconds: 600 missing at 4 a tick is 150, shown as "02:30".
  return {ExpToLevel(k) - CurrentExp(k), potion * (bonus * rate)};
}

void SkillsMain::Timeleft(Skill k) {
  if (!wired_) return;
  const TimeLeftFigures f = TimeLeftOf(k, SkillActive);
  // Target and Exp are shared by all skills and hold the figures of whichever was worked out last;
  // RefreshWrites takes that into account.
  Target = f.target;
  Exp = f.exp;
  if (WindowShown()) display_.timeLeft[static_cast<std::size_t>(k)] = TimeLeftText(Target / Exp);
}

double SkillsMain::CountedActive() {
  double active = 0;
  for (Skill k = 0; k < kCount; ++k)
    if (Mana(k) > BigValue(kCountedAbove)) active += kSkillWeight;
  return active;
}

void SkillsMain::SkillActiveProc() {
  // The count comes first because it divides every skill's rate, so a change in one pool can alter
  // all ten times.
  SkillActive = CountedActive();
  for (Skill k = 0; k < kCount; ++k) Timeleft(k);
}

// Tells whether SkillActiveProc would change anything, by working out its results without storing
// them.
bool SkillsMain::RefreshWrites() {
  if (!wired_) return false;
  // NaN is unequal to itself, so a plain comparison would report a change on every call.
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  const double active = CountedActive();
  if (!same(active, SkillActive)) return true;
  const bool shown = WindowShown();
  TimeLeftFigures f{Target, Exp};
  for (Skill k = 0; k < kCount; ++k) {
    f = TimeLeftOf(k, active);
    if (shown && TimeLeftText(f.target / f.exp) != display_.timeLeft[static_cast<std::size_t>(k)]) return true;
  }
  // The refresh leaves the last skill's figures behind; a tick of another skill since has left its own.
  return !same(f.target, Target) || !same(f.exp, Exp);
}

// ---- the buttons -----------------------------------------------------------------------------------------------

void SkillsMain::AddMana(Skill k) {
  if (!wired_) return;
  if (GM->CurrentManaBD > BigValue(kMovableAbove)) TransferRule::Move(GM->CurrentManaBD, Mana(k), GM->ManaInputBD());
  // This and the steps in ManaChanged run even when nothing was moved, so a remembered copy, text
  // or timer that lagged behind is brought into line. PressActs counts such a press as acting.
  if (BigValue* slot = Remembered(k)) *slot = Mana(k);
  ManaChanged(k);
}

void SkillsMain::LowerMana(Skill k) {
  if (!wired_) return;
  if (Mana(k) > BigValue(kMovableAbove)) TransferRule::Move(Mana(k), GM->CurrentManaBD, GM->ManaInputBD());
  if (BigValue* slot = Remembered(k)) *slot = Mana(k);
  ManaChanged(k);
}

// Rehearses AddMana or LowerMana on copies and tells whether a press would change anything. It
// must follow their steps and thresholds, or the buttons would be enabled wrongly.
bool SkillsMain::PressActs(Skill k, bool add, bool refreshWrites) {
  if (!wired_) return false;
  if (refreshWrites) return true;
  BigValue free = GM->CurrentManaBD, mana = Mana(k);
  if (add ? free > BigValue(kMovableAbove) : mana > BigValue(kMovableAbove)) {
    if (add) {
      TransferRule::Move(free, mana, GM->ManaInputBD());
    } else {
      TransferRule::Move(mana, free, GM->ManaInputBD());
    }
    // Compared after the move, so an amount too small to alter either pool counts as no move.
    if (!(free == GM->CurrentManaBD) || !(mana == Mana(k))) return true;
  }
  // Nothing moves: the closing steps still store the pool in its slot, write its text and run its switch.
  if (const BigValue* slot = Remembered(k); slot != nullptr && !(*slot == mana)) return true;
  if (TickOnOffActs(k)) return true;
  return ManaText(k) != display_.mana[static_cast<std::size_t>(k)];
}

void SkillsMain::WriteLooks() {
  static const std::string& kNoFreeMana = ArenaTexts::Fixed("Skills.NoFreeMana");
  static const std::string& kNothingToLower = ArenaTexts::Fixed("Skills.NothingToLower");
  static const std::string& kTooSmall = ArenaTexts::Fixed("Skills.AmountTooSmall");
  // Worked out once for all the buttons, because the answer depends on neither the skill nor the
  // direction.
  const bool refresh = RefreshWrites();
  const bool noFree = !(GM->CurrentManaBD > BigValue(kMovableAbove));
  for (Skill k = 0; k < kCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    display_.canAdd[i] = PressActs(k, true, refresh);
    display_.canLower[i] = PressActs(k, false, refresh);
    // The reason is written only while the button is off; otherwise the last one stays in display_
    // beside canAdd, which says whether it applies.
    if (!display_.canAdd[i]) display_.addWhyNot[i] = noFree ? kNoFreeMana : kTooSmall;
    if (!display_.canLower[i])
      display_.lowerWhyNot[i] = Mana(k) > BigValue(kMovableAbove) ? kTooSmall : kNothingToLower;
  }
}

std::string SkillsMain::ManaText(Skill k) { return StringUtils::ToShortString(Mana(k), 9, 3, GM->NumberFormat); }

void SkillsMain::ManaChanged(Skill k) {
  if (!wired_) return;
  display_.mana[static_cast<std::size_t>(k)] = ManaText(k);
  // Recounts the active skills before the switch below and reworks every skill's time, while the
  // mana text and the timer concern this skill alone.
  SkillActiveProc();
  TickOnOff(k);
}

// Sets the pools and nothing else: the remembered slots, texts, active count and timers keep their
// state until other methods run.
void SkillsMain::EmptySkillPools() {
  for (Skill k = 0; k < kCount; ++k) Mana(k) = BigValue(0);
}

void SkillsMain::ClickSkill(Skill k) {
  display_.title = Row(k).title;
  display_.description = DescriptionText(k);
  // Stored one higher than the index, so 0 can mean that no skill is selected.
  SkillSelected = k + 1;
}

std::string SkillsMain::DescriptionText(Skill k) {
  const A::SkillRow& row = Row(k);
  // Before wiring there is no GameManager to ask, so the default number format is used.
  const int nf = wired_ ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
  const double L = Level(k);
  std::string bonus;
  switch (row.shown) {
    case A::Shown::Growth: {
      // With factor 1.1 at level 3 this is 33.1, shown with two decimals. From 1000 up the short
      // form takes over.
      const double x = (std::pow(row.factor, L) - 1) * 100;
      bonus = x >= 1000 ? StringUtils::ToShortString(x, 9, 3, nf) : FormatDouble(x, "N2");
      break;
    }
    // Two percent a level: level 15 shows 30.
    case A::Shown::Twice: bonus = StringUtils::ToShortString(2 * L, 9, 3, nf); break;
    case A::Shown::Seconds: bonus = StringUtils::ToShortString(L, 9, 3, nf); break;
  }
  return std::string(row.description) + StringUtils::ToShortString(L, 9, 3, nf) + "\n\nBonus\n" + bonus +
         (row.shown == A::Shown::Seconds ? "s\n\nExp\n" : "%\n\nExp\n") +
         StringUtils::ToShortString(CurrentExp(k), 6, 3, nf) + " / " +
         StringUtils::ToShortString(ExpToLevel(k), 6, 3, nf);
}

void SkillsMain::ResetSelection() {
  // 0 matches no skill, so later ticks leave the general description in place.
  SkillSelected = 0;
  display_.title = ArenaTexts::Fixed("Skills.Title");
  display_.description = ArenaTexts::Fixed("Skills.Description");
}

// Needs no wiring check, since the bars come from this object's own experience and targets.
void SkillsMain::SliderUpdate() {
  for (Skill k = 0; k < kCount; ++k) display_.bars[static_cast<std::size_t>(k)] = CurrentExp(k) / ExpToLevel(k);
}

void SkillsMain::TextUpdate() {
  // ManaText reads the number format from GM, so nothing can be written before wiring.
  if (!wired_) return;
  for (Skill k = 0; k < kCount; ++k) display_.mana[static_cast<std::size_t>(k)] = ManaText(k);
}

}  // namespace vork
