/*
 * Builds the tooltip texts of the companion screens from keyed texts and from the current state of
 * WaifuMain. MouseOver remembers the hovered code in WaifuTT and writes its text, and Refresh
 * writes it again for codes whose text may change. OnClick shows a message instead and clears the
 * code. All three do nothing while WaifuMain has no GM.
 */
#include "companions/WaifuTooltip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

// Loaded on first use and kept. The transparent std::less<> lets Fixed search by string_view
// without building a string.
const std::map<std::string, std::string, std::less<>>& Texts() {
  static const auto texts = content::LoadKeyedTexts("companions/tooltips.txt");
  return texts;
}

// An unknown key gives an empty text, not an error.
std::string Fixed(std::string_view key) {
  const auto& texts = Texts();
  const auto it = texts.find(key);
  return it != texts.end() ? it->second : std::string();
}

// The text with {0}, {1}, ... replaced by the arguments.
std::string Fill(std::string text, std::initializer_list<std::string> args) {
  int k = 0;
  for (const std::string& arg : args) {
    // The search goes on behind the inserted argument, so an argument containing its own mark
    // cannot loop forever.
    const std::string mark = "{" + std::to_string(k++) + "}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
      text.replace(at, mark.size(), arg);
  }
  return text;
}

std::string Short(const WaifuMain& wm, double v) { return StringUtils::ToShortString(v, 9, 3, wm.GM->NumberFormat); }

// Tests ranges, so it depends on the order of the codes: a new code placed inside a range becomes
// live as well.
bool Live(int code) {
  return (code >= WaifuTooltip::HAREM && code <= WaifuTooltip::EXP) ||
         (code >= WaifuTooltip::EXPINJECT && code <= WaifuTooltip::TRAININGGOLD);
}

}  // namespace

std::string WaifuTooltip::GenealogyText(const WaifuMain& wm) {
  // Both figures are rounded down before the countdown uses them, so the time left agrees with the
  // numbers shown.
  const double exp = std::floor(wm.AncestryExp), cost = std::floor(WaifuMain::AncestryLevelCost(wm.AncestryLevel));
  std::string text = Short(wm, exp) + " / " + Short(wm, cost);
  double rate = 0;
  if (wm.currentWaifu && wm.currentWaifu->Mood > 0)
    rate = wm.AncestryXPPerSecond(cs::WrapAdd(wm.currentWaifu->Level, wm.currentWaifu->AncestryLevels), false);
  // Party members add a tenth of their rate, and empty places are skipped. A companion at 50 with
  // two members at 20 gives 50 + 2 + 2 = 54.
  for (const auto& slime : wm.GM->SA->SlimeParty)
    if (slime) rate += 0.1 * wm.AncestryXPPerSecond(cs::WrapAdd(slime->level, slime->trainingLevel), false);
  if (rate > 0)
    text += "\n" + StringUtils::ToShorterString(rate, wm.GM->NumberFormat) + " XPS\n\n" +
            Tooltip::CalcTimeLeft(cost - exp, rate, "Timeleft: ");
  return text;
}

// Needs a current companion; Text checks for one before calling.
std::string WaifuTooltip::ExpText(const WaifuMain& wm) {
  const WaifuData& w = *wm.currentWaifu;
  const double cost = WaifuMain::WaifuLevelCost(w.Level);
  return "Your slime has a base level of " + std::to_string(w.AncestryLevels) + "\nand current level of " +
         std::to_string(w.Level) + "\n" + Short(wm, std::floor(w.Exp)) + " / " + Short(wm, std::floor(cost)) + "\n\n" +
         Tooltip::CalcTimeLeft(cost - w.Exp, wm.WaifuXPPerSecond(false), "Timeleft: ");
}

std::string WaifuTooltip::InjectorText(const WaifuMain& wm) {
  const bool waifu = wm.waifuMode;
  if (!wm.currentWaifu)
    return Fill(Fixed("MouseOverExpInjectorNone"), {waifu ? "Waifu" : "Slime", waifu ? "Genealogy" : "Training"});
  const WaifuData& w = *wm.currentWaifu;
  const double loss = wm.MoodLossPerSecond(w, false);
  const double rate = wm.WaifuXPPerSecond(true);
  // Seconds until the mood is used up and until the next level. The shortest of these, one hour
  // and the offline time wins and names the reason; on a tie the earlier reason stays. With mood
  // 0.5, a loss of 0.0001 and a level-up in 1200 seconds, tm is 5000, so the hour applies first,
  // then "Level up". An offline time of 600 cuts it again and leaves a mood of 44.00.
  const double tm = w.Mood / loss, tl = (WaifuMain::WaifuLevelCost(w.Level) - w.Exp) / rate;
  double s = std::min(tm, 3600.0);
  std::string reason = tm < 3600 ? "Mood hits 0" : "1 Hour";
  if (tl < s) {
    s = tl;
    reason = "Level up";
  }
  if (wm.OfflineTime < s) {
    s = wm.OfflineTime;
    reason = "Offline Time Available";
  }
  return Fill(Fixed("MouseOverExpInjector"), {std::string(wm.NameOf(w)), Tooltip::SecondsToTimeLeft(s), reason,
                                              FormatDouble((w.Mood - loss * s) * 100, "0.00")});
}

std::string WaifuTooltip::Text(int code, const WaifuMain& wm) {
  switch (code) {
    case HAREM: return Fixed("MouseOverHarem");
    case TOHAREM: return Fixed("MouseOverToHarem");
    case DISMISS: return Fixed("MouseOverDismiss");
    case MOOD: return Fixed("MouseOverMood");
    case WANTS: return Fixed("MouseOverWants");
    case GENEALOGY: return GenealogyText(wm);
    case RARITY: return Fixed("MouseOverRarity");
    case EXP: return wm.currentWaifu ? ExpText(wm) : std::string();
    case ACADEMY:
      return Fixed(SlimeAdventures::Unlocked(wm.GM->PetStage) ? "MouseOverAcademy" : "MouseOverAcademyLocked");
    case TRAINLOYAL: return Fixed("MouseMoreLoyal");
    case TRAINAGGRESSIVE: return Fixed("MouseMoreAggressive");
    case EXPINJECT: return InjectorText(wm);
    case OFFLINETIME: return Fixed("MouseOverOfflineTime");
    case TRAININGBRONZE: return Fixed("MouseOverTraining1");
    case TRAININGSILVER: return Fixed("MouseOverTraining2");
    case TRAININGGOLD: return Fixed("MouseOverTraining3");
    default: return {};
  }
}

std::string WaifuTooltip::ClickText(Click click, const WaifuMain& wm) {
  switch (click) {
    case Click::SlimeBedCount: return Fixed("ClickSlimeBedCount");
    case Click::PartyCount: return Fixed("ClickPartyCount");
    case Click::MuseumIcon: return Fixed("ClickMuseumIcon");
    case Click::SendMuseumIcon: return Fixed("ClickSendMuseumIcon");
    // Below 1 the feeder is not yet unlocked; 1 and 2 are its on and off states.
    case Click::AutoFeeder: return Fixed(wm.GM->SS->AutoSlimeFeeder < 1 ? "ClickAutoFeederLocked" : "ClickAutoFeeder");
  }
  return {};
}

void WaifuTooltip::MouseOver(int code, const WaifuMain& wm) {
  // A refused code leaves the previous tooltip and its code in place.
  if (wm.GM == nullptr || code < HAREM || code > kLastCode) return;
  if (code == EXP && !wm.currentWaifu) return;  // nothing to tell without a companion
  WaifuTT = code;
  WaifuToolTipText = Text(code, wm);
}

void WaifuTooltip::OnClick(Click click, const WaifuMain& wm) {
  if (wm.GM == nullptr) return;
  // Lets go of the tooltip last hovered, so that Refresh does not write its text over the message.
  WaifuTT = 0;
  WaifuToolTipText = ClickText(click, wm);
}

void WaifuTooltip::Refresh(const WaifuMain& wm) {
  if (wm.GM == nullptr || !Live(WaifuTT)) return;
  // ExpText would read a missing companion, so the last text stays.
  if (WaifuTT == EXP && !wm.currentWaifu) return;
  WaifuToolTipText = Text(WaifuTT, wm);
}

}  // namespace vork
