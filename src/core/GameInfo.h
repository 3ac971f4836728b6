// GameInfo: turns the bonuses of nearly every feature into the hub's tick lengths and tick amounts. It
// rewrites them from scratch every 0.05 s, so a feature that wants another rate changes one of the inputs,
// never the outputs. Spirit and hell spirit per tick are not derived here (reproduction raises them).
#pragma once

#include "core/base/KeptResult.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AcceptChallenge;
class AchievementBattle;
class BattlefieldMain;
class BattlefieldUpgrade;
class BibbidiSpell;
class BoostAll;
class BoostMana;
class CookingMain;
class DabraSpell;
class DailyReward;
class Dungeon;
class EventShop;
class ExpShop;
class ExpShopSpecial;
class GameManager;
class PlazaPrestige;
class PlazaTown;
class PowerMana;
class ReincarnationBonus;
class SoulShop;
class WizzySpell;

class GameInfo : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  void Start() override;                  // ManaRefresh once
  void Update(float deltaTime) override;  // ManaRefresh every 0.05 s (once per frame at most)

  // The derivation of ManaTickTime, ManaPerTickBD, ManaPowerBD, PowerTickTime, HellManaPerTick,
  // HellManaTickTime and HellPowerTickTime. In challenge 14 the mana tick is fixed at 100 and the spirit
  // tick at 250 hundredths of a second, and the hell-mana values keep their last values.
  void ManaRefresh();

  // The mana tick's length from the bonuses, in hundredths of a second and never below 10: the refresh's and
  // the offline pass's, so time away ticks as fast as play.
  static double ManaTickTimeOf(const GameManager& gm);
  // The hell mana of one tick, rounded: the refresh's, and with `timeAway` the offline pass's, which takes the
  // cooking line at its average over the span and asks the companions and the lab in their offline forms.
  static double HellManaPerTickOf(const GameManager& gm, bool timeAway);

  // References set in the scene; the other inputs are reached through the hub.
  GameManager* GM = nullptr;
  BoostMana* BM = nullptr;
  BoostAll* BA = nullptr;
  BibbidiSpell* BS = nullptr;
  WizzySpell* WS = nullptr;
  DabraSpell* DS = nullptr;
  ExpShop* ES = nullptr;
  ExpShopSpecial* ESS = nullptr;
  SoulShop* SOS = nullptr;
  EventShop* EVS = nullptr;
  PowerMana* POM = nullptr;
  Dungeon* DG = nullptr;
  ReincarnationBonus* RB = nullptr;
  AcceptChallenge* AC = nullptr;
  AchievementBattle* ACB = nullptr;  // the trophy count
  BattlefieldUpgrade* BFU = nullptr;
  BattlefieldMain* BFM = nullptr;
  PlazaPrestige* PP = nullptr;
  PlazaTown* PTO = nullptr;
  DailyReward* DLR = nullptr;
  CookingMain* CM = nullptr;

  float ManaDelta = 0;  // seconds towards the next refresh

 private:
  void ChallengeFourteenRates();
  // The factors the two challenge-14 products share, in order: the spell factor of `spellPercent`, the
  // generator's current and permanent percentages, reincarnation, trophies, the unique experience bonus,
  // event points and the daily bonus.
  BigValue ChallengeFourteenProduct(BigValue base, double spellPercent, double current, double permanent) const;
  void ManaPerTick(double trophies, double dungeon);
  void ManaPower(double trophies, double dungeon);
  void SpiritTickLength(double trophies);
  void HellRates();
  double DungeonProduct() const;
  double Trophies() const;  // the trophy count T

  bool wired_ = false;
  // The two mana products of the last refresh, with every input they read.
  static constexpr std::size_t kManaInputs = 48;
  KeptResult<kManaInputs, BigValue> keptManaPerTick_, keptManaPower_;
};

}  // namespace vork
