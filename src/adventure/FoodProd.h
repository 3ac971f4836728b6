// FoodProd: the minion factory. Four bars fill on a one-second tick and each filled bar pays pet food (a base
// amount times a long product of bonuses) and pet points; bar one also rolls the two perk multipliers (food x5,
// points x10) that every bar uses until its next fill. Three upgrades bought with pet points raise the pet
// food, the minion's drop chance and the foes' rarity by 5 % a level. The minion window also shows the
// minion's level, experience and stat sheet, and holds the portrait choice.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class MinionMain;
class MinionLab;
class MonsterMain;
class CookingMain;
class ExpShopSpecial;
class SoulShop;
class PlazaPrestige;
class AchievementBattle;
class ArenaShop;
class ClassesMain;
class TributeMain;
class OpenCloseFeature;
namespace platform {
class IRandom;
}
namespace MinionPanel {
class Binding;
}

inline constexpr int kPortraitCount = 14;

// What the minion window shows (TextRefresh fills it; the panel copies it in).
struct MinionDisplay {
  std::array<float, 4> foodSlider{};
  float petExp = 0;
  std::array<std::string, 4> foodTextIncome;
  std::string foodCurrentText, petPointCurrentText, petPointProdText;
  std::string petFoodBonusText, petFoodLevelText, petFoodPriceText;
  std::string dropChanceBonusText, dropChanceLevelText, dropChancePriceText;
  std::string rarityBonusText, rarityLevelText, rarityPriceText;
  std::string petLevelText, petStatsText;
  bool portraitListShown = false;
  std::int32_t portraitShown = 0;  // the picture MinionPortrait shows
  std::array<bool, kPortraitCount> portraitAllowed{};
};

class FoodProd : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // Start: the production tick, the opening refresh, the screen's window when there is one.
  void Start() override;
  void Update(float deltaTime) override;  // the window's portrait tiles, while the tab shows

  void FoodIncomeTick();  // the one-second production tick
  void FoodIncomeOneReward();
  void FoodIncomeTwoReward();
  void FoodIncomeThreeReward();
  void FoodIncomeFourReward();
  void PayBar(double baseIncome);  // one filled bar's payment (the four rewards differ only in the base)
  void SpecialMap();               // a kill on a special map pays food and points instead of experience

  void UpgradeDamage();    // the pet-food upgrade
  void UpgradeSpeed();     // the drop-chance upgrade
  void UpgradeCritical();  // the rarity upgrade
  // The price after buying level `level` of an upgrade (k: 5000, 1000 or 2500 by upgrade).
  static double PetFoodPriceAt(double level);
  static double DropChancePriceAt(double level);
  static double RarityPriceAt(double level);

  void TextRefresh();  // rewrites the minion window while it shows
  void ShowPortraits(bool open);
  void TogglePortraits();
  void SelectPortrait(std::int32_t i);
  bool PortraitIsAllowed(std::int32_t i) const;

  // The factors the tick recomputes.
  double ComputePetFoodMulti() const;
  double ComputePetPointMulti() const;
  // The stat sheet's adventure-experience and rarity lines.
  double SheetAdvExp() const;
  double SheetRarity() const;

  bool WindowShown() const;  // MinionWindow: the minion tab is open

  GameManager* GM = nullptr;
  MinionMain* PM = nullptr;
  MinionLab* ML = nullptr;
  MonsterMain* MM = nullptr;
  CookingMain* CM = nullptr;
  ExpShopSpecial* ESS = nullptr;
  SoulShop* SOS = nullptr;
  PlazaPrestige* PP = nullptr;
  AchievementBattle* ACB = nullptr;
  ArenaShop* AS = nullptr;
  ClassesMain* CLM = nullptr;
  TributeMain* TRM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  platform::IRandom* Rand = nullptr;  // bar one's perk rolls: the platform's, set at Start

  // Saved.
  double FoodTimerIncomeOne = 1000;  // fill targets, hundredths of a second
  double FoodTimerIncomeTwo = 2500;
  double FoodTimerIncomeThree = 6750;
  double FoodTimerIncomeFour = 17000;
  double FoodTimerCurrentIncomeOne = 0;
  double FoodTimerCurrentIncomeTwo = 0;
  double FoodTimerCurrentIncomeThree = 0;
  double FoodTimerCurrentIncomeFour = 0;
  double FoodIncomeOne = 3;  // base pet food of each bar
  double FoodIncomeTwo = 9;
  double FoodIncomeThree = 27;
  double FoodIncomeFour = 81;
  double CurrentPetFood = 0;
  double TotalPetFood = 0;
  double CurrentPetPoint = 0;
  double TotalPetPoint = 0;   // the points in hand and those lent to the lab; upgrades lower it
  double PetFoodBonus = 100;  // percent, 100 = none
  double PetFoodLevel = 0;
  double PetFoodPrice = 5000;
  double DropChanceBonus = 100;
  double DropChanceLevel = 0;
  double DropChancePrice = 1000;
  double RarityBonus = 100;
  double RarityLevel = 0;  // saved as RarityFoodLevel
  double RarityPrice = 2500;
  std::int32_t portraitSelected = 0;  // saved as PortraitSelected

  // Not saved.
  double PetFoodMulti = 0;   // recomputed every tick
  double PetPointMulti = 0;  // points per filled bar before the perk, recomputed every tick
  double PetFoodPerksMulti = 1;
  double PetPointPerksMulti = 1;
  std::array<std::uint8_t, kPortraitCount> PortraitAllowed{1};  // entry 0 always allowed
  bool PortraitListShown = false;
  std::int32_t PortraitShown = 0;  // the picture of MinionPortrait (the default until a portrait is chosen)
  MinionDisplay Display;

 private:
  void Upgrade(double& level, double& price, double& bonus, double (*priceAt)(double));
  void TryBind();
  std::shared_ptr<MinionPanel::Binding> binding_;
  bool wasShown_ = false;
};

}  // namespace vork
