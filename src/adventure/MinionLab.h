// MinionLab: eight labs that turn the factory's pet food and pet points into slowly levelling bonuses of the
// adventure minion. The four food labs (Attack, Defense, CritDmg, Speed) eat their food in fixed portions, one
// per level-up, on a countdown; the four point labs (AdvExp, Drop, Rarity, Respawn) keep their points and turn
// them into experience every step. Slots limit how many labs of a kind run at once; with the soul shop's
// automatic lab a one-second split shares the whole stock among the labs switched to automatic.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class FoodProd;
class SoulShop;
class TrophyMain;
class OpenCloseFeature;
namespace MinionLabPanel {
class Binding;
}

// The eight labs in step order: the four food labs, then the four point labs.
enum class LabId : std::uint8_t { Attack, Defense, CritDmg, Speed, AdvExp, Drop, Rarity, Respawn };
inline constexpr int kLabCount = 8;

// What the lab tab shows.
struct MinionLabDisplay {
  std::array<float, kLabCount> slider{};
  std::array<std::string, kLabCount> amountText, levelText;
  std::array<bool, kLabCount> autoOffShown{};
  std::array<bool, kLabCount> canAdd{}, canLower{};  // MinionLab::CanAdd, CanLower
  std::array<std::string_view, kLabCount> addWhy{}, lowerWhy{};
  std::string currentFood, currentPoint;
  bool autoOnOffShown = false;
};

class MinionLab : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the split timer, the screen's tab
  void Update(float deltaTime) override;                // the lab step (every 0.1 s of frames), the display

  // The lab steps, in the order the frame runs them.
  void AttackLab();
  void DefenseLab();
  void CritDmgLab();
  void SpeedLab();
  void AdvExpLab();
  void DropLab();
  void RarityLab();
  void RespawnLab();
  void LabStep(LabId lab);

  // Add and lower buttons: they move the transfer amount between the pool and the lab.
  void AttackAdd();
  void AttackLower();
  void DefenseAdd();
  void DefenseLower();
  void CritDmgAdd();
  void CritDmgLower();
  void SpeedAdd();
  void SpeedLower();
  void AdvExpAdd();
  void AdvExpLower();
  void DropAdd();
  void DropLower();
  void RarityAdd();
  void RarityLower();
  void RespawnAdd();
  void RespawnLower();
  void Add(LabId lab);
  void Lower(LabId lab);
  // Whether an add or a lower would change anything now: its button is drawn disabled otherwise, saying why.
  bool CanAdd(LabId lab) const;
  bool CanLower(LabId lab) const;
  std::string_view WhyNot(LabId lab, bool add) const;
  // The automatic switches.
  void AutoAtkOnOff();
  void AutoDefOnOff();
  void AutoCritOnOff();
  void AutoSpeedOnOff();
  void AutoExpOnOff();
  void AutoDropOnOff();
  void AutoRarityOnOff();
  void AutoRespawnOnOff();
  void AutoOnOff(LabId lab);
  void AutoMinionLab();  // the one-second automatic split

  // The soul shop's Yum Yum and Slot Machine: one more slot of a kind.
  void AddFoodSlot() { ++FoodChargeMax; }
  void AddPointSlot() { ++PointChargeMax; }

  // The level cap of `lab` with the trophies owned now.
  double Cap(LabId lab) const;
  // A lab at its cap: the level stops there and the food or points left in the lab go back to the factory's
  // pool. In play the lab's slot goes too and its automatic feeding switches off; the time away recounts those
  // after its step, so it calls this alone.
  void StopAtCap(LabId lab);
  // Levels every level-up adds (1 to 4 with the trophies).
  double LevelInc() const;
  // The bonus curve of `lab` at `level` (0 at level 0).
  static double BonusAt(LabId lab, double level);
  // All eight bonuses from the levels (the load calls it).
  void RecomputeBonuses();
  double Level(LabId lab) const;
  double Assigned(LabId lab) const;
  double BonusOf(LabId lab) const;
  std::int32_t AutoFlag(LabId lab) const;
  float Slider(LabId lab) const { return sliders_[static_cast<int>(lab)]; }
  void FillDisplay(MinionLabDisplay& out) const;
  bool WindowShown() const;  // MinionLabWindow: the lab tab is open

  GameManager* GM = nullptr;
  FoodProd* FP = nullptr;
  SoulShop* SOS = nullptr;
  TrophyMain* TM = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Saved.
  std::int32_t FoodChargeCurrent = 0;
  std::int32_t FoodChargeMax = 1;
  std::int32_t PointChargeCurrent = 0;
  std::int32_t PointChargeMax = 1;
  std::int32_t AutoAtk = 0;
  std::int32_t AutoDef = 0;
  std::int32_t AutoCrit = 0;
  std::int32_t AutoSpeed = 0;
  std::int32_t AutoExp = 0;
  std::int32_t AutoDrop = 0;
  std::int32_t AutoRarity = 0;
  std::int32_t AutoRespawn = 0;
  std::int32_t CurrentAutoFood = 0;
  std::int32_t CurrentAutoPoint = 0;
  double AttackCurrentFood = 0;
  double AttackLevel = 0;
  double DefenseCurrentFood = 0;
  double DefenseLevel = 0;
  double CritDmgCurrentFood = 0;
  double CritDmgLevel = 0;
  double SpeedCurrentFood = 0;
  double SpeedLevel = 0;  // saved as SpeedLabLevel
  double AdvExpCurrentFood = 0;
  double AdvExpCurrentExp = 0;
  double AdvExpExpToLevel = 50;
  double AdvExpLevel = 0;
  double DropCurrentFood = 0;
  double DropCurrentExp = 0;
  double DropExpToLevel = 100;
  double DropLevel = 0;
  double RarityCurrentFood = 0;
  double RarityCurrentExp = 0;
  double RarityExpToLevel = 250;
  double RarityLevel = 0;
  double RespawnCurrentFood = 0;
  double RespawnCurrentExp = 0;
  double RespawnExpToLevel = 500;
  double RespawnLevel = 0;

  // Not saved: the bonuses derived from the levels (recomputed at load), each read as (1 + bonus).
  double AttackBonus = 0;
  double DefenseBonus = 0;
  double CritDmgBonus = 0;
  double SpeedBonus = 0;
  double AdvExpBonus = 0;
  double DropBonus = 0;
  double RarityBonus = 0;
  double RespawnBonus = 0;

  // Not saved: the food labs' countdowns (full at every scene start), the last split shares, the frame time
  // gathered towards the next step.
  double AttackTime = 50;
  double DefenseTime = 50;
  double CritDmgTime = 100;
  double SpeedTime = 200;
  double TempFood = 0;
  double TempPoint = 0;
  float LabDelta = 0;

 private:
  struct Row;
  static const Row& RowOf(LabId lab);
  double& PoolOf(LabId lab) const;
  void ReachCap(LabId lab);    // StopAtCap, then GiveUpSlot
  void GiveUpSlot(LabId lab);  // the lab's slot freed and its automatic feeding off
  void TryBind();

  std::array<float, kLabCount> sliders_{};  // the bars (the point labs' are set by their steps only)
  std::shared_ptr<MinionLabPanel::Binding> binding_;
};

}  // namespace vork
