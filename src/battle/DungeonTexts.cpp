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
constexpr Texts Fixed(std::string_view notice, std::string_view locked, std::string_view unit, std::string_view label) {
  return {notice, locked, unit, Plain::Fixed, label};
}

// clang-format off
constexpr std::array<Texts, kDungeonCount> kTexts{{
    Counted("", "", "% Off/Def", Plain::N0),
    Fixed("Mana Refill/Power Dungeon floor ", "", "% Mana Refill/Power", "+5% Mana Refill/Power"),
    Fixed("Conjuring Dungeon floor ", "<size=12>Unlock after beating No Conjuring Challenge</size>", "",
          "-1% Conjuring cost"),
    Fixed("Gold/Exp Dungeon floor ", "<size=12>Unlock after beating First Step Challenge</size>", "% Gold/Exp",
          "+2.5% Gold/Exp"),
    Counted("Meditation Dungeon floor ", "<size=12>Unlock after beating Demons Master Challenge</size>",
            "% Meditation", Plain::Default),
    Counted("Essence Dungeon floor ", "<size=12>Buy in the exp shop</size>", "% Essence", Plain::N0),
    Fixed("Gathering Dungeon floor ", "<size=12>Unlock after beating Farmer Life Challenge</size>", "",
          "+2% Gathering speed"),
    Fixed("Reincarnation Dungeon floor ", "<size=12>Unlock after beating Time Loop Challenge</size>",
          "% reincarnation", "+2.5% Reincarnation"),
    Fixed("Spirit Dungeon floor ", "<size=12>Unlock after beating In Spiritus Challenge</size>", "",
          "+2% Spirit refill speed"),
    Fixed("Battlefield Dungeon floor ", "<size=12>Buy in the Plaza Shop</size>", "% Battlefield damage",
          "+2% Battlefield damage"),
    Fixed("Fishing Dungeon floor ", "<size=12>Buy in the exp shop</size>", "", "+1% Fishing Speed (idle/active)"),
    Fixed("Slimes Dungeon floor ", "<size=12>Unlocked via an Alchemy recipe</size>", "% Slimes exp",
          "+1% Slimes exp"),
}};
// clang-format on

}  // namespace

std::string Health(int p, bool unlocked, const BigValue& hitPoints, int numberFormat) {
  if (!unlocked) return std::string(kTexts[static_cast<std::size_t>(p)].locked);
  return StringUtils::ToShortString(hitPoints, 9, 3, numberFormat) + " HP";
}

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
    case Plain::Default: return "+" + FormatDouble(nextBonus) + unit;
    case Plain::Fixed: break;
  }
  return std::string(t.fixed);
}

std::string FloorCleared(int p, double clearedFloor) {
  return std::string(kTexts[static_cast<std::size_t>(p)].notice) + FormatDouble(clearedFloor) + " cleared!";
}

}  // namespace vork::DungeonTexts
