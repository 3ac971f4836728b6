// DropRarity: the adventure window's drop-chance panel. Every 0.2 s while the window shows it restates, for
// the current map, the chance of each rarity tier of the next spawn (the four labels) and builds DropList: the
// chance that a kill of the current foe pays an item of each grade its tier can pay, then the map's fishing
// finds still hidden. It decides nothing the game uses; the monster info page appends DropList.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class StageMap;
class MonsterMain;
class MonsterPop;
class MinionMain;
class PetFighting;
class TrophyMain;
class OpenCloseFeature;

class DropRarity : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // AdvInfo: first after 1 s, then every 0.2 s

  // One refresh: nothing while the adventure window's opacity is 0.2 or less or the map is outside 0..49.
  void AdvInfo();
  // The adventure window's opacity (the adventure tab's); tests may set AdventureWindowAlpha instead.
  float AdventureWindow() const;

  StageMap* SM = nullptr;
  MonsterMain* MM = nullptr;
  MonsterPop* MP = nullptr;
  MinionMain* PM = nullptr;
  PetFighting* PTF = nullptr;
  TrophyMain* TM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  float AdventureWindowAlpha = -1;  // >= 0: used in place of the tab's opacity

  // The four tier labels (rich text) and the texts; nothing is saved.
  std::string CommonText, RareText, EpicText, LegendaryText;
  std::string DropList;
  std::string Common, Rare, Epic, Legendary;
  std::string FishingRod, FishingBait;

 private:
  void NormalZone(int map);
  void WhiteZeroLabels();
};

}  // namespace vork
