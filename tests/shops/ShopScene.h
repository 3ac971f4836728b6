// The game scene of the shop tests, with shorthands for the two shops and their tabs.
#pragma once

#include "../support/HeadlessScene.h"

namespace vork::test {

struct ShopScene : HeadlessScene {
  explicit ShopScene(bool withScreen = false) : HeadlessScene(withScreen) {}

  SoulShop& Shop() const { return Get<SoulShop>(); }
  SoulShopSwitchPage& Pages() const { return Get<SoulShopSwitchPage>(); }
  TrophyMain& Trophies() const { return Get<TrophyMain>(); }
  OpenCloseFeature& Tabs() const { return Get<OpenCloseFeature>(); }

  void OpenSoulShop() const { Tabs().SoulShopOpening(); }
  void OpenTrophies(double petStage = 100) const {
    gm->PetStage = petStage;
    Tabs().TrophyOpening();
  }
  double Souls() const { return gm->CurrentSoul(); }
  void SetSouls(double souls) const { gm->SetCurrentSoul(souls); }
  // Selects the entry of `code` and presses the buy button that fits it.
  void Buy(int code) const {
    Shop().SST.Select(code);
    if (code <= kPotionSizeCount)
      Shop().SST.ClickBuyPotion();
    else
      Shop().SST.ClickBuyOthers();
  }
};

}  // namespace vork::test
