// The game screen's look, shared by the frame and the tab panels: the palette and the strip rectangles
// the panels are laid out with.
#pragma once

#include <string>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Element.h"
#include "ui/Geometry.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::screen {

// The size of running text: descriptions, pages and the fight strip's figures.
inline constexpr float kBodyTextSize = 13;

// Dark fantasy palette.
inline constexpr ui::Color kGoldText = ui::Color::Rgb(0xE8C36A);
inline constexpr ui::Color kDimText = ui::Color::Rgb(0x9A8FA8);
inline constexpr ui::Color kManaBlue = ui::Color::Rgb(0x4FA3FF);
inline constexpr ui::Color kSpiritViolet = ui::Color::Rgb(0xB07CFF);
inline constexpr ui::Color kSoulTeal = ui::Color::Rgb(0x4FD1C5);
inline constexpr ui::Color kGold = ui::Color::Rgb(0xE8B64C);
inline constexpr ui::Color kExpGreen = ui::Color::Rgb(0x6CCB5F);
inline constexpr ui::Color kDemonRed = ui::Color::Rgb(0xD9534F);

// A label that stays on one line: the panels give their numbers fixed boxes, and a wrapped line would run
// into the row below.
inline ui::Label& LineLabel(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& text,
                            float size, bool bold = false) {
  auto& label = parent.Add<ui::Label>(name, rect, text, size);
  label.bold = bold;
  label.wrap = false;
  return label;
}

// A tab's "?" at the right end of its title strip (the tab's panel): the info box of the tab's help.
inline ui::Button& InfoButton(ui::Element& strip, const std::string& name) {
  return strip.Add<ui::Button>(name, ui::Rect::Anchored({1, 0}, {1, 0}, -44, 7, 30, 28), "?",
                               ui::ButtonStyle::Secondary);
}

// A lock cover: an opaque plate with "Locked" on it, hidden until its owner shows it. It hides what it covers
// (a label showing through would read as garble) but lets the pointer through: whether the thing opens is
// its owner's rule, not the cover's. A hover text given to the cover still shows over what it covers: it says
// what lifts the cover.
inline constexpr ui::Color kLockCoverFill = ui::Color::Rgb(0x130E19);
inline ui::Panel& LockCover(ui::Element& parent, const std::string& name, ui::Rect rect, float fontSize = 12) {
  auto& cover = parent.Add<ui::Panel>(name, rect, ui::PanelStyle::Clear);
  cover.fill = kLockCoverFill;
  cover.pointerTarget = false;
  cover.bleed = 2;  // over the smoothed edge of the covered control's frame, at any window scale
  auto& text = cover.Add<ui::Label>(name + "Text", ui::Rect::Fill(4, 0, 4, 0), "Locked", fontSize);
  text.hAlign = ui::HAlign::Center;
  text.vAlign = ui::VAlign::Middle;
  text.color = kDimText;
  text.wrap = false;
  text.pointerTarget = false;
  cover.active = false;
  return cover;
}

// A strip across the parent's width at `top`, `inset` from both sides.
inline ui::Rect TopStrip(float top, float height, float inset) {
  ui::Rect r;
  r.anchorMax = {1, 0};
  r.position = {inset, top};
  r.size = {-2 * inset, height};
  return r;
}

// A strip across the parent's width whose bottom edge is `fromBottom` above the parent's.
inline ui::Rect BottomStrip(float fromBottom, float height, float inset) {
  ui::Rect r;
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  r.pivot = {0, 1};
  r.position = {inset, -fromBottom};
  r.size = {-2 * inset, height};
  return r;
}

}  // namespace vork::screen
