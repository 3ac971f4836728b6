/*
 * Runs the snowman event on a one-second tick. CandyBar advances the three bars and adds each
 * payout to SpookyMonsterHP, the snowballs held; ClickAction then builds a snowman if they cover
 * SpookyMonsterMaxHP, raises the level and has PayReward hand out the prizes. UpgradeCandy spends
 * flakes to raise a bar's income. The methods fill Display, and Update writes it to the bound
 * window while that window is shown. SetSceneReferences has to run before Start, which registers
 * the timers only when all five managers were found.
 */
#include "shops/GameEvent.h"

#include <cmath>

#include "adventure/PetFighting.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "shops/DailyReward.h"
#include "shops/EventPanel.h"
#include "shops/EventShop.h"
#include "shops/EventTexts.h"

namespace vork {
namespace {

using GE = GameEvent;

// clang-format off
// The three snowball bars: income, upgrade cost, cycle timer; the cycle in seconds, the upgrade's step.
struct CandyBarRow {
  // Member pointers let one loop serve the three bars while their values stay in separately named
  // saved fields.
  std::int32_t GE::*income;
  std::int32_t GE::*cost;
  std::int32_t GE::*timer;
  std::int32_t period, step, startCost;
};
constexpr std::array<CandyBarRow, kCandyBarCount> kBars{{
    {&GE::CandyBarOneIncome,   &GE::CandyBarOneCost,   &GE::CandyBarOneTimer,   15, 1,  1},
    {&GE::CandyBarTwoIncome,   &GE::CandyBarTwoCost,   &GE::CandyBarTwoTimer,   30, 5,  5},
    {&GE::CandyBarThreeIncome, &GE::CandyBarThreeCost, &GE::CandyBarThreeTimer, 60, 25, 25},
}};
// clang-format on

constexpr double kFirstNeed = 25000;
constexpr double kEventPointCap = 700;  // ordinary builds pay a point only below this total
// Compared with the level after the build, so the 100th snowman is the last that can pay an
// ordinary point.
constexpr std::int32_t kLastPointLevel = 101;
constexpr double kLateSouls = 2000;
constexpr std::int32_t kRewardBoxEnd = 1499;  // hundredths of a second

// Takes the level after the build: level 11 means the 10th snowman was just finished, and 51 the
// 50th.
bool Milestone(std::int32_t level) { return level == 11 || level == 21 || level == 31 || level == 41 || level == 51; }

}  // namespace

void GameEvent::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  EVS = m.Get<EventShop>();
  DR = m.Get<DailyReward>();
  PTF = m.Get<PetFighting>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = GM != nullptr && EVS != nullptr && DR != nullptr && PTF != nullptr && OCF != nullptr;
}

// Sets the new-game state even when managers are missing; only the timers and the window depend on
// the wiring. The first need is a constant of its own: NeedAt(1) would give 29000, not 25000.
void GameEvent::Start() {
  SpookyMonsterLevel = 1;
  SpookyMonsterHP = 0;
  SpookyMonsterMaxHP = kFirstNeed;
  for (const CandyBarRow& bar : kBars) {
    this->*bar.income = 0;
    this->*bar.cost = bar.startCost;
    this->*bar.timer = 0;
  }
  RewardTimer = 0;
  LastEventReward = EventTexts::NewGameReward();
  DailyEventTimer = 0;
  DailyEggsLimit = 0;
  Display = GameEventDisplay{};
  if (!wired_) return;
  InvokeRepeating("CandyBar", 1.0f, 1.0f, [this] { CandyBar(); });
  InvokeRepeating("RefreshText", 1.0f, 5.0f, [this] { RefreshText(); });
  TryBind();
}

void GameEvent::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null, and Update then skips the write.
  if (s == nullptr) return;
  binding_ = std::make_shared<EventPanel::Binding>(s->TabBinder("EventFeature"));
  EventPanel::Handlers h;
  h.upgrade = platform::WeakCall(this, &GameEvent::UpgradeCandy);
  h.openBox = platform::WeakCall(this, &GameEvent::OpenRewardBox);
  h.closeBox = platform::WeakCall(this, &GameEvent::CloseRewardBox);
  binding_->SetHandlers(h);
}

bool GameEvent::WindowShown() const { return OCF->Shown(TabObject::EventFeature); }

void GameEvent::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool shown = WindowShown();
  // A window just opened shows the state of now; the figures follow the level the save brought.
  if (shown && !wasShown_) {
    // Done on the change from hidden to shown, because RefreshText leaves the labels alone while
    // the window is hidden and they may be stale.
    RefreshText();
    SnowmenUnlock();
  }
  wasShown_ = shown;
  if (!shown) return;
  Display.TotalCandyText = StringUtils::ToShortString(static_cast<double>(PTF->EventCandy), 9, 3, GM->NumberFormat);
  Display.RewardText = LastEventReward.value_or("");
  for (int bar = 0; bar < kCandyBarCount; ++bar) {
    const auto k = static_cast<std::size_t>(bar);
    Display.CanUpgrade[k] = CanUpgrade(bar);
    Display.UpgradeWhyNot[k] =
        Display.CanUpgrade[k] ? std::string() : EventTexts::Fixed(Finished() ? "upgrade.done" : "upgrade.short");
  }
  if (binding_) binding_->Write(Display);
}

// ---- bars and builds ----------------------------------------------------------------------------------------

void GameEvent::CandyBar() {
  for (std::size_t k = 0; k < kBars.size(); ++k) {
    const CandyBarRow& bar = kBars[k];
    std::int32_t& timer = this->*bar.timer;
    // A bar without income, or a finished event, holds its timer at 0, so a bar's first upgrade
    // starts a full cycle.
    if (this->*bar.income < 1 || Finished()) {
      timer = 0;
      continue;
    }
    timer = cs::WrapAdd(timer, 1);
    Display.BarSlider[k] = static_cast<float>(timer) / static_cast<float>(bar.period);
    if (timer < bar.period) continue;
    // Subtracting the period instead of clearing the timer keeps any seconds beyond it.
    timer -= bar.period;
    SpookyMonsterHP += this->*bar.income;
    Display.BarSlider[k] = static_cast<float>(timer) / static_cast<float>(bar.period);
    // Tried after each bar's payout, so bars paying in the same second can each complete a
    // snowman.
    ClickAction();
    RefreshText();
  }
}

// NeedAt(2) is (2^1.55 x 400 + 1000) x 10 + 15000, about 36713: the need of the second snowman.
double GameEvent::NeedAt(std::int32_t level) {
  return cs::Round((std::pow(static_cast<double>(level), 1.55) * 400 + 1000) * 10 + 15000);
}

// Builds at most one snowman, and surplus snowballs carry over: 26000 held against a need of 25000
// leaves 1000 towards the next.
void GameEvent::ClickAction() {
  if (!wired_ || !(SpookyMonsterHP >= SpookyMonsterMaxHP) || Finished()) return;
  SpookyMonsterLevel = cs::WrapAdd(SpookyMonsterLevel, 1);
  const std::int32_t L = SpookyMonsterLevel;
  Display.RewardBoxShown = true;
  RewardTimer = 0;
  // A build while the box shows starts one more count beside the running one, as the box always has.
  const std::string name = "RewardBoxDisplay#" + std::to_string(++rewardBoxSerial_);
  rewardBoxTimers_.push_back(name);
  InvokeRepeating(name, 1.0f, 1.0f, [this] { RewardBoxDisplay(); });
  // The old need must be subtracted before the next line replaces it.
  SpookyMonsterHP -= SpookyMonsterMaxHP;
  SpookyMonsterMaxHP = NeedAt(L);
  PayReward(L);
  RefreshText();
  SnowmenUnlock();
}

// L is the level just reached, so the first snowman arrives as 2 and pays 30 x 2 - 30 = 30 souls.
// Milestones are tested first and therefore pay their point whatever the point total. Past level
// 101 the souls are a flat 2000; up to there, a total at the cap leaves only the plain reward.
void GameEvent::PayReward(std::int32_t L) {
  const double P = static_cast<double>(DR->DailyPower), F = DR->RewardFactor();
  EventTexts::RewardCase c;
  double souls = 30.0 * L - 30;
  double share = 0.001;
  if (Milestone(L)) {
    c = EventTexts::RewardCase::Milestone;
    EVS->AddEventPoint();
    EVS->AddSnowmanGrants(6, 3);
    share = 0.002;
  } else if (L <= kLastPointLevel && EVS->EventPointTotal < kEventPointCap) {
    c = EventTexts::RewardCase::Point;
    EVS->AddEventPoint();
    EVS->AddSnowmanGrants(0, 0);
  } else if (L > kLastPointLevel) {
    c = EventTexts::RewardCase::Late;
    souls = kLateSouls;
    EVS->AddSnowmanGrants(0, 0);
  } else {
    c = EventTexts::RewardCase::Plain;
    EVS->AddSnowmanGrants(0, 0);
  }
  GM->SetCurrentSoul(GM->CurrentSoul() + souls);
  GM->TotalSoul += souls;
  DR->AddManaBonus(share * P * F);
  // The text names the snowman built, L - 1, and gives the shares as percentages: 0.001 reads as
  // 0.1 before the power and factor.
  LastEventReward =
      EventTexts::Reward(c, L - 1, 100 * share * P * F, 100 * DR->DailyManaBonus, souls, GM->NumberFormat);
}

// Holding exactly the price is enough. The index test comes before kBars is read, so a bar out of
// range is simply refused.
bool GameEvent::CanUpgrade(int bar) const {
  if (!wired_ || bar < 0 || bar >= kCandyBarCount) return false;
  return !(PTF->EventCandy < this->*kBars[static_cast<std::size_t>(bar)].cost) && !Finished();
}

void GameEvent::UpgradeCandy(int bar) {
  if (!CanUpgrade(bar)) return;
  const CandyBarRow& row = kBars[static_cast<std::size_t>(bar)];
  std::int32_t& cost = this->*row.cost;
  // Paid before the cost rises. Cost and income grow by the same step, so a new game's second bar
  // goes from cost 5 and income 0 to cost 10 and income 5.
  PTF->EventCandy -= cost;
  cost = cs::WrapAdd(cost, row.step);
  this->*row.income = cs::WrapAdd(this->*row.income, row.step);
  Display.CostText[static_cast<std::size_t>(bar)] = EventTexts::Cost(cost, GM->NumberFormat);
  Display.IncomeText[static_cast<std::size_t>(bar)] = EventTexts::Income(bar, this->*row.income, GM->NumberFormat);
}

void GameEvent::RewardBoxDisplay() {
  // Each running count adds 100 per second, so a single count closes the box after 15 ticks, at
  // 1500. With two counts running, the total climbs twice as fast.
  RewardTimer = cs::WrapAdd(RewardTimer, 100);
  if (RewardTimer <= kRewardBoxEnd) return;
  RewardTimer = 0;
  Display.RewardBoxShown = false;
  // Cancels every count, not just the one that reached the end; a survivor would go on adding to
  // RewardTimer.
  for (const std::string& name : rewardBoxTimers_) CancelInvoke(name);
  rewardBoxTimers_.clear();
}

// ---- texts --------------------------------------------------------------------------------------------------

void GameEvent::RefreshText() {
  // The sliders are updated even while the window is hidden; the labels below need the managers
  // and a visible window.
  Display.HPSlider = static_cast<float>(SpookyMonsterHP / SpookyMonsterMaxHP);
  for (std::size_t k = 0; k < kBars.size(); ++k)
    Display.BarSlider[k] = static_cast<float>(this->*kBars[k].timer) / static_cast<float>(kBars[k].period);
  if (!wired_ || !WindowShown()) return;
  const int nf = GM->NumberFormat;
  Display.SpookyMonsterLevelText = EventTexts::Level(SpookyMonsterLevel);
  Display.SpookyMonsterHPText = EventTexts::Snowballs(SpookyMonsterHP, Finished(), nf);
  for (std::size_t k = 0; k < kBars.size(); ++k) {
    Display.CostText[k] = EventTexts::Cost(this->*kBars[k].cost, nf);
    Display.IncomeText[k] = EventTexts::Income(static_cast<int>(k), this->*kBars[k].income, nf);
  }
}

void GameEvent::SnowmenUnlock() {
  // Figure k appears once 5 x k snowmen are built: the first at level 6, the 20th at level 101.
  // The last figure has no threshold of its own and follows the 20th.
  for (int k = 1; k <= 20; ++k) Display.SnowmenShown[static_cast<std::size_t>(k - 1)] = SpookyMonsterLevel > 5 * k;
  Display.SnowmenShown[20] = Display.SnowmenShown[19];
}

// Rounds down once, after adding the bars, so their fractions combine. Incomes of 1, 5 and 25 over
// 60 seconds give 4 + 10 + 25 = 39. The divisors repeat the periods in kBars and must change with
// them. Nothing is credited here, and neither the timers nor the event's end are considered.
double GameEvent::SnowballsFor(double seconds) const {
  return std::floor(CandyBarOneIncome * seconds / 15 + CandyBarTwoIncome * seconds / 30 +
                    CandyBarThreeIncome * seconds / 60);
}

}  // namespace vork
