/*
 * Lays out the event point panel and copies EventShopDisplay's texts into it. Build creates one
 * card for the points and two for the bonus lines, now and at the next level, with titles that are
 * set once. Binding then finds the eight changing labels by name, and Write sets their texts.
 */
#include "shops/EventShopPanel.h"

#include "core/screen/ScreenStyle.h"
#include "shops/EventShop.h"
#include "shops/EventTexts.h"
#include "ui/Binder.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::EventShopPanel {
namespace {

// The two point labels come first, then three lines for now and three for the next level. Build's
// index arithmetic, labels_ and the array in Write all rely on this order, so a change here must
// be carried through to each.
constexpr std::array<const char*, 8> kLabels = {"CurrentEventPointText", "NextLevelEventPointText", "ManaCurrentText",
                                                "GoldExpCurrentText",    "MedEssDunCurrentText",    "ManaNextText",
                                                "GoldExpNextText",       "MedEssDunNextText"};

ui::Label& Title(ui::Element& parent, const char* name, ui::Rect rect, const char* key) {
  auto& l = parent.Add<ui::Label>(name, rect, EventTexts::Fixed(key), 13);
  l.color = screen::kDimText;
  l.hAlign = ui::HAlign::Center;
  return l;
}

ui::Label& Value(ui::Element& parent, const char* name, ui::Rect rect, int size) {
  auto& l = parent.Add<ui::Label>(name, rect, "", size);
  l.hAlign = ui::HAlign::Center;
  l.vAlign = ui::VAlign::Top;
  return l;
}

}  // namespace

void Build(ui::Element& content) {
  auto& points = content.Add<ui::Panel>("EventPointsCard", ui::Rect::At(0, 0, 300, 300));
  Title(points, "EventPointsTitle", ui::Rect::At(0, 10, 300, 40), "points.title");
  Value(points, "CurrentEventPointText", ui::Rect::At(0, 56, 300, 60), 22).color = screen::kGoldText;
  Title(points, "EventNextLevelTitle", ui::Rect::At(0, 150, 300, 20), "points.next.title");
  Value(points, "NextLevelEventPointText", ui::Rect::At(0, 176, 300, 30), 20);
  const char* columns[2] = {"now.title", "next.title"};
  for (int c = 0; c < 2; ++c) {
    const float x = 320 + static_cast<float>(c) * 420;
    auto& card = content.Add<ui::Panel>(c == 0 ? "EventNowCard" : "EventNextCard", ui::Rect::At(x, 0, 400, 300));
    Title(card, c == 0 ? "EventNowTitle" : "EventNextTitle", ui::Rect::At(0, 10, 400, 22), columns[c]).bold = true;
    for (int line = 0; line < 3; ++line) {
      const char* name = kLabels[static_cast<std::size_t>(2 + 3 * c + line)];
      Value(card, name, ui::Rect::At(10, 44 + static_cast<float>(line) * 80, 380, 70), 16);
    }
  }
}

Binding::Binding(const ui::Binder& tab) {
  for (std::size_t k = 0; k < kLabels.size(); ++k) labels_[k] = tab.Bind<ui::Label>(kLabels[k]).Ref();
}

void Binding::Write(const EventShopDisplay& d) const {
  // Entry k must be the text for kLabels[k], as the loop below pairs them by index alone.
  const std::array<const std::string*, 8> texts = {&d.CurrentEventPointText, &d.NextLevelEventPointText,
                                                   &d.ManaCurrentText,       &d.GoldExpCurrentText,
                                                   &d.MedEssDunCurrentText,  &d.ManaNextText,
                                                   &d.GoldExpNextText,       &d.MedEssDunNextText};
  for (std::size_t k = 0; k < labels_.size(); ++k) ui::SetText(labels_[k], *texts[k]);
}

// Looks up each of the eight labels once and drops the references; no text is written.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::EventShopPanel
