// BattlefieldBuilding (battlefield): the five summoning buildings bought with hell spirit. Every building of a
// kind shares one summon clock (tenths of a second); each completed cycle adds troops of the kind's type, and
// with the necromancer's active talent also of the next lower type. It also shows the covers over the two late
// page buttons and the fifth building. The kinds are content/BattlefieldTables.h (kBuildings).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <memory>

#include "battlefield/BattlefieldDisplay.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class MonsterPop;
namespace platform {
class IRandom;
}
namespace BattlefieldPanel {
class BuildingBinding;
}

class BattlefieldBuilding : public platform::Component {
 public:
  static constexpr int kKinds = 5;

  BattlefieldBuilding();  // the first prices and the base cycles
  ~BattlefieldBuilding() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the three timers and the page's binding
  void Update(float deltaTime) override;                // the hell spirit count while the buildings page shows

  void BuyBuilding1() { BuyBuilding(1); }
  void BuyBuilding2() { BuyBuilding(2); }
  void BuyBuilding3() { BuyBuilding(3); }
  void BuyBuilding4() { BuyBuilding(4); }
  void BuyBuilding5() { BuyBuilding(5); }
  void BuyBuilding(int kind);
  void BuildingTick();  // one 0.1 s step of the five summon clocks
  void TripleSummonChance();
  void BuildingDisplay();
  void UnlockBuilding();

  // The shared summon multiplier of every kind (BuildingSmnBonus's law).
  double SummonBonus() const;
  // Troops one building of a kind summons a cycle before the triple roll: the shop level, the alchemy lab
  // and BuildingSmnBonus. The buildings' texts and the clock share it.
  double SummonPerBuilding(int kind) const;
  // A cycle's troops of all the kind's buildings before the triple roll, unrounded.
  double SummonProduct(int kind) const;
  // The price of the next building with q owned.
  static double PriceAt(int kind, double q);
  // The two late pages open once the second portal is broken and wave 100 reached.
  bool LatePagesOpen() const;
  bool HeavenGateOpen() const;  // the fifth building and its two upgrades: wave 150

  double& Quantity(int kind);
  double& Price(int kind);
  double& SummonTime(int kind);
  double& SummonCurrentTime(int kind);
  double Quantity(int kind) const;

  GameManager* GM = nullptr;
  MonsterPop* MP = nullptr;
  platform::IRandom* Rand = nullptr;  // the triple roll: the platform's, set at Start (tests may replace it)

  // Not saved.
  double BuildingTriple = 1;
  double BuildingSmnBonus = 0;
  BuildingsDisplay Display;  // the buildings page and the three covers

  // Saved.
  double Building1Quantity = 0;
  double Building2Quantity = 0;
  double Building3Quantity = 0;
  double Building4Quantity = 0;
  double Building5Quantity = 0;
  double Building1Price = 0;
  double Building1SummonCurrentTime = 0;
  double Building1SummonTime = 0;
  double Building2Price = 0;
  double Building2SummonCurrentTime = 0;
  double Building2SummonTime = 0;
  double Building3Price = 0;
  double Building3SummonCurrentTime = 0;
  double Building3SummonTime = 0;
  double Building4Price = 0;
  double Building4SummonCurrentTime = 0;
  double Building4SummonTime = 0;
  double Building5Price = 0;
  double Building5SummonCurrentTime = 0;
  double Building5SummonTime = 0;

 private:
  void Complete(int kind);
  void WriteScreen();

  bool wired_ = false;
  std::unique_ptr<BattlefieldPanel::BuildingBinding> binding_;
  // What each card's text was last made from: the same figures make the same text.
  struct CardInputs {
    bool valid = false;
    double quantity = 0, summon = 0, price = 0;
    int numberFormat = 0;
  };
  std::array<CardInputs, kKinds> cards_{};
};

}  // namespace vork
