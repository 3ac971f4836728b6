// The shared time-left texts: a duration, the time to cover an amount at a rate, and a training module's page.
#include <cmath>

#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "economy/TrainingManager.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"

namespace vork {

std::string Tooltip::SecondsToTimeLeft(double seconds) {
  // Each part is the floor of its share; the remainders keep the dividend's sign (std::fmod, like C#'s %).
  const double days = std::floor(seconds / DAY);
  const double hours = std::floor(std::fmod(seconds, DAY) / HOUR);
  const double minutes = std::floor(std::fmod(seconds, HOUR) / MINUTE);
  const double secs = std::floor(std::fmod(seconds, MINUTE));
  if (days > 1000) return "The never ending story";
  const std::string ms = FormatDouble(minutes, "0#") + ":" + FormatDouble(secs, "0#");
  if (days > 0) return FormatDouble(days) + " Days " + FormatDouble(hours, "F0") + ":" + ms;
  if (hours > 0) return FormatDouble(hours, "F0") + ":" + ms;
  if (minutes > 0) return ms;
  return FormatDouble(secs, "N1") + "s";
}

std::string Tooltip::CalcTimeLeft(const BigValue& needed, const BigValue& rate, std::string_view tl) {
  std::string text(tl);
  if (rate <= BigValue(0)) return text + "Empty";
  if (needed <= BigValue(0)) return text + "0.0s";
  return text + SecondsToTimeLeft((needed / rate).ToDouble());  // past a double's range: infinity
}

std::string Tooltip::CalcTimeLeft(double needed, double rate, std::string_view tl) {
  std::string text(tl);
  if (rate <= 0) return text + "Empty";
  if (needed <= 0) return text + "0.0s";
  return text + SecondsToTimeLeft(needed / rate);
}

int Tooltip::NumberFormat() const { return GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat; }
std::string Tooltip::Short(double v) const { return StringUtils::ToShortString(v, 9, 3, NumberFormat()); }
std::string Tooltip::Short(const BigValue& v) const { return StringUtils::ToShortString(v, 9, 3, NumberFormat()); }

std::string Tooltip::FormatTrainingTT(std::string_view ModuleName) const {
  TrainingManager* tower = TrainingManager::i();
  const TrainingObject* m = tower != nullptr ? tower->GetModule(ModuleName) : nullptr;
  // Every spell page names one of the weapons; any other name is a fault the page shows as it is.
  if (m == nullptr || m->trainingType != TrainingType::Attack) return "Error";
  const BigValue mana = GM != nullptr ? GM->ManaPowerBD : BigValue(0);
  return "Increase your offense & defense by " + Short(m->CalcBaseValue()) + " per level\n\nCurrent Bonus\n" +
         Short(m->currentBonusBD()) + "\n\nExp\n" + Short(m->currentPowerBD()) + "/" + Short(m->powerRequiredBD()) +
         "\n" + CalcTimeLeft(m->powerRequiredBD() - m->currentPowerBD(), m->currentManaBD() * mana, "\nTime Left\n");
}

std::string Tooltip::FormatTrainingLevel(std::string_view ModuleName) const {
  TrainingManager* tower = TrainingManager::i();
  const TrainingObject* m = tower != nullptr ? tower->GetModule(ModuleName) : nullptr;
  if (m == nullptr || m->trainingType != TrainingType::Attack) return "Error";
  return Short(m->currentLevel());
}

}  // namespace vork
