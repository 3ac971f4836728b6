// AlchemyLab: the alchemy lab. Eight colours of slime juice are mixed three at a time, in order: a known triple
// makes its recipe in batches as large as the vats and the juice allow, an unknown one is an experiment that
// finds what the triple carries. Mixes made per bonus id answer the alchemy bonus query other features multiply
// by; prestige and special recipes are bought with juice and set the unlock flags (AlchemyPrestige.cpp). Time
// away is banked as time warp and spent by the tick at eleven times the speed. The panel is AlchemyPanel.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "companions/AlchemyDisplay.h"
#include "companions/RecipeList.h"
#include "core/base/Persisted.h"
#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class NotificationManager;
class AchievementsWaifu;
class StageReward;
namespace platform {
class IRandom;
}
namespace AlchemyPanel {
class Binding;
}

class AlchemyLab : public platform::Component {
 public:
  static constexpr int kBonusIds = 40;  // the ids mixes are counted for
  static constexpr int kColors = 8;
  static constexpr double kExperimentCost = 10;  // juice per use of a colour in an experiment's triple
  static constexpr int kWarpSteps = 50;          // warp steps one tick may take

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static AlchemyLab* i();                               // the scene's AlchemyLab, made on first use when there is none
  void Start() override;
  void Update(float deltaTime) override;

  RecipeList* KnownRecipes = nullptr;  // the recipe book, set in the scene

  // ---- mixing (AlchemyLab.cpp) ----
  static int CostMulti(int c, int c1, int c2, int c3);  // how many of the three slots hold colour c
  double vats() const;
  double mixSpeed() const;
  bool CanMix();  // also sets `making`
  void StartMix();
  void AddPotion(int potid);
  void ClickRecipe(int c1, int c2, int c3);
  void Experiment();
  void CancelMix();
  void ClearMix(int location);
  void Tick();
  void Ticks(std::int64_t n);  // the batched timer: n ticks in order, idle ones skipped at once
  void CompleteMix();
  // Kept inert: the game never calls it, and banked time is spent by the tick alone.
  void InstantProgress() {}
  // The alchemy bonus of `bonus` (0..39): the mixes made, scaled and boosted; neutral (1, or 0 for an additive
  // id) outside 0..39 and for the ids challenges 13 and 14 switch off.
  double GetBonusValue(int bonus, bool offline) const;
  static std::string FormatBonus(int bonus, double value, int numberFormat = 0);
  // The offline pass: time away from pet stage 275 on is banked for the tick.
  void AddTimeAway(double seconds);

  // ---- prestige and special recipes (AlchemyPrestige.cpp) ----
  void RebuildRecipeList(bool recursed = false);
  void SortRecipes();  // the sort selector's handler
  void PrestigeWarning(const SlimeRecipe& recipe);
  void PrestigeWarningSpecial(const SlimeRecipe& recipe);
  double PrestigeCost() const;
  void PrestigeConfirmed();
  void CancelPrestige();
  double CalcMinorPrestigeCost() const;
  void UpdateRecipeReRollCost();

  // ---- the panel (AlchemyLabDisplay.cpp) ----
  void ToggleWheel();
  void ToggleHideColorChange();
  void ToggleAutoExperiment();
  void ToggleColorBlindMode();  // the settings' switch: the colour letters on or off
  void OpenRecipesList();
  void OpenBonusesList();
  void SelectSort(int index);  // the sort selector's new value, then SortRecipes
  void ClickRow(int row);      // a recipe row: its prestige box, special box or mix
  void MouseOver(AlchemyLabTT kind, int row = -1);
  void CloseAlchemyLabTT();
  void ClickColorsVats();
  bool PanelShown() const;
  // The load: slot colours outside -1..7 read as empty (logged), then the book is drawn and the list rebuilt.
  void LoadRestored();
  void ApplyWheel();  // the wheel and its check box after a load

  const std::vector<SlimeRecipe>& Rows() const { return rows_; }
  const AlchemyDisplay& Display() const { return display_; }
  void FillDisplay(AlchemyDisplay& d) const;
  int NumberFormat() const;

  float TickTime = 0.02f;           // the tick's period (a scene setting)
  double colorConversionValue = 1;  // juice per colour-change batch: 2, or 3 with the improved conversion
  SlimeRecipe prestigeRecipe;       // the recipe the confirmation box asks about
  double AutoConfirmMinor = 0;      // seconds in which a further minor prestige needs no box
  bool shouldRebuildList = false;   // a rebuild was asked while the panel was closed
  bool confirmShown = false;
  std::string ConfirmMessage;
  std::string WhatsMixingText;
  bool recipeListShown = true;  // the recipe list, else the bonus list
  AlchemyLabTT AlchemyLabTTKind = AlchemyLabTT::None;
  int tooltipRow = -1;  // the row or bonus id of the last list tooltip
  int tooltipBonus = -1;
  double tooltipCost = 0;
  int tooltipType = 0;
  std::string TooltipText;
  double wheelAngle = 0;

  platform::IRandom* Rand = nullptr;  // unseeded draws: the platform's, set at start (tests may replace it)

  // Saved.
  NetArray<double> SlimeJuices = MakeNetArray<double>(std::vector<double>(8));      // saved as ALabSlimeJuices
  NetArray<std::int32_t> potionMix = MakeNetArray<std::int32_t>({-1, -1, -1});      // saved as ALabpotionMix
  double MixQueueLength = 0;                                                        // saved as ALabMixQueueLength
  double mixProgress = 0;                                                           // saved as ALabmixProgress
  double mixComplete = 10;                                                          // saved as ALabmixComplete
  NetArray<double> completedMixes = MakeNetArray<double>(std::vector<double>(40));  // saved as ALabCompletedMixes
  double making = 1;                                                                // saved as ALabmaking
  double TimeWarp = 0;                                                              // saved as ALabTimeWarp
  bool Mixing = false;                                                              // saved as ALabMixing
  std::int32_t UMuseumBonus = 0;
  bool ReverseColor = false;  // the save holds the value before ToggleWheel negates it back
  std::int32_t PrestigeCount = 0;
  std::int32_t MinorPrestige = 0;  // saved as MinorPrestiges
  std::int32_t USlimePartySlot = 0;
  std::int32_t UFasterMixing = 0;
  std::int32_t USlimeExp = 0;
  std::int32_t UGatherRes = 0;
  std::int32_t USlimeDamage = 0;
  std::int32_t UTrainingExp = 0;
  std::int32_t UBFSkellySum = 0;
  std::int32_t UReincarnation = 0;
  std::int32_t UPerks = 0;
  std::int32_t UBFGoblinSum = 0;
  std::int32_t UDemonEssenceBoost = 0;
  std::int32_t USlimeJuiceGain = 0;
  std::int32_t UBFSuccubiSum = 0;
  std::int32_t USlimeBonusBonus = 0;
  std::int32_t UBFCyclopSum = 0;
  std::int32_t UBFAngelSum = 0;
  std::int32_t UWorldBoss3 = 0;
  std::int32_t USlimeLab = 0;
  std::int32_t USLExp = 0;
  std::int32_t USLJuice = 0;
  std::int32_t USLSlimeEssence = 0;
  std::int32_t USLSlimeBonus = 0;
  std::int32_t USLAlchemyBonus = 0;
  std::int32_t USlimeDungeon = 0;
  std::int32_t UAutoPrestigeSlimes = 0;
  std::int32_t SortFilterDD = 0;  // saved as AlchSortFilter; selected index of the sort dropdown
  bool ShowColorChange = true;    // saved as ShowColorMixes
  std::int32_t ColorBlindMode = 0;

 private:
  // The bonus asks two powers of values that change only when a mix completes or a level is bought, while
  // the ticks ask the bonus millions of times an hour: each power is kept beside the value it was taken of.
  struct KeptPower {
    double of = 0;
    double value = 0;
  };
  mutable KeptPower mixGrowth_[kBonusIds];
  mutable KeptPower pomosGrowth_{0, 1};
  enum class Report;
  void Notify(Report report) const;
  void NotifyFound(const SlimeRecipe& recipe) const;
  bool SlotsFilled() const;
  bool SlotsKnown() const;
  int Slot(int k) const { return (*potionMix)[static_cast<std::size_t>(k)]; }
  void BatchSize();
  void QueueFromTransferAmount();
  bool WarpStep(int k);
  void CountAlchemyPrestiges();
  void PlaceSpecials();
  void TryBind();
  void TooltipRefresh();
  void WriteTooltip();
  void WriteColorBlindButton();

  GameManager* GM = nullptr;
  NotificationManager* NM = nullptr;
  AchievementsWaifu* AW = nullptr;
  StageReward* SR = nullptr;
  std::vector<SlimeRecipe> rows_;  // the list's rows, rebuilt with the list
  AlchemyDisplay display_;
  std::shared_ptr<AlchemyPanel::Binding> binding_;
  ui::ElementRef colorBlindButton_;
  bool wired_ = false;
};

}  // namespace vork
