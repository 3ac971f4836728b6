// What the conjuring tab shows: per spell its pool text, its progress towards the next level and its level,
// and the auto-conjuring markers. The spells, ConjuringUI and AutoConjuring fill it; ConjuringPanel writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "conjuring/SpellTable.h"
#include "platform/BigValue.h"

namespace vork {

class ConjuringSpell;

struct SpellRowDisplay {
  std::string mana;        // the pool: ToShortString(pool, 9, 3)
  float slider = 0;        // power / threshold
  std::string level;       // "Lv 12"
  bool lowerable = false;  // the lower button has mana to take back
  // What the texts were last made from: a text is formatted again only when its value changed.
  BigValue shownPool = BigValue::NaN();
  std::int32_t shownFormat = -1;
  double shownLevel = -1;
};

// The pool text and the slider of one spell, in the player's number format.
void FillPool(SpellRowDisplay& d, const ConjuringSpell& spell, std::int32_t numberFormat);
void FillLevel(SpellRowDisplay& d, const ConjuringSpell& spell);

// Shown flags of the auto-conjuring markers: a column's off marker, and each spell's on and off marker.
struct AutoConjuringMarkers {
  bool leftOff = true;
  bool rightOff = true;
  std::array<bool, kSpellCount> on{};
  std::array<bool, kSpellCount> off{};
};

}  // namespace vork
