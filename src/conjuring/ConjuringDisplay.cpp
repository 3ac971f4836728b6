/*
 * Fills a spell row's display data from its spell, remembering the last values shown so that texts
 * are formatted again only after a change.
 */
#include "conjuring/ConjuringDisplay.h"

#include "conjuring/ConjuringSpell.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork {

void FillPool(SpellRowDisplay& d, const ConjuringSpell& spell, std::int32_t numberFormat) {
  const BigValue& pool = spell.Pool();
  // The number format is compared too, or a changed setting would leave the old text until the
  // pool moved.
  if (!(d.shownPool == pool) || d.shownFormat != numberFormat) {
    d.mana = StringUtils::ToShortString(pool, 9, 3, numberFormat);
    d.shownPool = pool;
    d.shownFormat = numberFormat;
  }
  d.slider = static_cast<float>((spell.Power() / spell.Threshold()).ToDouble());
  d.lowerable = spell.Lowerable();
}

void FillLevel(SpellRowDisplay& d, const ConjuringSpell& spell) {
  const double level = spell.Level();
  if (d.shownLevel == level) return;
  // Level 1234 reads "Lv 1,234".
  d.level = "Lv " + FormatDouble(level, "#,0");
  d.shownLevel = level;
}

}  // namespace vork
