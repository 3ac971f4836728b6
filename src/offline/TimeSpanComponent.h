// TimeSpanComponent (offline progress): the offline pass over the time the player was away, and its report
// window. It registers the pass as the save manager's timeSpan; the load and every resume call it. The pass
// caps the time at 30 days, writes the report's head, averages the timed bonuses over it, derives the mana
// rates and, when the time away made more than 1 mana, runs the sections of OfflineSections.h in their order;
// its closing steps end the load. Nothing of it is saved.
#pragma once

#include <memory>
#include <string>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class AutoPrestige;
class BabySlavesBoost;
class ChallengeTime;
class ExportReward;
class GameManager;
class MinionLab;
class ReincarnationBonus;
class SaveManager;
class TrainingManager;
struct GameSceneManagers;
namespace OfflinePanel {
class Binding;
}

class TimeSpanComponent : public platform::Component {
 public:
  static constexpr double kMaxSeconds = 2592000;  // the pass covers at most 30 days

  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;                  // registers the pass as SaveManager::timeSpan, binds the report window
  void Update(float deltaTime) override;  // the report button's look follows whether it can open the report

  // One offline pass over `seconds` away (the save manager's timeSpan). A span below 0 (a clock set back)
  // is no time away: the pass runs as for 0 s, so nothing is lowered or added.
  void TimeAway(double seconds);

  // The report window. The button opens it from a minion stage of 50 (ReportOpens, which its look asks too);
  // the close button, there from the start, closes it. A load opens it when its pass has written the report and
  // run its sections, so the window never shows an older report.
  bool ReportOpens() const;
  void OpenOfflineGain();
  void CloseOfflineGain();
  void ShowReport();  // the snapshot reader's first step: the load's pass opens the report
  void HideReport();  // a load that failed or hands over no time: no report opens, an open one closes
  bool ReportShown() const { return offlineGainShown_; }
  bool CloseButtonShown() const { return closeButtonShown_; }

  std::string OfflineText;  // the report; sections append to it

  // Scratch values of the pass: each is set by the step that owns it before the steps that read it, and
  // keeps its value until the next pass.
  double Day = 0, Hour = 0, Minute = 0, Second = 0;  // the time away before the cap
  std::string Timeoff;                               // its text in the report's head
  double Timeoffline = 0;                            // the capped span in seconds
  double TotalSinEnergy = 0, TotalCosEnergy = 0, TotalTanEnergy = 0;
  double ExpPerFill = 0, PowBonus = 0, SynergyEssenceBonus = 0;  // one synergy cycle's gains over the span
  double ConjBonus = 0;                                          // the conjuring product of the time away (mana rates)
  BigValue OfflineManaGenerated;                                 // mana the mana run made (0 when it did not run)
  double OfflinePowerGenerated = 0;                              // spirit the spirit run made
  double PerkHellManaMulti = 0, PerkHellSpiritMulti = 0;
  double FightTimerReduc = 0;  // the pause between two stage kills, in seconds
  BigValue ManaGained;         // the mana the rates make over the span, for the plaza's automatic prestige
  BigValue DungeonBonusBD;     // the dungeons' damage multiplier of the time away
  double PerkFoodMulti = 0, PerkPointMulti = 0;  // the plaza perks' pet food and pet point multipliers
  double TempPetFood = 0, TempPetPoint = 0;      // the factory's stock per automatically fed lab
  // Kills of the automatic boss fights' whole cycles, per boss (only the bosses that had whole cycles).
  std::int32_t DullaKill = 0, GalgKill = 0, KaneKill = 0, AuburnedKill = 0, TerraScraperKill = 0, EndaversKill = 0;
  // The gathering's speed per demon (per second), one gather's experience and the resource factor; each node's
  // speed when it worked; the gathers of the last node that worked in challenge 7.
  double GatheringTime = 0, GatheringGain = 0, GatheringRess = 0;
  double VoidTime = 0, AstralTime = 0, DivineTime = 0, temp = 0;
  // The classes: the mana ticks, stage kills and reproductions of the span, the main and sub multipliers.
  double ManaRef = 0, EnemyKill = 0, ReprodV1Count = 0, ClassesMult = 0, SubClassesMult = 0;

  // What the last pass did, for the front-ends and the tests.
  int Passes = 0;
  double LastSeconds = -1;  // its span after the cap
  bool LastGatePassed = false;

  // References the sections use besides the hub (set in the scene).
  GameManager* GM = nullptr;
  SaveManager* SM = nullptr;
  ExportReward* ER = nullptr;
  ChallengeTime* CT = nullptr;
  ReincarnationBonus* RB = nullptr;
  MinionLab* ML = nullptr;
  TrainingManager* TRM = nullptr;
  AutoPrestige* AUP = nullptr;
  BabySlavesBoost* BSB = nullptr;

 private:
  void Closing(double span, bool gatePassed);
  void SetWindow(bool open);
  void SetCloseButton(bool shown);
  void WriteReport();
  void BindScreen();
  void WriteOpenButton() const;  // the report button drawn disabled, saying why, while it cannot open it

  bool offlineGainShown_ = false;
  bool closeButtonShown_ = true;  // a window the button opens always has its way out
  bool reportAwaited_ = false;    // a load asked for its report
  bool wired_ = false;
  std::shared_ptr<OfflinePanel::Binding> binding_;
};

}  // namespace vork
