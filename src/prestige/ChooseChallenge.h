// ChooseChallenge (reincarnation and challenges): the challenge selection window. Two pages of tiles (the
// fourteen regular challenges, then the six infinite ones), each regular tile with a marker (ready, maxed,
// not ready), the infinite ones from the second on with a lock; pointing at a tile shows its details text
// or its gate hint, choosing one opens the confirmation panel whose start button enters it
// (AcceptChallenge::GoInChallenge). The window also keeps five unlock latches that the gates read and the
// last-completion time texts that ChallengeTime writes.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Persisted.h"
#include "platform/BigValue.h"
#include "platform/Component.h"
#include "prestige/Reincarnation.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class AcceptChallenge;
class Dungeon;
class AchievementBattle;
class ExpShopSpecial;
class ReincarnationBonus;
class GathCraftAchievement;
class PowerMana;
class PlazaTown;
class PlazaPrestige;
class TrophyMain;
class TrainingManager;
class Timer;
namespace ChallengePanel {
class Binding;
}

class ChooseChallenge : public platform::Component {
 public:
  ChooseChallenge();
  ~ChooseChallenge() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the confirmation panel hidden, the tab bound
  // The latches every frame; the locks and markers while the window shows; then the tab's elements.
  void Update(float deltaTime) override;

  enum class Marker : std::uint8_t { NotReady, Ready, Maxed };

  // The select operation of challenge `id` (FirstStep, KeepGoing, ... ArmyGeneral): opens the confirmation
  // panel with its name when no challenge runs, its gate holds and a regular one is below its maximum.
  void Select(int id);
  // The details operation (MouseOverFirstStep ...): the details text, or the gate hint.
  void MouseOver(int id);
  void MouseOverComingSoon();
  void OpenPage1();
  void OpenPage2();
  // Runs the select operation of the challenge whose details were shown last, then forgets it.
  void ClickStart();

  // The gate of challenge `id` as the window tests it: without the rule that no challenge runs.
  bool GateHolds(int id) const;
  // The details text of challenge `id`, as the details operation shows it.
  std::string DetailsText(int id) const;
  // The reward factor of the infinite challenges: 1.1 plus the trophy shop's two steps.
  double InfiniteFactor() const;
  // The last-completion text of regular challenge `id` (nullptr for any other id).
  NetString* TimeText(int id);
  const NetString* TimeText(int id) const;

  // Whether the window shows (its alpha above 0.2): the challenge tab is open.
  bool WindowShown() const;

  // Set in the scene.
  GameManager* GM = nullptr;
  AcceptChallenge* AC = nullptr;
  Dungeon* DG = nullptr;
  AchievementBattle* AB = nullptr;
  ExpShopSpecial* ESS = nullptr;
  ReincarnationBonus* RB = nullptr;
  GathCraftAchievement* GCA = nullptr;
  PowerMana* POM = nullptr;
  PlazaTown* PTO = nullptr;
  PlazaPrestige* PP = nullptr;
  TrophyMain* TM = nullptr;
  TrainingManager* TRM = nullptr;
  Timer* TR = nullptr;

  // What the window shows; none of it is saved.
  bool Page1 = true;
  bool Page2 = false;
  bool Page1Lock = true;  // the second page's two locks, shown below stage 650
  bool Page2Lock = true;
  std::array<Marker, 14> Markers{};     // regular challenges 1 to 14
  std::array<bool, 5> InfiniteLocks{};  // the locks of challenges 16 to 20
  DialogPanel Dialog;                   // the confirmation panel
  CancelChallenge CancelButton;         // its cancel button
  std::string ChallengeName;            // the confirmation panel's name
  std::string ChallengeText;            // the details text
  std::int32_t ChalClick = 0;           // the challenge whose details were shown last (0 none)

  // Saved.
  NetString FirstStepTime;
  NetString TrainingFieldTime;
  NetString SlavesMasterTime;
  NetString NoConjuringTime;
  NetString GuisarmeTime;
  NetString InSpiritusTime;
  NetString TimeLoopTime;
  NetString ShadowlandTime;
  NetString FarmerLifeTime;
  NetString AirElementalTime;
  NetString TheFillerTime;
  NetString OPMTime;
  NetString NoReincTime;
  NetString RealEstateTime;
  NetString LearnToWalkAgainTime;
  NetString HardestChallengeEverTime;
  std::int32_t SlavesMasterCondition = 0;
  std::int32_t InSpiritusCondition = 0;
  std::int32_t OPMCondition = 0;
  std::int32_t NoReincCondition = 0;
  std::int32_t RealEstateCondition = 0;

 private:
  void UpdateLatches();
  void WindowStep();
  void BindTab();
  void WriteTab();
  std::string RegularText(int id) const;
  std::string InfiniteText(int id) const;
  int NumberFormat() const;

  std::unique_ptr<ChallengePanel::Binding> binding_;
};

}  // namespace vork
