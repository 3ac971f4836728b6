// The gathering and crafting tabs' texts: the fixed ones from content (crafting/texts.txt) and the ones the
// rules' numbers are written into. The rules return numbers and outcomes; these format them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vork {

namespace gems {
struct Gem;
}

namespace CraftingTexts {

// A fixed text by the name of the operation that writes it; a missing key throws content::ContentError.
const std::string& Fixed(std::string_view key);

// " <color=#0009FF>High Eolis</color>": the name as the crafting label writes it after the queue.
std::string NameLiteral(const gems::Gem& gem);
// The crafting label: the crafts still queued in the short form, then the name literal.
std::string QueueText(double queue, const gems::Gem& gem, int numberFormat);
// "<color=white>Celeris</color> (3/250)\n": the hover's first line.
std::string NamePart(const gems::Gem& gem, int level);
// The skill-rise chance of a single-family hover: "40.00%", or "0%" once 40 / d is not above 6.67.
std::string ChanceText(double skill, double base);
// A hover's description: the name part, the effect lines and the chance to skill.
std::string Description(const gems::Gem& gem, int level, std::string_view chance);
// A requirement line: "Void Log: <color=#00A60D>12/5</color>\n" (green when `owned` covers the cost).
std::string RequirementLine(std::string_view word, double owned, const gems::Gem& gem, int numberFormat);
// The text of a gem whose gate does not hold: "<b>Require Void Skill 5</b>", and for gems that need others at
// their maximum one line per needed gem with its level now (`levels` in the order of the gem's needs):
// "<b>Require Void & Astral Skill 30\nEolis + 3 (99/100)</b>".
std::string LockText(std::string_view words, const gems::Gem& gem, std::span<const int> levels);

}  // namespace CraftingTexts
}  // namespace vork
