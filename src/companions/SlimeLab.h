// SlimeLab (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
// Pet food becomes slime food at a fixed price; six labs eat slime food on fixed cycles for levels whose square
// root is a bonus the slime adventure, the companions and the alchemy lab read.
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
class NotificationManager;
class AlchemyLab;
class FoodProd;
struct SlimeLabDisplay;
namespace SlimeLabPanel {
class Binding;
}

class SlimeLab : public platform::Component {
 public:
  // The slime lab opens once the alchemy lab's special recipe for it is made: its tab's opening and the
  // tutorial's cover ask this.
  static bool TabUnlocked(std::int32_t uSlimeLab) { return uSlimeLab >= 1; }
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void Update(float deltaTime) override;  // while the tab shows: its texts and the current tooltip again

  enum Lab : int { ATTACK = 0, EXP, JUICE, ESSENCE, SLIMEBONUS, ALCHEMYBONUS, kLabs };
  // One lab: its four fields, its unlock, the food one cycle eats, the cycle in hundredths of a second and the
  // divisor of its bonus.
  struct LabRow {
    double SlimeLab::*food;
    double SlimeLab::*time;
    double SlimeLab::*level;
    double SlimeLab::*bonus;
    std::int32_t AlchemyLab::*flag;
    double foodPerCycle;
    double cycle;
    double divisor;
  };
  static const std::array<LabRow, kLabs>& Labs();
  static constexpr double kStepTime = 10;               // hundredths of a second one step adds to a fed lab
  static constexpr double ConversionCost = 10'000'000;  // pet food for one slime food
  enum Input : std::int32_t { NONE = 0, PET = 1, SLIME = 2, WRITING_MAX = 3 };

  // n steps of 0.1 s at once, equal to n single steps (the timer batches them, the offline pass its span).
  void SlimeLabSkill(std::int64_t n = 1);
  // What a lab's level gives: sqrt(level) / (10 x divisor).
  static double BonusOf(double level, double divisor);
  double FoodFactor() const;  // m: the trophies' lab-level bonuses, a cycle eats m portions for m levels
  bool Unlocked(Lab lab) const;

  // ---- conversion ----
  void ModifyPetFoodInput();    // the pet food field's text changed
  void ModifySlimeFoodInput();  // the slime food field's text changed
  void EditEnded();
  void MaxSlimeFood();  // as much as the pet food buys
  void ConvertFood();
  // ---- feeding: the transfer amount into a lab, or back (one shape; the buttons below name the lab) ----
  void AddFood(Lab lab);
  void LowerFood(Lab lab);
  void SliAttackAdd() { AddFood(ATTACK); }
  void SliAttackLower() { LowerFood(ATTACK); }
  void SliExpAdd() { AddFood(EXP); }
  void SliExpLower() { LowerFood(EXP); }
  void SliJuiceAdd() { AddFood(JUICE); }
  void SliJuiceLower() { LowerFood(JUICE); }
  void SliEssenceAdd() { AddFood(ESSENCE); }
  void SliEssenceLower() { LowerFood(ESSENCE); }
  void SliSlimeBonusAdd() { AddFood(SLIMEBONUS); }
  void SliSlimeBonusLower() { LowerFood(SLIMEBONUS); }
  void SliAlchemyBonusAdd() { AddFood(ALCHEMYBONUS); }
  void SliAlchemyBonusLower() { LowerFood(ALCHEMYBONUS); }
  using Button = void (SlimeLab::*)();
  // Each lab's add and lower buttons, in the table's order.
  static constexpr std::array<Button, kLabs> kAddButtons = {&SlimeLab::SliAttackAdd,     &SlimeLab::SliExpAdd,
                                                            &SlimeLab::SliJuiceAdd,      &SlimeLab::SliEssenceAdd,
                                                            &SlimeLab::SliSlimeBonusAdd, &SlimeLab::SliAlchemyBonusAdd};
  static constexpr std::array<Button, kLabs> kLowerButtons = {
      &SlimeLab::SliAttackLower,  &SlimeLab::SliExpLower,        &SlimeLab::SliJuiceLower,
      &SlimeLab::SliEssenceLower, &SlimeLab::SliSlimeBonusLower, &SlimeLab::SliAlchemyBonusLower};
  // ---- texts ----
  std::string LabName(Lab lab) const;     // "Locked" until the lab's unlock
  static const std::string& LockedTip();  // what a locked lab's buttons say when pointed at
  void SlimeLabStates();                  // the names of labs 2-6 into LabNames (the tab's opening)
  void ResetTooltip();                    // the general tooltip (the tab's opening)
  void MouseOver(std::int32_t tooltip);   // writes the tooltip of id 1-9 (nothing without its unlock)
  void MouseOverConvertButton() { MouseOver(1); }
  void MouseOverSliAttack() { MouseOver(2); }
  void MouseOverSliExp() { MouseOver(3); }
  void MouseOverSliJuice() { MouseOver(4); }
  void MouseOverSliEssence() { MouseOver(5); }
  void MouseOverSliSlimeBonus() { MouseOver(6); }
  void MouseOverSliAlchemyBonus() { MouseOver(7); }
  void MouseOverPetFoodInput() { MouseOver(8); }
  void MouseOverSlimeFoodInput() { MouseOver(9); }
  // The hovers by tooltip id 1-9.
  static constexpr std::array<Button, 9> kHovers = {
      &SlimeLab::MouseOverConvertButton,   &SlimeLab::MouseOverSliAttack,    &SlimeLab::MouseOverSliExp,
      &SlimeLab::MouseOverSliJuice,        &SlimeLab::MouseOverSliEssence,   &SlimeLab::MouseOverSliSlimeBonus,
      &SlimeLab::MouseOverSliAlchemyBonus, &SlimeLab::MouseOverPetFoodInput, &SlimeLab::MouseOverSlimeFoodInput};
  std::string TooltipText(std::int32_t tooltip) const;
  void FillDisplay(SlimeLabDisplay& d) const;
  // A field's text as typed (the change handlers read it).
  void TypePetFood(std::string_view text);
  void TypeSlimeFood(std::string_view text);

  // Saved.
  double CurrentSlimeFood = 0;
  double SliAttackCurrentFood = 0;
  double SliAttackLevel = 0;
  double SliAttackBonus = 0;
  double SliExpCurrentFood = 0;
  double SliExpLevel = 0;
  double SliExpBonus = 0;
  double SliJuiceCurrentFood = 0;
  double SliJuiceLevel = 0;
  double SliJuiceBonus = 0;
  double SliEssenceCurrentFood = 0;
  double SliEssenceLevel = 0;
  double SliEssenceBonus = 0;
  double SliSlimeBonusCurrentFood = 0;
  double SliSlimeBonusLevel = 0;
  double SliSlimeBonus = 0;
  double SliAlchemyBonusCurrentFood = 0;
  double SliAlchemyBonusLevel = 0;
  double SliAlchemyBonus = 0;

  // Not saved (the record has members of these names that the game never writes).
  double SliAttackTime = 0;
  double SliExpTime = 0;
  double SliJuiceTime = 0;
  double SliEssenceTime = 0;
  double SliSlimeBonusTime = 0;
  double SliAlchemyTime = 0;

  // Not saved: the conversion in hand and the two fields' texts.
  double PetFoodInputValue = 0;
  double SlimeFoodInputValue = 0;
  std::string PetFoodInput;
  std::string SlimeFoodInput;
  std::int32_t WhichInput = NONE;  // which handler writes a field, so a write from code does not re-enter
  std::int32_t SlimeLabTooltip = 0;
  std::string SlimeLabTooltipText1;
  std::array<std::string, kLabs> LabNames;  // what the labs' name labels show

  GameManager* GM = nullptr;
  NotificationManager* NM = nullptr;
  FoodProd* FP = nullptr;

 private:
  void StepLab(const LabRow& row, std::int64_t n, double m);
  std::string Short(double v) const;
  bool wired_ = false;
  void TryBind();
  std::shared_ptr<SlimeLabPanel::Binding> binding_;
  std::shared_ptr<SlimeLabDisplay> display_;
};

}  // namespace vork
