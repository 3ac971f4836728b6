// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include <memory>

#include "darkness/DarknessDisplay.h"
#include "darkness/DarknessTables.h"
#include "platform/Component.h"

namespace vork {

class DarknessShop;
class DarknessInfo;
class GameManager;
class Dungeon;
class TrophyMain;
class OpenCloseFeature;
struct GameSceneManagers;
namespace DarknessPanel {
class Binding;
enum class Action : std::uint8_t;
}  // namespace DarknessPanel

// DarknessMain owns the darkness: from minion stage 760 shadows and baby shadows work the five cloning-lab slots
// (baby shadows, the dark matter cap, its refill, the cap boost, the anti-gravity boost), dark matter refills
// every 120 s up to the cap and is invested in ten anti-gravity and six black-hole slots. Three float clocks
// bank the unprocessed seconds; each frame runs at most one step per clock, a catch-up step standing for 900
// normal ones, so time away drains over the following frames.
class DarknessMain : public platform::Component {
 public:
  DarknessMain();
  ~DarknessMain() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void Update(float deltaTime) override;

  // The minion stage from which everything runs (not rounded): the tab's opening and its bottom-menu lock ask
  // it of the stage alone; the reincarnation's reset asks it of the stage rounded.
  static bool StageReached(double petStage) { return petStage >= darkness::kUnlockStage; }
  bool Unlocked() const;
  // The offline pass's only call: min(30 days, away) as a float onto each clock, from stage 760.
  void AddTimeAway(double seconds);

  // ---- the steps (the frame calls them; public for tests and benchmarks) ----
  void LabStep(double speed);
  void AntiGravityStep(double speed);
  void BlackHoleStep(double speed);
  void RefillLevelCheck();

  // ---- the cloning lab (speed: seconds of lab time) ----
  void BabyCreationTick(double speed) { LabTick(darkness::LabSlot::BabyCreation, speed); }
  void DarkMatterCapCreationTick(double speed) { LabTick(darkness::LabSlot::CapCreation, speed); }
  void BabyRefillCreation(double speed) { LabTick(darkness::LabSlot::RefillCreation, speed); }
  void BabyCapCreation(double speed) { LabTick(darkness::LabSlot::CapBoost, speed); }
  void BabyAntigravityBoostCreation(double speed) { LabTick(darkness::LabSlot::AntigravityBoost, speed); }
  void DarkMatterRefillTick(double speed);
  void LabTick(darkness::LabSlot s, double speed);
  // Experience `speed` seconds bring the slot holding `amount` (the info texts' rate at speed 1).
  double LabRate(darkness::LabSlot s, double amount, double speed) const;

  void BabyCreationAddShadow() { LabAdd(darkness::LabSlot::BabyCreation); }
  void BabyCreationRemoveShadow() { LabRemove(darkness::LabSlot::BabyCreation); }
  void DarkMatterCreationAddShadow() { LabAdd(darkness::LabSlot::CapCreation); }
  void DarkMatterCreationRemoveShadow() { LabRemove(darkness::LabSlot::CapCreation); }
  void BabyShadowRefillAddBaby() { LabAdd(darkness::LabSlot::RefillCreation); }
  void BabyShadowRefillRemoveBaby() { LabRemove(darkness::LabSlot::RefillCreation); }
  void BabyShadowCapAddBaby() { LabAdd(darkness::LabSlot::CapBoost); }
  void BabyShadowCapRemoveBaby() { LabRemove(darkness::LabSlot::CapBoost); }
  void BabyShadowAntigravityAddBaby() { LabAdd(darkness::LabSlot::AntigravityBoost); }
  void BabyShadowAntigravityRemoveBaby() { LabRemove(darkness::LabSlot::AntigravityBoost); }
  void LabAdd(darkness::LabSlot s);
  void LabRemove(darkness::LabSlot s);

  // ---- the anti-gravity slots (speed: tenths of a second) ----
#define VORK_DARKNESS_AG(X)                                          \
  void X##Tick(double speed) { AGTick(darkness::AGSlot::X, speed); } \
  void X##AddDarkMatter() { AGMove(darkness::AGSlot::X, true); }     \
  void X##RemoveDarkMatter() { AGMove(darkness::AGSlot::X, false); }
  VORK_DARKNESS_AG(OffDef)
  VORK_DARKNESS_AG(Meditation)
  VORK_DARKNESS_AG(Gold)
  VORK_DARKNESS_AG(Exp)
  VORK_DARKNESS_AG(Dungeon)
  VORK_DARKNESS_AG(ManaPow)
  VORK_DARKNESS_AG(ManaRef)
  VORK_DARKNESS_AG(Classes)
  VORK_DARKNESS_AG(SynV2)
  VORK_DARKNESS_AG(Essence)
#undef VORK_DARKNESS_AG
  void AGTick(darkness::AGSlot s, double speed);
  void AGMove(darkness::AGSlot s, bool add);

  // ---- the black-hole slots (speed: tenths of a second) ----
#define VORK_DARKNESS_BH(X)                                               \
  void X##BonusTick(double speed) { BHTick(darkness::BHSlot::X, speed); } \
  void X##BonusAddDarkMatter() { BHMove(darkness::BHSlot::X, true); }     \
  void X##BonusRemoveDarkMatter() { BHMove(darkness::BHSlot::X, false); }
  VORK_DARKNESS_BH(Demons)
  VORK_DARKNESS_BH(Conjuring)
  VORK_DARKNESS_BH(Dungeon)
  VORK_DARKNESS_BH(Alchemy)
  VORK_DARKNESS_BH(Slimes)
  VORK_DARKNESS_BH(Generator)
#undef VORK_DARKNESS_BH
  void BHTick(darkness::BHSlot s, double speed);
  void BHMove(darkness::BHSlot s, bool add);
  // The black-hole cost factor 1 / (TotalBHLevel × (0.005 a + 0.015 b) + 1) of the two trophy effects.
  double CostFactor() const;
  // Nothing else sets the weight of the cost factor: the sum of the six levels, at each level and after a load.
  void RecountBHLevels();

  // ---- reincarnation ----
  // The shadows in the cloning lab go.
  void ClearShadows() { BabyCreationCurrentShadow = DarkMatterCreationCurrentShadow = 0; }
  // The dark matter, held and invested in the ten anti-gravity and six black-hole slots.
  void ClearDarkMatter();
  // Each anti-gravity slot's experience goes and its level keeps 10 % per level of its darkness-shop upgrade
  // (halves to even); the black-hole slots stay.
  void ResetAntiGravity(const DarknessShop& shop);

  // ---- the windows ----
  void CheckUnlock();
  void CloseAll();
  void OpenCloningLab();
  void OpenAntiGravity();
  void OpenBlackHole();
  void OpenShopWindow();
  void OpenUpgrade();
  void OpenTalvekFeeder();
  bool TabShown() const;
  // A window counts as shown while its flag is set and the darkness tab is open.
  bool Shown(bool DarknessMain::*window) const { return this->*window && TabShown(); }
  const DarknessDisplay& Display() const { return display_; }
  // A control of the tab: the buttons call the operation they stand for (a slot's passes its index).
  void Act(DarknessPanel::Action action, int index);
  // Writes the tab from the three managers' texts (the info box's refresh calls it last in the frame).
  void WriteTab();

  double& At(darkness::Field f) { return this->*f; }
  double At(darkness::Field f) const { return this->*f; }

  GameManager* GM = nullptr;
  Dungeon* DG = nullptr;
  TrophyMain* TM = nullptr;
  DarknessShop* DAS = nullptr;
  DarknessInfo* DAI = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Not saved.
  std::int32_t CurrentSelection = 0;  // 0 none, 1-5 lab, 6-15 anti gravity, 16-21 black hole, 100 dark matter
  bool CloningLabWindow = false;
  bool AntigravityWindow = false;
  bool BlackHoleWindow = false;
  bool ShopWindow = false;  // the shop frame
  bool UpgradeWindow = false;
  bool TalvekFeederWindow = false;

  // Saved.
  double CurrentBabyShadow = 0;
  double TotalBabyShadow = 0;
  double CurrentDarkMatter = 0;
  double TotalDarkMatter = 0;
  double DarkMatterCap = 0;
  double DarkMatterCapCreation = 0;
  double DarkMatterCapIncrease = 0;
  double DarkMatterRefill = 0;
  double DarkMatterRefillIncrease = 0;
  double DarkMatterRefillTimer = 0;
  double DarkMatterRefillTimerCurrent = 0;
  std::int32_t BabyCreationLevel = 0;
  double BabyCreationCurrentShadow = 0;
  double BabyCreationCurrentExp = 0;
  double BabyCreationRequiredExp = 0;
  double DarkMatterCreationCurrentShadow = 0;
  double DarkMatterCreationCurrentExp = 0;
  double DarkMatterCreationRequiredExp = 0;
  double BabyDarkMatterRefillCurrentBaby = 0;
  double BabyDarkMatterRefillCurrentExp = 0;
  double BabyDarkMatterRefillRequiredExp = 0;
  double BabyDarkMatterCapCurrentBaby = 0;
  double BabyDarkMatterCapCurrentExp = 0;
  double BabyDarkMatterCapRequiredExp = 0;
  double BabyAntigravityBoostCurrentBaby = 0;
  double BabyAntigravityBoostCurrentExp = 0;
  double BabyAntigravityBoostRequiredExp = 0;
  double AntiGravityBoost = 0;
  float CloningLabTick = 0;
  double TotalBHLevel = 0;
  double AntigravityBonus = 0;
  double OffDefCurrentDarkMatter = 0;
  double OffDefAGCurrentExp = 0;
  double OffDefAGRequiredExp = 0;
  double OffDefAGLevel = 0;
  double MeditationCurrentDarkMatter = 0;
  double MeditationAGCurrentExp = 0;
  double MeditationAGRequiredExp = 0;
  double MeditationAGLevel = 0;
  double GoldCurrentDarkMatter = 0;
  double GoldAGCurrentExp = 0;
  double GoldAGRequiredExp = 0;
  double GoldAGLevel = 0;
  double ExpCurrentDarkMatter = 0;
  double ExpAGCurrentExp = 0;
  double ExpAGRequiredExp = 0;
  double ExpAGLevel = 0;
  double DungeonCurrentDarkMatter = 0;
  double DungeonAGCurrentExp = 0;
  double DungeonAGRequiredExp = 0;
  double DungeonAGLevel = 0;
  double ManaPowCurrentDarkMatter = 0;
  double ManaPowAGCurrentExp = 0;
  double ManaPowAGRequiredExp = 0;
  double ManaPowAGLevel = 0;
  double ManaRefCurrentDarkMatter = 0;
  double ManaRefAGCurrentExp = 0;
  double ManaRefAGRequiredExp = 0;
  double ManaRefAGLevel = 0;
  double ClassesCurrentDarkMatter = 0;
  double ClassesAGCurrentExp = 0;
  double ClassesAGRequiredExp = 0;
  double ClassesAGLevel = 0;
  double SynV2CurrentDarkMatter = 0;
  double SynV2AGCurrentExp = 0;
  double SynV2AGRequiredExp = 0;
  double SynV2AGLevel = 0;
  double EssenceCurrentDarkMatter = 0;
  double EssenceAGCurrentExp = 0;
  double EssenceAGRequiredExp = 0;
  double EssenceAGLevel = 0;
  float AntiGravityTick = 0;
  double DemonsBonusCurrentDarkMatterCap = 0;
  double DemonsBonusRequiredDarkMatterCap = 0;
  double DemonsBonusAGCurrentExp = 0;
  double DemonsBonusAGRequiredExp = 0;
  double DemonsBonusAGLevel = 0;
  double ConjuringBonusCurrentDarkMatterCap = 0;
  double ConjuringBonusRequiredDarkMatterCap = 0;
  double ConjuringBonusAGCurrentExp = 0;
  double ConjuringBonusAGRequiredExp = 0;
  double ConjuringBonusAGLevel = 0;
  double DungeonBonusCurrentDarkMatterCap = 0;
  double DungeonBonusRequiredDarkMatterCap = 0;
  double DungeonBonusAGCurrentExp = 0;
  double DungeonBonusAGRequiredExp = 0;
  double DungeonBonusAGLevel = 0;
  double AlchemyBonusCurrentDarkMatterCap = 0;
  double AlchemyBonusRequiredDarkMatterCap = 0;
  double AlchemyBonusAGCurrentExp = 0;
  double AlchemyBonusAGRequiredExp = 0;
  double AlchemyBonusAGLevel = 0;
  double SlimesBonusCurrentDarkMatterCap = 0;
  double SlimesBonusRequiredDarkMatterCap = 0;
  double SlimesBonusAGCurrentExp = 0;
  double SlimesBonusAGRequiredExp = 0;
  double SlimesBonusAGLevel = 0;
  double GeneratorBonusCurrentDarkMatterCap = 0;
  double GeneratorBonusRequiredDarkMatterCap = 0;
  double GeneratorBonusAGCurrentExp = 0;
  double GeneratorBonusAGRequiredExp = 0;
  double GeneratorBonusAGLevel = 0;
  float BlackHoleTick = 0;

 private:
  void FillDisplay();
  void BindTab();
  double TransferAmount() const;

  bool wired_ = false;
  DarknessDisplay display_;
  std::unique_ptr<DarknessPanel::Binding> binding_;
};

}  // namespace vork
