// PowerUse (mana, spirit generator and demons): spirit invested in the generator and the essence it makes.
// The add and lower buttons move the transfer amount of spirit between the hub's pool and the investment;
// twice a second the investment makes essence, multiplied by some thirty bonuses of other features.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <memory>
#include <string_view>

#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
namespace GeneratorPanel {
class InvestPart;
}

class PowerUse : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the essence timer, the tabs' buttons
  void Update(float deltaTime) override;                // the texts of the open generator tab, the record

  void AddPower();    // button PowerAdd: the transfer amount (or all of the pool) into the generator
  void LowerPower();  // button PowerLower: the transfer amount (or all of the investment) back
  // Whether each of them changes anything; the buttons' look asks the same, and says why not.
  bool CanAdd() const;
  bool CanLower() const;
  std::string_view WhyNot(bool add) const;
  void EssenceGeneratedTick();  // every 0.5 s: EssencePerTick() into the three essence pools

  // The essence one tick of the timer makes now: the conjuring term times the dungeon group and the bonus
  // chain, in challenge 14 a shorter chain, in challenge 18 raised to 0.99 ^ the completions of challenge 4.
  BigValue EssencePerTick() const;
  // The conjuring term: invested / 50 × the Jantar Mantar and Labim bracket × the conjuring bonus total.
  double ConjuringTerm() const;
  // Reincarnation: the spirit in the generator and its unreleased essence go.
  void ResetForNewLife() {
    PowerInvestedCurrent = 0;
    CurrentEssenceBD = BigValue(0);
  }

  // Saved.
  double PowerInvestedCurrent = 0;
  BigValue CurrentEssenceBD;
  BigValue TotalEssenceBD;

  // References to other features, set with the scene.
  JantarMantarSpell* JMS = nullptr;
  LabimSpell* LS = nullptr;
  Dungeon* DG = nullptr;
  EssenceAltarTown* EAT = nullptr;
  TrainingAchievement* TA = nullptr;
  AchievementBattle* AB = nullptr;
  ReincarnationBonus* RB = nullptr;
  ExpShopSpecial* ESS = nullptr;  // not read here
  EventShop* EVS = nullptr;
  PlazaTown* PTO = nullptr;
  BattlefieldUpgrade* BFU = nullptr;
  SoulShop* SOS = nullptr;
  CookingMain* CM = nullptr;
  GameManager* GM = nullptr;

 private:
  bool wired_ = false;
  std::shared_ptr<GeneratorPanel::InvestPart> v1Texts_, v2Texts_;
};

}  // namespace vork
