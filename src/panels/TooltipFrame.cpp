// The detail-panel object's frame: its wiring, the per-frame refresh of the open tab's selected page, the
// two time-to-cap texts and the minion lab's time to the next level.
#include <cmath>

#include "adventure/FoodProd.h"
#include "adventure/MinionLab.h"
#include "adventure/MonsterPop.h"
#include "battle/StageReward.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/BabySlavesBoost.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "panels/TooltipScreen.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"

namespace vork {

// GM has to be set before SetCalls runs, because SetCalls reaches the navigation's call table
// through it. GM and ML are tested for null again where the methods below use them.
void Tooltip::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  ML = m.Get<MinionLab>();
  MP = m.Get<MonsterPop>();
  BSB = m.Get<BabySlavesBoost>();
  // Before any Start: the navigation opens the spells tab in its own Start on a new game.
  SetCalls();
  // The stage reward gets four of the six gates that RunUnlockGates runs; the spell and dungeon
  // gates are not among them.
  if (StageReward* reward = m.Get<StageReward>()) {
    auto call = [this](void (Tooltip::*f)()) { return platform::WeakCall(this, f); };
    reward->Calls.BottomMenuMainUnlock = call(&Tooltip::BottomMenuMainUnlock);
    reward->Calls.ConjuringLockUI = call(&Tooltip::ConjuringLockUI);
    reward->Calls.GeneratorV1Unlock = call(&Tooltip::GeneratorV1Unlock);
    reward->Calls.GeneratorV2Unlock = call(&Tooltip::GeneratorV2Unlock);
  }
}

// The navigation's calls into the panels.
void Tooltip::SetCalls() {
  // Without a manager or its navigation nothing is wired and the call table keeps what it held.
  if (GM == nullptr || GM->OCF == nullptr) return;
  auto& c = GM->OCF->Calls.Tooltip;
  auto call = [this](void (Tooltip::*f)()) { return platform::WeakCall(this, f); };
  c.ClickSpellLevel = call(&Tooltip::ClickSpellLevel);
  c.ClickSpellLevel2 = call(&Tooltip::ClickSpellLevel2);
  c.SpellLockUI = call(&Tooltip::SpellLockUI);
  c.ClickConjuringLevel = call(&Tooltip::ClickConjuringLevel);
  c.ConjuringLockUI = call(&Tooltip::ConjuringLockUI);
  c.ClickBoostAll = call(&Tooltip::ClickBoostAll);
  c.ClickBabyInfo = call(&Tooltip::ClickBabyInfo);
  c.ClickDungeonBonuses = call(&Tooltip::ClickDungeonBonuses);
  c.DungeonLockUI = call(&Tooltip::DungeonLockUI);
  c.GeneratorV1Unlock = call(&Tooltip::GeneratorV1Unlock);
  c.GeneratorV2Unlock = call(&Tooltip::GeneratorV2Unlock);
  c.ClickMinionLabInfo = call(&Tooltip::ClickMinionLabInfo);
  c.BottomMenuMainUnlock = call(&Tooltip::BottomMenuMainUnlock);
  c.CloseInfoBox = call(&Tooltip::CloseInfoBox);
  // Zero lies outside the page ranges RunOpenTab tests, so these six tabs stop refreshing until a
  // page is selected again. The baby-demon and the two generator selections are not reset here,
  // and the texts in Display stay as they are.
  c.ResetDescriptions = platform::WeakCall(this, [](Tooltip& tooltip) {
    Tooltip& t = tooltip;
    t.CurrentSpell = t.CurrentConjuring = t.CurrentDemons = t.CurrentAdventure = t.CurrentMinionLab = t.CurrentDungeon =
        0;
  });
  // Clears the text alone. CurrentGeneratorV1 keeps its page, so while the tab is open the next
  // Update runs that page's handler again.
  c.EmptyGeneratorDescriptionText =
      platform::WeakCall(this, [](Tooltip& t) { t.Display.GeneratorDescriptionText.clear(); });
  c.EmptyGeneratorV2DescriptionText =
      platform::WeakCall(this, [](Tooltip& t) { t.Display.GeneratorV2DescriptionText.clear(); });
  // Box and selection go together: with CurrentAdventure left at 1, RunOpenTab would keep calling
  // ClickMonsterInfo for a hidden box.
  c.HideAdventureMonsterInfo = platform::WeakCall(this, [](Tooltip& tooltip) {
    tooltip.Display.AdventureMonsterInfo = false;
    tooltip.CurrentAdventure = 0;
  });
}

// Screen stays null when there is no game screen. Update tests for that, so the pages still run
// and their texts simply go nowhere.
void Tooltip::Start() {
  if (GM == nullptr) return;
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime())) Screen = TooltipScreen::Bind(*s, *this);
}

void Tooltip::Update(float deltaTime) {
  // Runs once per object, ahead of Write in the same call, so the all-locked defaults in Display
  // are recomputed before they are first copied to the elements.
  if (!gatesRun_) {
    gatesRun_ = true;
    RunUnlockGates();
  }
  // Despite its name this field counts the time since the two time-to-cap texts were last
  // refreshed. With frames of 0.016 it passes 0.1 on the seventh, at 0.112, and starts again from
  // 0.
  ManaPowerToCap += deltaTime;
  if (ManaPowerToCap >= 0.1f) {
    ManaPowerToCap = 0;  // the surplus is dropped: the interval stretches by up to a frame
    // Texts for a screen to show.
    if (Screen != nullptr) {
      ManaToCap();
      PowerToCap();
    }
  }
  // The pages run before Write so that what they put into Display reaches the elements in the same
  // frame.
  RunOpenTab();
  if (Screen != nullptr) Screen->Write(*this);
}

// Only the first open tab is refreshed, and only its selected page.
void Tooltip::RunOpenTab() {
  if (GM == nullptr || GM->OCF == nullptr) return;
  const OpenCloseFeature& ocf = *GM->OCF;
  using T = TabObject;
  if (ocf.Shown(T::SpellFeature)) {
    // These page ranges have to agree with those in TooltipScreen::Pick: a page accepted there but
    // matched by no line here would be filled once and then go stale.
    if (CurrentSpell >= 1 && CurrentSpell <= 22) ClickTraining(CurrentSpell);
    if (CurrentSpell == 23) ClickManaInfo();
    if (CurrentSpell == 24) ClickSpellLevel();
    if (CurrentSpell == 25) ClickSpellLevel2();
  } else if (ocf.Shown(T::ConjuringFeature)) {
    if (CurrentConjuring == 1) ClickConjuringLevel();
    if (CurrentConjuring == 2) ClickConjuringLevel2();
    if (CurrentConjuring >= 3 && CurrentConjuring <= 22) ClickRitual(CurrentConjuring);
    if (CurrentConjuring == 23) ClickManaInfo2();
  } else if (ocf.Shown(T::DemonFeature)) {
    if (CurrentDemons >= 1 && CurrentDemons <= 12) ClickDemons(CurrentDemons);
  } else if (ocf.Shown(T::BabyDemonFeature)) {
    // The bars' labels are refreshed whenever this tab is open, with or without a selected page.
    DisplayTimerInBar();
    if (CurrentBaby >= 1 && CurrentBaby <= 8) ClickBaby(CurrentBaby);
  } else if (ocf.Opacity(T::AdventureFeature) >= 0.1f) {
    // This tab is tested by opacity, not by Shown: from 0.1 upward it counts as open and keeps the
    // tabs tested after it from refreshing.
    if (CurrentAdventure == 1) ClickMonsterInfo();
  } else if (ocf.Shown(T::MinionLabFeature)) {
    // The time is worked out first, so Timecs belongs to this frame when the page handler runs.
    if (CurrentMinionLab >= 5 && CurrentMinionLab <= 8) MinionLabTime(CurrentMinionLab);
    if (CurrentMinionLab >= 1 && CurrentMinionLab <= 8) ClickMinionLab(CurrentMinionLab);
  } else if (ocf.Shown(T::DungeonFeature)) {
    if (CurrentDungeon == 1) ClickDungeonBonuses();
    if (CurrentDungeon >= 2 && CurrentDungeon <= 13) ClickDungeon(CurrentDungeon);
  } else if (ocf.Shown(T::GeneratorFeature)) {
    if (CurrentGeneratorV1 >= 1 && CurrentGeneratorV1 <= 16) ClickGeneratorV1(CurrentGeneratorV1);
  } else if (ocf.Shown(T::GeneratorV2Feature)) {
    if (CurrentGeneratorV2 >= 1 && CurrentGeneratorV2 <= 7) ClickGeneratorV2(CurrentGeneratorV2);
  }
}

// ---- time to cap ----------------------------------------------------------------------------------------

std::string Tooltip::ToCapText(double t) {
  // An endless time (no refill, or past a double's range) has no parts to write.
  if (!std::isfinite(t)) return "The never ending story";
  // Each of these is the whole time in that unit, not a remainder; the subtractions below take out
  // the larger units. For t = 93784.5, d is 1, h is 26 and m is 1563, which gives "1 Days
  // 2:03:04".
  const double d = std::floor(t / DAY), h = std::floor(t / HOUR), m = std::floor(t / MINUTE);
  const std::string secs = FormatDouble(std::floor(t) - 60 * m, "0#");
  if (t >= DAY)
    return FormatDouble(d, "F0") + " Days " + FormatDouble(h - 24 * d, "F0") + ":" + FormatDouble(m - 60 * h, "0#") +
           ":" + secs;
  if (t >= HOUR) return FormatDouble(h, "F0") + ":" + FormatDouble(m - 60 * h, "0#") + ":" + secs;
  if (t >= MINUTE) return FormatDouble(m, "0#") + ":" + secs;
  // Under a minute m is 0, so this is the whole seconds without padding: 42.7 gives "42".
  return FormatDouble(std::floor(t) - 60 * m, "F0");
}

// Refills come in whole steps, so the missing amount is rounded up to full refills. With a cap of
// 1000, 940 held, 25 per refill, a tick time of 500 and 200 of it gone, 2.4 becomes 3 refills and
// the time is 3 * 5 - 2 = 13.
void Tooltip::ManaToCap() {
  if (GM == nullptr) return;
  const BigValue cap = GM->ManaCapBD();
  // Mana above the cap counts as capped too, so the difference below is positive.
  if (!(GM->TotalManaBD < cap)) {
    ManaToCapText = "CAPPED";
    return;
  }
  // Tested before the division, which needs a refill above zero. The infinite time picks
  // ToCapText's endless wording.
  if (!(GM->ManaPerTickBD > BigValue(0))) {
    ManaToCapText = ToCapText(HUGE_VAL);
    return;
  }
  // The refills still needed times the period, less the part of the period already gone.
  const BigValue t = Ceiling((cap - GM->TotalManaBD) / GM->ManaPerTickBD) * BigValue(GM->ManaTickTime / 100) -
                     BigValue(GM->ManaTickCurrent / 100);
  // A time too large for a double is caught by the finite test in ToCapText.
  ManaToCapText = ToCapText(t.ToDouble());
}

// The same steps as ManaToCap, in plain floating point.
void Tooltip::PowerToCap() {
  if (GM == nullptr) return;
  if (!(GM->TotalPower < GM->PowerLimit)) {
    PowerToCapText = "CAPPED";
    return;
  }
  if (!(GM->PowerPerTick > 0)) {
    PowerToCapText = ToCapText(HUGE_VAL);
    return;
  }
  // With 90 missing, 20 per tick, a tick time of 200 and 100 of it gone, 4.5 rounds up to 5 ticks
  // and t is 5 * 2 - 1 = 9.
  const double t = std::ceil((GM->PowerLimit - GM->TotalPower) / GM->PowerPerTick) * (GM->PowerTickTime / 100) -
                   GM->PowerTickCurrent / 100;
  PowerToCapText = ToCapText(t);
}

// ---- minion lab -----------------------------------------------------------------------------------------

void Tooltip::MinionLabTime(int selection) {
  // On this return, and for a selection outside 5 to 8, Timecs and the parts keep their previous
  // values.
  if (ML == nullptr || GM == nullptr || GM->FP == nullptr) return;
  const MinionLab& lab = *ML;
  double food = 0, exp = 0, toLevel = 0;
  switch (selection) {
    case 5: food = lab.AdvExpCurrentFood, exp = lab.AdvExpCurrentExp, toLevel = lab.AdvExpExpToLevel; break;
    case 6: food = lab.DropCurrentFood, exp = lab.DropCurrentExp, toLevel = lab.DropExpToLevel; break;
    case 7: food = lab.RarityCurrentFood, exp = lab.RarityCurrentExp, toLevel = lab.RarityExpToLevel; break;
    case 8: food = lab.RespawnCurrentFood, exp = lab.RespawnCurrentExp, toLevel = lab.RespawnExpToLevel; break;
    default: return;
  }
  const double needed = toLevel - exp;
  const double points = GM->FP->TotalPetPoint;
  // Without food of its own the stat is timed at the player's whole pet points, and says so.
  const double rate = food > 0 ? food : points;
  const std::string suffix = food > 0 ? "" : " with (" + Short(points) + " Pet Point)";
  // Dividing before the rate is tested does no harm: a zero rate gives infinity or NaN, and the
  // next line catches both.
  const double x = needed / rate;
  if (!(rate > 0) || !std::isfinite(x)) {
    // Nothing feeds the stat: no time can be given.
    Days = Hours = Minutes = Second = 0;
    // "Empty" comes with the pet point suffix, since the rate can fail the test only when the stat
    // has no food of its own.
    Timecs = (!(rate > 0) ? "Empty" : "The never ending story") + suffix;
    return;
  }
  Days = std::floor(x / DAY);
  // Each part is floored after the larger ones are taken out, so the order of these lines matters.
  // For x = 7265, Hours is 2, Minutes 1 and Second 5, written "2:01:05".
  Hours = std::floor(x / HOUR - 24 * Days);
  Minutes = std::floor(x / MINUTE - 60 * Hours - 1440 * Days);
  Second = std::floor(x - 60 * Minutes - 3600 * Hours - 86400 * Days);
  const std::string ms = FormatDouble(Minutes, "0#") + ":" + FormatDouble(Second, "0#");
  // The largest part above zero picks the format. In the last one the seconds are taken from x
  // again, because Second is already floored: 42.37 gives "42.4s".
  if (Days > 0)
    Timecs = FormatDouble(Days) + " Days " + FormatDouble(Hours, "F0") + ":" + ms;
  else if (Hours > 0)
    Timecs = FormatDouble(Hours, "F0") + ":" + ms;
  else if (Minutes > 0)
    Timecs = ms;
  else
    Timecs = FormatDouble(x - 60 * Minutes - 3600 * Hours - 86400 * Days, "N1") + "s";  // keeps the tenths
  Timecs += suffix;
}

}  // namespace vork
