// FoodProd (adventure minion and world bosses): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class FoodProd : public platform::Component {
 public:
  // Saved.
  double FoodTimerIncomeOne = 0;
  double FoodTimerIncomeTwo = 0;
  double FoodTimerIncomeThree = 0;
  double FoodTimerIncomeFour = 0;
  double FoodTimerCurrentIncomeOne = 0;
  double FoodTimerCurrentIncomeTwo = 0;
  double FoodTimerCurrentIncomeThree = 0;
  double FoodTimerCurrentIncomeFour = 0;
  double FoodIncomeOne = 0;
  double FoodIncomeTwo = 0;
  double FoodIncomeThree = 0;
  double FoodIncomeFour = 0;
  double CurrentPetFood = 0;
  double TotalPetFood = 0;
  double CurrentPetPoint = 0;
  double TotalPetPoint = 0;
  double PetFoodBonus = 0;
  double PetFoodLevel = 0;
  double PetFoodPrice = 0;
  double DropChanceBonus = 0;
  double DropChanceLevel = 0;
  double DropChancePrice = 0;
  double RarityBonus = 0;
  double RarityLevel = 0;  // saved as RarityFoodLevel
  double RarityPrice = 0;
  std::int32_t portraitSelected = 0;  // saved as PortraitSelected
};

}  // namespace vork
