// SlimeAdventures (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/Persisted.h"
#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class NotificationManager;

class SlimeAdventures : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static SlimeAdventures* i();  // the scene's SlimeAdventures, made on first use when there is none

  // Prestiges the daily reset adds, and the most it keeps.
  static constexpr std::int32_t DailyPrestiges() { return 2; }
  static constexpr std::int32_t MaxPrestiges() { return 6; }
  // How many slimes the party holds: one, and a place more for each trophy, recipe, perk and purchase.
  double SlimePartyLimit() const;
  std::int32_t nextSlimeID() const;
  // A party fighter's figures from a companion: its shown level becomes the training level, its bonus ids
  // make strength, speed and resource, a loyal one less than a wild one.
  static void ConvertFrom(SlimeData& slime, const WaifuData& wd);
  // A companion joins the party (the slime screen checks the room first and removes it from its lists).
  void ConvertWaifuToAdventure(const WaifuData& wd);

  // Saved.
  std::int32_t CurrentStage = 0;                                                     // saved as SAdvCurrentStage
  std::int32_t MaxStage = 0;                                                         // saved as SAdvMaxStage
  NetArray<double> PrestigeUpgrades = MakeNetArray<double>(std::vector<double>(6));  // saved as SAPrestigeUpgradesD
  std::int32_t PrestigesLeft = 0;                                                    // saved as SAChargesLeft
  bool PauseAnimation = false;                                                       // saved as SAPauseAnimation
  double HighestJPS = 0;                                                             // saved as SAHighestJPS
  std::int32_t HighestStage = 0;                                                     // saved as SAHighestStage
  double TotalSlimeEssense = 0;                                                      // saved as SATotalSlimeEssence
  std::int32_t BuyMulti = 0;                                                         // saved as SlimeUpgradeBuyMulti

  std::vector<std::shared_ptr<SlimeData>> SlimeParty;  // saved as SAdvSlimePartyData

  GameManager* GM = nullptr;
  NotificationManager* NM = nullptr;

  // Slime essence is held negated (spendable, pending) or with an offset (best) so the shown number never
  // sits in memory; the save record holds the plain values.
  static constexpr double kBestPrestigeOffset = 262144.0;
  double PrestigePoints() const { return -prestigePoints_; }  // saved as SAPrestigePoints
  void SetPrestigePoints(double value) { prestigePoints_ = -value; }
  double NextPrestigePoints() const { return -nextPrestigePoints_; }  // saved as SANextPrestigePoints
  void SetNextPrestigePoints(double value) { nextPrestigePoints_ = -value; }
  double BestPrestigePoints() const;  // saved as SABestPrestigePoints; never below 0
  void SetBestPrestigePoints(double value) { bestPrestigePoints_ = value + kBestPrestigeOffset; }

 private:
  double prestigePoints_ = 0;
  double nextPrestigePoints_ = 0;
  double bestPrestigePoints_ = kBestPrestigeOffset;
};

}  // namespace vork
