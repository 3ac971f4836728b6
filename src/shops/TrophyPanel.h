// TrophyPanel: the trophy tab (TrophyFeature): the ten page buttons along the top, the page shown with its
// trophy buttons (sixteen, fourteen on the last page), each with its cup and not-bought marker, and at the right the
// selection's description, its cost and the purchase button, the trophy points and how they are earned.
// TrophyMain fills TrophyDisplay and handles the buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "shops/TrophyTable.h"
#include "ui/Color.h"
#include "ui/Element.h"

namespace vork {
struct TrophyDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::TrophyPanel {

void Build(ui::Element& content);

// The trophy button's element name ("TrophySpell25Button") and its page's ("TrophyPage1").
std::string ButtonName(int index);
std::string CupName(int index);  // the picture on its button
std::string PageName(int page);
std::string PageButtonName(int page);

struct Handlers {
  std::function<void(int)> select;  // the trophy's index in shop order
  std::function<void()> purchase;
  std::function<void(int)> openPage;  // 1 to 10
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  // The texts every call; the pages and the markers when they changed since the last write.
  void Write(const TrophyDisplay& d);

 private:
  std::array<ui::ElementRef, kTrophyPageCount> pageButtons_, pages_;
  std::array<ui::ElementRef, kTrophyCount> buttons_, markers_, cups_;
  ui::ElementRef current_, description_, cost_, purchase_, info_;
  ui::Color captionColor_;  // a trophy button's caption while not bought
  std::uint32_t writtenRevision_ = ~0u;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::TrophyPanel
