// The one-second play clock.
#include "core/Timer.h"

#include <cmath>

#include "adventure/StageMap.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/TalentTreeMain.h"
#include "conjuring/AbracaSpell.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/PowerUse.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ChallengeTime.h"
#include "shops/DumpResMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/HouseTown.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"

namespace vork {

// The pointers are borrowed from the scene. The clock's methods test them before use, so a missing
// manager costs only its own part of the tick.
void Timer::SetSceneReferences(const GameSceneManagers& m) {
  AC = m.Get<AcceptChallenge>();
  ESS = m.Get<ExpShopSpecial>();
  CT = m.Get<ChallengeTime>();
  EV = m.Get<GameEvent>();
  GM = m.Get<GameManager>();
  TTM = m.Get<TalentTreeMain>();
  DRM = m.Get<DumpResMain>();
  TM = m.Get<TrophyMain>();
  SS = m.Get<SoulShop>();
  AS = m.Get<ArenaShop>();
  MBQ = m.Get<MasterBaitQuest>();
  SM = m.Get<StageMap>();
  HT = m.Get<HouseTown>();
  ABS = m.Get<AbracaSpell>();
  PU = m.Get<PowerUse>();
  DG = m.Get<Dungeon>();
  BFM = m.Get<BattlefieldMain>();
}

void Timer::Start() {
  // The first tick is 0.05 s away, so the references below are bound before it runs. Without a
  // game screen they stay unbound, and the clock still counts.
  InvokeRepeating("TimePass", 0.05f, 1.0f, [this] { TimePass(); });
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime())) {
    const ui::Binder stats = s->TabBinder("StatsFeature");
    timeLabel_ = stats.Bind<ui::Label>("TimeDisplayText").Ref();
    challengeLabel_ = stats.Bind<ui::Label>("CurrentChallenge").Ref();
    reincButton_ = s->FrameBinder("Timer").Bind<ui::Button>("ChallengeTimerButton").Ref();
  }
}

// Runs last in TimePass, after both strings have been rebuilt; the tooltip joins them with a blank
// line between.
void Timer::ShowTexts() {
  ui::SetText(timeLabel_, TimeDisplayText);
  ui::SetText(challengeLabel_, CurrentChallenge);
  if (ui::Element* button = reincButton_.get()) button->SetTooltip(TimeDisplayText + "\n\n" + CurrentChallenge);
}

// The counters move before the texts are built, so the time shown already includes the current
// second.
void Timer::TimePass() {
  if (GM != nullptr) {
    // Each call counts as one whole second; no real elapsed time is measured, so an extra call to
    // TimePass moves all five counters ahead.
    GM->Second += 1;
    GM->LifeTime += 1;
    GM->OpenTime += 1;
    GM->GameRateTime += 1;
    GM->GameStartedTime += 1;
  }
  // The test comes before the step: 0.4 becomes -0.6, and only the next second sets it to 0.
  if (TTM != nullptr) TTM->TalentTreeResetTime = TTM->TalentTreeResetTime > 0 ? TTM->TalentTreeResetTime - 1 : 0;
  if (DRM != nullptr) DRM->DumpResetTimer = DRM->DumpResetTimer > 0 ? DRM->DumpResetTimer - 1 : 0;
  RefillAutoQuestCharges();
  AdvanceBaitQuests();

  const int challenge = AC != nullptr ? AC->CurrentChallenge : 0;
  // C1Second advances here and nowhere else in the clock, and only while a challenge number above
  // kNone is set.
  if (challenge > challenges::kNone && CT != nullptr) CT->C1Second += 1;

  // A running challenge shows its own time, otherwise the hub's Second is shown. With neither
  // source the display falls back to 0.
  const double s = challenge != challenges::kNone && CT != nullptr ? CT->C1Second : (GM != nullptr ? GM->Second : 0.0);
  TimeDisplayText = TimeTitle + "\n" + ElapsedText(s);
  WriteChallengePanel(TimeDisplayText);
  ShowTexts();
}

// The cap and the refill period come from the trophy, soul and arena shops; charges above the cap (granted
// elsewhere) are cut back to it.
void Timer::RefillAutoQuestCharges() {
  if (GM == nullptr) return;
  // A missing trophy manager adds nothing, leaving the base cap of 10000; a 5k bonus of 5000 alone
  // would make it 15000.
  const double bonus5k = TM != nullptr ? TM->AutoQuestLimit5kBonus : 0.0;
  const double bonus10k = TM != nullptr ? TM->AutoQuestLimit10kBonus : 0.0;
  const double cap = bonus5k + 10000 + bonus10k;
  const std::int32_t soulTimer = SS != nullptr ? SS->SoulQuestTimer : 0;
  // The arena value counts in tenths of its own unit, and the fraction of a second is dropped:
  // 2.55 gives 25 seconds.
  const std::int32_t arenaTimer = AS != nullptr ? cs::ToInt32Truncate(AS->ATAutoQuestTimer * 10) : 0;
  // With soulTimer 2 and arenaTimer 25 the period is 300 - 120 - 25 = 155 seconds. It has no lower
  // bound here: at 0 or less, every tick below the cap grants a charge.
  const std::int32_t period = cs::WrapSub(cs::WrapSub(300, cs::WrapMul(60, soulTimer)), arenaTimer);

  if (cap > static_cast<double>(GM->AutoQuestCharges)) {
    GM->AutoQuestChargesTimer = cs::WrapSub(GM->AutoQuestChargesTimer, 1);
    // A timer set to 300 reaches 0 on the 300th tick and grants one charge. The new period is
    // loaded only at that moment, so a shop upgrade bought during the wait first shortens the next
    // one.
    if (GM->AutoQuestChargesTimer < 1) {
      GM->AutoQuestCharges = cs::WrapAdd(GM->AutoQuestCharges, 1);
      GM->AutoQuestChargesTimer = period;
    }
    if (GM->AutoQuestCharges < 0) GM->AutoQuestCharges = 0;
    return;
  }
  // At or above the cap the count is set to the cap and the timer is held at a full period. The
  // first charge spent from a full stock therefore starts a complete wait, not a partly used one.
  GM->AutoQuestCharges = cs::WrapAdd(cs::WrapAdd(cs::ToInt32Truncate(bonus5k), cs::ToInt32Truncate(bonus10k)), 10000);
  GM->AutoQuestChargesTimer = period;
}

// Quest steps that wait: quest 1 steps 12 and 24 count up to 7,200 s and 21,600 s; quest 2 step 10 counts
// down while the minion is on map 16, step 34 counts down anywhere.
void Timer::AdvanceBaitQuests() {
  // Without a StageMap the map is given as -1, which cannot match map 16, the one that quest 2
  // step 10 waits for.
  if (MBQ != nullptr) MBQ->OnPlaySecond(SM != nullptr ? SM->CurrentMap : -1);
}

std::string Timer::ElapsedText(double s) {
  // These are totals, not remainders, so each smaller unit has the larger one subtracted. For s =
  // 90061: days 1, hours 25, minutes 1501, seconds 90061 - 90060 = 1; then mm is 1501 - 1500 = 01
  // and the hour shown is 25 - 24 = 1, giving "1 Days 1:01:01".
  const double days = std::floor(s / 86400);
  const double hours = std::floor(s / 3600);
  const double minutes = std::floor(s / 60);
  const double seconds = std::floor(s) - 60 * minutes;
  const std::string mm = FormatDouble(minutes - 60 * hours, "0#");
  const std::string ss = FormatDouble(seconds, "0#");
  // The largest unit is tested first, and each limit belongs to the longer form: 59.9 is floored
  // to "59", while 60 gives "01:00".
  if (s >= 86400)
    return FormatDouble(days, "F0") + " Days " + FormatDouble(hours - 24 * days, "F0") + ":" + mm + ":" + ss;
  if (s >= 3600) return FormatDouble(hours, "F0") + ":" + mm + ":" + ss;
  if (s >= 60) return FormatDouble(minutes, "0#") + ":" + ss;
  return FormatDouble(seconds, "F0");
}

namespace {

// Names of the challenges whose panel shows only the running time (challenges 1 to 14; 7 and 12 add a count).
constexpr const char* kTimedChallengeNames[15] = {"",
                                                  "First Step",
                                                  "Inferno",
                                                  "Demons Master",
                                                  "No Conjuring",
                                                  "Blade Storm",
                                                  "Time Loop",
                                                  "",
                                                  "In Spiritus",
                                                  "Air Elemental",
                                                  "O P M",
                                                  "No Reincarnation",
                                                  "",
                                                  "Learn To Walk Again",
                                                  "Hardest Challenge Ever"};

std::string N0(double value) { return FormatDouble(value, "N0"); }

}  // namespace

// With no AC the number is 0, so the cases that read AC's own counters run only when AC exists.
// The other managers are tested one by one and print 0 when missing.
void Timer::WriteChallengePanel(const std::string& timeText) {
  const int challenge = AC != nullptr ? AC->CurrentChallenge : 0;
  const std::string head = "Current Challenge:\n";
  // Only the counted and the regular challenges append this; the endless ones show the progress
  // they reach instead of a time.
  const std::string timed = "\nChallenge Time:" + timeText;
  switch (challenge) {
    case challenges::kNone: CurrentChallenge = "Current Challenge:\nNone\nChallenge Time:\nNone"; return;
    case challenges::kFarmerLife:
      CurrentChallenge = head + "Farmer Life (" + std::to_string(AC->Challenge7Current) + "/" +
                         std::to_string(AC->Challenge7Goal) + ")" + timed;
      return;
    case challenges::kRealEstate:
      CurrentChallenge = head + "Real Estate (" + std::to_string(GM != nullptr ? GM->TownTotalLevel : 0) + "/" +
                         std::to_string(AC->Challenge12Goal) + ")" + timed;
      return;
    case challenges::kInfiniteFirstStep:
      CurrentChallenge = head + "Infinite First Step\nCurrent Stage:\n" + N0(GM != nullptr ? GM->MaxStage : 0);
      return;
    case challenges::kTheHangover:
      CurrentChallenge = head + "The Hangover\nHouse Level:\n" + N0(HT != nullptr ? HT->HouseCurrentLevel : 0);
      return;
    case challenges::kAmIPotter:
      CurrentChallenge = head + "Am I Potter\nAbraca Level:\n" + N0(ABS != nullptr ? ABS->AbracaCurrentLevel : 0);
      return;
    case challenges::kUnstableExperience: {
      // The essence follows the player's number format, with the default used when there is no
      // hub.
      const int format = GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
      const BigValue essence = PU != nullptr ? PU->CurrentEssenceBD : BigValue();
      CurrentChallenge = head + "Unstable Experience\nEssence:\n" + StringUtils::ToShortString(essence, 9, 3, format);
      return;
    }
    case challenges::kDeepAndDark:
      CurrentChallenge = head + "Deep And Dark\nOff/Def Dungeon Floor:\n" + N0(DG != nullptr ? DG->AttackFloor : 0);
      return;
    case challenges::kArmyGeneral:
      CurrentChallenge = head + "Army General\nBattlefield Wave:\n" + N0(BFM != nullptr ? BFM->BattlefieldLevel : 0);
      return;
    default: break;
  }
  // IsRegular guards the table index, which must stay within 0 to 14. Entries 7 and 12 are blank
  // because their cases have already returned; a further regular challenge needs its own entry in
  // the table.
  if (challenges::IsRegular(challenge)) CurrentChallenge = head + kTimedChallengeNames[challenge] + timed;
  // Any other number leaves the panel as it was.
}

}  // namespace vork
