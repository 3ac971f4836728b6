/*
 * Turns the state of the buildings into the strings of the town window. Sentences come through
 * Find from one keyed map, loaded at the first request, and a missing key throws a ContentError
 * that names it. BuildingPanel formats its numbers first and then fills the building's own
 * sentence; OverviewOf builds two columns, split by line breaks, that have to keep the same number
 * of lines.
 */
#include "towns/TownTexts.h"

#include <map>
#include <string_view>

#include "core/GameManager.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "towns/TextFill.h"
#include "towns/TownBuilding.h"

namespace vork::TownTexts {
namespace {

constexpr std::string_view kFile = "towns/town.txt";

// Kept unchanged after the first call, so the references Find and Text hand out stay valid.
// std::less<> lets a string_view be looked up without building a string.
const std::map<std::string, std::string, std::less<>>& Texts() {
  static const auto texts = content::LoadKeyedTexts(kFile);
  return texts;
}

const std::string& Find(std::string_view key) {
  const auto& texts = Texts();
  const auto it = texts.find(key);
  if (it == texts.end()) throw content::ContentError(std::string(kFile) + ": no text " + std::string(key));
  return it->second;
}

std::string Plain(double v) { return FormatDouble(v); }

}  // namespace

const std::string& Text(const char* key) { return Find(key); }

std::string LockedText(double stage) { return towns::Fill(Find("Locked"), {{"stage", Plain(stage)}}); }

std::string BuildingPanel(const TownBuilding& b, std::int32_t c12, int nf) {
  const TownInfo& info = b.Info();
  const double L = b.Level();
  auto shortOf = [nf](double v) { return StringUtils::ToShortString(v, 9, 3, nf); };
  // The step a level adds at the current completions; the panel multiplies it by the level, while the stored
  // bonus holds the steps in force at each level.
  const auto step = static_cast<std::int32_t>(info.step);
  // Equals step × (c12 + 1): a House at c12 = 3 gives 2 × 3 + 2 = 8.
  const std::int32_t perLevel = cs::WrapAdd(cs::WrapMul(step, c12), step);
  std::string stepText, capText, bonus;
  // A text the building's case doesn't set stays empty and is still passed to Fill.
  switch (info.id) {
    case TownId::House:
    case TownId::School:
    case TownId::Brothel:
      stepText = Plain(perLevel);
      bonus = shortOf(L * perLevel);
      break;
    case TownId::Enchanter:
    case TownId::Tailor:
    case TownId::Pagoda:
    case TownId::Altar:
      stepText = shortOf(perLevel);
      bonus = shortOf(L * perLevel);
      break;
    case TownId::Temple:
      capText = Plain(b.Cap());
      bonus = Plain(L);
      break;
    case TownId::Sanctuary:
      capText = FormatDouble(b.Cap(), "F0");
      bonus = Plain(L);
      break;
    case TownId::Cottage:
    // L is a double, so L / 50 keeps its fraction: level 0 gives 1, level 25 gives 1 / 1.5, shown
    // as 0.6667.
    case TownId::DemonsPens: bonus = FormatDouble(1 / (L / 50 + 1), "N4"); break;
    case TownId::Farm: bonus = FormatDouble(1 / (L / 100 + 1), "N4"); break;
    case TownId::DemonsQuarters: bonus = Plain(L); break;
    case TownId::Barn: bonus = FormatDouble(3 * L, "F0"); break;
  }
  // The key is the prefix, not the screen name: the Enchanter's sentence is under "Smithy".
  return towns::Fill(Find(info.prefix), {{"level", FormatDouble(L, "F0")},
                                         {"step", stepText},
                                         {"cap", capText},
                                         {"bonus", bonus},
                                         {"price", StringUtils::ToShortString(b.Cost(), 9, 3, nf)}});
}

Overview OverviewOf(const GameManager& gm, int nf) {
  const auto towns = TownsOf(gm);
  auto level = [&](int k) { return StringUtils::ToShortString(towns[k]->Level(), 9, 3, nf); };
  Overview o;
  for (int k = 0; k < kAlwaysOpenTowns; ++k) {
    o.names += (k == 0 ? "" : "\n") + std::string(towns[k]->Info().name);
    o.levels += (k == 0 ? "" : "\n") + level(k);
  }
  // Then the pairs, each opened by its stage.
  for (int a = kAlwaysOpenTowns; a + 1 < kTownCount; a += 2) {
    const int b = a + 1;
    // Asking for the first of the two is enough, as InPairs proves at compile time that both rows
    // share a stage.
    if (UnlockedAt(towns[a]->Info(), gm.MaxStage)) {
      o.names += "\n" + std::string(towns[a]->Info().name) + "\n" + std::string(towns[b]->Info().name);
      o.levels += "\n" + level(a) + "\n" + level(b);
    } else {
      // No line break is added here, so the authored text has to bring two of its own to stay
      // level with the two zeros.
      o.names += Find("LockedPair");
      o.levels += "\n0\n0";
    }
  }
  return o;
}

}  // namespace vork::TownTexts
