// The slime lab's window: its panel's handlers and its per-frame texts.
#include "adventure/FoodProd.h"
#include "companions/SlimeLab.h"
#include "companions/SlimeLabPanel.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/WeakCall.h"
#include "ui/Binder.h"

namespace vork {
namespace {

using A = SlimeLabPanel::Action;

// Buttons and hovers arrive as plain numbers, so each index is checked before it picks a member
// function from its table; a number outside the table does nothing.
void OnAction(SlimeLab& lab, A a, int index, std::string_view text) {
  switch (a) {
    case A::Add:
      if (index >= 0 && index < SlimeLab::kLabs) (lab.*SlimeLab::kAddButtons[static_cast<std::size_t>(index)])();
      break;
    case A::Lower:
      if (index >= 0 && index < SlimeLab::kLabs) (lab.*SlimeLab::kLowerButtons[static_cast<std::size_t>(index)])();
      break;
    case A::Convert: lab.ConvertFood(); break;
    case A::Max: lab.MaxSlimeFood(); break;
    case A::PetInput: lab.TypePetFood(text); break;
    case A::SlimeInput: lab.TypeSlimeFood(text); break;
    case A::EditEnded: lab.EditEnded(); break;
    case A::Hover:
      // Tooltip ids start at 1 while the table starts at 0: id 1 calls kHovers[0] and id 9 calls
      // kHovers[8].
      if (index >= 1 && index <= 9) (lab.*SlimeLab::kHovers[static_cast<std::size_t>(index - 1)])();
      break;
  }
}

}  // namespace

// With no screen this returns early and leaves binding_ as it was; Update then skips its writes
// while binding_ is empty.
void SlimeLab::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<SlimeLabPanel::Binding>(s->TabBinder("SlimesLabFeature"));
  display_ = std::make_shared<SlimeLabDisplay>();
  // The screen outlives the scene.
  binding_->SetHandler(platform::WeakCall(
      this, [](SlimeLab& lab, A a, int index, std::string_view text) { OnAction(lab, a, index, text); }));
}

// The text is stored first because ModifyPetFoodInput takes no argument and has to find it in the
// field.
void SlimeLab::TypePetFood(std::string_view text) {
  PetFoodInput = std::string(text);
  ModifyPetFoodInput();
}

void SlimeLab::TypeSlimeFood(std::string_view text) {
  SlimeFoodInput = std::string(text);
  ModifySlimeFoodInput();
}

void SlimeLab::Update(float /*deltaTime*/) {
  if (!wired_ || !GM->OCF->Shown(TabObject::SlimesLabFeature)) return;
  if (LabNames[EXP].empty()) SlimeLabStates();  // a tab shown without its opening still names its labs
  // The tooltip text is refreshed before FillDisplay copies it, so the card shows this frame's
  // text.
  if (SlimeLabTooltip == 0)
    ResetTooltip();
  else
    MouseOver(SlimeLabTooltip);
  if (!binding_) return;
  FillDisplay(*display_);
  binding_->Write(*display_);
}

void SlimeLab::FillDisplay(SlimeLabDisplay& d) const {
  d.petFood = Short(FP->CurrentPetFood);
  d.slimeFood = Short(CurrentSlimeFood);
  d.petInput = PetFoodInput;
  d.slimeInput = SlimeFoodInput;
  d.tooltip = SlimeLabTooltipText1;
  // The display is kept between frames, so the tip is fetched once and then reused.
  if (d.lockedTip.empty()) d.lockedTip = LockedTip();
  for (std::size_t k = 0; k < kLabs; ++k) {
    const LabRow& row = Labs()[k];
    d.names[k] = LabNames[k];
    // The bar takes a fraction of the cycle: a time of 30 in a cycle of 120 gives 0.25.
    d.progress[k] = static_cast<float>(this->*row.time / row.cycle);
    d.food[k] = StringMillion::ToShortStringM(this->*row.food);
    d.level[k] = StringMillion::ToShortStringM(this->*row.level);
    d.unlocked[k] = Unlocked(static_cast<Lab>(k));
  }
}

}  // namespace vork
