// GameManager: the hub of the game scene. It owns the core currencies and progress values and holds a
// reference to every feature manager (set by the scene builder, never assigned by game code).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ChangeNotice.h"
#include "core/HubDisplay.h"
#include "core/Persisted.h"
#include "core/StringUtils.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AbracaSpell;
class AcceptChallenge;
class AchievementBattle;
class AlakSpell;
class AlchemyLab;
class ArenaBonus;
class ArenaMain;
class ArenaShop;
class ArmorerTown;
class AutoConjuring;
class AutoPrestige;
class AutoTown;
class AzamSpell;
class BarnTown;
class BattlefieldAchievements;
class BattlefieldBuilding;
class BattlefieldHellSpiritShop;
class BattlefieldMain;
class BattlefieldTooltip;
class BattlefieldUpgrade;
class BibbidiSpell;
class BobbidiSpell;
class BoostAll;
class BoostIncome;
class BoostMana;
class BoostStats;
class BrothelTown;
class CSTAchievements;
class ClassesMain;
class ClassesTooltip;
class CookingMain;
class CottageTown;
class Crafting;
class CrappisSpell;
class DabraSpell;
class DailyReward;
class DarknessInfo;
class DarknessMain;
class DarknessShop;
class DumpResMain;
class Dungeon;
class EssenceAltarTown;
class EventShop;
class ExpShop;
class ExpShopSpecial;
class FarmTown;
class Fighting;
class FishingMain;
class FoodProd;
class GameEvent;
class Gathering;
class HappisSpell;
class HocusSpell;
class HouseTown;
class IzzySpell;
class JaduMantar;
class JantarMantarSpell;
class LabalaSpell;
class LabimSpell;
class LoadoutUnlocked;
class ManaInput;
class MasterBaitQuest;
class Meditation;
class MinionMain;
class MobileClickTown;
class MonsterMain;
class OfflineConjuring;
class OpenCloseFeature;
class OpenSpell;
class OpenUpgrade;
class OtherAchievements;
class PagodaTown;
class PetFighting;
class PlazaPrestige;
class PlazaTown;
class PocusSpell;
class PowerMana;
class PowerTimer;
class PowerUse;
class ReclaimMana;
class Reproduction;
class SanctuaryTown;
class SchoolTown;
class SesameSpell;
class SettingOnOff;
class ShabaSpell;
class SimsaSpell;
class SkillsMain;
class SlavePensTown;
class SlaveQuartersTown;
class SlimeAdventures;
class SlimeLab;
class SmithyTown;
class SoulShop;
class SoulShopSwitchPage;
class StageMap;
class StatsSaveChallenge;
class SynergyMain;
class TalentTreeMain;
class TempleTown;
class TimeSpanComponent;
class Tooltip;
class Town2Tooltip;
class TrainingAchievement;
class TributeMain;
class TributeShop;
class TrophyMain;
class Tutorial;
class WaifuMain;
class WizzySpell;
class WorldBoss;
class WorldRaidReward;

class GameManager : public platform::Component {
 public:
  static GameManager* i();           // the scene's hub, made on first use when there is none
  static GameManager* MyInstance();  // the scene's hub, or none; never makes one

  // Creation: soul balance 0, the training and arena goal arrays allocated, HeightRatio 1. The new-game
  // values come with Start; a hub in the pre-loader keeps its constructor values and starts no timers.
  GameManager();

  // Start: the new-game values, then the timers AutoSave (every 1 s), AntiBreakMain (every 15 s) and the
  // one-shot GameVersionCheck (after 100 s). A loaded save overwrites the values about a second later.
  void Start() override;
  // The frame step: mana and spirit ticks, the needs every 0.05 s, the mana-cap rate text every 1 s, the
  // header texts, one soul per frame from soul progress, the frame count.
  void Update(float deltaTime) override;

  // Ticks (counters and lengths in hundredths of a second; at most one tick of each kind per frame).
  void ManaTick(float deltaTime);
  void PowerTick(float deltaTime);
  // What one paid tick adds: the pool under its cap, statistics, next-life value, shadows.
  void ManaReward();
  void PowerReward();
  void ManaBonus();
  void PowerBonus();
  // The next-life needs from the tier ladders; `offline` reaches only the companions' mood query.
  void ManaNeed(bool offline);
  void ManaNeed() { ManaNeed(false); }
  void PowerNeed();
  // Rebuilds the mana-cap rate text (ManaCapLimit1); the rate list writes it.
  void ManaRate();
  // The spirit one shadow costs before doubling (shadow k costs this × 2^k).
  double ShadowBaseCost() const;

  // Upkeep timers and prompts.
  void GameVersionCheck();  // stamps the build number into GameVersion
  void AntiBreakMain();     // replaces non-finite core values by safe ones; shows the rating prompts
  void AutoSave();          // the autosave countdown and the local save every 15 s
  void RateGame();
  void RateGame2();
  void CloseRateGame();  // +50,000 souls, RateGameDone 4
  void CloseGameSaved();
  void MutePush() { MuteCounter += 1; }

  // The save manager's part of the autosave: the hub calls these when they are set (the save system binds
  // them); unset, the countdown keeps its value and no local save is written.
  struct SaveCalls {
    std::function<void()> UpdateAutoSaveTimer;       // counts down and, when due, saves locally and online
    std::function<std::int32_t()> secondsUntilNextAutoSave;
    std::function<void()> LocalNotExportSave;        // writes the local save now
  };
  SaveCalls Saves;

  // Whether a tab object of the tab navigation is shown; the navigation binds it. Unset: no tab is open,
  // so only the texts written whatever the tab change.
  std::function<bool(HubTab)> TabShown;
  // Labels, bars and panels the hub writes, and the call that puts them on screen after each frame's
  // header step (HubScreen binds both this and TabShown to the game screen when there is one).
  HubDisplay Display;
  std::function<void(const HubDisplay&)> DisplayWritten;
  // The player's number format for every number the hub shows (engineering in a new game, scientific
  // after a load; the save record takes it by hand).
  std::int32_t NumberFormat = StringUtils::DefaultNumberFormat;

  // Feature references, one per feature object, set by the scene builder through SetSceneReferences.
  void SetSceneReferences(const GameSceneManagers& m);
  // game core
  Tutorial* TT = nullptr;
  OpenCloseFeature* OCF = nullptr;
  // mana, spirit generator and demons
  ManaInput* MI = nullptr;
  PowerUse* PU = nullptr;
  Reproduction* RPD = nullptr;
  BoostMana* BM = nullptr;
  BoostStats* BST = nullptr;
  BoostIncome* BI = nullptr;
  BoostAll* BA = nullptr;
  PowerMana* POM = nullptr;
  ReclaimMana* RM = nullptr;
  PowerTimer* PT = nullptr;
  Meditation* MD = nullptr;
  // conjuring spells
  BibbidiSpell* BS = nullptr;
  BibbidiSpell* BIS = nullptr;
  WizzySpell* WS = nullptr;
  AzamSpell* AZS = nullptr;
  AbracaSpell* ABS = nullptr;
  HocusSpell* HOS = nullptr;
  OpenSpell* OPS = nullptr;
  IzzySpell* IZS = nullptr;
  SimsaSpell* SIS = nullptr;
  AlakSpell* ALS = nullptr;
  HappisSpell* HAS = nullptr;
  JantarMantarSpell* JMS = nullptr;
  ShabaSpell* SHS = nullptr;
  DabraSpell* DS = nullptr;
  PocusSpell* PS = nullptr;
  SesameSpell* SES = nullptr;
  LabimSpell* LBS = nullptr;
  CrappisSpell* CS = nullptr;
  BobbidiSpell* BOS = nullptr;
  JaduMantar* JAS = nullptr;
  LabalaSpell* LAS = nullptr;
  OfflineConjuring* OFC = nullptr;
  AutoConjuring* ATC = nullptr;
  // stage battle and dungeons
  Fighting* FT = nullptr;
  Dungeon* DG = nullptr;
  // items
  LoadoutUnlocked* LL = nullptr;
  // adventure minion and world bosses
  MonsterMain* MM = nullptr;
  MinionMain* PM = nullptr;
  WorldBoss* WB = nullptr;
  WorldRaidReward* WRR = nullptr;
  FoodProd* FP = nullptr;
  PetFighting* PTF = nullptr;
  // adventure zones
  StageMap* SMA = nullptr;
  // detail panels
  Tooltip* TLT = nullptr;
  // settings
  SettingOnOff* SOO = nullptr;
  // reincarnation and challenges
  AcceptChallenge* AC = nullptr;
  StatsSaveChallenge* SSC = nullptr;
  // gathering and crafting
  Gathering* GT = nullptr;
  Crafting* CR = nullptr;
  // fishing and cooking
  CookingMain* CM = nullptr;
  FishingMain* FM = nullptr;
  MasterBaitQuest* MBQ = nullptr;
  // slime companions and alchemy
  WaifuMain* WM = nullptr;
  AlchemyLab* AL = nullptr;
  SlimeAdventures* SA = nullptr;
  SlimeLab* SL = nullptr;
  // towns and plaza
  MobileClickTown* MCT = nullptr;
  Town2Tooltip* T2T = nullptr;
  HouseTown* HT = nullptr;
  CottageTown* CT = nullptr;
  SchoolTown* ST = nullptr;
  TempleTown* TET = nullptr;
  SanctuaryTown* SAT = nullptr;
  BrothelTown* BT = nullptr;
  SlaveQuartersTown* SQT = nullptr;
  SlavePensTown* SPT = nullptr;
  SmithyTown* SMT = nullptr;
  ArmorerTown* ART = nullptr;
  PagodaTown* PAT = nullptr;
  EssenceAltarTown* EAT = nullptr;
  BarnTown* BAT = nullptr;
  FarmTown* FAT = nullptr;
  PlazaTown* PTO = nullptr;
  PlazaPrestige* PP = nullptr;
  AutoTown* AT = nullptr;
  AutoPrestige* AUP = nullptr;
  // hero classes
  ClassesMain* CLM = nullptr;
  ClassesTooltip* CTT = nullptr;
  TalentTreeMain* TTM = nullptr;
  // shops, trophies and events
  DumpResMain* DRM = nullptr;
  SoulShopSwitchPage* SSP = nullptr;
  TrophyMain* TM = nullptr;
  EventShop* EVS = nullptr;
  ExpShop* ES = nullptr;
  ExpShopSpecial* ESS = nullptr;
  SoulShop* SS = nullptr;
  DailyReward* DR = nullptr;
  GameEvent* GE = nullptr;
  // battlefield
  BattlefieldMain* BFM = nullptr;
  BattlefieldUpgrade* BFU = nullptr;
  BattlefieldHellSpiritShop* BFHS = nullptr;
  BattlefieldTooltip* BFT = nullptr;
  BattlefieldBuilding* BFB = nullptr;
  OpenUpgrade* OU = nullptr;
  // darkness
  DarknessMain* DAM = nullptr;
  DarknessInfo* DAI = nullptr;
  DarknessShop* DAS = nullptr;
  // arena
  ArenaMain* AM = nullptr;
  SkillsMain* SM = nullptr;
  ArenaBonus* AB = nullptr;
  ArenaShop* AS = nullptr;
  // synergy
  SynergyMain* SYM = nullptr;
  // synergy V2
  TributeMain* TRM = nullptr;
  TributeShop* TRS = nullptr;
  // achievements
  OtherAchievements* OA = nullptr;
  BattlefieldAchievements* BFA = nullptr;
  CSTAchievements* CSTA = nullptr;
  AchievementBattle* ACB = nullptr;
  TrainingAchievement* TA = nullptr;
  // offline progress
  TimeSpanComponent* TSC = nullptr;

  // Saved.
  std::int32_t StartingPlatform = 0;
  std::int32_t Platform = 0;
  std::int32_t Stage = 0;  // saved as Stage1
  double MaxStage = 0;
  double MaxStageEver = 0;
  double MaxStageLife = 0;
  double PetStage = 0;
  BigValue NextLifeManaBD;
  BigValue NextLifeManaNeedBD;
  BigValue ManaLimitBD;
  BigValue TotalManaBD;
  BigValue CurrentManaBD;
  double HellMana = 0;
  double NextLifePower = 0;
  double NextLifePowerNeed = 0;
  double PowerLimit = 0;
  double CurrentPower = 0;
  double TotalPower = 0;
  double PowerPerTick = 0;
  double HellPower = 0;
  double HellPowerPerTick = 0;
  double HellPowerTickCurrent = 0;
  double HellPowerTickTime = 0;
  double PowerShadow = 0;
  double ShadowPrice = 0;
  double PowerTickCurrent = 0;
  double CurrentShadow = 0;
  double TotalShadow = 0;
  double CurrentSpirit = 0;
  double TotalSpirit = 0;
  double TotalSoul = 0;
  BigValue TrainingDamageBD;
  BigValue TrainingDefenseBD;
  double AbracaManaRefillPower = 0;
  double HocusManaPower = 0;
  double OpenManaPower = 0;
  double IzzyManaPower = 0;
  double SimsaExpBonus = 0;
  double AlakGoldBonus = 0;
  BigValue GoldCurrentBD;
  BigValue GoldTotalBD;
  BigValue CurrentExpBD;
  BigValue ExpTotalBD;
  double HouseGoldBonus = 0;
  double CottageManaTimerBonus = 0;
  double TempleBonus = 0;
  double CurrentSlaves = 0;
  double TotalSlaves = 0;
  double CurrentBabySlaves = 0;
  double TotalBabySlaves = 0;
  double PermaSlaves = 0;
  BigValue TotalManaSpellBD;
  BigValue TotalManaGeneratedBD;
  double ConjuringTotalLevel = 0;
  BigValue ConjuringTotalManaSpentBD;
  BigValue TotalSlaveMeditationExpBD;
  double TotalMeditationLevel = 0;
  std::int32_t Challenge4Bonus = 0;
  std::int32_t TownTotalLevel = 0;
  double Second = 0;
  double LifeTime = 0;
  double GameRateTime = 0;
  std::int32_t AutoSlavesSelect = 0;
  double MuteCounter = 0;
  BigValue ManaCapSaveBD;
  double SpiritCapSave = 0;
  double SoulLimit = 0;  // saved as SoulMax
  double SoulTimeLimit = 0;
  std::int32_t GameVersion = 0;
  std::int32_t RateGameDone = 0;
  NetArray<BigValue> OffenseGoalBD;
  NetArray<BigValue> DefenseGoalBD;
  NetArray<BigValue> WarriorSkills;
  NetArray<BigValue> ShadowSkills;
  std::int32_t AutoSpellOn = 0;
  std::int32_t InputPercent = 0;
  std::int32_t AutoQuestCharges = 0;
  std::int32_t AutoQuestChargesTimer = 0;
  std::int32_t QuestStageGoal = 0;
  std::int32_t QuestCurrentKill = 0;
  std::int32_t QuestTargetKill = 0;
  std::int32_t QuestToken = 0;
  std::int32_t TotalQuestDone = 0;
  std::int32_t UIDesign = 0;

  // Souls are read and written only through this pair; the stored field holds the balance plus a fixed offset
  // so the shown number never sits in memory. The record holds the plain balance (member CurrentSoul).
  static constexpr double kSoulOffset = 1048576.0;
  double CurrentSoul() const { return currentSoul - kSoulOffset; }
  void SetCurrentSoul(double value) { currentSoul = value + kSoulOffset; }
  double HeldSoul() const { return currentSoul; }  // the stored form, for code that adds through the offset

  // The transfer amount: the setter stores and raises ManaInputChanged only when the value differs.
  const BigValue& ManaInputBD() const { return manaInputBD_; }
  void SetManaInputBD(const BigValue& value);
  ChangeNotice ManaInputChanged;
  // The four presets: each setter stores only a different value and raises nothing.
  const BigValue& SoulManaInput1BD() const { return soulManaInputBD_[0]; }
  const BigValue& SoulManaInput2BD() const { return soulManaInputBD_[1]; }
  const BigValue& SoulManaInput3BD() const { return soulManaInputBD_[2]; }
  const BigValue& SoulManaInput4BD() const { return soulManaInputBD_[3]; }
  void SetSoulManaInput1BD(const BigValue& value) { SetPreset(0, value); }
  void SetSoulManaInput2BD(const BigValue& value) { SetPreset(1, value); }
  void SetSoulManaInput3BD(const BigValue& value) { SetPreset(2, value); }
  void SetSoulManaInput4BD(const BigValue& value) { SetPreset(3, value); }

  // Not saved: derived rates, tick state and session clocks (tick units are hundredths of a second).
  BigValue ManaPerTickBD;
  BigValue ManaPowerBD;
  double ManaTickCurrent = 0;
  double ManaTickTime = 0;
  double HellManaPerTick = 0;
  double HellManaTickCurrent = 0;
  double HellManaTickTime = 0;
  double PowerTickTime = 0;
  double TempSlavesAuto = 0;
  double GameStartedTime = 0;  // seconds since the game scene started
  double OpenTime = 0;
  std::int32_t AutoSaveCount = 0;     // seconds to the next autosave
  std::int32_t OfflineSaveCount = 0;  // seconds since the last local save
  bool UpdateAvailable = false;
  std::string ManaCapLimit1;  // the mana-cap rate tier text
  double ManaCapRateBonus = 0;
  double ManaRefMulti = 0;  // multiplier of the tick being paid
  double HellManaRefMulti = 0;
  double SpiritRefMulti = 0;
  double HellSpiritRefMulti = 0;
  std::int32_t updatesRun = 0;  // frames run since the scene started
  double HeightRatio = 0;       // window height / 720 on the desktop build
  float DeltaPass2 = 0;         // seconds towards the next needs update (0.05 s period)
  float DeltaPass3 = 0;         // seconds towards the next mana-cap rate text (1 s period)

 private:
  void SetPreset(int index, const BigValue& value);
  void WriteHeaderTexts();
  bool InPreLoader() const;
  // The critical multiplier of one due tick: base × 2^perkIII when perkI × 10 + perkII × 0.4 reaches a
  // roll from 0.01 to 100, else 1.
  double CriticalRoll(double perkI, double perkII, double perkIII, double base);

  double currentSoul = 0;
  bool wired_ = false;  // the scene has set the feature references (a hub made by lookup has none)
  BigValue manaInputBD_;
  BigValue soulManaInputBD_[4];
};

}  // namespace vork
