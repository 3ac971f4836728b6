/*
 * Runs the automatic conjuring from one repeating step. SetSceneReferences has to come before
 * Start, which otherwise does nothing; Start then schedules ConjuringAuto and binds the screen if
 * there is one. Each step sums the left levels, derives the bonus from that sum, pays class
 * experience on every tenth step and calls Refill once the timer reaches the bought speed. Refill
 * reclaims mana if needed, fills the spells and hands what is left to AutoSpellRefill. Clicks
 * change the saved switches and Markers, and ShowMarkers copies Markers to the screen.
 */
#include "conjuring/AutoConjuring.h"

#include <cmath>

#include "achievements/TrainingAchievement.h"
#include "arena/ArenaBonus.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassExpSources.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/WaifuMain.h"
#include "conjuring/ConjuringPanel.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/OfflineConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "economy/PowerUse.h"
#include "economy/ReclaimMana.h"
#include "economy/TrainingManager.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/Object.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "towns/SanctuaryTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

constexpr float kFirstStep = 0.05f;
constexpr float kStepPeriod = 0.1f;

}  // namespace

// Stage 4 itself opens the tab: 4 passes and 3 does not.
bool AutoConjuring::TabUnlocked(double maxStage, int challenge) {
  return maxStage >= kUnlockStage && challenge != challenges::kNoConjuring;
}

// The order must be that of the spell table, because SwitchOf indexes this array with IndexOf: a
// swapped pair would make a click flip another spell's switch. The pointers aim at this object's
// own fields, so a copied array would still point into the source object.
AutoConjuring::AutoConjuring()
    : switches_{&AbracaOnOff, &HocusOnOff,   &OpenOnOff,    &IzzyOnOff,         &SimsaOnOff,
                &AlakOnOff,   &HappisOnOff,  &BibbidiOnOff, &JantarMantarOnOff, &ShabaOnOff,
                &DabraOnOff,  &PocusOnOff,   &SesameOnOff,  &WizzyOnOff,        &LabimOnOff,
                &AzamOnOff,   &CrappisOnOff, &BobbidiOnOff, &JaduMantarOnOff,   &LabalaOnOff} {}

// wired_ is set last and is what lets Start run; the step uses most of these pointers without a
// null test.
void AutoConjuring::SetSceneReferences(const GameSceneManagers& m) {
  Spells = SpellsOf(m);
  GM = m.Get<GameManager>();
  STW = m.Get<SanctuaryTown>();
  DG = m.Get<Dungeon>();
  ESS = m.Get<ExpShopSpecial>();
  SOS = m.Get<SoulShop>();
  AC = m.Get<AcceptChallenge>();
  PP = m.Get<PlazaPrestige>();
  training_ = m.Get<TrainingManager>();
  wired_ = true;
}

void AutoConjuring::Start() {
  if (!wired_) return;
  InvokeRepeating("ConjuringAuto", kFirstStep, kStepPeriod, [this] { ConjuringAuto(); });
  if (GM->OCF != nullptr)
    GM->OCF->Calls.AutoConjuring.AutoConjStates = platform::WeakCall(this, &AutoConjuring::AutoConjStates);
  BindScreen();
}

void AutoConjuring::BindScreen() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  const ui::Binder tab = s->TabBinder(ConjuringPanel::kFeature);
  // The screen outlives the scene; the manager may not.
  for (const SpellInfo& spell : vork::Spells()) {
    auto& row = rows_[static_cast<std::size_t>(IndexOf(spell.id))];
    row = std::make_shared<ConjuringPanel::SpellRow>(tab, spell.id);
    ui::OnClick(row->toggle, platform::WeakCall(this, &AutoConjuring::OnOffClick, spell.id));
  }
  // Made after the rows, so a non-null leftSwitch_ means that every row exists too. ShowMarkers
  // relies on this.
  leftSwitch_ = std::make_shared<ConjuringPanel::ColumnSwitch>(tab, SpellColumn::Left);
  rightSwitch_ = std::make_shared<ConjuringPanel::ColumnSwitch>(tab, SpellColumn::Right);
  ui::OnClick(leftSwitch_->button, platform::WeakCall(this, &AutoConjuring::AutoLeftOnOff));
  ui::OnClick(rightSwitch_->button, platform::WeakCall(this, &AutoConjuring::AutoRightOnOff));
  // Brings the new elements in line with marker changes made before there was a screen.
  ShowMarkers();
}

void AutoConjuring::ShowMarkers() const {
  // Without a bound screen only Markers change; the next bind shows them.
  if (leftSwitch_ == nullptr) return;
  leftSwitch_->ShowOff(Markers.leftOff);
  rightSwitch_->ShowOff(Markers.rightOff);
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    ui::Show(rows_[k]->autoOn, Markers.on[k]);
    ui::Show(rows_[k]->autoOff, Markers.off[k]);
  }
}

// ---- the step -----------------------------------------------------------------------------------------

void AutoConjuring::ConjuringAuto() {
  // Must come before BonusTotal and ClassExperience, which both read the new sum.
  double levels = 0;
  for (int k = 0; k < kLeftSpellCount; ++k) levels += Spells[static_cast<std::size_t>(k)]->Level();
  ConjTotalLvl = levels;
  BonusTotal();
  if (++ClassesExp >= 10) {
    ClassesExp = 0;
    ClassExperience();
  }
  // Read anew on every step, so a bought speed counts at once. At 0.1 s a step, 50, 25, 10 and 1
  // steps are 5, 2.5, 1 and 0.1 seconds.
  switch (SOS->AutoConjTimer) {
    case 1: AutoSpeed = 25; break;
    case 2: AutoSpeed = 10; break;
    case 3: AutoSpeed = 1; break;
    default: AutoSpeed = 50; break;
  }
  // Counts on while refills are barred, since only Refill sets it back to 0.
  AutoSpeedTimer = cs::WrapAdd(AutoSpeedTimer, 1);
  // A refill waits for its turn; one missed while an offline conjuring loop ran happens at once after it.
  if (SOS->AutoConj == 1 && AC->CurrentChallenge != challenges::kNoConjuring && AutoSpeedTimer >= AutoSpeed &&
      GM->OFC->SomethingDone == 2)
    Refill();
  // Follows the saved columns on every step, so a value changed without a click, as by loading,
  // shows as well.
  Markers.rightOff = AutoRight == 0;
  Markers.leftOff = AutoLeft == 0;
  if (leftSwitch_ != nullptr) {
    rightSwitch_->ShowOff(Markers.rightOff);
    leftSwitch_->ShowOff(Markers.leftOff);
  }
}

void AutoConjuring::BonusTotal() {
  if (AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    ConjuringBonusTotal = 1;
    return;
  }
  const GameManager& g = *GM;
  // Every factor is 1 when its bonus is 0, so a missing bonus leaves the product alone. The
  // bonuses multiply rather than add; AtomosConjBonusesLevel at 100, for example, gives
  // 1.0025^100, about 1.28.
  double t = g.PTO->MagicSaveLevel / 20 + 1;
  t *= g.CLM->ConjurerConjuringBonus + 1;
  t *= g.SYM->Layer7Bonus + 1;
  t *= std::pow(1.0025, g.TRM->AtomosConjBonusesLevel);
  t *= g.AB->ABConjuringBonuses + 1;
  t *= g.DAM->ConjuringBonusAGLevel / 20 + 1;
  t *= g.CM->SRow2Buff + 1;
  t *= g.CM->SRow2Perma + 1;
  t *= g.POM->PowerV2ConjuringBonusesPermanent / 100 + 1;
  t *= g.TTM->ConjurerRightBonus * ConjTotalLvl + 1;
  ConjuringBonusTotal = t;
}

// The five classes this clock feeds, each with its raw amount, through the classes' grant rule.
void AutoConjuring::ClassExperience() {
  ClassesMain& c = *GM->CLM;
  c.GrantExp(classes::kConjurer, classes::ConjuringExp(ConjTotalLvl));
  c.GrantExp(classes::kAnimist, classes::AncestryExp(GM->WM->AncestryLevel));
  c.GrantExp(classes::kMachinist, classes::EssenceExp(GM->PU->CurrentEssenceBD));
  c.GrantExp(classes::kCultist, classes::DungeonFloorsExp(GM->TA->TrainingBossKillCurrent));
  c.GrantExp(classes::kNecromancer, classes::BattlefieldExp(GM->BFM->BattlefieldLevel));
}

void AutoConjuring::Refill() {
  AutoSpeedTimer = 0;
  GameManager& g = *GM;
  const bool staged = g.MaxStage >= kUnlockStage;  // below it nothing is counted, reclaimed or filled
  auto columnOn = [this](const ConjuringSpell& s) { return (s.Left() ? AutoLeft : AutoRight) == 1; };
  // What one effective cost of every spell to refill comes to, each spell counted only while the mana not
  // held in pools covers it alone.
  BigValue need;
  if (staged) {
    // The common cost factor. SanctuaryBonus 100, ConjuringBonus 200, ConjurerConjuringCost 0.25
    // and Challenge4Bonus 100 give 1 / 2 / 1.25 * 1 = 0.4.
    const BigValue f(STW->SanctuaryBonus / 100 / (DG->ConjuringBonus / 100) / (g.CLM->ConjurerConjuringCost + 1) *
                     (g.Challenge4Bonus / 100.0));
    for (ConjuringSpell* s : Spells) {
      if (!columnOn(*s) || SwitchOf(s->Id()) < 1 || !s->AutomationOpen(true)) continue;
      const BigValue cost = s->Cost() * f;
      // With 100 total mana and 40 in pools, costs of 50 and 30 each pass and make a need of 80,
      // while a cost of 70 is left out.
      if (g.TotalManaBD - (g.TotalManaSpellBD + cost) >= BigValue(0)) need += cost;
    }
  }
  // AutoSpellOn is 0 when the mode is on. Mana already in pools counts as available, because need
  // holds whole costs and not shortfalls. The reclaim has to precede the fill, which pays from the
  // current mana.
  if (g.AutoSpellOn == 0 && need > g.CurrentManaBD + g.TotalManaSpellBD && staged) g.RM->ReclaimManaClick(false);
  if (staged) {
    // Table order is also priority: each fill lowers the current mana, so the left column is
    // served before the right.
    for (ConjuringSpell* s : Spells)
      if (columnOn(*s) && SwitchOf(s->Id()) >= 1 && s->AutomationOpen()) Fill(*s);
  }
  // Not bound to the stage, and last, so that the spells take their mana first.
  if (g.AutoSpellOn == 0) AutoSpellRefill();
}

// Tops the pool up to exactly one effective cost from the current mana; a pool holding that or more, or one
// the current mana cannot top up, is left alone.
void AutoConjuring::Fill(ConjuringSpell& spell) {
  GameManager& g = *GM;
  const BigValue e = spell.EffectiveCost();
  const BigValue n = e - spell.Pool();
  // An effective cost of 100 and a pool of 30 need 70: a current mana of 80 pays it, 60 leaves the
  // pool at 30. The last test keeps the mana counted in pools within the total.
  if (!(g.CurrentManaBD >= n && spell.Pool() < e && g.TotalManaBD - (g.TotalManaSpellBD + n) >= BigValue(0))) return;
  // The same amount moves in all three places; changing one alone would break the balance between
  // current mana, pools and their sum.
  g.TotalManaSpellBD += n;
  g.CurrentManaBD -= n;
  spell.Pool() += n;
  // After the pool has grown, so the tick switch meets the new amount.
  spell.TickOnOff();
}

// ---- switches -------------------------------------------------------------------------------------------

void AutoConjuring::AutoLeftOnOff() { ColumnOnOff(AutoLeft, true); }
void AutoConjuring::AutoRightOnOff() { ColumnOnOff(AutoRight, false); }

void AutoConjuring::ColumnOnOff(std::int32_t& column, bool left) {
  if (SOS->AutoConj < 1) return;
  if (column == 1) {
    column = 0;
  } else if (column == 0) {
    column = 1;
  } else {
    // A column holding neither 0 nor 1 is left as it is.
    return;
  }
  // The step refills only at exactly 1, so a higher value is brought back to 1 here.
  SOS->AutoConj = 1;
  (left ? Markers.leftOff : Markers.rightOff) = column == 0;
  ShowMarkers();
}

void AutoConjuring::OnOffClick(SpellId id) {
  if (GM->TLT->AutoConjSetting != 1 || SOS->AutoConj < 1) return;
  std::int32_t& sw = SwitchOf(id);
  // Refill also accepts switches above 1, but a click does not change those.
  if (sw != 0 && sw != 1) return;
  sw = sw == 1 ? 0 : 1;
  const auto k = static_cast<std::size_t>(IndexOf(id));
  Markers.on[k] = sw == 1;
  Markers.off[k] = sw == 0;
  ShowMarkers();
}

void AutoConjuring::AutoConjStates() {
  const bool owned = SOS->AutoConj != 0;
  for (const SpellInfo& spell : vork::Spells()) {
    const auto k = static_cast<std::size_t>(IndexOf(spell.id));
    const bool on = SwitchOf(spell.id) != 0;
    // Both markers are false while auto-conjuring is not owned, which is why on and off are kept
    // apart.
    Markers.on[k] = owned && on;
    Markers.off[k] = owned && !on;
  }
  ShowMarkers();
}

}  // namespace vork
