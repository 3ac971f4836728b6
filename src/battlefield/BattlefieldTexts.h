// The battlefield's texts: the troop cards, the wave panel and the three clock texts. The rules return
// numbers; these word them.
#pragma once

#include <string>

#include "platform/BigValue.h"

namespace vork {

class BattlefieldMain;
struct BattlefieldDisplay;

namespace BattlefieldTexts {

// "Qty\n<q>\n\nAtk\n<attack>\n\nCoD\n<N2>%\n\nPrice\n<price>".
std::string Card(double quantity, const BigValue& attack, double death, double price, int numberFormat);
// The hit points left as "N2" percent ("0.00%" below 0), "Wave <L + 1>", the counter's "<N0>s" and the bar.
void WavePanel(const BattlefieldMain& m, BattlefieldDisplay& d);
// A clock's seconds: "1 Days 1:01:01", "1:01:01", "01:01", "59"; at 0 or below "READY!!!". The warp text
// never reads "READY!!!": "0" at 0 and below.
std::string Clock(double seconds);
std::string WarpClock(double seconds);

}  // namespace BattlefieldTexts
}  // namespace vork
