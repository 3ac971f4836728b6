/*
 * Takes placed mana, demons, spirit and shadows back out of the features that hold them and makes
 * them free again. A reclaim empties the holders and sets the free amount to match, so a new
 * holder of one of these resources has to be added to its reclaim or its contents would be counted
 * both as placed and as free. Mana has a longer path: Update draws the button from
 * ManaReclaimActs, PressReclaimMana asks it again, and ReclaimManaClick empties the pools, settles
 * the tick switches and then restores the free mana.
 */
#include "economy/ReclaimMana.h"

#include "arena/SkillsMain.h"
#include "battle/Dungeon.h"
#include "battle/DungeonPanel.h"
#include "conjuring/AbracaSpell.h"
#include "conjuring/AlakSpell.h"
#include "conjuring/AzamSpell.h"
#include "conjuring/BibbidiSpell.h"
#include "conjuring/BobbidiSpell.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/CrappisSpell.h"
#include "conjuring/DabraSpell.h"
#include "conjuring/HappisSpell.h"
#include "conjuring/HocusSpell.h"
#include "conjuring/IzzySpell.h"
#include "conjuring/JaduMantar.h"
#include "conjuring/JantarMantarSpell.h"
#include "conjuring/LabalaSpell.h"
#include "conjuring/LabimSpell.h"
#include "conjuring/OpenSpell.h"
#include "conjuring/PocusSpell.h"
#include "conjuring/SesameSpell.h"
#include "conjuring/ShabaSpell.h"
#include "conjuring/SimsaSpell.h"
#include "conjuring/SpellSet.h"
#include "conjuring/WizzySpell.h"
#include "core/GameManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Gathering.h"
#include "economy/BoostAll.h"
#include "economy/BoostIncome.h"
#include "economy/BoostMana.h"
#include "economy/BoostStats.h"
#include "economy/DemonPanel.h"
#include "economy/GeneratorPanel.h"
#include "economy/PowerUse.h"
#include "economy/Reproduction.h"
#include "economy/TrainingManager.h"
#include "economy/TrainingPanel.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Object.h"
#include "platform/WeakCall.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {

void ReclaimMana::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  // The addresses of the spells' own fields are kept, so a write through SpellPools empties the
  // spell itself. The spells must be in the scene before this runs and stay there as long as this
  // object uses the list.
  SpellPools = {&m.Get<AbracaSpell>()->AbracaCurrentManaBD,
                &m.Get<HocusSpell>()->HocusCurrentManaBD,
                &m.Get<OpenSpell>()->OpenCurrentManaBD,
                &m.Get<IzzySpell>()->IzzyCurrentManaBD,
                &m.Get<SimsaSpell>()->SimsaCurrentManaBD,
                &m.Get<AlakSpell>()->AlakCurrentManaBD,
                &m.Get<HappisSpell>()->HappisCurrentManaBD,
                &m.Get<BibbidiSpell>()->BibbidiCurrentManaBD,
                &m.Get<JantarMantarSpell>()->JantarMantarCurrentManaBD,
                &m.Get<ShabaSpell>()->ShabaCurrentManaBD,
                &m.Get<DabraSpell>()->DabraCurrentManaBD,
                &m.Get<PocusSpell>()->PocusCurrentManaBD,
                &m.Get<SesameSpell>()->SesameCurrentManaBD,
                &m.Get<WizzySpell>()->WizzyCurrentManaBD,
                &m.Get<LabimSpell>()->LabimCurrentManaBD,
                &m.Get<AzamSpell>()->AzamCurrentManaBD,
                &m.Get<CrappisSpell>()->CrappisCurrentManaBD,
                &m.Get<BobbidiSpell>()->BobbidiCurrentManaBD,
                &m.Get<JaduMantar>()->JaduMantarCurrentManaBD,
                &m.Get<LabalaSpell>()->LabalaCurrentManaBD};
  Slaves1 = m.Get<BoostMana>();
  Slaves2 = m.Get<BoostStats>();
  Slaves3 = m.Get<BoostIncome>();
  Slaves4 = m.Get<BoostAll>();
  Reprod = m.Get<Reproduction>();
  GT = m.Get<Gathering>();
  PU = m.Get<PowerUse>();
  DG = m.Get<Dungeon>();
  SM = m.Get<SkillsMain>();
  wired_ = true;
}

void ReclaimMana::Start() {
  // Without scene references the screen counts as missing, so one test covers both cases and no
  // button is bound.
  screen::GameScreen* s = wired_ ? screen::GameScreenDriver::ScreenOf(runtime()) : nullptr;
  if (s == nullptr) return;
  // The screen outlives the scene; the manager may not.
  ui::OnClick(DemonPanel::ReclaimButton(s->TabBinder("DemonFeature")),
              platform::WeakCall(this, &ReclaimMana::ReclaimSlavesClick));
  // Only this button is kept, because Update changes its look; the other three just get their
  // click handlers.
  manaButton_ = TrainingPanel::ReclaimButton(s->TabBinder(TrainingPanel::kFeature));
  ui::OnClick(manaButton_, platform::WeakCall(this, &ReclaimMana::PressReclaimMana));
  ui::OnClick(GeneratorPanel::ReclaimButton(s->TabBinder(GeneratorPanel::kFeature)),
              platform::WeakCall(this, &ReclaimMana::ReclaimSpiritClick));
  ui::OnClick(DungeonPanel::ReclaimButton(s->TabBinder("DungeonFeature")),
              platform::WeakCall(this, &ReclaimMana::ReclaimShadowClick));
}

void ReclaimMana::Update(float /*deltaTime*/) {
  // The scan behind ManaReclaimActs walks the pools, so it runs only while the button is active on
  // screen. The last text is for a press that acts although no mana would move.
  if (auto* b = ui::As<ui::Button>(manaButton_); b != nullptr && b->ActiveInHierarchy())
    ui::SetLive(
        manaButton_, ManaReclaimActs(), "No mana placed anywhere: all of it is free",
        ManaToReclaim() ? "" : "No mana placed anywhere: a press only counts the arena skills' time left again");
}

bool ReclaimMana::ManaToReclaim() const {
  if (!wired_) return false;
  const BigValue zero;
  // A difference in either direction between free and total mana counts, and so does a spell total
  // left over while the pools are empty. The first hit ends the search.
  if (!(GM->CurrentManaBD == GM->TotalManaBD) || !(GM->TotalManaSpellBD == zero)) return true;
  for (const BigValue* pool : SpellPools)
    if (!(*pool == zero)) return true;
  // There may be no training manager, in which case its modules are skipped, just as
  // ReclaimTrainingMana skips them.
  if (const TrainingManager* training = TrainingManager::i())
    for (const TrainingObject& module : training->trainingTypes)
      if (!(module.currentManaBD() == zero)) return true;
  for (SkillsMain::Skill k = 0; k < SkillsMain::kCount; ++k)
    if (!(SM->Mana(k) == zero)) return true;
  // Goals count because the button clears them. After ReclaimManaClick(false), which keeps them,
  // this can still return true with no mana placed. A goal array that was never created is passed
  // over.
  for (const NetArray<BigValue>* goals :
       {&GM->OffenseGoalBD, &GM->DefenseGoalBD, &GM->WarriorSkills, &GM->ShadowSkills})
    if (*goals)
      for (const BigValue& v : **goals)
        if (!(v == zero)) return true;
  return false;
}

bool ReclaimMana::ManaReclaimActs() const {
  if (!wired_) return false;
  if (ManaToReclaim()) return true;
  // Every pool is empty: what is left are the tick switches and the skills' recount, which refreshes their
  // previews from the mana there is.
  for (const ConjuringSpell* spell : SpellsOf(*GM))
    if (spell->TickOnOffActs()) return true;
  for (SkillsMain::Skill k = 0; k < SkillsMain::kCount; ++k)
    if (SM->TickOnOffActs(k)) return true;
  // With no switch to turn, the button still acts if the recount would write something new.
  return SM->RefreshWrites();
}

void ReclaimMana::PressReclaimMana() {
  // Asked again at the press, so a click that would change nothing leaves the state alone.
  if (ManaReclaimActs()) ReclaimManaClick(true);
}

void ReclaimMana::ReclaimManaClick(bool resetManaManager) {
  ReclaimTrainingMana();
  GM->TotalManaSpellBD = BigValue(0);
  for (BigValue* pool : SpellPools) *pool = BigValue(0);
  // Passing false keeps the recorded goals, so the caller can place the mana by them again.
  if (resetManaManager) {
    // The pairs are indexed together; a shorter partner (only a damaged save could make one) is left alone
    // past its end.
    auto clearPair = [](NetArray<BigValue>& first, NetArray<BigValue>& second) {
      if (!first) return;
      for (std::size_t k = 0; k < first->size(); ++k) {
        (*first)[k] = BigValue(0);
        // With five entries in the first array and three in the second, the steps k = 3 and k = 4
        // clear only the first.
        if (second && k < second->size()) (*second)[k] = BigValue(0);
      }
    };
    clearPair(GM->OffenseGoalBD, GM->DefenseGoalBD);
    clearPair(GM->WarriorSkills, GM->ShadowSkills);
  }
  // Has to follow the emptying of the pools, since a switch goes off because its pool is empty.
  // The skills keep the same order: pools first, then switches.
  SpellTicksOnOff();
  SM->EmptySkillPools();
  SkillTicksOnOff();
  // Assigned from the total and not summed from the pools, so repeating the reclaim gives the same
  // result. With a total of 100 and 30 free, the 70 placed come back as 100 free.
  GM->CurrentManaBD = GM->TotalManaBD;
}

void ReclaimMana::ReclaimSlavesClick() {
  // The seven counts of the four boosts are cleared through pointers to the features' own fields.
  for (double* count :
       {&Slaves1->BoostManaRefillCurrentSlaves, &Slaves1->BoostManaPowerCurrentSlaves,
        &Slaves2->BoostStrengthCurrentSlaves, &Slaves2->BoostDefenseCurrentSlaves, &Slaves3->BoostExpCurrentSlaves,
        &Slaves3->BoostGoldCurrentSlaves, &Slaves4->BoostAllCurrentSlaves})
    *count = 0;
  GT->VoidSlaves = 0;
  GT->AstralSlaves = 0;
  GT->DivineSlaves = 0;
  Reprod->ReproductionV2CurrentSlaves = 0;
  // Demons in the first reproduction stage stay there, so they are taken off the total: 100 demons
  // with 20 in that stage leave 80 free. The progress of both stages is untouched.
  GM->CurrentSlaves = GM->TotalSlaves - Reprod->ReproductionCurrentSlaves;
}

void ReclaimMana::ReclaimSpiritClick() {
  GT->PowerBank = 0;
  // Only the investment goes back; essence already made stays in PowerUse.
  PU->PowerInvestedCurrent = 0;
  GM->CurrentPower = GM->TotalPower;
}

void ReclaimMana::ReclaimShadowClick() {
  // The sum must be taken before the placements are cleared below, as it is the only measure of
  // what comes back.
  const double s = DG->AttackShadow + DG->ManaShadow + DG->ConjuringShadow + DG->GoldExpShadow + DG->SlaveShadow +
                   DG->EssenceShadow + DG->ReincarnationShadow + DG->GatheringShadow + DG->SpiritusShadow +
                   DG->BattlefieldShadow + DG->FishingShadow + DG->SlimesExpShadow;
  // The same amount leaves the invested count and joins the free one, so their sum doesn't change.
  // With 5 and 3 placed, 8 invested and 2 free become 0 invested and 10 free.
  DG->InvestedShadow -= s;
  GM->CurrentShadow += s;
  // This list and the sum above must name the same twelve fields. One cleared but not summed would
  // lose its shadows; one summed but not cleared would pay them out again at the next press.
  for (double* placed : {&DG->AttackShadow, &DG->ManaShadow, &DG->ConjuringShadow, &DG->GoldExpShadow, &DG->SlaveShadow,
                         &DG->EssenceShadow, &DG->ReincarnationShadow, &DG->GatheringShadow, &DG->SpiritusShadow,
                         &DG->BattlefieldShadow, &DG->FishingShadow, &DG->SlimesExpShadow})
    *placed = 0;
}

// Every training module's invested mana, in list order: with the modules empty the free mana that the
// reclaim makes equal to the total is again all the mana there is.
void ReclaimMana::ReclaimTrainingMana() {
  TrainingManager* training = TrainingManager::i();
  if (training == nullptr) return;
  for (TrainingObject& module : training->trainingTypes) module.SetCurrentManaBD(BigValue());
}

// AbracaTickOnOff() ... LabalaTickOnOff(), in the pools' order: every emptied spell stops ticking.
void ReclaimMana::SpellTicksOnOff() {
  for (ConjuringSpell* spell : SpellsOf(*GM)) spell->TickOnOff();
}

// The ten emptied skills stop ticking, then the active skills are recounted.
void ReclaimMana::SkillTicksOnOff() {
  // The recount comes second so that it works on switches that are already settled.
  SM->AllTicksOnOff();
  SM->SkillActiveProc();
}

}  // namespace vork
