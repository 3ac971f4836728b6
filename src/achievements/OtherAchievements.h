// OtherAchievements (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;
class GameManager;
class ExpShop;

class OtherAchievements : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshOA();          // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);  // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void ManaRefill() { Display(81); }
  void ManaPower() { Display(82); }
  void ManaCap() { Display(83); }
  void ManaCreated() { Display(84); }
  void PowerRefill() { Display(85); }
  void PowerCap() { Display(86); }
  void PowerCreated() { Display(87); }
  void SlavesCreated() { Display(88); }
  void ShadowCreated() { Display(89); }
  void BossKills() { Display(90); }
  void DullKills() { Display(91); }
  void GalgKills() { Display(92); }
  void KaneKills() { Display(94); }
  void AuburnedKills() { Display(95); }
  void TerraScraperKills() { Display(96); }
  void EndaversKills() { Display(97); }
  void StrongestReincarnation() { Display(93); }

  AchievementBattle* AB = nullptr;  // the description area and the trophy count
  GameManager* GM = nullptr;        // the game values whose maxima the page keeps
  ExpShop* ES = nullptr;            // the mana cap bought with experience

  // A reincarnation: the best bonus preview banked so far.
  void NoteReincPower(const BigValue& preview) { ReincPowerCurrentBD = Max(ReincPowerCurrentBD, preview); }
  // Demons a challenge reward creates.
  void NoteDemonsCreated(double n) { SlavesCreatedCurrent += n; }

  // Saved.
  std::int32_t ManaRefillLevel = 0;
  std::int32_t ManaPowerLevel = 0;
  std::int32_t ManaCapLevel = 0;
  std::int32_t ManaCreatedLevel = 0;
  std::int32_t PowerRefillLevel = 0;
  std::int32_t PowerCapLevel = 0;
  std::int32_t PowerCreatedLevel = 0;
  std::int32_t SlavesCreatedLevel = 0;
  std::int32_t ShadowCreatedLevel = 0;
  std::int32_t WorldBossKillsLevel = 0;
  std::int32_t DullKillsLevel = 0;
  std::int32_t GalgKillsLevel = 0;
  std::int32_t KaneKillsLevel = 0;
  std::int32_t AuburnedKillsLevel = 0;
  std::int32_t TerraScraperKillsLevel = 0;
  std::int32_t EndaversKillsLevel = 0;
  double ReincPowerLevel = 0;
  BigValue ManaRefillCurrentBD;
  BigValue ManaRefillTargetBD;
  BigValue ManaPowerCurrentBD;
  BigValue ManaPowerTargetBD;
  BigValue ManaCapCurrentBD;
  BigValue ManaCapTargetBD;
  BigValue ManaCreatedCurrentBD;
  BigValue ManaCreatedTargetBD;
  double PowerRefillCurrent = 0;
  double PowerRefillTarget = 0;
  double PowerCapCurrent = 0;
  double PowerCapTarget = 0;
  double PowerCreatedCurrent = 0;
  double PowerCreatedTarget = 0;
  double SlavesCreatedCurrent = 0;
  double SlavesCreatedTarget = 0;
  double ShadowCreatedCurrent = 0;
  double ShadowCreatedTarget = 0;
  double DullKillsCurrent = 0;
  double DullKillsTarget = 0;
  double GalgKillsCurrent = 0;
  double GalgKillsTarget = 0;
  double KaneKillsCurrent = 0;
  double KaneKillsTarget = 0;
  double AuburnedKillsCurrent = 0;
  double AuburnedKillsTarget = 0;
  double TerraScraperKillsCurrent = 0;
  double TerraScraperKillsTarget = 0;
  double EndaversKillsCurrent = 0;
  double EndaversKillsTarget = 0;
  double WorldBossKillsCurrent = 0;
  double WorldBossKillsTarget = 0;
  BigValue ReincPowerCurrentBD;
  BigValue ReincPowerTargetBD;

 private:
  bool wired_ = false;
};

}  // namespace vork
