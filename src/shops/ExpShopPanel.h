// ExpShopPanel: the experience shop tab (ExpShopFeature): the page buttons, the experience, and four pages. The
// mana page (ExpShopMana): a column per line (mana limit, refill, power) with its base and total texts and
// nine buy buttons (seven sizes, Half Max, Max), each with its price label and its auto marker; a right click
// on a buy button, or a 0.5 s hold of it, switches its auto choice. The upgrades page (ExpShopMisc): the
// ten unique upgrades in order. ExpShop fills ExpShopDisplay and handles the buttons. The Special and Special 2
// pages (ExpShopSpecial, ExpShopSpecial2): a button per special with its bought marker (and, for the counted
// ones, its price), beside the description and the buy button they share; ExpShopSpecial fills
// ExpSpecialDisplay and handles them (SpecialBinding).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "shops/ExpShop.h"
#include "shops/ExpShopSpecial.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}
namespace vork::screen {
class GameScreen;
}

namespace vork::ExpShopPanel {

void Build(ui::Element& content);

// The button of choice 1 to 9 on `line` ("ExpLimit1" ... "BuyExpPowerMax"), its label ("BuySp1" ...), its marker
// ("Limit1AutoOn" ...); the unique upgrade k's button ("ExpUnique10" ...) and label ("BuyExpUnique10" ...).
std::string BuyName(ExpLine line, int choice);
std::string LabelName(ExpLine line, int choice);
std::string MarkerName(ExpLine line, int choice);
std::string UniqueName(int k);
std::string UniqueLabelName(int k);

struct Handlers {
  std::function<void(ExpLine, int)> buy;         // choice 1 to 9
  std::function<void(ExpLine, int)> autoSwitch;  // choice 1 to 9
  std::function<void(int)> unique;               // 1 to 10
  std::function<void()> manaPage, miscPage;
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  // The player's way to the auto switches: a 0.5 s hold on a buy button switches its choice.
  void LongPresses(screen::GameScreen& s, const Handlers& h) const;
  void Write(const ExpShopDisplay& d, bool manaShown, bool miscShown) const;

 private:
  std::array<std::array<ui::ElementRef, kAutoChoices>, kExpLineCount> buttons_, labels_, markers_;
  std::array<ui::ElementRef, kExpLineCount> base_, total_;
  std::array<ui::ElementRef, kUniqueCount> uniques_, uniqueLabels_;
  ui::ElementRef info_, mana_, misc_, manaButton_, miscButton_;
  mutable std::uint64_t textsVersion_ = 0;
  mutable bool wroteTexts_ = false;
};

struct SpecialHandlers {
  std::function<void(int)> select;  // special 1 to 30
  std::function<void()> buy, specialPage, special2Page;
};

// The two special pages, the description and the buy button.
class SpecialBinding {
 public:
  explicit SpecialBinding(const ui::Binder& tab);
  void SetHandlers(const SpecialHandlers& h) const;
  void Write(const ExpSpecialDisplay& d, bool specialShown, bool special2Shown) const;

 private:
  std::array<ui::ElementRef, kExpSpecialCount> buttons_, markers_;
  ui::ElementRef page_, page2_, pageButton_, page2Button_, description_, descriptionText_, buy_;
  ui::ElementRef warp_, rarity_, vats_, bedTitle_, bedPrice_, partyTitle_, partyPrice_;
  std::size_t bedRow_ = 0, partyRow_ = 0;  // the two slot specials' rows
};

void Bind(const ui::Binder& tab);

}  // namespace vork::ExpShopPanel
