/*
 * Runs two quests through one shared engine: a constexpr table lists each quest's steps, and a
 * QuestOf record points at the saved fields and labels that belong to it. A button press goes
 * through Continue, which moves the step on, and StepStates then draws the new step and decides
 * whether the button may advance again. The On... and Offline... calls only move a counter,
 * whether or not the window shows; Update turns that counter into text and a ready flag once the
 * window is visible. Step numbers count from 1; 0 means not started, and a number past the table
 * means finished.
 */
#include "fishing/MasterBaitQuest.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingPanel.h"
#include "fishing/FishingTables.h"
#include "fishing/FishingTexts.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/WeakCall.h"

namespace vork {

namespace {

// Talk and Done draw alike, but Done also overwrites the counter while Talk leaves it alone. Goal
// and Clock wait for the counter to rise, Countdown waits for it to reach 0.
enum class Kind : std::uint8_t { Talk, Done, Goal, Clock, Countdown, Final };

// One step: its kind, the goal of a goal or clock step with the text after its counter, whether the counter
// is grouped ("N0"), and the counter a done step leaves (the countdowns' starts; 0 for the others).
struct Step {
  Kind kind;
  std::int32_t goal = 0;
  const char* suffix = "";
  bool grouped = false;
  std::int32_t leaves = 0;
};
constexpr Step Talk() { return {Kind::Talk}; }
constexpr Step Done(std::int32_t leaves = 0) { return {Kind::Done, 0, "", false, leaves}; }
constexpr Step Goal(std::int32_t goal, const char* suffix, bool grouped = false) {
  return {Kind::Goal, goal, suffix, grouped};
}
constexpr Step Clock(std::int32_t seconds) { return {Kind::Clock, seconds}; }
constexpr Step Countdown() { return {Kind::Countdown}; }
constexpr Step Final() { return {Kind::Final}; }

// Row 0 is step 1. The counter writers below, kFinds and the text keys all name steps by number,
// and the saved step is such a number too, so inserting or removing a row shifts them all. For
// example, the 20-find goal is row 9, hence step 10 in kFinds.
constexpr std::array<Step, MasterBaitQuest::kFirstQuestSteps> kFirstQuest = {
    Talk(),
    Goal(10, " / 10"),
    Done(),
    Talk(),
    Goal(2, " / 2"),
    Done(),
    Talk(),
    Goal(25, " / 25"),
    Done(),
    Goal(20, " / 20"),
    Done(),
    Clock(7200),
    Done(),
    Talk(),
    Goal(15, " / 15"),
    Done(),
    Talk(),
    Goal(25, " / 25"),
    Done(),
    Goal(2, " / 2"),
    Done(),
    Goal(30, " / 30"),
    Done(),
    Clock(21600),
    Done(),
    Final(),
};
// Step 8 leaves 5400 in the counter, and the talk at step 9 must not clear it, because the
// countdown at step 10 starts from it at 1:30:00. Step 33 hands 21600 to step 34 directly.
constexpr std::array<Step, MasterBaitQuest::kSecondQuestSteps> kSecondQuest = {
    Talk(),
    Talk(),
    Goal(30, " / 30"),
    Done(),
    Goal(100, " / 100"),
    Done(),
    Goal(3, " / 3"),
    Done(5400),
    Talk(),
    Countdown(),
    Done(),
    Goal(50, " / 50"),
    Done(),
    Goal(1, " / 1"),
    Done(),
    Done(),
    Goal(3, " / 3"),
    Done(),
    Goal(10, " / 10"),
    Done(),
    Goal(15, " / 15"),
    Done(),
    Goal(100, " / 100"),
    Done(),
    Goal(1, " / 1"),
    Done(),
    Done(),
    Goal(1000, " / 1,000", true),
    Done(),
    Done(),
    Done(),
    Goal(25, " / 25", true),
    Done(21600),
    Countdown(),
    Done(),
    Final(),
};

// The finds of adventure kills: the map, the quest, the step, the highest count a find still raises, the
// chance out of 100 and the log line's key.
struct Find {
  std::int32_t map;
  bool second;
  std::int32_t step, countAtMost;
  double chance;
  const char* line;
};
// Each countAtMost is one below the goal of its step: the goal of 10 at step 2 gives 9. Rows that
// share a map name different steps of the same quest, so a kill matches at most one row and costs
// at most one draw.
constexpr Find kFinds[] = {
    {1, false, 2, 9, 10, "FindSticks10"},     {1, false, 10, 19, 10, "FindSticks20"},
    {1, false, 22, 29, 10, "FindSticks30"},   {9, false, 8, 24, 5, "FindAlphaElektro"},
    {11, true, 3, 29, 5, "FindBranches30"},   {11, true, 12, 49, 5, "FindBranches50"},
    {11, true, 23, 99, 5, "FindBranches100"}, {15, true, 21, 14, 1, "FindTimeCapsule"},
    {17, true, 14, 0, 0.5, "FindOrb"},        {18, false, 18, 24, 2.5, "FindBetaSapiens"},
    {29, true, 32, 24, 1, "FindTrinket"},
};

std::string CountLine(const char* key, std::int32_t count) {
  return FishingTexts::Fill(FishingTexts::Quest(key), {{"count", std::to_string(count)}});
}

}  // namespace

// The fields and labels of one quest.
struct MasterBaitQuest::QuestOf {
  std::int32_t MasterBaitQuest::*step;
  // 0 lets the button advance the quest, 1 holds it on a goal that is not met.
  std::int32_t MasterBaitQuest::*ready;
  std::int32_t MasterBaitQuest::*counter;
  std::int32_t MasterBaitQuest::*done;
  std::string MasterBaitQuestDisplay::*text;
  std::string MasterBaitQuestDisplay::*button;
  const Step* steps;
  std::int32_t count;
  int number;
  std::int32_t afterFinish;  // the step value the last press sets before its + 1
};

const MasterBaitQuest::QuestOf& MasterBaitQuest::First() {
  using M = MasterBaitQuest;
  using D = MasterBaitQuestDisplay;
  static const QuestOf kQuest{&M::Quest1,
                              &M::Quest1Ready,
                              &M::Quest1Item1,
                              &M::Quest1Done,
                              &D::FirstQuestText,
                              &D::FirstQuestButtonText,
                              kFirstQuest.data(),
                              kFirstQuestSteps,
                              1,
                              30};
  return kQuest;
}

const MasterBaitQuest::QuestOf& MasterBaitQuest::Second() {
  using M = MasterBaitQuest;
  using D = MasterBaitQuestDisplay;
  static const QuestOf kQuest{&M::Quest2,
                              &M::Quest2Ready,
                              &M::Quest2Item1,
                              &M::Quest2Done,
                              &D::SecondQuestText,
                              &D::SecondQuestButtonText,
                              kSecondQuest.data(),
                              kSecondQuestSteps,
                              2,
                              55};
  return kQuest;
}

MasterBaitQuest::MasterBaitQuest() {
  // What the window shows before anything was pressed.
  Display.Box1TitleText = FishingTexts::Quest("FirstQuestTitle");
  Display.Box2TitleText = FishingTexts::Quest("SecondQuestTitle");
  Display.Box2TitleText2 = FishingTexts::Quest("SecondSlotTitle");
  Display.FirstQuestText = FishingTexts::Quest("FirstQuestIntro");
  Display.FirstQuestButtonText = FishingTexts::Quest("StartQuest");
  Display.SecondQuestText = FishingTexts::Quest("SecondQuestIntro");
  Display.SecondQuestButtonText = FishingTexts::Quest("StartQuest");
}

void MasterBaitQuest::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  // GM is tested first because the other tests read through it. Start and Update do nothing unless
  // all of these are present; the counter writers need none of them.
  wired_ = GM && GM->FM && GM->OCF && GM->ESS && GM->PTF && GM->PP;
}

void MasterBaitQuest::Start() {
  if (!wired_) return;
  GM->OCF->Calls.MasterBaitQuest.MasterBaitQuestStates =
      platform::WeakCall(this, &MasterBaitQuest::MasterBaitQuestStates);
  TryBind();
}

// Without a screen binding_ stays null: Update still works the steps out but writes them nowhere.
void MasterBaitQuest::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<FishingPanel::QuestBinding>(s->TabBinder("FishingFeature"));
  // The screen outlives the scene.
  binding_->SetHandlers(platform::WeakCall(this, &MasterBaitQuest::FirstQuestStart),
                        platform::WeakCall(this, &MasterBaitQuest::SecondQuestStart));
}

bool MasterBaitQuest::WindowShown() const {
  return GM->FM->FishingWindowShown() && GM->FM->Display.Box == FishingBox::MasterBaitInventory;
}

void MasterBaitQuest::Update(float /*deltaTime*/) {
  // wired_ has to be tested first, since WindowShown reads through GM and FM without checks of its
  // own.
  if (!wired_ || !WindowShown()) return;
  // Redrawing every visible frame also recomputes the ready flag, which is how a counter raised
  // elsewhere unlocks the button.
  if (Quest1 <= kFirstQuestSteps) FirstQuestStates();
  // The bound is looser than the 36 steps; StepStates itself returns for 37 to 50, and a finished
  // quest stands at 56.
  if (Quest2 <= 50) SecondQuestStates();
  if (binding_) binding_->Write(Display);
}

// ---- the window ------------------------------------------------------------------------------------------------

bool MasterBaitQuest::AllBaitsOwned() const {
  // Index 0 and the master bait itself are left out, so neither affects the lock.
  for (int bait = 1; bait < fishing::kMasterBait; ++bait)
    if (!fishing::Baits()[static_cast<std::size_t>(bait)].flag.Owned(*GM)) return false;
  return true;
}

bool MasterBaitQuest::SecondQuestOpen() const {
  // Both bounds are inclusive and read afresh on each call, so falling below one holds the quest
  // at its step without losing progress.
  return GM->PetStage >= kSecondQuestStage && GM->FM->FishingSkill >= kSecondQuestSkill;
}

// Chooses the boxes from the Done flags, not from the steps. Update does not call it: it runs
// through the callback set in Start and when a quest finishes.
void MasterBaitQuest::MasterBaitQuestStates() {
  MasterBaitQuestDisplay& d = Display;
  d.LockedWindow = !AllBaitsOwned();
  if (Quest1Done < 1) {
    d.Box1TitleText = FishingTexts::Quest("FirstQuestTitle");
    d.FirstQuest = true;
    d.Locked2ndQuest = true;
    d.FirstSlot = false;
  } else {
    d.Box1TitleText = FishingTexts::Quest("FirstSlotTitle");
    d.FirstSlot = true;
    d.Locked2ndQuest = false;
    // These labels matter for a quest not yet started. Once quest 2 is on one of its steps, the
    // next StepStates call writes its own text over them.
    if (SecondQuestOpen()) {
      d.SecondQuestText.clear();
      d.SecondQuestButtonText = FishingTexts::Quest("StartQuest");
    } else {
      d.SecondQuestText = FishingTexts::Quest("SecondQuestGate");
      d.SecondQuestButtonText = FishingTexts::Quest("Locked");
    }
    d.FirstQuest = false;
  }
  if (Quest2Done < 1) {
    d.Box2TitleText = FishingTexts::Quest("SecondQuestTitle");
    d.SecondQuest = true;
    d.SecondSlot = false;
  } else {
    d.Box2TitleText2 = FishingTexts::Quest("SecondSlotTitle");
    d.SecondSlot = true;
    d.SecondQuest = false;
  }
}

void MasterBaitQuest::Continue(const QuestOf& q) {
  // Talk, done and final steps never set this flag, and they are entered only when it is 0, so
  // only waiting steps can block a press.
  if (this->*q.ready != 0) return;
  std::int32_t& step = this->*q.step;
  if (step == q.count) {
    // The flag must be set before MasterBaitQuestStates reads it. For the first quest, step 26
    // becomes 30 here and 31 below, past the table, so StepStates leaves the box alone.
    this->*q.done = 1;
    step = q.afterFinish;
    MasterBaitQuestStates();
  }
  step = cs::WrapAdd(step, 1);
  // Drawing at once applies the new step's rules within the press: a done step resets the counter
  // before a goal can read it, and an unmet goal blocks the next press.
  StepStates(q);
}

void MasterBaitQuest::FirstQuestStart() { Continue(First()); }

void MasterBaitQuest::SecondQuestStart() {
  // The gate covers every press, not just the first.
  if (!SecondQuestOpen()) return;
  Continue(Second());
}

void MasterBaitQuest::FirstQuestStates() { StepStates(First()); }
void MasterBaitQuest::SecondQuestStates() { StepStates(Second()); }

std::string MasterBaitQuest::TimeText(std::int32_t c) {
  // minutes is the total, not the remainder. For 3725 seconds: hours 1, minutes 62, so 62 - 60 = 2
  // and 3725 - 3720 = 5, giving 1:02:05.
  const std::int32_t hours = c / 3600, minutes = c / 60;
  return FormatInt(hours, "F0") + ":" + FormatInt(minutes - 60 * hours, "0#") + ":" + FormatInt(c - 60 * minutes, "0#");
}

void MasterBaitQuest::StepStates(const QuestOf& q) {
  const std::int32_t s = this->*q.step;
  if (s < 1 || s > q.count) return;  // not started, or finished: the box keeps what it shows
  const Step& step = q.steps[s - 1];
  const std::string key = "Quest" + std::to_string(q.number) + "Step" + std::to_string(s);
  std::string& text = Display.*q.text;
  std::string& button = Display.*q.button;
  std::int32_t& counter = this->*q.counter;
  std::int32_t& ready = this->*q.ready;
  auto waiting = [&](bool met) {
    button = FishingTexts::Quest(met ? "Complete" : "CompleteNotYet");
    ready = met ? 0 : 1;
  };
  switch (step.kind) {
    case Kind::Talk:
      text = FishingTexts::Quest(key);
      button = FishingTexts::Quest("Continue");
      break;
    case Kind::Done:
      text = FishingTexts::Quest(key);
      button = FishingTexts::Quest("Continue");
      // This repeats on every redraw, so the counter stays pinned to the value until the player
      // moves on.
      counter = step.leaves;  // a finished goal never carries its count into the next
      break;
    case Kind::Goal:
      text =
          FishingTexts::Quest(key) + (step.grouped ? FormatInt(counter, "N0") : std::to_string(counter)) + step.suffix;
      // The counter is compared with >=, so a value above the goal also completes the step.
      waiting(counter >= step.goal);
      break;
    case Kind::Clock:
      text = FishingTexts::Quest(key) + TimeText(counter);
      waiting(counter >= step.goal);
      break;
    case Kind::Countdown:
      // A negative counter leaves the text, button and ready flag as they were.
      if (counter < 0) break;
      // Only the second quest has countdowns, at steps 10 and 34, so the keys are written out.
      // Step 10 has a separate text for zero, while step 34 goes on showing 0:00:00.
      if (s == 10)
        text = counter >= 1
                   ? FishingTexts::Fill(FishingTexts::Quest("Quest2Step10Counting"), {{"time", TimeText(counter)}})
                   : FishingTexts::Quest("Quest2Step10Done");
      else
        text = FishingTexts::Fill(FishingTexts::Quest("Quest2Step34"), {{"time", TimeText(counter)}});
      waiting(counter < 1);
      break;
    case Kind::Final:
      text = FishingTexts::Quest(key);
      button = FishingTexts::Quest("Finish");
      break;
  }
}

// ---- the counters' writers ---------------------------------------------------------------------------------------

std::string MasterBaitQuest::OnAdventureKill(std::int32_t map, platform::IRandom& rand) {
  for (const Find& f : kFinds) {
    if (f.map != map) continue;
    const std::int32_t step = f.second ? Quest2 : Quest1;
    std::int32_t& count = f.second ? Quest2Item1 : Quest1Item1;
    // Tested before the draw, so kills that cannot give a find take nothing from the random
    // source.
    if (step != f.step || count > f.countAtMost) continue;
    // The bound is inclusive, and chances are percentages: 0.5 is about one kill in 200.
    if (!(static_cast<double>(rand.Range(0.0f, 100.0f)) <= f.chance)) continue;
    count += 1;
    // The count is already raised, so the line shows the new total.
    return CountLine(f.line, count);
  }
  return {};
}

void MasterBaitQuest::OnFishingRelease() {
  // The limit is the goal of 2 less one, so the counter stops at the goal; the other single-step
  // writers follow the same pattern.
  if (Quest1 == 5 && Quest1Item1 <= 1) Quest1Item1 += 1;
}

void MasterBaitQuest::OnPlaySecond(std::int32_t currentMap) {
  if (Quest1 >= 1 && Quest1 <= 24) {
    if (Quest1 == 12 && Quest1Item1 <= 7199) Quest1Item1 += 1;
    if (Quest1 == 24 && Quest1Item1 <= 21599) Quest1Item1 += 1;
  }
  if (Quest2 >= 1 && Quest2 <= 49) {
    // This countdown runs only while the player is on map 16 and pauses elsewhere; the one at step
    // 34 runs on any map.
    if (Quest2 == 10 && Quest2Item1 >= 1 && currentMap == 16) Quest2Item1 -= 1;
    if (Quest2 == 34 && Quest2Item1 >= 1) Quest2Item1 -= 1;
  }
}

void MasterBaitQuest::OnSlimeJuiceCycles(double completions) {
  // The cap is applied while the sum is still a double, so a huge completion count never reaches
  // the integer conversion. With 12 counted, 4.7 completions add 4 and the 16 is cut to 15.
  if (Quest1 == 15 && Quest1Item1 <= 14)
    Quest1Item1 = static_cast<std::int32_t>(std::min(Quest1Item1 + std::trunc(completions), 15.0));
}

void MasterBaitQuest::OnLabalaLevel() {
  if (Quest2 == 5 && Quest2Item1 <= 99) Quest2Item1 += 1;
}

// One reward can serve both quests at once, but only the first quest's find yields a log line.
std::string MasterBaitQuest::OnDullahanReward() {
  std::string line;
  if (Quest1 == 20 && Quest1Item1 <= 1) {
    Quest1Item1 += 1;
    line = CountLine("FoundHorseHeart", Quest1Item1);
  }
  if (Quest2 == 25 && Quest2Item1 < 1) Quest2Item1 += 1;
  return line;
}

std::string MasterBaitQuest::OnKaneReward() {
  if (!(Quest2 == 7 && Quest2Item1 <= 2)) return {};
  Quest2Item1 += 1;
  return CountLine("FoundSpiritOfKing", Quest2Item1);
}

void MasterBaitQuest::OnSynergyLayer7Cycle() {
  if (Quest2 == 17 && Quest2Item1 <= 2) Quest2Item1 += 1;
}

void MasterBaitQuest::OnCookLine36() {
  if (Quest2 == 19 && Quest2Item1 <= 9) Quest2Item1 += 1;
}

void MasterBaitQuest::OfflineWaitedSeconds(double seconds) {
  const double whole = std::trunc(seconds);
  // Written as a negation so that NaN is turned away along with zero, negative and sub-second
  // times.
  if (!(whole > 0)) return;
  auto add = [&](std::int32_t goal) {
    // With 7000 counted and 500.9 seconds away, 7500 is cut to 7200. The excess is dropped and not
    // kept for the later clock.
    if (Quest1Item1 < goal) Quest1Item1 = static_cast<std::int32_t>(std::min(Quest1Item1 + whole, double(goal)));
  };
  if (Quest1 == 12) add(7200);
  if (Quest1 == 24) add(21600);
}

void MasterBaitQuest::OfflineDullahanRewards(std::int32_t rewards) {
  // The sum is made in 64 bits so a large reward count cannot overflow before the cap of 2.
  if (Quest1 == 20 && Quest1Item1 <= 1 && rewards > 0)
    Quest1Item1 = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{Quest1Item1} + rewards, 2));
}

}  // namespace vork
