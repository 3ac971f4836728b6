/*
 * Produces pet food and pet points and spends the points on upgrades. A repeating tick recomputes
 * the two income multipliers, advances four bar timers and pays each bar that fills. An upgrade
 * raises a percentage and its next price, and the pet-food one feeds back into the multiplier at
 * the next tick. What the player sees goes through Display: TextRefresh writes the texts and
 * sliders, Update adds the portrait state and hands the whole to the bound panel. The scene
 * references must be set before the first tick, since the formulas read through them directly.
 */
#include "adventure/FoodProd.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "adventure/MinionLab.h"
#include "adventure/MinionMain.h"
#include "adventure/MinionPanel.h"
#include "adventure/MonsterMain.h"
#include "arena/ArenaShop.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

void FoodProd::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  PM = m.Get<MinionMain>();
  ML = m.Get<MinionLab>();
  MM = m.Get<MonsterMain>();
  CM = m.Get<CookingMain>();
  ESS = m.Get<ExpShopSpecial>();
  SOS = m.Get<SoulShop>();
  PP = m.Get<PlazaPrestige>();
  ACB = m.Get<AchievementBattle>();
  AS = m.Get<ArenaShop>();
  CLM = m.Get<ClassesMain>();
  TRM = m.Get<TributeMain>();
  OCF = m.Get<OpenCloseFeature>();
}

// A random source set before Start is kept. The first tick comes after half a second, then one
// every second, whether or not a screen exists.
void FoodProd::Start() {
  if (Rand == nullptr) Rand = services().random;
  ShowPortraits(false);
  InvokeRepeating("FoodIncomeTick", 0.5f, 1.0f, [this] { FoodIncomeTick(); });
  if (OCF != nullptr) {
    OCF->Calls.FoodProd.TextRefresh = platform::WeakCall(this, &FoodProd::TextRefresh);
  }
  TryBind();
}

// Without a screen binding_ stays empty; production still runs and Update stops before its write.
void FoodProd::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<MinionPanel::Binding>(s->TabBinder("MinionFeature"));
  // The screen outlives the scene.
  MinionPanel::Handlers h;
  h.upgradeFood = platform::WeakCall(this, &FoodProd::UpgradeDamage);
  h.upgradeDrop = platform::WeakCall(this, &FoodProd::UpgradeSpeed);
  h.upgradeRarity = platform::WeakCall(this, &FoodProd::UpgradeCritical);
  h.togglePortraits = platform::WeakCall(this, &FoodProd::TogglePortraits);
  h.selectPortrait = platform::WeakCall(this, &FoodProd::SelectPortrait);
  binding_->SetHandlers(h);
}

void FoodProd::Update(float /*deltaTime*/) {
  const bool shown = WindowShown();
  // A tab shown without its opening (the desktop's start option) gets the opening's refresh once.
  if (shown && !wasShown_) TextRefresh();
  // Stored before the early return below, so the change from hidden to shown is followed even when
  // no panel is bound.
  wasShown_ = shown;
  if (!binding_ || !shown) return;
  // TextRefresh leaves the portrait fields alone, so they are copied here each frame; a toggle or
  // a choice therefore shows at the next Update without a refresh of its own.
  Display.portraitListShown = PortraitListShown;
  Display.portraitShown = PortraitShown;
  for (int k = 0; k < kPortraitCount; ++k) Display.portraitAllowed[k] = PortraitIsAllowed(k);
  binding_->Write(Display);
}

bool FoodProd::WindowShown() const { return OCF != nullptr && OCF->Shown(TabObject::MinionFeature); }

// ---- production ----------------------------------------------------------------------------------------------

double FoodProd::ComputePetFoodMulti() const {
  // PetFoodBonus is a percentage with 100 as neutral: after two upgrades it is 110 and contributes
  // a factor of 1.1. The pow terms compound per level, so an ATPetFoodLevel of 2 gives 1.05 * 1.05
  // = 1.1025.
  return (100 + PM->PullPetFoodIncome) / 100 * PetFoodBonus / 100 *
         GM->WM->GetBonusMultiMood(WaifuMain::PETFOODINCOME, false) *
         GM->AL->GetBonusValue(WaifuMain::PETFOODINCOME, false) * (1 + PP->PetFoodPerkI / 100) *
         std::pow(1.05, AS->ATPetFoodLevel) * (1 + CM->Line28Buff) * (1 + CM->Row10Perma) *
         (1 + CLM->BeastmasterPFBonus) * std::pow(1.005, TRM->RomosPFLevel);
}

double FoodProd::ComputePetPointMulti() const {
  // The pull and perk bonuses are fractions added inside one factor: 0.5 and 0.5 give 2, not 1.5 *
  // 1.5 = 2.25. The remaining factors multiply.
  return (1 + PM->PullPetPointIncome + PP->PetPointPerkI) * std::pow(1.025, AS->ATPetPointLevel) *
         (1 + CM->Line29Buff) * (1 + CM->Row10Perma) * (1 + CLM->BeastmasterPPBonus) *
         GM->WM->GetBonusMultiMood(WaifuMain::PETPOINTINCOME, false) *
         GM->AL->GetBonusValue(WaifuMain::PETPOINTINCOME, false);
}

// The multipliers are refreshed before the unlock test because SpecialMap and the stat window read
// the stored values too. While the minion is locked the timers keep their fill and nothing is
// paid.
void FoodProd::FoodIncomeTick() {
  PetFoodMulti = ComputePetFoodMulti();
  PetPointMulti = ComputePetPointMulti();
  if (!MinionMain::Unlocked(GM->PetStage)) return;
  // Bar one rolls the two perk multipliers; every bar that fills before its next fill pays with them.
  FoodTimerCurrentIncomeOne += 100;
  if (FoodTimerCurrentIncomeOne >= FoodTimerIncomeOne) {
    platform::IRandom& random = *Rand;
    // Two separate draws, so one fill can win both perks, one or neither. They come before the
    // reward, which makes bar one's own payment use the new factors.
    double r = static_cast<double>(random.Range(0.01f, 100.0f));
    PetFoodPerksMulti = PP->ChanceOf(ChanceSkill::PetFoodx5).Factor(r);
    r = static_cast<double>(random.Range(0.01f, 100.0f));
    PetPointPerksMulti = PP->ChanceOf(ChanceSkill::PetPointx10).Factor(r);
    FoodIncomeOneReward();
    FoodTimerCurrentIncomeOne = 0;
  }
  FoodTimerCurrentIncomeTwo += 100;
  if (FoodTimerCurrentIncomeTwo >= FoodTimerIncomeTwo) {
    FoodIncomeTwoReward();
    FoodTimerCurrentIncomeTwo = 0;
  }
  FoodTimerCurrentIncomeThree += 100;
  // Time past the target is dropped by the reset to 0. With the starting target of 6750 the timer
  // reaches 6800 on the 68th tick, so this bar pays every 68 seconds. A bar pays at most once a
  // tick.
  if (FoodTimerCurrentIncomeThree >= FoodTimerIncomeThree) {
    FoodIncomeThreeReward();
    FoodTimerCurrentIncomeThree = 0;
  }
  FoodTimerCurrentIncomeFour += 100;
  if (FoodTimerCurrentIncomeFour >= FoodTimerIncomeFour) {
    FoodIncomeFourReward();
    FoodTimerCurrentIncomeFour = 0;
  }
  // Runs after the resets, so a bar that has just paid is drawn empty rather than full.
  TextRefresh();
}

void FoodProd::FoodIncomeOneReward() { PayBar(FoodIncomeOne); }
void FoodProd::FoodIncomeTwoReward() { PayBar(FoodIncomeTwo); }
void FoodProd::FoodIncomeThreeReward() { PayBar(FoodIncomeThree); }
void FoodProd::FoodIncomeFourReward() { PayBar(FoodIncomeFour); }

void FoodProd::PayBar(double baseIncome) {
  // Rounded down once, after all factors: a base of 3 with multipliers 1.5 and 5 gives 22.5 and
  // pays 22.
  const double food = std::floor(baseIncome * PetFoodMulti * PetFoodPerksMulti);
  CurrentPetFood += food;
  TotalPetFood += food;
  ACB->BattlePetFoodCurrent += food;
  // The points don't depend on baseIncome, so a slow bar pays as many as a fast one. The current,
  // total and achievement counters must rise by the same amount.
  const double points = std::floor(PetPointMulti * PetPointPerksMulti);
  CurrentPetPoint += points;
  TotalPetPoint += points;
  ACB->BattlePetPointCurrent += points;
}

// Pays half of bar two's food and a quarter of a bar's points, without the perk factors. With both
// multipliers at 1 that is floor(4.5) = 4 food and no points; points begin once PetPointMulti
// reaches 4. Before the first tick both multipliers are 0 and so is the payment.
void FoodProd::SpecialMap() {
  const double food = std::floor(FoodIncomeTwo * PetFoodMulti * 0.5);
  CurrentPetFood += food;
  TotalPetFood += food;
  ACB->BattlePetFoodCurrent += food;
  const double points = std::floor(PetPointMulti * 0.25);
  CurrentPetPoint += points;
  TotalPetPoint += points;
  ACB->BattlePetPointCurrent += points;
}

// ---- upgrades ------------------------------------------------------------------------------------------------

namespace {

// R = the triangular number of the level times k, rounded half to even; above the threshold the price grows
// as a power of R.
double PriceBase(double level, double k) { return cs::Round(Utils::Triangle(level) * k); }
// The exponent is 1 at the threshold, so the price has no jump there. Level 750 with threshold 500
// gives an exponent of 1.5.
double Above(double r, double level, double threshold) { return std::pow(r, (level - threshold) / 500 + 1); }

}  // namespace

// The linear part is added after the power and isn't raised by it. Level 1 costs 5000 + 5000 =
// 10000, level 2 costs 15000 + 10000 = 25000.
double FoodProd::PetFoodPriceAt(double level) {
  const double r = PriceBase(level, 5000);
  return (level <= 500 ? r : Above(r, level, 500)) + level * 5000;
}

// Level 1 gives 1000 again, the starting price, so the first two purchases cost the same; level 2
// gives 3000. The steep growth starts at level 1000, later than for the other two upgrades.
double FoodProd::DropChancePriceAt(double level) {
  const double r = PriceBase(level, 1000);
  return level <= 1000 ? r : Above(r, level, 1000);
}

double FoodProd::RarityPriceAt(double level) {
  const double r = PriceBase(level, 2500);
  return level <= 500 ? r : Above(r, level, 500);
}

// Shared by the three upgrades through references to their fields. The old price is deducted
// before the new one replaces it, and priceAt needs the level already raised. Having exactly the
// price is enough; with less, only the window is refreshed.
void FoodProd::Upgrade(double& level, double& price, double& bonus, double (*priceAt)(double)) {
  if (CurrentPetPoint >= price) {
    level += 1;
    CurrentPetPoint -= price;
    TotalPetPoint -= price;
    price = priceAt(level);
    bonus += 5;
  }
  // The incomes shown still use the stored PetFoodMulti, so a pet-food upgrade appears in them
  // after the next tick.
  TextRefresh();
}

void FoodProd::UpgradeDamage() { Upgrade(PetFoodLevel, PetFoodPrice, PetFoodBonus, &PetFoodPriceAt); }
void FoodProd::UpgradeSpeed() { Upgrade(DropChanceLevel, DropChancePrice, DropChanceBonus, &DropChancePriceAt); }
void FoodProd::UpgradeCritical() { Upgrade(RarityLevel, RarityPrice, RarityBonus, &RarityPriceAt); }

// ---- the minion window ---------------------------------------------------------------------------------------

double FoodProd::SheetAdvExp() const {
  // The perk grows with the triangular number of its level: level 3 gives 1 + 0.05 * 6 = 1.3.
  return (100 + 100 * ML->AdvExpBonus) * (1 + CLM->BeastmasterExpBonus) * (1 + 0.05 * Utils::Triangle(PP->AdvExpPerk));
}

double FoodProd::SheetRarity() const {
  // The units differ by source. The lab's RarityBonus is a fraction added to 1, while this class's
  // own RarityBonus is a percentage divided by 100. The result is itself a percentage, starting
  // from 100.
  return (1 + CM->Row5Perma) * (100 + PM->PullMonsterRarity) *
         GM->WM->GetBonusMultiMood(WaifuMain::MONSTERRARITY, false) *
         GM->AL->GetBonusValue(WaifuMain::MONSTERRARITY, false) * (1 + ML->RarityBonus) * RarityBonus / 100 *
         (1 + ESS->AdvDropRarityBonus / 10) * (1 + PP->RarityPerkI / 100) * (1 + CM->Line14Buff) *
         (1 + SOS->DropRarity / 10);
}

void FoodProd::TextRefresh() {
  // Hidden, the window keeps its old texts, which is why Update refreshes when it appears.
  if (!WindowShown()) return;
  const int nf = GM->NumberFormat;
  auto shortText = [nf](double v, int limit) { return StringUtils::ToShortString(v, limit, 3, nf); };
  MinionDisplay& d = Display;
  const double fills[4] = {FoodTimerCurrentIncomeOne, FoodTimerCurrentIncomeTwo, FoodTimerCurrentIncomeThree,
                           FoodTimerCurrentIncomeFour};
  const double targets[4] = {FoodTimerIncomeOne, FoodTimerIncomeTwo, FoodTimerIncomeThree, FoodTimerIncomeFour};
  const double incomes[4] = {FoodIncomeOne, FoodIncomeTwo, FoodIncomeThree, FoodIncomeFour};
  for (int k = 0; k < 4; ++k) {
    // The fill as a fraction of the target: 500 of 2500 gives 0.2. The targets must not be 0.
    d.foodSlider[k] = static_cast<float>(fills[k] / targets[k]);
    // Shown without the perk factor, so a bar can pay more than its text says.
    d.foodTextIncome[k] = shortText(std::floor(incomes[k] * PetFoodMulti), 6);
  }
  d.petExp = static_cast<float>(PM->PetCurrentExp / PM->PetExpToLevel);
  d.foodCurrentText = shortText(CurrentPetFood, 6);
  d.petPointCurrentText = shortText(CurrentPetPoint, 6);
  d.petPointProdText =
      "Each time a bar fills you also make\n" + shortText(std::floor(PetPointMulti), 6) + " Pet Points";
  // Built from the level, so it shows only the gain: level 3 reads 15% while PetFoodBonus is 115.
  d.petFoodBonusText = "Pet Food\n" + shortText(PetFoodLevel * 5, 6) + "%";
  d.dropChanceBonusText = "Drop Chance\n" + shortText(DropChanceLevel * 5, 6) + "%";
  d.rarityBonusText = "Rarity\n" + shortText(RarityLevel * 5, 6) + "%";
  d.petFoodLevelText = FormatDouble(PetFoodLevel, "#,0");
  d.dropChanceLevelText = FormatDouble(DropChanceLevel, "#,0");
  d.rarityLevelText = FormatDouble(RarityLevel, "#,0");
  d.petFoodPriceText = shortText(PetFoodPrice, 6);
  d.dropChancePriceText = shortText(DropChancePrice, 6);
  d.rarityPriceText = shortText(RarityPrice, 6);
  d.petLevelText = "Level " + FormatDouble(PM->PetLevel()) + "\n<size=20>" + shortText(PM->PetCurrentExp, 9) + " / " +
                   shortText(PM->PetExpToLevel, 9) + "</size>";
  std::string& s = d.petStatsText;
  // Assigns where the following lines append; this clears the sheet of the last refresh. The lines
  // carry values without labels, so their order matters.
  s = shortText(PM->PetDamage(), 9) + "\n";
  s += shortText(PM->PetDefense(), 9) + "\n";
  s += FormatDouble(PM->PetAttackSpeed / 100, "N2") + "\n";
  s += FormatDouble(PM->PetCriticalChance, "N2") + "%\n";
  s += shortText(PM->PetCriticalDamage, 9) + "%\n";
  s += FormatDouble(PM->PetDoubleChance, "N2") + "%\n";
  s += shortText(SheetAdvExp(), 9) + "%\n";
  s += shortText(PM->PetDropChance, 9) + "%\n";
  s += shortText(SheetRarity(), 9) + "%\n";
  s += FormatFloat(MM->MonsterRespawn, "N2");
}

// ---- portraits -----------------------------------------------------------------------------------------------

void FoodProd::ShowPortraits(bool open) { PortraitListShown = open; }

void FoodProd::TogglePortraits() { ShowPortraits(!PortraitListShown); }

bool FoodProd::PortraitIsAllowed(std::int32_t i) const {
  if (i == 0) return true;  // the first portrait is always open
  // The range is tested before the array is read, so a negative or too large index just gives
  // false.
  return i > 0 && i < kPortraitCount && PortraitAllowed[static_cast<std::size_t>(i)] != 0;
}

void FoodProd::SelectPortrait(std::int32_t i) {
  // An index outside the list (a damaged save) is ignored like a locked portrait: the index stays as saved.
  if (!PortraitIsAllowed(i)) return;
  // The saved choice and the picture on show change together. A refused index returns earlier and
  // leaves the list open.
  portraitSelected = i;
  PortraitShown = i;
  ShowPortraits(false);
}

}  // namespace vork
