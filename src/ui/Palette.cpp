/*
 * Derives the colours to paint from the palette's constants: FaceOf works out one button's face
 * from its style, selection and tint, and Backdrops lists the surfaces text may lie on, blending
 * the translucent ones first.
 */
#include "ui/Palette.h"

#include <algorithm>

#include "ui/Button.h"

namespace vork::ui::palette {

ButtonLook FaceOf(const Button& button) {
  ButtonLook look = kButtonLooks[static_cast<std::size_t>(button.style)];
  if (button.style == ButtonStyle::Tab && button.selected) {
    look.top = kSelectedTabTop, look.bottom = kSelectedTabBottom, look.border = kChosenEdge;
  } else if (button.selected) {
    look.border = kChosenEdge;
  }
  const Color tint = button.StateTint();
  // Dividing by the strongest channel leaves the hue: a tint of (0.5, 0.25, 0.25) becomes (1, 0.5,
  // 0.5). A black tint has no hue, so the look is returned without tint or multiplier.
  const float brightest = std::max({tint.r, tint.g, tint.b});
  if (brightest <= 0) return look;
  const Color hue{tint.r / brightest, tint.g / brightest, tint.b / brightest, 1};
  // A multiplier below 1 counts as 1, so it can brighten the face but not dim it.
  const float m = std::max(1.0f, button.colors.colorMultiplier);
  const auto apply = [&](Color c) {
    return Color{std::min(1.0f, c.r * hue.r * m), std::min(1.0f, c.g * hue.g * m), std::min(1.0f, c.b * hue.b * m),
                 c.a};
  };
  look.top = apply(look.top), look.bottom = apply(look.bottom), look.border = apply(look.border);
  return look;
}

std::vector<Color> Backdrops() {
  std::vector<Color> out{kBackTop,
                         kBackBottom,
                         kWindowFill,
                         kWindowTitle,
                         Lighter(kCardFill, kCardTopLighter),
                         Darker(kCardFill, kCardBottomDarker),
                         kTooltipFill,
                         kDisabledFace,
                         kSelectedTabTop,
                         kSelectedTabBottom};
  for (const Color below : {kBackTop, kBackBottom, kWindowFill, Darker(kCardFill, kCardBottomDarker)}) {
    out.push_back(Over(kInsetFill.WithAlpha(kInsetAlpha), below));
    out.push_back(Over(kBarFill.WithAlpha(kBarAlpha), below));
  }
  for (const ButtonLook& look : kButtonLooks) {
    // A style with a fully transparent top adds no surface of its own.
    if (look.top.a <= 0) continue;
    out.push_back(look.top);
    out.push_back(look.bottom);
  }
  return out;
}

}  // namespace vork::ui::palette
