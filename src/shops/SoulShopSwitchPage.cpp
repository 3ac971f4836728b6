/*
 * Keeps the flags that say which page, sub-page, arrows and buy buttons of the soul shop window
 * are shown; it touches no element itself, and the panel's Write reads the flags. Opening a page
 * first clears the old state through CloseAll and then raises its own flags, while an arrow step
 * changes the sub-page within a page. The selection and the description live in SoulShop, so SOS
 * has to be set before a page is opened or stepped.
 */
#include "shops/SoulShopSwitchPage.h"

#include "game/registry/GameSceneManagers.h"
#include "shops/SoulShop.h"
#include "shops/SoulShopTexts.h"

namespace vork {

void SoulShopSwitchPage::SetSceneReferences(const GameSceneManagers& m) { SOS = m.Get<SoulShop>(); }

void SoulShopSwitchPage::OpenPotion() {
  // CloseAll has to come first: it lowers the page flags and writes the text for no page, so run
  // later it would undo the lines below. It leaves the sub-page flags alone, so a page reopens on
  // the sub-page last shown.
  CloseAll();
  SOS->WriteDescription(SoulShopTexts::PageText(SoulShopTexts::Page::Potion));
  Pages.MainPotion = true;
  Pages.DescriptionPanel = true;
}

void SoulShopSwitchPage::OpenItem() {
  CloseAll();
  SOS->WriteDescription(SoulShopTexts::PageText(SoulShopTexts::Page::Item));
  Pages.MainItem = true;
  Pages.DescriptionPanel = true;
}

void SoulShopSwitchPage::OpenIdler() {
  CloseAll();
  SOS->WriteDescription(SoulShopTexts::PageText(SoulShopTexts::Page::Idler));
  Pages.MainIdler = true;
  Pages.DescriptionPanel = true;
}

// Sets fixed values instead of toggling, so a repeated step changes nothing. The four references
// share one type, so swapped arguments would still compile.
void SoulShopSwitchPage::StepPair(bool toTwo, bool& right, bool& left, bool& one, bool& two) {
  right = !toTwo;
  left = toTwo;
  one = !toTwo;
  two = toTwo;
}

void SoulShopSwitchPage::ClickPotionRightArrow() {
  ResetBuyAndText();
  StepPair(true, Pages.PotionRightArrow, Pages.PotionLeftArrow, Pages.SoulPotionOne, Pages.SoulPotionTwo);
}

void SoulShopSwitchPage::ClickPotionLeftArrow() {
  ResetBuyAndText();
  StepPair(false, Pages.PotionRightArrow, Pages.PotionLeftArrow, Pages.SoulPotionOne, Pages.SoulPotionTwo);
}

void SoulShopSwitchPage::ClickIdlerRightArrow() {
  ResetBuyAndText();
  StepPair(true, Pages.IdlerRightArrow, Pages.IdlerLeftArrow, Pages.SoulIdlerOne, Pages.SoulIdlerTwo);
}

void SoulShopSwitchPage::ClickIdlerLeftArrow() {
  ResetBuyAndText();
  StepPair(false, Pages.IdlerRightArrow, Pages.IdlerLeftArrow, Pages.SoulIdlerOne, Pages.SoulIdlerTwo);
}

void SoulShopSwitchPage::ClickItemRightArrow() {
  ResetBuyAndText();
  // CurrentItemPage and the flags must change together: 0, 1 and 2 stand for SoulItemOne, Two and
  // Three. The middle one shows both arrows; at 2 a further step right only clears the selection.
  if (CurrentItemPage == 0) {
    CurrentItemPage = 1;
    Pages.ItemRightArrow = Pages.ItemLeftArrow = true;
    Pages.SoulItemOne = Pages.SoulItemThree = false;
    Pages.SoulItemTwo = true;
  } else if (CurrentItemPage == 1) {
    CurrentItemPage = 2;
    Pages.ItemRightArrow = false;
    Pages.ItemLeftArrow = true;
    Pages.SoulItemOne = Pages.SoulItemTwo = false;
    Pages.SoulItemThree = true;
  }
}

void SoulShopSwitchPage::ClickItemLeftArrow() {
  ResetBuyAndText();
  if (CurrentItemPage == 2) {
    CurrentItemPage = 1;
    Pages.ItemRightArrow = Pages.ItemLeftArrow = true;
    Pages.SoulItemOne = Pages.SoulItemThree = false;
    Pages.SoulItemTwo = true;
  } else if (CurrentItemPage == 1) {
    CurrentItemPage = 0;
    Pages.ItemRightArrow = true;
    Pages.ItemLeftArrow = false;
    Pages.SoulItemOne = true;
    Pages.SoulItemTwo = Pages.SoulItemThree = false;
  }
}

void SoulShopSwitchPage::CloseAll() {
  HideBuyButtons();
  Pages.MainPotion = Pages.MainItem = Pages.MainIdler = false;
  SOS->ResetPurchase();
  SOS->WriteDescription(SoulShopTexts::PageText(SoulShopTexts::Page::None));
}

void SoulShopSwitchPage::ResetBuyAndText() { SOS->ResetPurchase(); }

void SoulShopSwitchPage::PotionButton() {
  Pages.BuyPotionButton = Pages.UsePotionButton = true;
  Pages.BuyOthersButton = false;
}

void SoulShopSwitchPage::BuyButton() {
  Pages.BuyOthersButton = true;
  Pages.BuyPotionButton = Pages.UsePotionButton = false;
}

void SoulShopSwitchPage::HideBuyButtons() {
  Pages.BuyPotionButton = Pages.UsePotionButton = Pages.BuyOthersButton = false;
}

}  // namespace vork
