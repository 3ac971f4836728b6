/*
 * Holds the window's one showing page and passes it to the page binding while the battlefield tab
 * is open. The page buttons bound in Start and the named openers all end in Open, so its gate
 * applies to each of them. SetSceneReferences has to run before Start, which binds nothing while
 * wired_ is false.
 */
#include "battlefield/OpenUpgrade.h"

#include "achievements/BattlefieldAchievements.h"
#include "adventure/MonsterPop.h"
#include "battlefield/BattlefieldBuilding.h"
#include "battlefield/BattlefieldPanel.h"
#include "battlefield/BattlefieldTooltip.h"
#include "content/BattlefieldPanelTexts.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/WeakCall.h"

namespace vork {

// Defined here because the header only forward-declares PageBinding, and destroying the unique_ptr
// needs the complete type.
OpenUpgrade::OpenUpgrade() = default;
OpenUpgrade::~OpenUpgrade() = default;

void OpenUpgrade::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  MP = m.Get<MonsterPop>();
  // The managers reached through GM must be set before this runs; wired_ isn't computed again.
  wired_ = GM && MP && GM->BFT && GM->BFB && GM->BFA && GM->OCF;
}

void OpenUpgrade::Start() {
  Showing = Page::Units;
  if (!wired_) return;
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime())) {
    binding_ = std::make_unique<BattlefieldPanel::PageBinding>(s->TabBinder(BattlefieldPanel::kFeature));
    binding_->SetHandlers(platform::WeakCall(this, &OpenUpgrade::OpenPage),
                          platform::WeakCall(this, &OpenUpgrade::CloseUpgrade));
  }
}

void OpenUpgrade::Update(float /*deltaTime*/) {
  // With no page showing, nullopt is written instead of a page number.
  if (binding_ && wired_ && GM->OCF->Shown(TabObject::BattlefieldFeature))
    binding_->Write(Showing ? std::optional<int>(static_cast<int>(*Showing)) : std::nullopt);
}

void OpenUpgrade::CloseAll() {
  Showing.reset();
  if (wired_) GM->BFT->ClearSelection();
}

void OpenUpgrade::Open(Page page) {
  if (!wired_) return;
  // The two late pages test their gate at every attempt; shut, nothing changes.
  if ((page == Page::Buildings || page == Page::HellSpiritShop) && !GM->BFB->LatePagesOpen()) return;
  // Must precede the assignment to Showing, which CloseAll resets.
  CloseAll();
  const auto i = static_cast<std::size_t>(page);
  // The page's number indexes both the label and its hint, so the three orders must agree.
  GM->BFT->SetLabel(static_cast<BattlefieldTooltip::Label>(i), content::battlefield::kPageHints[i]);
  Showing = page;
}

void OpenUpgrade::OpenUnits() { Open(Page::Units); }
void OpenUpgrade::OpenUpgradeWindow() { Open(Page::HellManaShop); }
void OpenUpgrade::OpenDemonicShop() { Open(Page::DemonicEssenceShop); }
void OpenUpgrade::OpenBuilding() { Open(Page::Buildings); }
void OpenUpgrade::OpenHellSpiritWindow() { Open(Page::HellSpiritShop); }

}  // namespace vork
