// TrophyMain (shops, trophies, daily reset and events): the trophy shop. Trophy points, paid by the daily
// reset, buy 158 one-time trophies (TrophyTable.h) on ten pages that open by pet stage; a bought trophy writes
// its value into its bonus field for good, which about sixty features read as a multiplier, an addition, a
// cap or a flag, and a few purchases also act at once. A trophy button selects its trophy and shows its
// texts; the purchase button buys the selection of the page shown.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hook.h"
#include "platform/Component.h"
#include "shops/TrophyTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Reproduction;
class AutoConjuring;
class PowerTimer;
class Meditation;
class SoulShop;
class ArenaShop;
class TributeShop;
class OpenCloseFeature;
namespace TrophyPanel {
class Binding;
}

// What the trophy tab shows; the shop's rules write it (texts under the labels' names).
struct TrophyDisplay {
  std::string TrophyCurrentText, TrophyDescriptionText, TrophyCostText, TrophyBoughtText, TrophyInfoText;
  std::array<std::string, kTrophyPageCount> PageButtonText;  // page 1's never changes
  std::array<bool, kTrophyPageCount> PageOpened{true};       // its stage is reached: its button opens it
  std::array<std::string, kTrophyPageCount> PageLockedTip;   // and while it is not, the hover saying so
  bool PurchaseButtonShown = false;
  std::array<bool, kTrophyPageCount> TrophyPageShown{};
  std::array<bool, kTrophyCount> NotBoughtShown{};
  std::uint32_t shownRevision = 0;  // bumped whenever a page or a marker changes
};

class TrophyMain : public platform::Component {
 public:
  // The trophy shop opens from pet stage 100: its tab's opening, its bottom-menu lock, the guide's step and
  // the daily trophy points ask this.
  static constexpr double kUnlockPetStage = 100;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  // A call into the plaza, set by PlazaTown at its start: its prices after a demon-market trophy.
  struct CallsTable {
    Hook<void()> PlazaPrice;  // PlazaTown.PlazaPrice: the plaza's prices from their levels (towns)
  };
  CallsTable Calls;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new game, the tab's opening calls, the panel
  void Update(float deltaTime) override;                // the panel's texts, only while it is shown

  // A trophy button: selects the trophy at `index` (shop order) and shows its texts.
  void Select(int index);
  void ClickPurchase();           // buys the selection of the page shown
  void OpenTrophyPage(int page);  // a page button, 1 to 10: nothing below the page's stage
  void CloseTrophyPage();
  void TrophyStates();   // every marker from its trophy's field
  void ResetPurchase();  // the tab's opening: the cost emptied, the purchase button hidden

  bool Bought(int index) const { return this->*Trophy(index).bonus != 0; }
  bool PageOpen(int page) const;  // the pet stage has reached the page's
  int ShownPage() const;          // the first page shown, 1 to 10, or 0
  // The pet stage a daily trophy point takes (5, or 4 with the soul shop's Trophy Stage), and what the next
  // daily reset pays (also below pet stage 100, where it pays nothing).
  std::int32_t StageDivisor() const;
  std::int32_t NextDailyTrophies() const;

  bool PanelShown() const;         // TrophyPanel: the trophy tab is open
  std::int32_t CurrentTrophy = 0;  // the selection's position on the page shown, 1 to 16; 0 none
  TrophyDisplay Display;

  GameManager* GM = nullptr;
  Reproduction* RP = nullptr;
  AutoConjuring* AUC = nullptr;
  PowerTimer* PT = nullptr;
  Meditation* MD = nullptr;
  SoulShop* SOS = nullptr;
  ArenaShop* AS = nullptr;
  TributeShop* TRS = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Saved.
  std::int32_t TrophyPoint = 0;
  double Spell25Bonus = 0;
  double Spell100Bonus = 0;
  double Gold25Bonus = 0;
  double Gold100Bonus = 0;
  double Exp10Bonus = 0;
  double Exp50Bonus = 0;
  double MinionAtk5Bonus = 0;
  double MinionAtk10Bonus = 0;
  double MinionDrop5Bonus = 0;
  double MinionDrop15Bonus = 0;
  double Dungeon15Bonus = 0;
  double Dungeon50Bonus = 0;
  double SlimeExp10Bonus = 0;
  double SlimeExp25Bonus = 0;
  double SlimeBed1Bonus = 0;
  double SlimeBed2Bonus = 0;
  double MinionCrit5Bonus = 0;
  double MinionCrit10Bonus = 0;
  double MinionDouble5Bonus = 0;
  double MinionDouble10Bonus = 0;
  double ReproductionCap1Bonus = 0;
  double ReproductionCap3Bonus = 0;
  double ConjuringDemons1Bonus = 0;
  double ConjuringDemons3Bonus = 0;
  double GeneratorCharge1Bonus = 0;
  double GeneratorCharge2Bonus = 0;
  double DungeonHP5Bonus = 0;
  double DungeonHP25Bonus = 0;
  double GatheringRes10Bonus = 0;
  double GatheringRes50Bonus = 0;
  double GatheringExp20Bonus = 0;
  double GatheringExp100Bonus = 0;
  double SlimeMood5Bonus = 0;
  double SlimeMood15Bonus = 0;
  double TrainingExp10Bonus = 0;
  double TrainingExp25Bonus = 0;
  double GatheringSpeed10Bonus = 0;
  double GatheringSpeed25Bonus = 0;
  double GeneratorTime15Bonus = 0;
  double GeneratorTime45Bonus = 0;
  double SlimeAdvSlot1Bonus = 0;
  double SlimeAdvSlot2Bonus = 0;
  double Vats3Bonus = 0;
  double Vats6Bonus = 0;
  double BFDmg25Bonus = 0;
  double BFDmg100Bonus = 0;
  double FishMastery10Bonus = 0;
  double FishMastery50Bonus = 0;
  double TempleMax1Bonus = 0;
  double TempleMax3Bonus = 0;
  double SanctuaryMax5Bonus = 0;
  double SanctuaryMax20Bonus = 0;
  double Perks10Bonus = 0;
  double Perks30Bonus = 0;
  double BFDE10Bonus = 0;
  double BFDE30Bonus = 0;
  double ClassesExp10Bonus = 0;
  double ClassesExp25Bonus = 0;
  double BFSMN5Bonus = 0;
  double BFSMN20Bonus = 0;
  double MinionCritDmg5Bonus = 0;
  double MinionCritDmg20Bonus = 0;
  double FishCaught1Bonus = 0;
  double FishCaught2Bonus = 0;
  double SpellLevel1Bonus = 0;
  double SpellLevel3Bonus = 0;
  double MinionLabLevel1Bonus = 0;
  double MinionLabLevel2Bonus = 0;
  double SlimeLabLevel1Bonus = 0;
  double SlimeLabLevel2Bonus = 0;
  double BossTime5Bonus = 0;
  double BossTime10Bonus = 0;
  double ClassesCharge1Bonus = 0;
  double ClassesCharge2Bonus = 0;
  double BFTimer10Bonus = 0;
  double BFTimer20Bonus = 0;
  double FasterStage1Bonus = 0;
  double FasterStage2Bonus = 0;
  double BDRequirement100Bonus = 0;
  double BDRequirement200Bonus = 0;
  double SynergyExp10Bonus = 0;
  double SynergyExp20Bonus = 0;
  double SynergySpeed5Bonus = 0;
  double SynergySpeed10Bonus = 0;
  double SynergyPow10Bonus = 0;
  double SynergyPow20Bonus = 0;
  double MinionRarity10Bonus = 0;
  double MinionRarity20Bonus = 0;
  double GenV2Charge2Bonus = 0;
  double GenV2Charge4Bonus = 0;
  double GenV2Time1Bonus = 0;
  double GenV2Time2Bonus = 0;
  double MinionLabCap1Bonus = 0;
  double MinionLabCap2Bonus = 0;
  double ReprodV2Timer1Bonus = 0;
  double ReprodV2Timer2Bonus = 0;
  double MeditationCost1Bonus = 0;
  double MeditationCost2Bonus = 0;
  double AutoQuestLimit5kBonus = 0;
  double AutoQuestLimit10kBonus = 0;
  double SlimeAutoAdvance3Bonus = 0;
  double SlimeAutoAdvance7Bonus = 0;
  double GenV2Bonus15Bonus = 0;
  double GenV2Bonus35Bonus = 0;
  double AlchVats1Bonus = 0;
  double AlchVats2Bonus = 0;
  double SpecialFishing10Bonus = 0;
  double SpecialFishing20Bonus = 0;
  double DailyReward30Bonus = 0;
  double DailyReward70Bonus = 0;
  double DemonMarket1Bonus = 0;
  double DemonMarket2Bonus = 0;
  double AutoFeeder3Bonus = 0;
  double AutoFeeder9Bonus = 0;
  double SynergyEnergy30Bonus = 0;
  double SynergyEnergy70Bonus = 0;
  double ArenaSkill30Bonus = 0;
  double ArenaSkill70Bonus = 0;
  double ArenaTokenReward15Bonus = 0;
  double ArenaTokenReward35Bonus = 0;
  double ArenaExp15Bonus = 0;
  double ArenaExp35Bonus = 0;
  double ArenaNuke5Bonus = 0;
  double ArenaNuke15Bonus = 0;
  double DumpResetTimer6Bonus = 0;
  double DumpResetTimer18Bonus = 0;
  double DumpReset1Bonus = 0;
  double DumpReset3Bonus = 0;
  double SynV2RefBonus30Bonus = 0;
  double SynV2RefBonus70Bonus = 0;
  double SynV2PureBonus30Bonus = 0;
  double SynV2PureBonus70Bonus = 0;
  double SynV2MechExp30Bonus = 0;
  double SynV2MechExp70Bonus = 0;
  double BabyDemonExp15Bonus = 0;
  double BabyDemonExp35Bonus = 0;
  double ShadowCostReduc5Bonus = 0;
  double ShadowCostReduc15Bonus = 0;
  double ClassesExp50Bonus = 0;
  double ClassesExp150Bonus = 0;
  double ReincBonus50Bonus = 0;
  double ReincBonus150Bonus = 0;
  double SpellGoldExpDung50Bonus = 0;
  double SpellGoldExpDung150Bonus = 0;
  double AMBoostBaby5Bonus = 0;
  double AMBoostBaby15Bonus = 0;
  double BHLvlReduceBHCost1Bonus = 0;
  double BHLvlReduceBHCost3Bonus = 0;
  double NukeFishing200Bonus = 0;
  double NukeFishing500Bonus = 0;
  double SlimeAutoRecycle15Bonus = 0;
  double SlimeAutoRecycle35Bonus = 0;
  double Darkmatter100Bonus = 0;
  double Darkmatter300Bonus = 0;
  double IFChallenge15Bonus = 0;
  double IFChallenge35Bonus = 0;
  double EndaversDrop15Bonus = 0;
  double EndaversDrop35Bonus = 0;

 private:
  void OpenedByTab();  // the tab's opening shows page 1
  void SideEffect(const TrophySide& side);
  void ShowMarker(int index, bool shown);
  void ShowPage(int page);  // 0: none
  void TryBind();

  bool wired_ = false;
  bool wasShown_ = false;
  std::shared_ptr<TrophyPanel::Binding> binding_;
};

}  // namespace vork
