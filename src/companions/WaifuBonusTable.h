// The companion bonus ids: one id space (0 to 42) that companions roll from their templates and that the
// alchemy lab serves as well, and the unlock ids of the alchemy lab (1000 to 1515) that share its names.
// WaifuMain inherits the constants, so a reader writes WaifuMain::MANAREFILL as the game does.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vork {

struct WaifuBonusIds {
  static constexpr int DROPCHANCE = 0, MANAREFILL = 1, MANAPOWER = 2, GOLDDROP = 3, EXPGAIN = 4, MEDITATION = 5,
                       PETFOODINCOME = 6, PETPOINTINCOME = 7, POWERREFILL = 8, TRAININGBONUS = 9, PERMASLAVES = 10,
                       ESSENCEGEN = 11, DUNGEONDAMAGE = 12, MONSTERRARITY = 13, GATHERINGEXP = 14, GATHERINGSPEED = 15,
                       GATHERINGLOG = 16, GATHERINGORE = 17, GATHERINGGEM = 18, GATHERINGRESOURCE = 19,
                       HELLMANAREFILL = 20, MANARATEGAIN = 21, BATTLEFIELDDAMAGE = 22, RESPAWNRATE = 23,
                       SPEEDBONUS = 24, HELLPOWER = 25, SLIMEEXP = 26, GENEALOGYEXP = 27, FASTERMIXING = 28,
                       SLIMEDAMAGE = 29, SKELLYSUM = 30, GOBLINSUM = 31, SUCCUBISUM = 32, CYCLOPSUM = 33, ANGELSUM = 34,
                       PERKBONUS = 35, DEMONESSBONUS = 36, SLIMEJUICEGAIN = 37, SLIMEBONUSBONUS = 38,
                       REINCARNATIONBONUS = 39, BFSUMMONS = 40, FISHINGMASTERY = 41, CLASSEXP = 42;
  static constexpr int kBonusCount = 43;
  // Franken-slime points are kept per id in an array of this length; saved ids must lie below it.
  static constexpr int kPointSlots = 50;

  static constexpr int COLOR0 = 1000, COLOR7 = 1007;
  static constexpr int USLIMEPARTYSLOT = 1100, UFASTERMIXING = 1101, USLIMEEXP = 1102, UGATHERRES = 1103,
                       UTRAININGEXP = 1104, UBFSKELLYSUM = 1105, UREINCARNATION = 1106, UPERKS = 1107,
                       UBFGOBLINSUM = 1108, UDEMONESSENCEBOOST = 1109, USLIMEJUICEGAIN = 1110, UBFSUCCUBISUM = 1111,
                       USLIMEDAMAGE = 1112, USLIMEBONUSBONUS = 1113, UBFCYCLOPSUM = 1114, UBFANGELSUM = 1115;
  static constexpr int UWORLDBOSS3 = 1500, USLIMELAB = 1501, USLEXP = 1502, USLJUICE = 1503, USLSLIMEESSENCE = 1504,
                       USLSLIMEBONUS = 1505, USLALCHEMYBONUS = 1506, UMINORPRESTIGE = 1507, USLIMEDUNGEON = 1508,
                       UMUSEUM1 = 1509, UMUSEUM5 = 1513, URECIPEREROLL = 1514, UAUTOPRESTIGESLIMES = 1515;
};

// One id's row: what the screen calls it, how it combines, where a single slot starts to diminish, its scale in
// the alchemy lab, and the template field companions roll it from (empty: only the alchemy lab serves it).
struct WaifuBonusInfo {
  int id;
  std::string_view name;
  bool additive;  // the query gives an amount (0 = no effect) instead of a multiplier (1 = no effect)
  double limit;
  double alchemyScale;
  std::string_view templateField;
};

namespace WaifuBonusTable {

// The row of `id` (0 to 42), or nullptr.
const WaifuBonusInfo* Find(int id);
// The id whose template field is `field` ("ManaRefill"), if any.
std::optional<int> IdOfField(std::string_view field);

double Limit(int id);                 // 1 outside 0 to 42
double Adjust(int id);                // the alchemy scale; 1 for 42 and outside 0 to 41
bool IsAdditive(int id);              // 8, 10, 16, 17 and 18
std::string_view Name(int id);        // the short name of a bonus or unlock id; "Unknown Bonus" for the rest
std::string_view UnlockName(int id);  // the long name of an unlock id; "Unknown Bonus" for the rest

}  // namespace WaifuBonusTable
}  // namespace vork
