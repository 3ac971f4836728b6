#include "ui/Palette.h"

namespace vork::ui::palette {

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
    if (look.top.a <= 0) continue;
    out.push_back(look.top);
    out.push_back(look.bottom);
  }
  return out;
}

}  // namespace vork::ui::palette
