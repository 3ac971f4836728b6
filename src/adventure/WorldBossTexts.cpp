// The world bosses' texts: the log line of a hit, formatted from the outcome and the damage the attack rule
// gives (WorldBoss::AttackStep).
#include <string_view>

#include "adventure/WorldBoss.h"
#include "core/base/StringUtils.h"

namespace vork {
namespace {

// The start of a hit's line for each outcome, before the damage.
struct Prefixes {
  std::string_view doubleCritical, critical, dbl, plain;
};
constexpr Prefixes kPrefixes[kBossCount] = {
    {"\nYou double critical hit for ", "\nYou critical hit for ", "\n<color=#0000FF>You double hit for ",
     "\n<color=#0000FF>You hit for "},
    {"\nGalg double critical and you reflect ", "\nGalg critical and you reflect ",
     "\nGalg double hits and you reflect ", "\nGalg attacks and you reflect "},
    {"", "\nYou critical hit for ", "", "\nYour attack bounces on Kane."},
    {"\nYou double critical hits for ", "\nYou critical hit for ", "\nYou double hits for ", "\nYou hit for "},
    {"\nYou double critical hits for ", "\nYou critical hit for ", "\nYou double hits for ", "\nYou hit for "},
    {"", "", "", "\n<color=#0000FF>You hit for "},
};

}  // namespace

std::string WorldBoss::HitLine(BossId boss, Hit outcome, double damage, int numberFormat) {
  const Prefixes& p = kPrefixes[static_cast<int>(boss)];
  // Kane's shield takes a plain hit whole: the line names no damage.
  if (boss == BossId::Kane && outcome == Hit::Plain) return std::string(p.plain);
  const std::string_view prefix = outcome == Hit::DoubleCritical ? p.doubleCritical
                                  : outcome == Hit::Critical     ? p.critical
                                  : outcome == Hit::Double       ? p.dbl
                                                                 : p.plain;
  std::string line(prefix);
  line += StringUtils::ToShortString(damage, 9, 3, numberFormat);
  line += boss == BossId::Endavers ? " damage.</color>" : " damage.";
  return line;
}

}  // namespace vork
