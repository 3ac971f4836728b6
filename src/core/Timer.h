// Timer: the game's one-second play clock. Each second it advances the hub's play times, counts the talent
// and resource-dump reset timers down, refills the automatic-quest charges, moves two waiting steps of the
// bait-master quests on, counts the challenge time and rewrites the elapsed-time and current-challenge texts.
#pragma once

#include <string>

#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

struct GameSceneManagers;
class AbracaSpell;
class AcceptChallenge;
class ArenaShop;
class BattlefieldMain;
class ChallengeTime;
class DumpResMain;
class Dungeon;
class ExpShopSpecial;
class GameEvent;
class GameManager;
class HouseTown;
class MasterBaitQuest;
class PowerUse;
class SoulShop;
class StageMap;
class TalentTreeMain;
class TrophyMain;

class Timer : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // TimePass after 0.05 s, then every 1 s, never cancelled. With a game screen present the two texts go to the
  // statistics tab's play-clock card and the header's "Reinc & Challenge" tooltip.
  void Start() override;

  // One clock second.
  void TimePass();

  // Texts the screen shows in its elements of the same names.
  std::string TimeDisplayText;           // TimeTitle, a line break and the elapsed time
  std::string CurrentChallenge;          // the current-challenge panel
  std::string TimeTitle = "Reinc Time";  // first line of the time display

  AcceptChallenge* AC = nullptr;
  ExpShopSpecial* ESS = nullptr;  // kept for the scene; the clock does not read it
  ChallengeTime* CT = nullptr;
  GameEvent* EV = nullptr;  // kept for the scene; the clock does not read it

  // What the clock reads and advances beside the hub (the hub's own short names).
  GameManager* GM = nullptr;
  TalentTreeMain* TTM = nullptr;
  DumpResMain* DRM = nullptr;
  TrophyMain* TM = nullptr;
  SoulShop* SS = nullptr;
  ArenaShop* AS = nullptr;
  MasterBaitQuest* MBQ = nullptr;
  StageMap* SM = nullptr;  // the adventure minion's map
  HouseTown* HT = nullptr;
  AbracaSpell* ABS = nullptr;
  PowerUse* PU = nullptr;
  Dungeon* DG = nullptr;
  BattlefieldMain* BFM = nullptr;

  // "59", "01:00", "1:00:00", "1 Days 1:01:01": the elapsed-time line for s seconds.
  static std::string ElapsedText(double s);

 private:
  void RefillAutoQuestCharges();
  void AdvanceBaitQuests();
  void WriteChallengePanel(const std::string& timeText);
  void ShowTexts();

  ui::ElementRef timeLabel_, challengeLabel_, reincButton_;
};

}  // namespace vork
