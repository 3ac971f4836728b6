// The two generator tabs. GeneratorFeature: the transfer amount's strip, the investment (spirit invested,
// essence held, the lower and add buttons), the charges, and the fifteen stats with their permanent, current
// and next-release percentages and a release button each. GeneratorV2Feature: the investment's two texts,
// the V2 charges and the six bonuses with their permanent points, the next release's gain and a release
// button each. Each manager binds and writes its own part: PowerUse the investment, PowerTimer the charges,
// PowerMana the stats and bonuses, ReclaimMana the spirit reclaim.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::GeneratorPanel {

inline constexpr const char* kFeature = "GeneratorFeature";
inline constexpr const char* kV2Feature = "GeneratorV2Feature";
inline constexpr int kStats = 15;
inline constexpr int kBonuses = 6;

// The game's names of a stat's or a bonus's elements: prefix + "PermanentText" and so on.
struct RowNames {
  const char* prefix;
  const char* title;
};
extern const std::array<RowNames, kStats> kStatNames;     // in the percentages' order
extern const std::array<RowNames, kBonuses> kBonusNames;  // Demons, Conjuring, Dungeon, Generator, Slime, Alchemy

void Build(ui::Element& content);
void BuildV2(ui::Element& content);
void Bind(const ui::Binder& tab);
void BindV2(const ui::Binder& tab);
// The spirit reclaim of the generator tab (ReclaimMana binds it).
ui::ElementRef ReclaimButton(const ui::Binder& tab);

// The investment: spirit invested and essence held (the V2 tab's texts, and no buttons, with v2).
class InvestPart {
 public:
  InvestPart(const ui::Binder& tab, bool v2);
  // `canAdd` / `canLower`: a press changes something (drawn disabled else, saying `addWhy` / `lowerWhy`).
  void Write(const std::string& invested, const std::string& essence, bool canAdd, std::string_view addWhy,
             bool canLower, std::string_view lowerWhy) const;
  ui::ElementRef add;    // PowerAdd (generator tab only)
  ui::ElementRef lower;  // PowerLower

 private:
  ui::ElementRef invested_, essence_;
};

// The charges of one kind: the countdown and the count.
class ChargesPart {
 public:
  ChargesPart(const ui::Binder& tab, bool v2);
  void Write(const std::string& timer, const std::string& count) const;

 private:
  ui::ElementRef timer_, count_;
};

// What a stat row shows: three texts (written only while the stat is unlocked) and its lock.
struct StatRowDisplay {
  std::string permanent, current, gain;
  bool locked = false;
};
struct BonusRowDisplay {
  std::string permanent, gain;
  bool locked = false;
};

class StatsPart {
 public:
  explicit StatsPart(const ui::Binder& tab);
  void Write(int stat, const StatRowDisplay& d) const;
  std::array<ui::ElementRef, kStats> release;

 private:
  struct Row {
    ui::ElementRef permanent, current, gain;
    ui::ElementRef lock;  // none on the rows that are always open
  };
  std::array<Row, kStats> rows_;
};

class BonusesPart {
 public:
  explicit BonusesPart(const ui::Binder& tab);
  void Write(int bonus, const BonusRowDisplay& d) const;
  std::array<ui::ElementRef, kBonuses> release;

 private:
  struct Row {
    ui::ElementRef permanent, gain, lock;
  };
  std::array<Row, kBonuses> rows_;
};

}  // namespace vork::GeneratorPanel
