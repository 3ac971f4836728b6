/*
 * Turns the event's points into a bonus level on every frame and words that level for the event
 * point panel. RefreshEventBonus fills Display from a one-second timer and on the frame the panel
 * opens, and Update passes Display to the binding while the panel shows. SetSceneReferences must
 * run before Start, which otherwise sets up neither timer nor binding.
 */
#include "shops/EventShop.h"

#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "shops/EventShopPanel.h"
#include "shops/EventTexts.h"

namespace vork {

void EventShop::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = GM != nullptr && OCF != nullptr;
}

void EventShop::Start() {
  if (!wired_) return;
  InvokeRepeating("RefreshEventBonus", 0.5f, 1.0f, [this] { RefreshEventBonus(); });
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime()))
    binding_ = std::make_shared<EventShopPanel::Binding>(s->TabBinder("EventShopFeature"));
}

// 12 points and 4 special ones give 16 / 5 = 3.2, truncated to level 3.
std::int32_t EventShop::BonusOf(double total, double special) { return cs::ToInt32Truncate((total + special) / 5); }

void EventShop::Update(float /*deltaTime*/) {
  EventPointBonus = BonusOf(EventPointTotal, EventPointSpecial);
  if (!wired_) return;
  const bool shown = PanelShown();
  // The level was computed just above, so an opening panel shows current texts at once instead of
  // waiting for the timer.
  if (shown && !wasShown_) RefreshEventBonus();
  wasShown_ = shown;
  if (shown && binding_) binding_->Write(Display);
}

bool EventShop::PanelShown() const { return OCF->Shown(TabObject::EventShopFeature); }

void EventShop::RefreshEventBonus() {
  if (!wired_ || !PanelShown()) return;
  const std::int32_t B = EventPointBonus, next = cs::WrapAdd(B, 1);
  Display.CurrentEventPointText = EventTexts::Points(EventPointTotal, EventPointSpecial, GM->NumberFormat);
  // At level 3 the next one needs 5 * 3 + 5 = 20 points. The sum is 64-bit because 5 * B can leave
  // the 32-bit range.
  Display.NextLevelEventPointText = FormatInt(5 * static_cast<std::int64_t>(B) + 5, "N0");
  Display.ManaCurrentText = EventTexts::Mana(B);
  Display.GoldExpCurrentText = EventTexts::GoldExp(B);
  Display.MedEssDunCurrentText = EventTexts::MedEssDun(B);
  Display.ManaNextText = EventTexts::Mana(next);
  Display.GoldExpNextText = EventTexts::GoldExp(next);
  Display.MedEssDunNextText = EventTexts::MedEssDun(next);
}

}  // namespace vork
