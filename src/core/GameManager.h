// GameManager: the hub of the game scene. It owns the core currencies and progress values and holds a
// reference to every feature manager (set by the scene builder, never assigned by game code).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Hook.h"
#include "core/HubDisplay.h"
#include "core/base/ChangeNotice.h"
#include "core/base/Persisted.h"
#include "core/base/StringUtils.h"
#include "game/registry/GameSceneManagers.h"  // declares every manager class
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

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
  // Counts the shadows PowerShadow buys at base cost b (TotalShadow, CurrentShadow, ShadowPrice and the
  // shadows-created counter); the spirit tick and every Azam level count by it.
  void CountShadows(double b);

  // The mana cap in force: the base cap plus the experience shop's part. Every use of the cap (the refill,
  // the header, the transfer amount, reincarnation, tooltips, achievements) reads it here.
  BigValue ManaCapBD() const;
  // The base caps the next life starts with (reincarnation adds the next-life values to the caps): what the
  // next-life needs are tiered by and what one tick's next-life gain is limited by.
  BigValue NextLifeManaLimitBD() const { return ManaLimitBD + NextLifeManaBD; }
  double NextLifePowerLimit() const { return PowerLimit + NextLifePower; }

  // Stage moves (the stage fight's, defined in battle/StageChange.cpp). Each wrapper zeroes the fight's
  // kill count; the two buttons also end the quest auto mode. ChangeStage keeps the stage within 1 to
  // MaxStage + 1 and, when it really changes, rebuilds the monster and refills both fighters.
  void ClickNextStage();
  void ClickPreviousStage();
  void NextStage();
  void PreviousStage();
  void Next10Stages();
  void Previous10Stages();
  void ChangeStage(std::int32_t changeAmount);
  // The stage a change by `changeAmount` from `stage` lands on: at most one past the run's best, at least 1.
  std::int32_t ClampedStage(std::int32_t stage, std::int32_t changeAmount) const;
  // Whether a stage button's click does anything: a stage that way, a kill count to start again (it is reset
  // even where the clamp keeps the stage), or the quest auto mode to end. The click returns at once otherwise.
  bool PreviousStageCanAct() const;
  bool NextStageCanAct() const;
  // After a load: the saved stage (held within the same range) with its monster rebuilt, not moved.
  void RefreshStage();

  // Reincarnation's part of the hub (core/LifeReset.cpp), each called at its place in the reset's order.
  void ClearConjuringManaSpent() { ConjuringTotalManaSpentBD = BigValue(0); }
  void ClearTotalMeditationLevel() { TotalMeditationLevel = 0; }
  void BankBestStage() { MaxStageEver = MaxStage; }
  void ResetSpellBonuses();  // the six spell percentages back to 100
  void ClearTemporaryDemons() { PermaSlaves = 0; }
  void ResetTownBonuses();  // house, cottage and temple back to 100
  void ResetLifeClock() { Second = 0; }
  void ResetManaForNewLife();    // the next-life mana joins the cap; the pools start at a hundredth of it
  void ResetSpiritForNewLife();  // the next-life spirit joins the cap; the refill halves before challenge 8 ×2
  void ResetStageForNewLife();   // best stage 0, back to stage 1 with its monster
  void ClearShadowSpirit();      // PowerShadow and the spirit tick counter
  void ClearShadows();           // the shadows and the price of the first one
  void ClearLifeTotals();        // training, gold, demons, spell mana, town level

  // The challenges' part of the hub (core/ChallengeHub.cpp). A challenge sets the caps and the spirit refill
  // aside: the run starts with a mana cap of 1,000,000, pools at a hundredth of (that + the experience
  // shop's part), a spirit cap of 5,000 and no spirit refill. The end adds the saved mana cap to the cap the
  // controller left (the reward, or 0 on a quit), puts the saved spirit cap back, keeps the refill bought in
  // the run on top of the saved one, drops the next-life gains of the run and recomputes both needs.
  struct ChallengeCaps {
    BigValue manaLimit;
    double powerLimit = 0;
    double powerPerTick = 0;
  };
  ChallengeCaps TakeCapsForChallenge(const BigValue& expShopManaLimit);
  void RestoreCapsAfterChallenge(const ChallengeCaps& saved);
  void StartChallengeMana();  // challenges 13 and 14: 10,000 mana in both pools, a cap of 1,000,000
  void SetManaCapForChallengeEnd(const BigValue& cap) { ManaLimitBD = cap; }
  double TakeBestStageEver();
  void RestoreBestStageEver(double stage) { MaxStageEver = stage; }
  BigValue TakeExperience();
  void ReturnExperience(const BigValue& exp) { CurrentExpBD += exp; }
  void GrantChallengeReward(const BigValue& exp, double souls);  // experience (balance and total) and souls
  void AddDemons(double n) {
    CurrentSlaves += n;
    TotalSlaves += n;
  }
  void ReturnReproductionDemons(double n) { CurrentSlaves += n; }
  void ResetQuestForChallenge();  // the stage quest back to stage 25, 0 of 25 kills
  void SetChallenge4Bonus(std::int32_t percent) { Challenge4Bonus = percent; }

  // Upkeep timers and prompts.
  void GameVersionCheck();  // stamps the build number into GameVersion
  void AntiBreakMain();     // replaces non-finite core values by safe ones; shows the rating prompts
  void AutoSave();          // the autosave countdown and the local save every 15 s
  void RateGame();
  void RateGame2();
  void CloseRateGame();  // +50,000 souls, RateGameDone 4
  void CloseGameSaved();
  void MutePush() { MuteCounter += 1; }

  // The save manager's part of the autosave, set by the save manager at its start; unset, the countdown keeps
  // its value and no local save is written.
  struct SaveCalls {
    Hook<void()> UpdateAutoSaveTimer;  // counts down and, when due, saves locally and online
    Hook<std::int32_t()> secondsUntilNextAutoSave;
    Hook<void()> LocalNotExportSave;  // writes the local save now
  };
  SaveCalls Saves;

  // Whether a tab object of the tab navigation is shown; the navigation binds it. Unset: no tab is open,
  // so only the texts written whatever the tab change.
  std::function<bool(HubTab)> TabShown;
  // Labels, bars and panels the hub writes, and the call that puts them on screen after each frame's
  // header step (HubScreen binds it to the game screen when there is one).
  HubDisplay Display;
  std::function<void(const HubDisplay&)> DisplayWritten;
  // The player's number format for every number the hub shows (engineering in a new game, scientific
  // after a load; the save record takes it by hand).
  std::int32_t NumberFormat = StringUtils::DefaultNumberFormat;

  // Feature references, one per feature object, set by the scene builder through SetSceneReferences.
  void SetSceneReferences(const GameSceneManagers& m);
#define VORK_HUB_REF(Class, Field) Class* Field = nullptr;
#include "core/HubReferences.inc"
#undef VORK_HUB_REF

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

  // Automatic demon assignment (the soul shop's upgrade). The seven selectors choose the boost that newly
  // gained demons go to (AutoSlavesSelect 1 to 7 in this order); pressing the chosen one again clears the
  // choice and switches the upgrade off. Nothing changes while the upgrade is not owned or in challenge 14.
  void AutoSlavesSelectBoostRefill() { AutoSlavesSelectBoost(1); }
  void AutoSlavesSelectBoostPower() { AutoSlavesSelectBoost(2); }
  void AutoSlavesSelectBoostStrength() { AutoSlavesSelectBoost(3); }
  void AutoSlavesSelectBoostDefense() { AutoSlavesSelectBoost(4); }
  void AutoSlavesSelectBoostGold() { AutoSlavesSelectBoost(5); }
  void AutoSlavesSelectBoostExp() { AutoSlavesSelectBoost(6); }
  void AutoSlavesSelectBoostAll() { AutoSlavesSelectBoost(7); }
  // Whether the selectors take a choice: the upgrade owned, outside challenge 14.
  bool AutoSlavesSelectable() const;
  // Whether a selector's press changes anything: a choice it takes, or the choice's markers it shows again
  // (they show it already from the demons tab's opening on). The selectors are drawn disabled while it is false.
  bool AutoSlavesSelectActs() const;
  // Buying the upgrade in the soul shop chooses the mana refill boost.
  void ChooseManaRefillForAutoSlaves() { AutoSlavesSelect = 1; }
  // Routes TempSlavesAuto, the demons just gained (the caller has counted them in TotalSlaves): free places
  // of the first reproduction stage first once the life's best stage is 50, then the chosen boost.
  void AutoSlavesInBoost();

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
  void AutoSlavesSelectBoost(std::int32_t choice);
  void WriteHeaderTexts();
  // The spirit still missing for the next shadow, with b the base cost (ShadowBaseCost).
  double NextShadowPrice(double b) const;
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
