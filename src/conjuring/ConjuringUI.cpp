/*
 * Carries the spells' current values to the tab's rows, through Display, on each frame the tab is
 * open. SetSceneReferences has to run before Start, which binds the rows only if there is a game
 * manager and a screen. Otherwise bound_ stays false and Update returns before it reaches the null
 * row pointers.
 */
#include "conjuring/ConjuringUI.h"

#include "conjuring/ConjuringPanel.h"
#include "conjuring/ConjuringSpell.h"
#include "core/GameManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

void ConjuringUI::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  spells_ = SpellsOf(m);
}

void ConjuringUI::Start() {
  screen::GameScreen* s = GM != nullptr ? screen::GameScreenDriver::ScreenOf(runtime()) : nullptr;
  if (s == nullptr) return;
  const ui::Binder tab = s->TabBinder(ConjuringPanel::kFeature);
  for (const SpellInfo& spell : Spells())
    rows_[static_cast<std::size_t>(IndexOf(spell.id))] = std::make_shared<ConjuringPanel::SpellRow>(tab, spell.id);
  bound_ = true;
}

// An unset TabShown counts as a closed tab.
bool ConjuringUI::TabOpen() const { return GM->TabShown && GM->TabShown(HubTab::ConjuringFeature); }

void ConjuringUI::Update(float /*deltaTime*/) {
  if (!bound_ || !TabOpen()) return;
  // One index serves spells_, Display and rows_, so all three must stay in table order.
  for (std::size_t k = 0; k < spells_.size(); ++k) {
    const ConjuringSpell& spell = *spells_[k];
    SpellRowDisplay& d = Display[k];
    const SpellId id = spell.Id();
    if (id != SpellId::Wizzy && id != SpellId::Azam) {
      FillPool(d, spell, GM->NumberFormat);
      rows_[k]->WritePool(d);
    }
    FillLevel(d, spell);
    rows_[k]->WriteLevel(d);
  }
}

}  // namespace vork
