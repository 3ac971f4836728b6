// What the long-running game tests check in every saved number: read as a double, its floor, and the numbers
// of the record's arrays and objects that are not finite.
#pragma once

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "save/format/GameDataJson.h"
#include "save/snapshot/SnapshotCopies.h"

namespace vork::test {

// A scalar member's value as a double, or none for strings and flags.
inline bool NumberOf(const snapshot::OwnerField& field, double& out) {
  if (auto* d = std::get_if<double*>(&field)) {
    out = **d;
  } else if (auto* i = std::get_if<std::int32_t*>(&field)) {
    out = **i;
  } else if (auto* f = std::get_if<float*>(&field)) {
    out = **f;
  } else if (auto* b = std::get_if<BigValue*>(&field)) {
    // Finite when its mantissa is; past the doubles' range only its sign matters here.
    const BigValue& v = **b;
    out = std::isfinite(v.mantissa) && v.exponent < 300 ? v.ToDouble() : v.mantissa;
  } else {
    return false;
  }
  return true;
}

// The world bosses' respawn clocks count down to -1 and no further; a fighter's health falls below zero with
// the blow that kills it (a dead minion or foe lies there until the next one). Every other number's floor is 0.
inline double FloorOf(std::string_view member) {
  static const std::set<std::string_view> bossClocks = {"DullahanBossTimer", "GalgTimer",         "KaneTimer",
                                                        "AuburnedTimer",     "TerraScraperTimer", "EndaversTimer"};
  if (member == "PetCurrentHealth" || member == "MonsterCurrentHealth") return -HUGE_VAL;
  // The feeder's limits: -1 is no limit, any other negative never feeds; the player may type any of them.
  static const std::set<std::string_view> feederLimits = {"goldfeedlimit",       "logfeedlimit",     "orefeedlimit",
                                                          "gemfeedlimit",        "sardinefeedlimit", "greediefeedlimit",
                                                          "slimejuicefeedlimit", "soulfeedlimit"};
  if (feederLimits.count(member)) return -HUGE_VAL;
  // A finished gather takes its cost from the shadow spirit too, and the next recount lowers the shadows
  // made by the difference: both may fall below 0.
  if (member == "PowerShadow" || member == "ShadowCreatedCurrent") return -HUGE_VAL;
  // The slime upgrades' bulk choice: -1 all, -2 10 %, -3 50 %.
  if (member == "SlimeUpgradeBuyMulti") return -3;
  return bossClocks.count(member) ? -1 : 0;
}

// Every number in the record's arrays and objects that is not finite, by its path (the scalar members are
// checked through their fields).
inline void NonFinitePaths(const nlohmann::ordered_json& j, const std::string& path, std::vector<std::string>& out) {
  if (j.is_number_float()) {
    if (!std::isfinite(j.get<double>())) out.push_back(path);
  } else if (j.is_object()) {
    for (const auto& [key, value] : j.items()) NonFinitePaths(value, path + "." + key, out);
  } else if (j.is_array()) {
    for (std::size_t k = 0; k < j.size(); ++k) NonFinitePaths(j[k], path + "[" + std::to_string(k) + "]", out);
  }
}

}  // namespace vork::test
