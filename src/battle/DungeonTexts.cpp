/*
 * Turns a dungeon position and a few numbers into the words the player reads: a health label, a
 * reward label and a floor notice. One constant table, indexed by position, holds the wording; the
 * functions pick their row from it and add the formatted numbers. Nothing is kept between calls.
 * The position is used as an index without a check, so callers must pass 0 to kDungeonCount - 1.
 */
#include "battle/DungeonTexts.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/DungeonDisplay.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::DungeonTexts {
namespace {

// How the reward label shows the bonus while it is not multiplied: a fixed text, or the number of the next
// clear (N0 or the default format) and the unit.
enum class Plain : std::uint8_t { Fixed, N0, Default };

struct Texts {
  std::string_view notice;  // the notice's start, before the cleared floor
  std::string_view locked;  // the health label while the dungeon is locked
  std::string_view unit;    // after the number of the reward label
  Plain plain;
  std::string_view fixed;  // Plain::Fixed: the whole reward label
};

constexpr Texts Counted(std::string_view notice, std::string_view locked, std::string_view unit, Plain plain) {
  return {notice, locked, unit, plain, ""};
}
// The unit still counts in a fixed row: Reward() puts it after the number when the bonus is
// multiplied, and uses the label only when it is not.
constexpr Texts Fixed(std::string_view notice, std::string_view locked, std::string_view unit, std::string_view label) {
  return {notice, locked, unit, Plain::Fixed, label};
}

// clang-format off
constexpr std::array<Texts, kDungeonCount> kTexts{{
    Counted("", "", "% Off/Def", Plain::N0),
    Fixed("Mana Refill/Power Dungeon floor ", "", "% Mana Refill/Power", "+5% Mana Refill/Power"),
    Fixed("Conjuring Dungeon floor ", "Unlock after beating No Conjuring Challenge", "",
          "-1% Conjuring cost"),
    Fixed("Gold/Exp Dungeon floor ", "Unlock after beating First Step Challenge", "% Gold/Exp",
          "+2.5% Gold/Exp"),
    Counted("Meditation Dungeon floor ", "Unlock after beating Demons Master Challenge",
            "% Meditation", Plain::Default),
    Counted("Essence Dungeon floor ", "Buy in the exp shop", "% Essence", Plain::N0),
    Fixed("Gathering Dungeon floor ", "Unlock after beating Farmer Life Challenge", "",
          "+2% Gathering speed"),
    Fixed("Reincarnation Dungeon floor ", "Unlock after beating Time Loop Challenge",
          "% reincarnation", "+2.5% Reincarnation"),
    Fixed("Spirit Dungeon floor ", "Unlock after beating In Spiritus Challenge", "",
          "+2% Spirit refill speed"),
    Fixed("Battlefield Dungeon floor ", "Buy in the Plaza Shop", "% Battlefield damage",
          "+2% Battlefield damage"),
    Fixed("Fishing Dungeon floor ", "Buy in the exp shop", "", "+1% Fishing Speed (idle/active)"),
    Fixed("Slimes Dungeon floor ", "Unlocked via an Alchemy recipe", "% Slimes exp",
          "+1% Slimes exp"),
}};
// clang-format on

}  // namespace

std::string Health(int p, bool unlocked, const BigValue& hitPoints, int numberFormat) {
  // The hit points are not read while the dungeon is locked.
  if (!unlocked) return "<size=12>" + std::string(kTexts[static_cast<std::size_t>(p)].locked) + "</size>";
  return StringUtils::ToShortString(hitPoints, 9, 3, numberFormat) + " HP";
}

std::string_view Locked(int p) { return kTexts[static_cast<std::size_t>(p)].locked; }

// `multiplied` is tested before the row's Plain kind, so it overrides the fixed labels too.
// Position 1 with a nextBonus of 7.5 gives "+7.50% Mana Refill/Power" multiplied; otherwise it
// gives the fixed "+5% Mana Refill/Power" and the 7.5 is ignored.
std::string Reward(int p, bool unlocked, double nextBonus, bool multiplied, int numberFormat) {
  if (!unlocked) return {};
  const Texts& t = kTexts[static_cast<std::size_t>(p)];
  const std::string unit(t.unit);
  if (multiplied) {
    const double v = nextBonus;
    return "+" + (v >= 100000 ? StringUtils::ToShortString(v, 6, 3, numberFormat) : FormatDouble(v, "N2")) + unit;
  }
  switch (t.plain) {
    case Plain::N0: return "+" + FormatDouble(nextBonus, "N0") + unit;
    // Keeps the decimals that N0 would round away: 2.5 reads "+2.5% Meditation".
    case Plain::Default: return "+" + FormatDouble(nextBonus) + unit;
    case Plain::Fixed: break;
  }
  return std::string(t.fixed);
}

// Position 5 with floor 12 gives "Essence Dungeon floor 12 cleared!".
std::string FloorCleared(int p, double clearedFloor) {
  return std::string(kTexts[static_cast<std::size_t>(p)].notice) + FormatDouble(clearedFloor) + " cleared!";
}

}  // namespace vork::DungeonTexts
