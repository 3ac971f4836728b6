// Armor: every gear piece and every gem. Fifty stats, 48 of them a base value plus a per-level value (the
// base's name with Increase appended) and two a base value only; the value of a stat at level L is
// base + per-level × L, in doubles. The table ArmorStatTable() lists them in declared order with their
// description lines, so the description, the equipment sums and the catalogue loader share one list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "items/ArmorType.h"
#include "items/Item.h"

namespace vork {

enum class ArmorStat : std::int32_t {
#define VORK_ARMOR_STAT(Name, ...) Name,
#define VORK_ARMOR_STAT_BASE(Name, ...) Name,
#include "items/ArmorStats.inc"
#undef VORK_ARMOR_STAT
#undef VORK_ARMOR_STAT_BASE
};
inline constexpr int kArmorStatCount = 50;

class Armor : public Item {
 public:
  ArmorType armorType = ArmorType::Head;
  std::string Description, Description2, Description3;  // flavour lines; "" for none
  std::int32_t ZoneFound = 0;  // the adventure zone where it drops: its row in the bags' zone layout

#define VORK_ARMOR_STAT(Name, ...) \
  double Name = 0;                 \
  double Name##Increase = 0;
#define VORK_ARMOR_STAT_BASE(Name, ...) double Name = 0;
#include "items/ArmorStats.inc"
#undef VORK_ARMOR_STAT
#undef VORK_ARMOR_STAT_BASE

  bool SortMatch = true;  // written by the stat layout: the ranked value is not 0

  ArmorType MyArmorType() const { return armorType; }
  void SetMyArmorType(ArmorType type) { armorType = type; }
  // Worn: a character cell holds it and is not empty.
  bool isEquipped() const;
  // Wears the item (swapping it with what its character cell wore) or, when it is worn, takes it off into the
  // first free cell of its bag with its level. Callers make sure a cell holds it.
  bool Equip();

  // The value of one stat at `level`.
  double Value(ArmorStat stat, std::int32_t level) const;

  std::string GetDescription() const override;
  Armor* AsArmor() override { return this; }
  const Armor* AsArmor() const override { return this; }
};

struct ArmorStatRow {
  enum class When : std::uint8_t { Base, Either, Never };
  std::string_view name;
  double Armor::*base;
  double Armor::*increase;  // nullptr for the two base-only stats
  std::string_view line;    // "{0}" stands for the value
  When when;
  std::string_view format;  // "N2" or "N0"
  int order;                // place of the line in the description (0: none)
};

std::span<const ArmorStatRow> ArmorStatTable();  // in ArmorStat order
const ArmorStatRow& StatRow(ArmorStat stat);

}  // namespace vork
