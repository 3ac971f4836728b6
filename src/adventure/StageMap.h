// StageMap: the adventure location (CurrentMap, 0..49) and the world map. A hover over a place writes its text
// and records the join candidate (SelectMap, a join index); ClickJoin joins the candidate when its rule holds
// and no banked offline kills wait. The fifty places are one family driven by Zones::All() (ZoneTable.h).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "adventure/ZoneTable.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class AchievementBattle;
class MonsterPop;
class PlazaPrestige;
class AcceptChallenge;
class PetFighting;
class MinionMain;
class ClassesMain;
class SynergyMain;
class TributeMain;
class OpenCloseFeature;
class DropRarity;
namespace AdventureMapPanel {
class Binding;
}

class StageMap : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the map title of the current location
  void Update(float deltaTime) override;                // a portal map's title follows its flag

  // The current location's title and its map group. Outside 0..49 nothing changes.
  void CurrentLocation();
  // The join control: the banked-kill test, then the join operation of SelectMap.
  void ClickJoin();
  // One join operation (SelectZone1 .. SelectEndavers) by the location it joins: its rule, then the join.
  // Returns whether it joined.
  bool SelectLocation(int map);
  // One location hover (MouseOverZone1 .. MouseOverEndavers) by location; MouseOver(name) by the hover's name.
  void MouseOverLocation(int map);
  bool MouseOver(std::string_view hover);
  // The places of the map that are not adventure locations.
  void MouseOverGatheringZone();
  void MouseOverCraftingZone();
  void MouseOverCooking();
  void MouseOverFishing();
  void MouseOverComingSoon();

  void OpenMiniMap();
  void CloseMiniMap();
  void CurrentArea();
  void ArrowPrevious();
  void ArrowNext();

  // What the rules and texts read of the other features, at this moment.
  Zones::Inputs Gather() const;

  GameManager* GM = nullptr;
  AchievementBattle* AB = nullptr;
  MonsterPop* MP = nullptr;
  PlazaPrestige* PP = nullptr;
  AcceptChallenge* AC = nullptr;
  PetFighting* PTF = nullptr;
  MinionMain* PM = nullptr;
  ClassesMain* CLM = nullptr;
  SynergyMain* SYM = nullptr;
  TributeMain* TRM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  DropRarity* DR = nullptr;  // the tier labels the map area shows

  // The display side: the three map groups, the world map and its three pages, the two labels.
  struct Group {
    float alpha = 0;
    bool interactable = false;
    bool blocksRaycasts = false;
  };
  std::array<Group, 3> Map{};  // Map1 .. Map3
  bool MainMapShown = false;
  std::array<bool, 3> BMapShown{}, IMapShown{};
  std::string MapNameText;
  std::string ZoneDescription;

  // Saved.
  std::int32_t CurrentMap = 0;
  std::int32_t OldPlayerSZ7 = 0;
  std::int32_t SZ10Unlock = 0;
  std::int32_t SZ11Unlock = 0;
  std::int32_t SZ12Unlock = 0;
  std::int32_t SZ13Unlock = 0;
  std::int32_t SZ14Unlock = 0;
  std::int32_t SZ15Unlock = 0;

  // Not saved.
  std::int32_t SelectMap = 0;   // the join candidate: a join index, or -1
  std::int32_t SelectArea = 0;  // the world-map page shown, 0..2

 private:
  std::int32_t* UnlockFlag(int flag);  // SZ10Unlock .. SZ15Unlock for 10..15
  void TryBind();
  void WriteDisplay() const;

  std::shared_ptr<AdventureMapPanel::Binding> binding_;
};

}  // namespace vork
