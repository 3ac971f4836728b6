// Meditation: the demons of the boosts also meditate on three tracks (mana, stats, income). Every 0.05 s
// each track earns experience from its meditating demons; a track levels up at most once a frame, and its
// level sets the meditation bonus that multiplies the demon boosts of its group.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <memory>

#include "core/base/KeptResult.h"
#include "economy/DemonPanel.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class ReincarnationBonus;
namespace screen {
class GameScreen;
}

class Meditation : public platform::Component {
 public:
  enum class Track { Mana, Stats, Income };

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // bonuses 100, the level-0 needs, the tab's tracks
  // One 0.05 s tick when due (at most one a frame), the tab, the meditating demons, the level-ups.
  void Update(float deltaTime) override;

  // One tick of experience; EarnExp(n) is n ticks at today's rates (the live tick is EarnExp(1)).
  void SlavesMeditation() { EarnExp(1); }
  void EarnExp(double ticks);
  // The experience one tick earns for each track.
  BigValue ManaExpPerTick() const { return ExpPerTick(ManaSlaves); }
  BigValue StatsExpPerTick() const { return ExpPerTick(StatsSlaves); }
  BigValue IncomeExpPerTick() const { return ExpPerTick(IncomeSlaves); }
  // Recomputes the three experience needs from the current levels (after a cost bonus changed).
  void CheckExp();
  // The experience level `level` of a track costs, with today's talent and trophy cost bonuses.
  BigValue LevelCost(Track track, double level) const;
  // Reincarnation: levels and experience 0, the level-0 needs, bonuses 100; the meditating demons stay.
  void ResetForNewLife();

  // Set in the scene; the other inputs are reached through the hub.
  GameManager* GM = nullptr;
  ReincarnationBonus* RB = nullptr;

  float MeditDelta = 0;  // seconds towards the next tick; not saved

  // Saved.
  double ManaLevel = 0;
  double ManaSlaves = 0;
  double StatsLevel = 0;
  double StatsSlaves = 0;
  double IncomeLevel = 0;
  double IncomeSlaves = 0;
  BigValue ManaTotalExpBD;
  BigValue StatsTotalExpBD;
  BigValue IncomeTotalExpBD;
  BigValue ManaExpToLevelBD = BigValue(5000);
  BigValue ManaCurrentExpBD;
  BigValue StatsExpToLevelBD = BigValue(1000);
  BigValue StatsCurrentExpBD;
  BigValue IncomeExpToLevelBD = BigValue(10000);
  BigValue IncomeCurrentExpBD;
  double ManaMeditationBonus = 100;
  double StatsMeditationBonus = 100;
  double IncomeMeditationBonus = 100;

 private:
  BigValue ExpPerTick(double demons) const;
  // The last gains of the three tracks, with every input they read (the demons among them).
  static constexpr std::size_t kExpInputs = 40;
  mutable KeptResult<kExpInputs, BigValue> keptExp_[3];
  mutable std::size_t nextKept_ = 0;
  void CountMeditatingDemons();
  void LevelUp(Track track);  // at most one level, when the experience covers the need
  void WriteTab() const;

  screen::GameScreen* screen_ = nullptr;
  std::unique_ptr<DemonPanel::MeditationPart> tab_;
};

}  // namespace vork
