// FishingTooltip's cooking hovers: the fish stocks beside a cooking line (the kinds the mastery allows, the
// line's own marked) or a special line (its five kinds). Rebuilt every frame while open, into the same buffers.
#include <string_view>

#include "fishing/CookingMain.h"
#include "fishing/CookingTables.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTooltip.h"
#include "platform/NumberFormat.h"

namespace vork {

std::string_view FishingTooltip::AppendIfUsed(std::span<const std::int32_t> recipe, std::int32_t fish,
                                              std::string_view tstring) {
  return CookingMain::IsUsedByRecipe(recipe, fish) ? tstring : std::string_view();
}

std::string_view FishingTooltip::AppendIfCanCatch(std::int32_t fishType, std::string_view ts) const {
  return FM->maxFish() < fishType ? std::string_view() : ts;
}

void FishingTooltip::MegaTip(std::span<const std::int32_t> recipe) {
  static const std::string& open = cooking::Text("UsedOpen");
  static const std::string& close = cooking::Text("UsedClose");
  static const std::array<const std::string*, fishing::kPlainKinds + 1> labels = [] {
    std::array<const std::string*, fishing::kPlainKinds + 1> l{};
    for (int k = 1; k <= fishing::kPlainKinds; ++k)
      l[static_cast<std::size_t>(k)] = &cooking::Text("Fish" + std::to_string(k));
    return l;
  }();
  std::string& names = Display.CookingToolTipText;
  std::string& quantities = Display.CookingToolTip2Text;
  names.assign(cooking::Text("HoverHeading"));
  quantities.assign("\n\n");
  // A kind above the allowance adds no line to either column, so the two stay level.
  const std::int32_t allowance = FM->maxFish();
  for (std::int32_t k = 1; k <= fishing::kPlainKinds && k <= allowance; ++k) {
    const std::string_view o = AppendIfUsed(recipe, k, open), c = AppendIfUsed(recipe, k, close);
    const std::string_view end = k < fishing::kPlainKinds ? "\n" : "";
    names.append(o).append(*labels[static_cast<std::size_t>(k)]).append(c).append(end);
    quantities.append(o).append(FormatDouble(*FM->Stock(k), "N0")).append(c).append(end);
  }
}

void FishingTooltip::MouseOverLine(int line) {
  if (line < 1 || line > CookingMain::kLines) return;
  Display.CookingToolTipBox = true;
  MegaTip(CookingMain::Recipe(line));
  FishingTT = CookLineHoverId(line);
}

void FishingTooltip::MouseOverSCook(int specialLine) {
  if (specialLine < 1 || specialLine > CookingMain::kSpecialRows) return;
  Display.CookingToolTipBox = true;
  Display.CookingToolTipText.assign(cooking::Text("Special" + std::to_string(specialLine)));
  std::string& quantities = Display.CookingToolTip2Text;
  quantities.assign("\n\n");
  for (int b = 0; b < 5; ++b) {
    if (b > 0) quantities += '\n';
    quantities += FormatDouble(*FM->Stock(specialLine + 8 * b), "N0");
  }
  FishingTT = SpecialCookHoverId(specialLine);
}

}  // namespace vork
