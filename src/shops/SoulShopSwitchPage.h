// SoulShopSwitchPage (shops, trophies, daily reset and events): the soul shop window's pages. Three pages (the
// potions, the items and the QoL/Autos), each with sub-pages stepped through by a pair of arrows (two, three
// and two), and the buy buttons that fit the selection (buy and use for a potion, one buy for an item). Opening
// a page or stepping an arrow clears the selection.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class SoulShop;

// What of the window is shown (the scene's objects, by name).
struct SoulShopPages {
  bool MainPotion = true, MainItem = false, MainIdler = false;
  bool SoulPotionOne = true, SoulPotionTwo = false;
  bool SoulItemOne = true, SoulItemTwo = false, SoulItemThree = false;
  bool SoulIdlerOne = true, SoulIdlerTwo = false;
  bool PotionRightArrow = true, PotionLeftArrow = false;
  bool ItemRightArrow = true, ItemLeftArrow = false;
  bool IdlerRightArrow = true, IdlerLeftArrow = false;
  bool BuyPotionButton = false, UsePotionButton = false, BuyOthersButton = false;
  bool DescriptionPanel = true;
};

class SoulShopSwitchPage : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  void OpenPotion();
  void OpenItem();
  void OpenIdler();
  void ClickPotionRightArrow();
  void ClickPotionLeftArrow();
  void ClickItemRightArrow();
  void ClickItemLeftArrow();
  void ClickIdlerRightArrow();
  void ClickIdlerLeftArrow();
  void CloseAll();         // every page and buy button hidden, nothing selected
  void ResetBuyAndText();  // nothing selected (the text stays)
  void PotionButton();     // buy and use shown for a potion
  void BuyButton();        // one buy shown for an item
  void HideBuyButtons();

  SoulShop* SOS = nullptr;
  std::int32_t CurrentItemPage = 0;  // the item page's sub-page, 0 to 2; not saved
  SoulShopPages Pages;

 private:
  // One of the two-page pairs: the arrows and the sub-pages after a step to page two (or back to one).
  static void StepPair(bool toTwo, bool& right, bool& left, bool& one, bool& two);
};

}  // namespace vork
