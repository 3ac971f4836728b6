// The plaza window's texts: the rules give numbers, these put them into the authored sentences of
// content/data/towns/plaza.txt.
#pragma once

#include <cstdint>
#include <string>

#include "platform/BigValue.h"
#include "towns/PlazaTable.h"

namespace vork {
class PlazaTown;
}

namespace vork::PlazaTexts {

// A building's panel at its level, save level and prices; the long form (with the high levels) for the
// first ten once the save perk is owned.
std::string BuildingPanel(const PlazaTown& pt, PlazaId id, bool longForm, int numberFormat);
std::string PairLockText(PlazaId id);  // "Own 5 Hell Well and 5 Aqueduct to unlock"
// The Ancient Library's or the Demon Market's lock: the prestiges still missing.
std::string PrestigesLockText(PlazaId id, double prestigeCount);
const std::string& Text(const char* key);  // a fixed text of the window ("PlazaInfo", "PrestigeLock", ...)
std::string PrestigeWarning(double perkGainTotal, std::int32_t confirmations, int numberFormat);
std::string OfflineReport(double prestiges, double perks, int numberFormat);
std::string OfflineMathError(double prestiges);

}  // namespace vork::PlazaTexts
