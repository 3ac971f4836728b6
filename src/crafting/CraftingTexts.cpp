/*
 * Builds the strings that show a gem's name, level, cost, skill chance and lock, with the colour
 * tags written into them. Fixed serves ready-made texts from a content file; the others put
 * numbers handed to them into a set pattern and keep no state. NamePart is the first line of
 * Description, and levels are shown against gems::MaxShown there and in the lock text.
 */
#include "crafting/CraftingTexts.h"

#include <map>

#include "content/Content.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "crafting/GemCatalogue.h"
#include "platform/NumberFormat.h"

namespace vork::CraftingTexts {
namespace {

constexpr std::string_view kTextsFile = "crafting/texts.txt";

std::string Level(int level) { return FormatInt(level, "N0"); }

}  // namespace

// The file is read on the first call and kept, so the returned reference stays valid for later
// callers.
const std::string& Fixed(std::string_view key) {
  static const auto texts = content::LoadKeyedTexts(kTextsFile);
  const auto it = texts.find(key);
  if (it == texts.end()) throw content::ContentError(std::string(kTextsFile) + ": no text " + std::string(key));
  return it->second;
}

std::string NameLiteral(const gems::Gem& gem) { return " <color=" + gem.colour + ">" + gem.name + "</color>"; }

std::string QueueText(double queue, const gems::Gem& gem, int numberFormat) {
  return StringUtils::ToShortString(queue, 9, 3, numberFormat) + NameLiteral(gem);
}

std::string NamePart(const gems::Gem& gem, int level) {
  return "<color=" + gem.hoverColour + ">" + gem.name + "</color> (" + Level(level) + "/" + gems::MaxShown(gem) + ")\n";
}

// Skill equal to base gives 40 / 1, "40.00%"; five above gives 40 / 6 = 6.667, which is not above
// 6.67 and shows "0%".
std::string ChanceText(double skill, double base) {
  const double c = 40 / (skill - base + 1);
  return c > 6.67 ? FormatDouble(c, "F2") + "%" : "0%";
}

std::string Description(const gems::Gem& gem, int level, std::string_view chance) {
  return NamePart(gem, level) + gem.effect + "\nChance to skill: " + std::string(chance);
}

std::string RequirementLine(std::string_view word, double owned, const gems::Gem& gem, int numberFormat) {
  const std::string amount = gem.amount == gems::Amount::Fixed
                                 ? FormatDouble(gem.cost, "N0")
                                 : StringUtils::ToShortString(gem.cost, 9, 3, numberFormat);
  return std::string(word) + ": " + (owned >= gem.cost ? "<color=#00A60D>" : "<color=#850000>") +
         StringUtils::ToShortString(owned, 9, 3, numberFormat) + "/" + amount + "</color>\n";
}

std::string LockText(std::string_view words, const gems::Gem& gem, std::span<const int> levels) {
  std::string text = "<b>Require " + std::string(words) + " Skill " + std::to_string(gem.gate);
  // Stops at the shorter list, so too few levels drop lines instead of reading past the end.
  for (std::size_t k = 0; k < gem.needs.size() && k < levels.size(); ++k) {
    const gems::Gem& needed = gems::Of(gem.needs[k]);
    text += "\n" + needed.name + " (" + Level(levels[k]) + "/" + gems::MaxShown(needed) + ")";
  }
  return text + "</b>";
}

}  // namespace vork::CraftingTexts
