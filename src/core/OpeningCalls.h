// The feature calls the tab openings make: each feature refreshes its own panel, locks, prices and texts when
// its tab opens. One group per feature class, each call under the feature's own operation name; each feature
// fills its group at its start (docs/ARCHITECTURE.md, "Navigation, tutorial and the core's hooks"). The opening
// shows its tab whether or not its feature is in the scene.
#pragma once

#include <string_view>

#include "core/Hook.h"

namespace vork {

struct OpeningCalls {
  using Call = Hook<void()>;
  using Text = Hook<void(std::string_view)>;

  struct {  // the detail panels and the bottom-menu lock overlays
    Call ClickSpellLevel, ClickSpellLevel2, SpellLockUI, ClickConjuringLevel, ConjuringLockUI, ClickBoostAll,
        ClickBabyInfo, ClickDungeonBonuses, DungeonLockUI, GeneratorV1Unlock, GeneratorV2Unlock, ClickMinionLabInfo;
    Call BottomMenuMainUnlock;  // the lock overlays of the bottom-menu buttons
    Call CloseInfoBox;          // the "?" info box
    // ResetDescriptionAll's part: CurrentSpell, CurrentConjuring, CurrentDemons, CurrentAdventure,
    // CurrentMinionLab and CurrentDungeon back to 0.
    Call ResetDescriptions;
    Call EmptyGeneratorDescriptionText, EmptyGeneratorV2DescriptionText, HideAdventureMonsterInfo;
  } Tooltip;
  struct {
    Call AutoConjStates;
  } AutoConjuring;
  struct {
    Call DemonsUnlockUI;
  } Reproduction;
  struct {
    Call DisplayTownCost, ClickTownLevel, TownLockUI;
    Call ResetDescription;  // CurrentTown back to 0
  } MobileClickTown;
  struct {
    Call GatheringLog, ClickPlazaInfo;
    Call ResetDescription;  // CurrentPlaza back to 0
  } Town2Tooltip;
  struct {
    Call HidePlazaBuyButton, UnlockPlazaBuild, PlazaPrice;
  } PlazaTown;
  struct {
    Call PlazaPrestigeStates, HidePrestigeBoxAndShop;
  } PlazaPrestige;
  struct {
    Call HideWindows;  // WarriorWindow, DarkShadowWindow, SkillsWindow, ShopWindow, ArenaBonusWindow
    Text SetInfoBoxText;
  } ArenaMain;
  struct {
    Call UpgradePriceStates;
  } BattlefieldUpgrade;
  struct {
    Call BFBuildPriceStates;
  } BattlefieldHellSpiritShop;
  struct {
    Call GeneratorStates;
  } PowerMana;
  struct {
    Text SetClassTalentText;
    Call ClassesStates, ClassesBonuses, SubClassesBonuses, ClassesLock;
  } ClassesMain;
  struct {
    Call TextRefresh;
  } FoodProd;
  struct {
    Call ResetTooltip;  // SlimeLabTooltip 0 and "Slime Lab Info" in SlimeLabTooltipText1
    Call MaxSlimeFood, SlimeLabStates;
  } SlimeLab;
  struct {
    Call CraftUnlock, GemMaxOrNot;
  } Crafting;
  struct {
    Call FishingUnlock, FishingRodBaitStates, FishingRodBaitText, BulkStates;
  } FishingMain;
  struct {
    Call MasterBaitQuestStates;
  } MasterBaitQuest;
  struct {
    Call DisplayUI, UnlockCondition, UnlockUI;
  } SynergyMain;
  struct {
    Call OpenCloseInfo, ExitInput;
  } TributeMain;
  struct {
    Call OpenCloningLab;
  } DarknessMain;
  struct {
    Call OpenCloseInfo, ExitInput, HideBonusListAndResetWindows;
  } DumpResMain;
  struct {
    // CurrentBuy 0, the description text, the buy button hidden; then the page's states.
    Call ResetPurchase;
    Text SetDescriptionText;
    Call ExpSpecialStates;
  } ExpShopSpecial;
  struct {
    Call ExpShopStates, ExpAutoStates;
  } ExpShop;
  struct {
    Call SoulShopStates, SoulShopTimer, ResetPurchase;  // ResetPurchase: CurrentBuy 0
  } SoulShop;
  struct {
    Call TrophyStates, OpenTrophyPage1;
    Text SetTrophyDescriptionText;
    Call ResetPurchase;  // TrophyCostText emptied, PurchaseButton hidden
  } TrophyMain;
  struct {
    Call ChallengeNeed;
  } AcceptChallenge;
  struct {
    Call CloseMiniMap;  // hides the world map
  } StageMap;
  struct {
    Call LoadoutUnlockedCheck;
  } LoadoutUnlocked;
  struct {
    // CloseFrankenslimeBonus, then ShowAutoFeeder, ShowHarem, ShowMuseum and ShowPickFrankenslime with false.
    Call CloseSubPanels;
  } WaifuMain;
  struct {
    Hook<void(double)> SetTickTime;  // seconds between training ticks
  } TrainingManager;
};

}  // namespace vork
