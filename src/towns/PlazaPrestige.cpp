#include "towns/PlazaPrestige.h"

#include <cmath>

#include "achievements/BattlefieldAchievements.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "shops/DumpResMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PerkShopPanel.h"
#include "towns/PlazaPanel.h"
#include "towns/PlazaTexts.h"
#include "towns/PlazaTown.h"
#include "towns/Town2Tooltip.h"

namespace vork {

void PlazaPrestige::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  PT = m.Get<PlazaTown>();
  BFHS = m.Get<BattlefieldHellSpiritShop>();
  CM = m.Get<CookingMain>();
  OCF = m.Get<OpenCloseFeature>();
  TOT = m.Get<Town2Tooltip>();
  BFA = m.Get<BattlefieldAchievements>();
  BFM = m.Get<BattlefieldMain>();
  wired_ = GM && PT && BFHS && CM && OCF && TOT && BFA && BFM && GM->TLT && GM->PM && GM->DRM && GM->SYM && GM->TRM &&
           GM->AB && GM->TM && GM->SS;
}

void PlazaPrestige::Start() {
  if (!wired_) return;
  auto& calls = OCF->Calls.PlazaPrestige;
  calls.PlazaPrestigeStates = platform::WeakCall(this, &PlazaPrestige::PlazaPrestigeStates);
  calls.HidePrestigeBoxAndShop = platform::WeakCall(this, [](PlazaPrestige& pp) {
    pp.PrestigeBoxShown = false;
    pp.PlazaShopShown = false;
    pp.Write();
  });
  TryBind();
}

void PlazaPrestige::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  part_ = std::make_shared<PlazaPanel::PrestigePart>(s->TabBinder(PlazaPanel::kFeature));
  part_->SetHandlers(platform::WeakCall(this, [](PlazaPrestige& pp, PlazaPanel::PrestigeAction a) {
    switch (a) {
      case PlazaPanel::PrestigeAction::Yes: pp.ClickYes(); break;
      case PlazaPanel::PrestigeAction::No: pp.ClickNo(); break;
      case PlazaPanel::PrestigeAction::CloseShop: pp.ClosePlazaShop(); break;
    }
  }));
  pages_ = std::make_shared<PerkShopPanel::PagesPart>(s->TabBinder(PlazaPanel::kFeature));
  pages_->SetHandlers(platform::WeakCall(this, [](PlazaPrestige& pp, PerkPage page) {
    pp.OpenPlazaShopPage(page);
    pp.TOT->Write();
  }));
}

bool PlazaPrestige::TabShown() const { return wired_ && OCF->Shown(TabObject::PlazaFeature); }

void PlazaPrestige::Update(float /*deltaTime*/) {
  if (!wired_) return;
  RecomputeGain();
  if (TabShown()) Write();
}

void PlazaPrestige::Write() const {
  if (!part_ || !TabShown()) return;
  PlazaPanel::PrestigeDisplay d;
  d.boxShown = PrestigeBoxShown;
  d.shopShown = PlazaShopShown;
  d.text = PrestigeText;
  if (PlazaShopShown) d.shopPerks = StringUtils::ToShortString(PlazaPrestigePerks, 9, 3, GM->NumberFormat);
  part_->Write(d);
  if (pages_ && PlazaShopShown) pages_->WritePage(ShopPage);
}

// ---- the gain -----------------------------------------------------------------------------------------------

double PlazaPrestige::GainAt(const std::array<double, kPlazaSaveCount>& l) {
  return cs::Round(l[0] + l[1] + 2 * (l[2] + l[3]) + 4 * (l[4] + l[5]) + 6 * (l[6] + l[7]) + 10 * (l[8] + l[9]));
}

double PlazaPrestige::PerksBonus() const {
  const GameManager& g = *GM;
  return (1 + BFHS->HellSpiritUpgradePlazaPerkLevel / 20) * (1 + CM->Line18Buff) * (1 + CM->Row6Perma) *
         g.WM->GetBonusMultiMood(kPerkBonusId, false) * g.AL->GetBonusValue(kPerkBonusId, false) *
         (1 + PerkBonusI / 100) * (1 + g.PM->PullPerkBonus / 100) * g.DRM->PerksDumpBonus *
         g.DRM->PerksDumpBonusAscend * (1 + g.SYM->Layer4Bonus) * std::pow(1.005, g.TRM->PomosPerkLevel) *
         (1 + g.AB->ABPerksBonus) * (1 + 0.05 * PerkBonusPerk) * (1 + g.TM->Perks10Bonus + g.TM->Perks30Bonus) *
         g.SS->SoulPerksTimeBonus;
}

void PlazaPrestige::RecomputeGain() {
  std::array<double, kPlazaSaveCount> levels;
  for (int k = 0; k < kPlazaSaveCount; ++k) levels[static_cast<std::size_t>(k)] = PT->Level(static_cast<PlazaId>(k));
  PerksGain = GainAt(levels);
  PerkGainTotal = PerksGain * PerksBonus();
}

// ---- the box ------------------------------------------------------------------------------------------------

void PlazaPrestige::WriteWarning() {
  PrestigeText = PlazaTexts::PrestigeWarning(PerkGainTotal, PrestigeConfirmationCount, GM->NumberFormat);
}

void PlazaPrestige::ClickPrestige() {
  if (!wired_) return;
  PrestigeConfirmationCount = 0;
  PrestigeBoxShown = true;
  PlazaShopShown = false;
  WriteWarning();
  Write();
}

void PlazaPrestige::ClickYes() {
  if (!wired_) return;
  PrestigeConfirmationCount = cs::WrapAdd(PrestigeConfirmationCount, 1);
  WriteWarning();
  if (PrestigeConfirmationCount < 3) {
    Write();
    return;
  }
  RecomputeGain();
  const double gain = std::floor(PerksGain * PerksBonus());
  PlazaPrestigePerks += gain;
  PlazaPrestigeTotalPerks += gain;
  PlazaPrestigeCount += 1;
  // Nothing paid comes back: mana cap, stocks, the Ancient Library and the Demon Market stay.
  PT->ResetForPrestige(PlazaSavePerk != 0);
  PT->UnlockPlazaBuild();
  PT->PlazaPrice();
  PlazaPrestigeStates();
  PrestigeConfirmationCount = 0;
  PrestigeBoxShown = false;
  RecomputeGain();
  Write();
}

void PlazaPrestige::ClickNo() {
  PrestigeBoxShown = false;
  Write();
}

// The rules that keep the prestige and the shop closed are the window's buttons' own.
void PlazaPrestige::PlazaPrestigeStates() { PrestigeLocks.fill(false); }

}  // namespace vork
