/*
 * Turns what the player types into purchase limits and answers whether a wanted gift may be bought
 * under them. The setters keep two things in step: the stored number and the text its field shows.
 * A soul limit other than 0 first waits in settingSoulLimit until ConfirmSoulLimit puts it in
 * force or CancelSoulLimit restores the shown text. CanAutoBuy only reads, and it needs the scene
 * references to be set.
 */
#include "companions/AutoFeeder.h"

#include <algorithm>

#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/NumberFormat.h"

namespace vork {

void AutoFeeder::SetSceneReferences(const GameSceneManagers& m) {
  WM = m.Get<WaifuMain>();
  ShowStoredLimits();
}

double& AutoFeeder::ValueOf(Limit which) {
  switch (which) {
    case Gold: return goldlimit;
    case Log: return loglimit;
    case Ore: return orelimit;
    case Gem: return gemlimit;
    case Sardine: return sardinelimit;
    case Greedie: return greedielimit;
    case Slime: return slimelimit;
    case Soul: return soullimit;
    // Trigger leaves the switch and is answered by the return after it, so the function ends in a
    // valid reference for any value.
    case Trigger: break;
  }
  return soultriggerpercent;
}

std::string AutoFeeder::PlainNumber(double v) { return FormatDouble(v); }

void AutoFeeder::ShowStoredLimits() {
  for (int k = 0; k < kLimits; ++k) {
    const auto which = static_cast<Limit>(k);
    // The trigger is stored as a fraction and shown as a percentage: 0.5 appears as 50.
    FieldText[k] = PlainNumber(which == Trigger ? soultriggerpercent * 100 : ValueOf(which));
  }
}

// A typed amount, as the transfer fields read it (1 for text that does not read), held to the largest double.
// A typed "NaN" reads as no number too: a NaN limit would be saved and compare false with every price.
double AutoFeeder::Parse(std::string_view s) {
  const double v = Min(StringUtils::CustomParse(s), BigValue::MaxDouble()).ToDouble();
  return v == v ? v : 1;
}

void AutoFeeder::SetField(Limit which, std::string_view s) {
  switch (which) {
    // Neither of these two may go through SetLimit: it would put a soul limit in force unconfirmed
    // and store a typed trigger of 50 as 50, not 0.5.
    case Soul: SetSoulLimit(s); break;
    case Trigger: SetSoulTriggerLimit(s); break;
    default: SetLimit(which, s); break;
  }
}

void AutoFeeder::SetLimit(Limit which, std::string_view s) {
  // An empty edit stands for the text already shown, which the next line treats as no change.
  const std::string text(s.empty() ? std::string_view(FieldText[which]) : s);
  if (text == FieldText[which]) return;  // nothing typed: the limit stays as it is, bit for bit
  ValueOf(which) = Parse(text);
  FieldText[which] = text;
}

void AutoFeeder::SetSoulLimit(std::string_view s) {
  const std::string text(s.empty() ? std::string_view(FieldText[Soul]) : s);
  if (text == FieldText[Soul]) return;
  settingSoulLimit = Parse(text);
  // Written before the question is asked, because ConfirmSoulLimit and CancelSoulLimit both
  // rewrite the field and must have the last word.
  FieldText[Soul] = text;
  if (settingSoulLimit == 0) {
    soullimit = 0;
    FieldText[Soul] = "0";
    return;
  }
  if (WM != nullptr) WM->ConfirmAutoFeederSouls();
}

void AutoFeeder::ConfirmSoulLimit() {
  soullimit = settingSoulLimit;
  FieldText[Soul] = PlainNumber(soullimit);
}

void AutoFeeder::CancelSoulLimit() { FieldText[Soul] = PlainNumber(soullimit); }

void AutoFeeder::SetSoulTriggerLimit(std::string_view s) {
  const std::string text(s.empty() ? std::string_view(FieldText[Trigger]) : s);
  if (text == FieldText[Trigger]) return;
  // A typed 50 becomes 0.5; 90 becomes 0.9, which is held to 0.75 and shown as 75.
  const double v = Parse(text) * 0.01;
  if (v < 0) {
    soultriggerpercent = 0;
    FieldText[Trigger] = "0";
  } else if (v > 0.75) {
    soultriggerpercent = 0.75;
    FieldText[Trigger] = "75";
  } else if (v == v) {
    soultriggerpercent = v;
    FieldText[Trigger] = text;
  }
}

bool AutoFeeder::CanAutoBuy(const WantsData& want) const {
  if (WM == nullptr || !WM->currentWaifu || WM->GM == nullptr) return false;
  // Only -1 lifts the limit; 0 or another negative limit refuses every positive price.
  auto within = [](double price, double limit) { return limit == -1 || price <= limit; };
  const double p = WM->PriceOf(want);
  switch (want.WantType) {
    case Wants::GOLD: {
      const BigValue price = WM->GoldCost();
      // The limit is raised to a BigValue instead of the price being narrowed to a double.
      return WM->GM->GoldCurrentBD >= price && (goldlimit == -1 || BigValue(goldlimit) >= price);
    }
    case Wants::LOGS: return p <= WM->StockOf(want) && within(p, loglimit);
    case Wants::ORE: return p <= WM->StockOf(want) && within(p, orelimit);
    case Wants::GEMS: return p <= WM->StockOf(want) && within(p, gemlimit);
    case Wants::FISH:
      if (want.WantSpecific == Wants::GREEDIE) return p <= WM->GM->FM->Fish5 && within(p, greedielimit);
      if (want.WantSpecific == Wants::SARDINE) return p <= WM->GM->FM->Fish3 && within(p, sardinelimit);
      return false;
    // Strict, unlike the cases above: a price of 100 needs more than 100 juice.
    case Wants::SLIMEJUICE: return p < WM->StockOf(want) && within(p, slimelimit);
    default: return false;
  }
}

}  // namespace vork
