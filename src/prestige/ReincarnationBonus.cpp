/*
 * Turns a life's counters into percentage terms, and turns the banked life bonuses into one total.
 * A repeating refresh recomputes the multiplier first, because the terms read it from
 * ReincBonusBD, then the total, the battlefield share and the preview. It then marks the column
 * texts stale, and they are rebuilt at once only if the tab is open. Update writes the finished
 * strings to the bound labels and rebuilds stale ones when the tab opens later. Banking changes
 * only the four life bonuses, so the total follows at the next refresh.
 */
#include "prestige/ReincarnationBonus.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassesMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/AcceptReincarnation.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationPanel.h"
#include "shops/ExpShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

// The base of each percentage here: a bonus of 100 is a factor of 1, and a term is what lies above
// it.
const BigValue kHundred(100);
const BigValue kMillion(1000000);

// The two factors the game takes in single precision: count / divisor + 1.
double SingleFactor(std::int32_t count, float divisor) {
  // The sum is rounded to float before it is widened, so a count of 1 with divisor 10 gives about
  // 1.100000024, not 1.1. Doing this in double would shift the multiplier slightly.
  return static_cast<double>(static_cast<float>(count) / divisor + 1.0f);
}

// Green for a gain or a tie, red for a loss. Only the opening tag is returned, so the caller must
// append the closing one.
const char* Colour(bool raises) { return raises ? "<color=#06D200>" : "<color=#960000>"; }

}  // namespace

ReincarnationBonus::ReincarnationBonus() = default;
ReincarnationBonus::~ReincarnationBonus() = default;

// Must run before Start, which does nothing useful while GM is null. GM and AC are fetched before
// they are copied into the button. Both buttons get the same box, so either one toggles the single
// shown flag that the tab displays.
void ReincarnationBonus::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AR = m.Get<AcceptReincarnation>();
  AC = m.Get<AcceptChallenge>();
  AB = m.Get<AchievementBattle>();
  CM = m.Get<CookingMain>();
  POM = m.Get<PowerMana>();
  ES = m.Get<ExpShop>();
  DG = m.Get<Dungeon>();
  PTO = m.Get<PlazaTown>();
  BM = m.Get<BattlefieldMain>();
  ReincarnateButton.GM = GM;
  ReincarnateButton.AC = AC;
  ReincarnateButton.Dialog = &ConfirmationBox;
  CancelButton.Dialog = &ConfirmationBox;
}

void ReincarnationBonus::Start() {
  LifeConjuringBonusBD = LifeMeditationBonusBD = LifeStageBonusBD = LifeDEBonusBD = kHundred;
  // Without GM there are no timers and no binding. The life bonuses are already at 100 by then.
  if (GM == nullptr) return;
  InvokeRepeating("RBRefresh", 1, 0.2f, [this] { RBRefresh(); });
  ReincarnateButton.Start();
  CancelButton.Start();
  InvokeRepeating("RCDescription", 5, 10, [this] { ReincarnateButton.RCDescription(); });
  BindTab();
}

// With no screen, binding_ stays null. Update and RBRefresh both test it, so the bonuses are still
// computed and just no text is written.
void ReincarnationBonus::BindTab() {
  screen_ = screen::GameScreenDriver::ScreenOf(runtime());
  if (screen_ == nullptr) return;
  binding_ = std::make_unique<ReincarnationPanel::Binding>(screen_->TabBinder(ReincarnationPanel::kFeature));
  // The box follows its buttons at once, not only at the next frame's write.
  ui::OnClick(binding_->reincarnate, platform::WeakCall(this, [](ReincarnationBonus& rb) {
                rb.ReincarnateButton.ToggleVisibility();
                rb.binding_->ShowBox(rb.ConfirmationBox.shown);
              }));
  ui::OnClick(binding_->cancel, platform::WeakCall(this, [](ReincarnationBonus& rb) {
                rb.CancelButton.ToggleVisibility();
                rb.binding_->ShowBox(rb.ConfirmationBox.shown);
              }));
  ui::OnClick(binding_->info, platform::WeakCall(this, [](ReincarnationBonus& rb) {
                if (rb.GM->TLT != nullptr) rb.GM->TLT->ClickReincarnationInfo();
              }));
  // The accept button reincarnates and closes the box: the new life is below stage 20.
  ui::OnClick(binding_->accept, platform::WeakCall(this, [](ReincarnationBonus& rb) {
                rb.AR->Reincarnate();
                rb.CancelButton.ToggleVisibility();
                rb.binding_->ShowBox(rb.ConfirmationBox.shown);
              }));
}

bool ReincarnationBonus::TabOpen() const {
  return GM != nullptr && GM->OCF != nullptr && GM->OCF->Shown(TabObject::ReincarnationFeature);
}

// textsStale_ starts true and is set by each refresh, so the first open frame builds the strings
// before Write shows them.
void ReincarnationBonus::Update(float /*deltaTime*/) {
  if (!binding_ || !TabOpen()) return;
  if (textsStale_) WritePanelTexts();
  binding_->Write(OldBonus, NewBonus, ReincarnateButton.ReincDescription, ConfirmationBox.shown);
}

// Percent sources are divided by 100 and plain bonuses have 1 added, so an idle source gives a
// factor of 1. Everything is multiplied, so one factor of 0 makes the whole multiplier 0. In the
// hardest challenge a shorter product is returned early, with a weaker trophy divisor: 1000
// trophies give 1.04 there and 1.5 otherwise.
double ReincarnationBonus::Multiplier() const {
  const PlazaTown& plaza = *PTO;
  if (AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    return POM->PowerReincarnateCurrent / 100 * SingleFactor(AB->AchievementTrophy, 25000.0f) *
           (POM->PowerReincarnatePermanent / 100) * (GM->TM->ReincBonus50Bonus * 0.5 + 1) *
           (GM->TM->ReincBonus150Bonus * 1.5 + 1) * SingleFactor(AC->Challenge6Completion, 10.0f) *
           (DG->ReincarnationBonus / 100);
  }
  // The dungeon's own percentage, scaled by the features that strengthen dungeon bonuses; it
  // enters the product below as one factor.
  const double dungeon = DG->ReincarnationBonus / 100 * (plaza.AdventureSaveLevel / 20 + 1) *
                         (POM->PowerV2DungeonBonusesPermanent / 100 + 1) * (GM->SYM->Layer13Bonus + 1) *
                         (GM->AB->ABDungeonBonuses + 1) * (GM->DAM->DungeonBonusAGLevel / 20 + 1) *
                         (CM->SRow3Buff + 1) * (CM->SRow3Perma + 1) * (GM->CLM->CultistDungeonBonusBonus + 1) *
                         std::pow(1.0025, GM->TRM->RomosDungeonBonusesLevel);
  // The power compounds per level: level 100 gives 1.005^100, about 1.65.
  return POM->PowerReincarnateCurrent / 100 * SingleFactor(AB->AchievementTrophy, 2000.0f) *
         (POM->PowerReincarnatePermanent / 100) * (GM->TM->ReincBonus50Bonus * 0.5 + 1) *
         (GM->TM->ReincBonus150Bonus * 1.5 + 1) * (GM->SYM->Layer11Bonus + 1) *
         std::pow(1.005, GM->TRM->PomosReincLevel) * (GM->AB->ABReincBonus + 1) *
         SingleFactor(AC->Challenge6Completion, 10.0f) * dungeon * (plaza.AncientLibraryLevel / 20 + 1) *
         (CM->Line17Buff + 1) * (CM->Row6Perma + 1) * (GM->PM->PullReincBonus / 100 + 1);
}

BigValue ReincarnationBonus::P(const BigValue& x, double c) {
  // The logarithm of 0 is -infinity and 3 to that power would be 0: such a counter counts as 1.
  if (!(x > BigValue(0))) return BigValue(1);
  // A quarter of the logarithm means a counter must grow 10,000 times to triple the result. With c
  // = 0.8, 10,000 gives 3^1.8, about 7.2, and 100,000,000 gives 3^2.8, about 21.7.
  const BigValue p = Pow(BigValue(3), Log10(x) * 0.25 + c);
  return p.IsNaN() ? BigValue(1) : p;
}

// The essence term is filled in even while inactive, so callers should total through here and not
// add the fields themselves.
BigValue ReincarnationBonus::Terms::Sum() const {
  BigValue sum = stage + conjuring + meditation;
  if (essenceActive) sum += essence;
  return sum;
}

// Reads R from ReincBonusBD, so the result is only as fresh as the last refresh. With a MaxStage
// of 30, R = 2 and s = k = 1, the stage term is 10 × 2 = 20 percentage points. Conjuring is scaled
// by R alone; the other three terms also take s and k.
ReincarnationBonus::Terms ReincarnationBonus::CurrentTerms() const {
  const BigValue& R = ReincBonusBD;
  const BigValue s(GM->PP->SReincBonus);
  const BigValue k(Utils::Triangle(GM->PP->ReincarnationPerk) * 0.1 + 1);
  Terms t;
  t.stage = BigValue(GM->MaxStage / 3) * R * s * k;
  t.conjuring = P(GM->ConjuringTotalManaSpentBD, 0.8) * R;
  t.meditation = BigValue(GM->TotalMeditationLevel / 3) * R * s * k;
  t.essence = P(BigValue(BM->DELife), 2.3) * R * s * k;
  t.essenceActive = AC->Challenge11Completion >= 2 && AC->CurrentChallenge != challenges::kHardestChallengeEver;
  return t;
}

// A stage term of 20 is banked as 120. While the essence term is inactive, LifeDEBonusBD keeps
// whatever it held before.
void ReincarnationBonus::BankLifeBonuses(const Terms& t) {
  LifeConjuringBonusBD = kHundred + t.conjuring;
  LifeMeditationBonusBD = kHundred + t.meditation;
  LifeStageBonusBD = kHundred + t.stage;
  if (t.essenceActive) {
    LifeDEBonusBD = kHundred + t.essence;
    if (!LifeDEBonusBD.IsFinite()) LifeDEBonusBD = kHundred;
  }
}

void ReincarnationBonus::RBRefresh() {
  // Must come first: CurrentTerms below multiplies by this value.
  ReincBonusBD = BigValue(Multiplier());
  // The gains add up and do not multiply. Subtracting 3 leaves one base of 100 out of four: 150,
  // 130, 120 and 100 give 100 × (5 - 3) = 200.
  ReincarnateBonusBD = kHundred * (LifeConjuringBonusBD / kHundred + LifeMeditationBonusBD / kHundred +
                                   LifeStageBonusBD / kHundred + LifeDEBonusBD / kHundred - BigValue(3));
  // A total of 5,000,000 percent makes this factor 2.
  ReincBFBonusBD = AC->Challenge11Completion >= 1 && AC->CurrentChallenge != challenges::kHardestChallengeEver
                       ? BigValue(1) + ReincarnateBonusBD / BigValue(5000000)
                       : BigValue(1);
  const Terms t = CurrentTerms();
  // This sum has no base of 100, unlike ReincarnateBonusBD.
  NextLifeBonusBD = t.Sum();
  const int nf = GM->NumberFormat;
  // Built again only when what it shows moved (the refresh runs five times a second).
  InputKey<6> demEss;
  demEss << t.essenceActive << nf << AR->DEBonusBD << LifeDEBonusBD;
  // The number format is part of the key because the same figures read differently in another
  // format. The flag forces the first build, whatever an unfilled key compares equal to.
  if (!demEssBuilt_ || !(demEss == demEssKey_)) {
    CurrentDemEss = t.essenceActive
                        ? "Demonic Essence:\n" + StringUtils::ToShortString(AR->DEBonusBD, 9, 3, nf) +
                              " (Bonus: " + StringUtils::ToShortString(LifeDEBonusBD - kHundred, 9, 3, nf) + "%)\n"
                        : std::string();
    demEssKey_ = demEss;
    demEssBuilt_ = true;
  }
  // A one-way step: only 0 moves to 1, and a preview that later drops below 500 does not undo it.
  if (NextLifeBonusBD >= BigValue(500) && TimeLoopCondition == 0) TimeLoopCondition = 1;
  // The columns' texts are built for a tab that shows them; a refresh while nothing shows leaves them to be
  // built when the tab next shows.
  textsStale_ = true;
  if (binding_ && TabOpen()) WritePanelTexts();
}

// The terms are computed again because a call from Update can come after the refresh, when the
// counters may have moved. R and the preview total that picks the number form are still those of
// the refresh.
void ReincarnationBonus::WritePanelTexts() {
  textsStale_ = false;
  const int nf = GM->NumberFormat;
  const Terms t = CurrentTerms();
  const BigValue sum = t.Sum();
  // The base is taken off so that this compares directly with sum.
  const BigValue current = ReincarnateBonusBD - kHundred;
  // A bonus value: the short form from a million on (judged on the column's total), else "N2".
  auto next = [&](const BigValue& v) {
    return NextLifeBonusBD >= kMillion ? StringUtils::ToShortString(v, 9, 3, nf) : v.ToString("N2");
  };
  auto now = [&](const BigValue& v) {
    return current >= kMillion ? StringUtils::ToShortString(v, 9, 3, nf) : v.ToString("N2");
  };
  auto count = [&](const BigValue& v) { return StringUtils::ToShortString(v, 9, 3, nf); };
  auto countD = [&](double v) { return StringUtils::ToShortString(v, 9, 3, nf); };

  // A term of 20 against a banked 120 is a tie and shows green.
  Stage = std::string(Colour(t.stage >= LifeStageBonusBD - kHundred)) + "Highest Stage:\n" +
          FormatDouble(GM->MaxStage) + " (Bonus: " + next(t.stage) + "%)\n</color>";
  Conj = std::string(Colour(t.conjuring >= LifeConjuringBonusBD - kHundred)) + "Mana spent on Conjuring:\n" +
         count(GM->ConjuringTotalManaSpentBD) + " (Bonus: " + next(t.conjuring) + "%)\n</color>";
  Medit = std::string(Colour(t.meditation >= LifeMeditationBonusBD - kHundred)) + "Demons meditation level:\n" +
          countD(GM->TotalMeditationLevel) + " (Bonus: " + next(t.meditation) + "%)\n</color>";
  DemEss = t.essenceActive ? std::string(Colour(t.essence >= LifeDEBonusBD - kHundred)) + "Demonic Essence:\n" +
                                 countD(BM->DELife) + " (Bonus: " + next(t.essence) + "%)\n</color>"
                           : std::string();
  NextBonus = std::string("<size=28>") + Colour(sum >= current) + "Next Reincarnation Bonus:\n" + next(sum) +
              "%</color></size>";
  // Joins the pieces built above, so it must stay after them. An inactive essence term is an empty
  // string and leaves no line.
  NewBonus = Stage + Conj + Medit + DemEss + "\nMana Cap:\n" + count(GM->NextLifeManaLimitBD() + ES->ExpManaLimitBD) +
             "\nSpirit Cap:\n" + countD(GM->NextLifePowerLimit()) + "\n\n" + NextBonus;
  // Shows the amounts stored with the banked bonuses, not this life's counters. CurrentDemEss
  // comes ready-made from RBRefresh.
  OldBonus = "Highest Stage:\n" + FormatDouble(GM->MaxStageEver) + " (Bonus: " + now(LifeStageBonusBD - kHundred) +
             "%)\nMana spent on Conjuring:\n" + count(AR->ConjuringBonusBD) +
             " (Bonus: " + now(LifeConjuringBonusBD - kHundred) + "%)\nDemons meditation level:\n" +
             count(AR->MeditationBonusBD) + " (Bonus: " + now(LifeMeditationBonusBD - kHundred) + "%)\n" +
             CurrentDemEss + "\nMana Cap:\n" + count(GM->ManaCapBD()) + "\nSpirit Cap:\n" + countD(GM->PowerLimit) +
             "\n\n<size=28>Current Reincarnation Bonus:\n" + now(current) + "%</size>";
}

}  // namespace vork
