/*
 * Moves spirit between the hub's free pool and the generator, and turns the invested spirit into
 * essence on a repeating timer. A tick takes one amount from EssencePerTick, which starts from
 * ConjuringTerm and multiplies bonuses read live from other features, so nothing is cached between
 * ticks. The buttons and their look ask the same CanAdd and CanLower, so what is drawn and what a
 * click does agree. SetSceneReferences has to run before Start and Update, which do nothing
 * without it.
 */
#include "economy/PowerUse.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/JantarMantarSpell.h"
#include "conjuring/LabimSpell.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "darkness/DarknessMain.h"
#include "economy/GeneratorPanel.h"
#include "economy/PowerMana.h"
#include "economy/TransferRule.h"
#include "fishing/CookingMain.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/EssenceAltarTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

// The companions' and the alchemy lab's bonus id of essence generation.
constexpr int kEssenceBonusId = 11;

// A count divided by a single-precision constant, plus one, worked out in single precision.
double SingleFactor(std::int32_t count, float divisor) {
  // The count becomes a float before the division, so the factor carries only about seven digits
  // even though a double is returned. With 1000 and a divisor of 2000 it gives 1.5; a count of 0
  // gives the neutral 1.
  return static_cast<double>(static_cast<float>(count) / divisor + 1.0f);
}

}  // namespace

void PowerUse::SetSceneReferences(const GameSceneManagers& m) {
  JMS = m.Get<JantarMantarSpell>();
  LS = m.Get<LabimSpell>();
  DG = m.Get<Dungeon>();
  EAT = m.Get<EssenceAltarTown>();
  TA = m.Get<TrainingAchievement>();
  AB = m.Get<AchievementBattle>();
  RB = m.Get<ReincarnationBonus>();
  ESS = m.Get<ExpShopSpecial>();
  EVS = m.Get<EventShop>();
  PTO = m.Get<PlazaTown>();
  BFU = m.Get<BattlefieldUpgrade>();
  SOS = m.Get<SoulShop>();
  CM = m.Get<CookingMain>();
  GM = m.Get<GameManager>();
  // Set after the references, because Start and Update use it as leave to follow them.
  // EssencePerTick and the button methods don't test it themselves.
  wired_ = true;
}

void PowerUse::Start() {
  if (!wired_) return;
  // The timer is started before the screen is looked up, so essence is made even when there is no
  // screen to show it.
  InvokeRepeating("EssenceGeneratedTick", 0.05f, 0.5f, [this] { EssenceGeneratedTick(); });
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  v1Texts_ = std::make_shared<GeneratorPanel::InvestPart>(s->TabBinder(GeneratorPanel::kFeature), false);
  v2Texts_ = std::make_shared<GeneratorPanel::InvestPart>(s->TabBinder(GeneratorPanel::kV2Feature), true);
  // The screen outlives the scene; the manager may not.
  ui::OnClick(v1Texts_->add, platform::WeakCall(this, &PowerUse::AddPower));
  ui::OnClick(v1Texts_->lower, platform::WeakCall(this, &PowerUse::LowerPower));
}

bool PowerUse::CanAdd() const {
  // The source comes first and the destination second, as in the Move call of AddPower. CanLower
  // swaps the two for the opposite direction.
  return TransferRule::Changes(GM->CurrentPower, PowerInvestedCurrent, GM->ManaInputBD());
}

bool PowerUse::CanLower() const {
  return TransferRule::Changes(PowerInvestedCurrent, GM->CurrentPower, GM->ManaInputBD());
}

std::string_view PowerUse::WhyNot(bool add) const {
  const BigValue& amount = GM->ManaInputBD();
  // The first argument tells whether the source is empty, the last is the text for that case. The
  // answer has a meaning only while the matching CanAdd or CanLower is false, which is when Update
  // asks for it.
  return add ? TransferRule::WhyNothingMoves(GM->CurrentPower == 0, amount, "No free spirit to invest")
             : TransferRule::WhyNothingMoves(PowerInvestedCurrent == 0, amount, "No spirit invested to take back");
}

void PowerUse::AddPower() {
  if (CanAdd()) TransferRule::Move(GM->CurrentPower, PowerInvestedCurrent, GM->ManaInputBD());
}

void PowerUse::LowerPower() {
  if (CanLower()) TransferRule::Move(PowerInvestedCurrent, GM->CurrentPower, GM->ManaInputBD());
}

double PowerUse::ConjuringTerm() const {
  const double jantar = JMS->JantarMantarPower, labim = LS->LabimPower;
  // The bracket equals 1 + labim * (jantar / 100 - 1), so a Jantar power of 100 gives 1 whatever
  // Labim is. With jantar 150 and labim 2 it is 1.5 * 2 - 1 = 2; 100 invested spirit then gives
  // 100 / 50 * 2 = 4, times the conjuring total.
  return PowerInvestedCurrent / 50 * ((jantar / 100 * labim - (labim - 1)) * GM->ATC->ConjuringBonusTotal);
}

BigValue PowerUse::EssencePerTick() const {
  const AcceptChallenge& ac = *GM->AC;
  const std::int32_t trophies = AB->AchievementTrophy;
  const double S = ConjuringTerm();
  // This branch returns early, so neither the dungeon group nor the later factors, the final 25
  // included, apply here. Trophies also weigh less: 1000 of them give 1.02 here and 1.5 in the
  // normal chain.
  if (ac.CurrentChallenge == challenges::kHardestChallengeEver) {
    const double d = S * (DG->EssenceBonus / 100) * (EAT->EssenceAltarBonus / 100) * SingleFactor(trophies, 50000.0f);
    return BigValue(d) * (RB->ReincarnateBonusBD / BigValue(100)) *
           BigValue(SingleFactor(EVS->EventPointBonus, 50.0f)) * BigValue(SOS->SoulYogaTimeBonus);
  }
  // The dungeon group, then the step-one product, in doubles.
  const double G = (DG->EssenceBonus / 100) * (PTO->AdventureSaveLevel / 20 + 1) *
                   (GM->POM->PowerV2DungeonBonusesPermanent / 100 + 1) * (GM->SYM->Layer13Bonus + 1) *
                   (GM->AB->ABDungeonBonuses + 1) * (GM->DAM->DungeonBonusAGLevel / 20 + 1) * (GM->CM->SRow3Buff + 1) *
                   (GM->CM->SRow3Perma + 1) * (GM->CLM->CultistDungeonBonusBonus + 1) *
                   std::pow(1.0025, GM->TRM->RomosDungeonBonusesLevel);
  const double d = S * G * (EAT->EssenceAltarBonus / 100) * SingleFactor(trophies, 2000.0f) *
                   ((GM->PM->PullEssenceGenerated + 100) / 100) * GM->WM->GetBonusMultiMood(kEssenceBonusId, false) *
                   GM->AL->GetBonusValue(kEssenceBonusId, false);
  // The big-value chain.
  const TrophyMain& tm = *GM->TM;
  const PlazaPrestige& pp = *GM->PP;
  // From here on the product is a BigValue, so the factors below can take it past the range of a
  // double.
  BigValue E(d);
  E *= RB->ReincarnateBonusBD / BigValue(100);
  E *= BigValue(SingleFactor(EVS->EventPointBonus, 50.0f));
  E *= BigValue(BFU->DemonicUpgradeEssenceLevel / 20 + 1);
  E *= BigValue(CM->Line2Buff + 1);
  E *= BigValue(CM->Row1Perma / 100 + 1);
  E *= BigValue(SOS->SoulYogaTimeBonus);
  E *= BigValue(pp.EssencePerkI / 50 + 1);
  E *= BigValue(GM->SYM->Layer6Bonus + 1);
  // With no completions the exponent is 0 and the factor is 1. With both trophy fields at 1 the
  // base is 1.1 + 0.015 + 0.035 = 1.15, and two completions give 1.3225.
  E *= BigValue(std::pow(tm.IFChallenge15Bonus * 0.015 + 1.1 + tm.IFChallenge35Bonus * 0.035,
                         static_cast<double>(ac.IFChallenge4Completion)));
  E *= BigValue(GM->AB->ABEssenceBonus + 1);
  E *= BigValue(Utils::Triangle(pp.EssencePerk) * 0.025 + 1);
  // These two factors compound per level, while the next one grows linearly: 2000 levels of
  // EssenceAGLevel double the essence.
  E *= BigValue(std::pow(1.025, GM->AS->ATEssenceLevel));
  E *= BigValue(std::pow(1.0025, GM->TRM->ComosEssenceLevel));
  E *= BigValue(GM->DAM->EssenceAGLevel / 2000 + 1);
  E *= BigValue(GM->CLM->MachinistGenEssenceBonus + 1);
  // The two dump bonuses are multiplied in without a + 1, so their neutral value is 1 and a 0
  // would stop essence altogether.
  E *= BigValue(GM->DRM->EssenceDumpBonus);
  E *= BigValue(GM->DRM->EssenceDumpBonusAscend);
  E *= BigValue(25);
  // The power has to come last so that it covers the whole chain. Ten completions give an exponent
  // of about 0.904, turning 1e100 into about 1e90.4, although the same count raises a factor
  // above.
  if (ac.CurrentChallenge == challenges::kUnstableExperience)
    E = Pow(E, std::pow(0.99, static_cast<double>(ac.IFChallenge4Completion)));
  return E;
}

void PowerUse::EssenceGeneratedTick() {
  // Worked out once, so the three totals grow by the same amount. Only the current pool is emptied
  // by ResetForNewLife.
  const BigValue E = EssencePerTick();
  CurrentEssenceBD += E;
  TotalEssenceBD += E;
  TA->TrainingTotalEssenceCurrentBD += E;
}

void PowerUse::Update(float /*deltaTime*/) {
  if (!wired_) return;
  // TabShown is a callable that may be unset, hence the test before the call. The V1 tab wins, so
  // at most one part is written in a frame.
  const bool v1 = GM->TabShown && GM->TabShown(HubTab::GeneratorFeature);
  const bool v2 = !v1 && GM->TabShown && GM->TabShown(HubTab::GeneratorV2Feature);
  if (v1 || v2) {
    const std::string invested = StringUtils::ToShortString(PowerInvestedCurrent, 9, 3, GM->NumberFormat);
    const std::string essence = StringUtils::ToShortString(CurrentEssenceBD, 9, 3, GM->NumberFormat);
    const bool canAdd = CanAdd(), canLower = CanLower();
    const std::string_view addWhy = canAdd ? std::string_view() : WhyNot(true);
    const std::string_view lowerWhy = canLower ? std::string_view() : WhyNot(false);
    // The part is null when Start found no screen.
    if (const auto& part = v1 ? v1Texts_ : v2Texts_) part->Write(invested, essence, canAdd, addWhy, canLower, lowerWhy);
  }
  // The record of the most spirit ever invested follows the investment whatever tab is open.
  if (PowerInvestedCurrent >= TA->TrainingMaxPowerCurrent) TA->TrainingMaxPowerCurrent = PowerInvestedCurrent;
}

}  // namespace vork
