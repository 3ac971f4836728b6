/*
 * Levels the switched-on town buildings on a one-second timer and keeps their "off" covers in step
 * with the toggles. The saved toggles are the source: the covers are worked out from them after a
 * click and again on a second timer, then handed to the bound window part. SetSceneReferences has
 * to run before Start, which sets up no timer and no window while a reference is missing.
 */
#include "towns/AutoTown.h"

#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/WeakCall.h"
#include "shops/SoulShop.h"
#include "towns/MobileClickTown.h"
#include "towns/TownBuilding.h"
#include "towns/TownPanel.h"

namespace vork {
namespace {

// The toggles in table order.
constexpr std::array<std::int32_t AutoTown::*, kTownCount> kToggles{
    &AutoTown::HouseOnOff,     &AutoTown::CottageOnOff, &AutoTown::SchoolOnOff,         &AutoTown::TempleOnOff,
    &AutoTown::SanctuaryOnOff, &AutoTown::BrothelOnOff, &AutoTown::SlavesQuartersOnOff, &AutoTown::SlavesPensOnOff,
    &AutoTown::SmithyOnOff,    &AutoTown::ArmorerOnOff, &AutoTown::PagodaOnOff,         &AutoTown::EssenceAltarOnOff,
    &AutoTown::BarnOnOff,      &AutoTown::FarmOnOff};

std::size_t At(TownId id) { return static_cast<std::size_t>(id); }

}  // namespace

void AutoTown::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  SS = m.Get<SoulShop>();
  // Stands for all of these at once, so later code tests wired_ alone before using them.
  wired_ = GM && SS && GM->MCT && GM->OCF && GM->HT && GM->FAT;
}

void AutoTown::Start() {
  if (!wired_) return;
  InvokeRepeating("TownAuto", 1, 1, [this] { TownAuto(); });
  InvokeRepeating("TownStats", 1, 1, [this] { TownStats(); });
  TryBind();
}

void AutoTown::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  part_ = std::make_shared<TownPanel::AutoPart>(s->TabBinder(TownPanel::kFeature));
  part_->SetHandlers(platform::WeakCall(this, [](AutoTown& at, TownId id) { at.Toggle(id); }));
  WriteCovers();
}

std::int32_t& AutoTown::OnOff(TownId id) { return this->*kToggles[At(id)]; }
std::int32_t AutoTown::OnOff(TownId id) const { return this->*kToggles[At(id)]; }

void AutoTown::Toggle(TownId id) {
  std::int32_t& t = OnOff(id);
  // One chain rather than two separate tests: otherwise a 1 just turned to 0 would flip straight
  // back.
  if (t == 1) {
    t = 0;
  } else if (t == 0) {
    t = 1;
  }
  SetCover(id);
  WriteCovers();
}

void AutoTown::SetCover(TownId id) {
  const std::int32_t t = OnOff(id);
  if (t == 1) OnOffBoxShown[At(id)] = false;
  if (t == 0) OnOffBoxShown[At(id)] = true;
}

void AutoTown::TownAuto() {
  if (!wired_ || SS->SoulAutoTown != 1) return;
  for (TownBuilding* b : TownsOf(*GM)) {
    // Tested once: a building that cannot be levelled now gets no attempt at all.
    if (!(OnOff(b->Id()) == 1 && b->CanUpgrade())) continue;
    // With SoulAutoTownQty 3, a building gets three Upgrade calls in a row before the next one is
    // looked at; 0 gives none.
    for (std::int32_t k = 0; k < SS->SoulAutoTownQty; ++k) b->Upgrade();
  }
  GM->MCT->DisplayTownCost();
}

void AutoTown::TownStats() {
  for (int k = 0; k < kTownCount; ++k) SetCover(static_cast<TownId>(k));
  // The covers are recomputed even with the tab closed; only the write to the window waits for it.
  if (wired_ && GM->OCF->Shown(TabObject::TownFeature)) WriteCovers();
}

void AutoTown::WriteCovers() const {
  // part_ stays null when Start found no screen.
  if (part_) part_->Write(OnOffBoxShown);
}

}  // namespace vork
