// The scene of the town and plaza tests: the shared headless game scene with the town's and the plaza's
// managers at hand.
#pragma once

#include "../support/HeadlessScene.h"

namespace vork::test {

struct TownScene : HeadlessScene {
  explicit TownScene(bool withScreen = false) : HeadlessScene(withScreen) {
    mct = m.Get<MobileClickTown>();
    at = m.Get<AutoTown>();
    pt = m.Get<PlazaTown>();
    pp = m.Get<PlazaPrestige>();
    t2 = m.Get<Town2Tooltip>();
    ap = m.Get<AutoPrestige>();
    ac = m.Get<AcceptChallenge>();
    ss = m.Get<SoulShop>();
    gt = m.Get<Gathering>();
    tm = m.Get<TrophyMain>();
  }
  TownBuilding& Town(TownId id) const { return *TownsOf(*gm)[static_cast<std::size_t>(id)]; }
  void Gold(double g) const { gm->GoldCurrentBD = BigValue(g); }
  // Mana cap, free mana and the next life's pending mana, and every gathering stock.
  void Mana(double cap, double current, double pending = 0) const {
    gm->ManaLimitBD = BigValue(cap);
    gm->CurrentManaBD = BigValue(current);
    gm->TotalManaBD = BigValue(current);
    gm->NextLifeManaBD = BigValue(pending);
  }
  void Stocks(double each) const {
    for (int kind = 1; kind <= 3; ++kind)
      for (double* s : pt->Stocks(kind)) *s = each;
  }
  void Level(PlazaId id, double level) const { pt->Level(id) = level; }

  MobileClickTown* mct = nullptr;
  AutoTown* at = nullptr;
  PlazaTown* pt = nullptr;
  PlazaPrestige* pp = nullptr;
  Town2Tooltip* t2 = nullptr;
  AutoPrestige* ap = nullptr;
  AcceptChallenge* ac = nullptr;
  SoulShop* ss = nullptr;
  Gathering* gt = nullptr;
  TrophyMain* tm = nullptr;
};

}  // namespace vork::test
