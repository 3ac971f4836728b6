// Tooltip (feature detail panels and unlock gates): the one detail-panel object of the game scene. It keeps
// beside the rows of the core tabs a live page of figures restating each feature's values and rules (one
// selection per tab; the open tab's selected page is rebuilt every frame), the unlock gates that switch the
// lock overlays of the bottom menus and of the tabs' rows, the shared time-left texts, and the tabs' info
// texts, tier switches and small toggles. Pages only read the features and write Display; the screen
// binding copies Display in.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "panels/TooltipDisplay.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class MinionLab;
class MonsterPop;
class BabySlavesBoost;
class TooltipScreen;

class Tooltip : public platform::Component {
 public:
  static constexpr double MINUTE = 60, HOUR = 3600, DAY = 86400;

  void SetSceneReferences(const GameSceneManagers& m);  // the hub; the calls of the navigation and the rewards
  void Start() override;                                // binds the screen when there is one
  void Update(float deltaTime) override;                // the frame step (TooltipFrame.cpp)

  // ---- time-left texts (TimeLeft.cpp) ----
  // Seconds as "2 Days 3:04:05", "3:04:05", "04:05" or "5.0s"; from 1,001 whole days "The never ending story".
  static std::string SecondsToTimeLeft(double seconds);
  // tl followed by the time to cover `needed` at `rate` per second: "Empty" for a rate of 0 or less (tested
  // first), "0.0s" when nothing is needed.
  static std::string CalcTimeLeft(const BigValue& needed, const BigValue& rate, std::string_view tl);
  static std::string CalcTimeLeft(double needed, double rate, std::string_view tl);
  static std::string TimeLeftDungeon(const BigValue& needed, const BigValue& rate, std::string_view tl) {
    return CalcTimeLeft(needed, rate, tl);
  }
  static std::string TimeLeftBaby(double needed, double rate, std::string_view tl) {
    return CalcTimeLeft(needed, rate, tl);
  }
  // An attack training module's page body and its level; "Error" for any other module.
  std::string FormatTrainingTT(std::string_view ModuleName) const;
  std::string FormatTrainingLevel(std::string_view ModuleName) const;

  // ---- the frame (TooltipFrame.cpp) ----
  void ManaToCap();   // ManaToCapText: the time until the mana cap, or "CAPPED"
  void PowerToCap();  // PowerToCapText: the same for spirit
  // The time-to-cap text of t seconds (no 1,000-day limit, whole seconds without a unit).
  static std::string ToCapText(double t);
  // Timecs: the time until the selected minion-lab stat's next level (selections 5 to 8).
  void MinionLabTime(int selection);

  // ---- unlock gates (UnlockGates.cpp) ----
  static const std::array<std::string_view, kBottomLocks> kBottomLockNames;
  // The ritual pages under the conjuring tab's overlays, in the overlays' order.
  static constexpr std::array<int, kConjuringLocks> kConjuringLockPages{9, 10, 16, 11, 12, 17, 18, 20, 21, 19, 22};
  void BottomMenuMainUnlock();
  static constexpr std::string_view kBarredHere = "Can't use in this Challenge";
  // What keeps a bottom-menu lock on, for its hover; empty for the locks that say nothing there.
  std::string BottomLockReason(std::size_t lock) const;
  void SpellLockUI();
  void ConjuringLockUI();
  void DungeonLockUI();
  void GeneratorV1Unlock();
  void GeneratorV2Unlock();
  void AutoDungeonLock();
  // Every gate but the automatic dungeon's: once a game has started (the first frame) and after each load, so
  // that no cover shows the state of another game.
  void RunUnlockGates();

  // ---- spell pages (SpellPages.cpp): page 1 to 22 the spells, 23 mana, 24 and 25 the level lists ----
  void ClickTraining(int page);
  bool SpellUnlocked(int page) const;                // the spell's purchase or challenge completions, challenges aside
  std::string_view SpellLockReason(int page) const;  // what keeps its cover on: what opens it, or the challenge
  void ClickSwordTraining() { ClickTraining(1); }
  void ClickAxeTraining() { ClickTraining(2); }
  void ClickBowTraining() { ClickTraining(3); }
  void ClickSpearTraining() { ClickTraining(4); }
  void ClickClaymoreTraining() { ClickTraining(5); }
  void ClickMaceTraining() { ClickTraining(6); }
  void ClickPartisanTraining() { ClickTraining(7); }
  void ClickCrossbowTraining() { ClickTraining(8); }
  void ClickKatanaTraining() { ClickTraining(9); }
  void ClickGuisarmeTraining() { ClickTraining(10); }
  void ClickHammerTraining() { ClickTraining(11); }
  void ClickSword2Training() { ClickTraining(12); }
  void ClickAxe2Training() { ClickTraining(13); }
  void ClickBow2Training() { ClickTraining(14); }
  void ClickSpear2Training() { ClickTraining(15); }
  void ClickClaymore2Training() { ClickTraining(16); }
  void ClickMace2Training() { ClickTraining(17); }
  void ClickPartisan2Training() { ClickTraining(18); }
  void ClickCrossbow2Training() { ClickTraining(19); }
  void ClickKatana2Training() { ClickTraining(20); }
  void ClickGuisarme2Training() { ClickTraining(21); }
  void ClickHammer2Training() { ClickTraining(22); }
  void ClickManaInfo();
  void ClickSpellLevel();
  void ClickSpellLevel2();
  // The module behind a spell page (1 to 22), "" for others.
  static std::string_view SpellModule(int page);
  // The mana info page's text, shared with the conjuring tab's mana page.
  std::string ManaInfoText() const;

  // ---- conjuring pages (ConjuringPages.cpp): 1 and 2 the level lists, 3 to 22 the rituals in the spell
  // table's order, 23 mana ----
  void ClickConjuringLevel();
  void ClickConjuringLevel2();
  void ClickRitual(int page);
  bool RitualOpen(int page) const;               // the ritual's best stage or purchase, challenges aside
  std::string RitualLockReason(int page) const;  // what opens a closed ritual; empty for one always open
  void ClickAbraca() { ClickRitual(3); }
  void ClickHocus() { ClickRitual(4); }
  void ClickOpen() { ClickRitual(5); }
  void ClickIzzy() { ClickRitual(6); }
  void ClickSimsa() { ClickRitual(7); }
  void ClickAlak() { ClickRitual(8); }
  void ClickHappis() { ClickRitual(9); }
  void ClickBibbidi() { ClickRitual(10); }
  void ClickJantarMantar() { ClickRitual(11); }
  void ClickShaba() { ClickRitual(12); }
  void ClickDabra() { ClickRitual(13); }
  void ClickPocus() { ClickRitual(14); }
  void ClickSesame() { ClickRitual(15); }
  void ClickWizzy() { ClickRitual(16); }
  void ClickLabim() { ClickRitual(17); }
  void ClickAzam() { ClickRitual(18); }
  void ClickCrappis() { ClickRitual(19); }
  void ClickBobbidi() { ClickRitual(20); }
  void ClickJaduMantar() { ClickRitual(21); }
  void ClickLabala() { ClickRitual(22); }
  void ClickManaInfo2();

  // ---- demon pages (DemonPages.cpp): 1 to 6 the single boosts, 7 Boost All, 8 to 10 meditation, 11, 12
  // the two reproductions ----
  void ClickDemons(int entry);
  void ClickBoostManaRefill() { ClickDemons(1); }
  void ClickBoostManaPower() { ClickDemons(2); }
  void ClickBoostOffense() { ClickDemons(3); }
  void ClickBoostDefense() { ClickDemons(4); }
  void ClickBoostExp() { ClickDemons(5); }
  void ClickBoostGold() { ClickDemons(6); }
  void ClickBoostAll() { ClickDemons(7); }
  void ClickManaMeditation() { ClickDemons(8); }
  void ClickStatsMeditation() { ClickDemons(9); }
  void ClickIncomeMeditation() { ClickDemons(10); }
  void ClickDemonsReproduction() { ClickDemons(11); }
  void ClickDemonsReproductionV2() { ClickDemons(12); }

  // ---- baby-demon pages (BabyDemonPages.cpp): entries 1 to 8 ----
  void DisplayTimerInBar();
  void ClickBaby(int entry);
  void ClickBabyHellSpiritBoost() { ClickBaby(1); }
  void ClickBabyDemonicEssenceBoost() { ClickBaby(2); }
  void ClickBabyFishingEnduranceBoost() { ClickBaby(3); }
  void ClickBabyPlazaPerkBoost() { ClickBaby(4); }
  void ClickBabyGenealogyExpBoost() { ClickBaby(5); }
  void ClickBabyArenaTokenBoost() { ClickBaby(6); }
  void ClickBabyDumpTokenBoost() { ClickBaby(7); }
  void ClickBabySynergyEssenceBoost() { ClickBaby(8); }

  // ---- adventure monster and minion-lab pages (AdventurePages.cpp): the monster info box, labs 1 to 8 ----
  void ClickMonsterInfo();
  void ClickMinionLab(int lab);
  void ClickMinionLabAttack() { ClickMinionLab(1); }
  void ClickMinionLabDefense() { ClickMinionLab(2); }
  void ClickMinionLabCritDmg() { ClickMinionLab(3); }
  void ClickMinionLabSpeed() { ClickMinionLab(4); }
  void ClickMinionLabAdvExp() { ClickMinionLab(5); }
  void ClickMinionLabDrop() { ClickMinionLab(6); }
  void ClickMinionLabRarity() { ClickMinionLab(7); }
  void ClickMinionLabRespawn() { ClickMinionLab(8); }

  // ---- dungeon pages (DungeonPages.cpp): page 1 the overview, 2 to 13 the dungeons ----
  void ClickDungeonBonuses();
  void ClickDungeon(int page);
  void ClickDungeonSTRDEF() { ClickDungeon(2); }
  void ClickDungeonMana() { ClickDungeon(3); }
  void ClickDungeonConj() { ClickDungeon(4); }
  void ClickDungeonGOLDEXP() { ClickDungeon(5); }
  void ClickDungeonSlaves() { ClickDungeon(6); }
  void ClickDungeonEssence() { ClickDungeon(7); }
  void ClickDungeonFarmer() { ClickDungeon(8); }
  void ClickDungeonReinc() { ClickDungeon(9); }
  void ClickDungeonSpiritus() { ClickDungeon(10); }
  void ClickDungeonBattlefield() { ClickDungeon(11); }
  void ClickDungeonFishing() { ClickDungeon(12); }
  void ClickDungeonSlimesExp() { ClickDungeon(13); }

  // ---- generator pages (GeneratorPages.cpp): V1 rows 1 to 15 and 16 the spirit page, V2 families 1 to 6
  // and 7 the spirit page ----
  void ClickGeneratorV1(int row);
  void ClickGeneratorV2(int family);
  void ClickGeneratorManaRefill() { ClickGeneratorV1(1); }
  void ClickGeneratorManaPower() { ClickGeneratorV1(2); }
  void ClickGeneratorMeditation() { ClickGeneratorV1(3); }
  void ClickGeneratorDungeon() { ClickGeneratorV1(4); }
  void ClickGeneratorRebirth() { ClickGeneratorV1(5); }
  void ClickGeneratorStrength() { ClickGeneratorV1(6); }
  void ClickGeneratorDefense() { ClickGeneratorV1(7); }
  void ClickGeneratorGold() { ClickGeneratorV1(8); }
  void ClickGeneratorExp() { ClickGeneratorV1(9); }
  void ClickGeneratorGathering() { ClickGeneratorV1(10); }
  void ClickGeneratorBattlefield() { ClickGeneratorV1(11); }
  void ClickGeneratorSlimesExp() { ClickGeneratorV1(12); }
  void ClickGeneratorFishing() { ClickGeneratorV1(13); }
  void ClickGeneratorClasses() { ClickGeneratorV1(14); }
  void ClickGeneratorSynergy() { ClickGeneratorV1(15); }
  void TTPowerInfo() { ClickGeneratorV1(16); }
  void ClickGeneratorDemonsBonuses() { ClickGeneratorV2(1); }
  void ClickGeneratorConjuringBonuses() { ClickGeneratorV2(2); }
  void ClickGeneratorDungeonBonuses() { ClickGeneratorV2(3); }
  void ClickGeneratorGeneratorBonuses() { ClickGeneratorV2(4); }
  void ClickGeneratorSlimeBonuses() { ClickGeneratorV2(5); }
  void ClickGeneratorAlchemyBonuses() { ClickGeneratorV2(6); }
  void TTPowerInfo2() { ClickGeneratorV2(7); }
  // The generator tab whose V1 row (1..15) a stat of PowerMana's table (0..14) is.
  static int GeneratorRowOfStat(int stat);

  // ---- clearers, switches and toggles (PanelSwitches.cpp) ----
  void EmptySpellNameLevel();
  void EmptySpellDescription();
  void EmptyConjuringNameLevel();
  void EmptyConjuringDescription();
  void EmptyDemonsNameLevel();
  void EmptyDemonsDescription();
  void EmptyDungeonNameLevel();
  void EmptyDungeonDescription();
  void SwitchSpellTier();
  void SwitchConjuringTier();
  void ClickDungeonTierSwitch();
  void ClickGeneratorV1TierSwitch();
  void AutoSpellFunc();
  void AutoConjSettingFunc();
  void DemonTTOnOff();
  void TTDemonOnOff();
  void ClickGeneratorV1SpendCharge();
  void ClickGeneratorV2SpendCharge();
  void TTDungeonBonusBonus();
  void ClickOpenMonsterInfo();
  void HideToolTipBuilding();
  void HideToolTipSlavesWork();
  void HideToolTipSlavesMeditation();
  void HideToolTipSlavesBoost();
  void HideToolTipAdventure();
  void HideToolTipCurrency();
  void HideToolTipDungeon();
  void HideToolTipMinionLab();
  // Display elements whose handlers do nothing.
  void ClickGeneratorV1EssenceCount() {}
  void ClickGeneratorV2ChargeTimer() {}
  void ClickGeneratorV2ChargerCount() {}
  void ClickGeneratorV2EssenceCount() {}
  void ClickHellManaInfo() {}

  // ---- info and description texts (InfoTexts.cpp) ----
  // The info box: toggles it and writes the feature's help text (help section `operation`).
  void ClickInfo(std::string_view operation);
  // The same toggle with a text of the caller's (the town's help).
  void ToggleInfoBox(std::string text);
  void ClickSpellInfo() { ClickInfo("ClickSpellInfo"); }
  void ClickConjuringInfo() { ClickInfo("ClickConjuringInfo"); }
  void ClickDemonsInfo() { ClickInfo("ClickDemonsInfo"); }
  void ClickBabyDemonsInfo() { ClickInfo("ClickBabyDemonsInfo"); }
  void ClickDungeonInfo() { ClickInfo("ClickDungeonInfo"); }
  void ClickGeneratorInfo() { ClickInfo("ClickGeneratorInfo"); }
  void ClickGeneratorV2Info() { ClickInfo("ClickGeneratorV2Info"); }
  void ClickMinionLabInfo2() { ClickInfo("ClickMinionLabInfo2"); }
  void ClickReincarnationInfo();
  void ClickChallengeInfo() { ClickInfo("ClickChallengeInfo"); }
  void ClickExpShopInfo() { ClickInfo("ClickExpShopInfo"); }
  void ClickClassesInfo() { ClickInfo("ClickClassesInfo"); }
  void ClickClassesTalentInfo() { ClickInfo("ClickClassesTalentInfo"); }
  void ClickPlazaInfo() { ClickInfo("ClickPlazaInfo"); }
  void ClickCraftingInfo() { ClickInfo("ClickCraftingInfo"); }
  void ClickFishingInfo() { ClickInfo("ClickFishingInfo"); }
  void ClickBattlefieldInfo() { ClickInfo("ClickBattlefieldInfo"); }
  void ClickSynergyInfo() { ClickInfo("ClickSynergyInfo"); }
  void ClickSlimeInfo() { ClickInfo("ClickSlimeInfo"); }
  void ClickSlimeAlchemyInfo() { ClickInfo("ClickSlimeAlchemyInfo"); }
  void ClickDarknessInfo() { ClickInfo("ClickDarknessInfo"); }
  void CloseInfoBox();
  // The fixed description texts of the panel icons (descriptions.txt under the operation's name).
  void ClickPlayerIcon();
  void ClickMonsterIcon();
  void ClickStageAuto();
  void ClickDemonsMonk();
  void ClickDemonsMonk2();
  void ClickDemonsMonk3();
  void ClickShadowIcon();
  void ClickBabyInfo();
  void ClickBabyMonk();
  void ClickBabyIcon();
  void ClickMinionLabInfo();
  void ClickMinionLabAutoLocked();
  void ClickMinionLabPetFood();
  void ClickMinionLabPetPoint();
  void ClickingSpiritInvest();
  void ClickingEssenceGenerated();
  void ClickOpenAutoPlaza();
  void ClickAutoBuildPlaza();
  void ClickAutoPrestigePlaza();
  void ClickPlazaAutoReincStop();

  // ---- members ----
  GameManager* GM = nullptr;  // every feature is read through the hub's references, and these three
  MinionLab* ML = nullptr;
  MonsterPop* MP = nullptr;
  BabySlavesBoost* BSB = nullptr;
  TooltipDisplay Display;

  // The selected page of each tab (0: none).
  std::int32_t CurrentSpell = 0, CurrentConjuring = 0, CurrentDemons = 0, CurrentBaby = 0, CurrentAdventure = 0,
               CurrentMinionLab = 0, CurrentDungeon = 0, CurrentGeneratorV1 = 0, CurrentGeneratorV2 = 0;
  // The time-to-cap texts, refreshed at most every 0.1 s of frame time.
  float ManaPowerToCap = 0;
  std::string ManaToCapText, PowerToCapText;
  // The minion lab's time to the next level and its parts.
  std::string Timecs;
  double Days = 0, Hours = 0, Minutes = 0, Second = 0;
  // Page switches (0: page 1, 1: page 2), the auto-conjuring setup and the info box's flag.
  std::int32_t SpellTier = 0, ConjuringTier = 0, DungeonTier = 0, GeneratorV1Tier = 0, AutoConjSetting = 0;
  std::int32_t InfoBoxOnOff = 0;
  double DungeonBonusTT = 0;              // the dungeon pages' bonus display factor
  std::string current, next;              // the generator's "Current Multi" and "After Charge" figures
  BigValue DemonBonus;                    // the single boosts' per-demon factor
  std::shared_ptr<TooltipScreen> Screen;  // the screen binding, when the run has a screen

  // Saved.
  std::int32_t DemonToolTipOnOff = 0;

 private:
  int NumberFormat() const;
  std::string Short(double v) const;
  std::string Short(const BigValue& v) const;
  void SetCalls();
  void RunOpenTab();
  void WriteSpellLevelList(bool tier2);
  void WriteConjuringLevelList(bool rightOnly);
  void WriteGeneratorSpirit(bool v2);
  void ClickFixedText(std::string_view key);

  bool gatesRun_ = false;  // the first frame runs every gate
};

}  // namespace vork
