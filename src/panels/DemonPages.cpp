// The demons tab's detail pages: the six single boosts, Boost All, the three meditations and the two
// reproduction stages. The figures come from the demon features' own functions (the boost multiplier and
// trade factor, the meditation rates, the reproduction cycles and gain).
#include <array>
#include <cmath>

#include "adventure/MinionMain.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "economy/BoostAll.h"
#include "economy/BoostIncome.h"
#include "economy/BoostMana.h"
#include "economy/BoostStats.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "economy/Reproduction.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "shops/DailyReward.h"
#include "shops/EventShop.h"

namespace vork {
namespace {

// The order is relied on: ClickDemons casts entry - 8 to this type, so entries 8, 9 and 10 become
// Mana, Stats and Income, the same order as the openings in kMeditations.
enum class Track { Mana, Stats, Income };

// The single boosts (entries 1 to 6): the opening, the meditation bonus in the per-demon factor, the
// per-demon amounts (k of the factor; entries 1 and 2 add a percent amount kb).
struct SingleBoost {
  // Ends right where the first per-demon figure is appended, so the trailing space belongs to the
  // text.
  std::string_view opening;
  Track track;
  // A kb of 0 marks a boost with one figure; ClickDemons then prints k's amount as a percent
  // instead of as a flat amount.
  double k, kb;
};
// Indexed by entry - 1, so the order has to match the cases in BoostDemons, or a page would show
// one boost's text with another's demon count.
constexpr std::array<SingleBoost, 6> kSingle{{
    {"<size=28>Boost Mana Refill</size>\n\nFor each demon here, increase Mana Refill by ", Track::Mana, 2, 0.1},
    {"<size=28>Boost Mana Power</size>\n\nFor each demon here, increase Mana Power by ", Track::Mana, 2, 0.1},
    {"<size=28>Boost Offense</size>\n\nFor each demon here, increase Offense by ", Track::Stats, 0.5, 0},
    {"<size=28>Boost Defense</size>\n\nFor each demon here, increase Defense by ", Track::Stats, 0.5, 0},
    {"<size=28>Boost Exp</size>\n\nFor each demon here, increase Exp by ", Track::Income, 0.05, 0},
    {"<size=28>Boost Gold</size>\n\nFor each demon here, increase Gold by ", Track::Income, 0.05, 0},
}};

constexpr std::array<std::string_view, 3> kMeditations{
    "<size=28>Mana Meditation</size>\n\nIncrease Demons Mana Refill and Power by 1% for each level\n\nCurrent Bonus: ",
    "<size=28>Stats Meditation</size>\n\nIncrease Demons Offense and Defense boost by 1% for each level\n\nCurrent "
    "Bonus: ",
    "<size=28>Income Meditation</size>\n\nIncrease Demons Exp and Gold boost by 1% for each level\n\nCurrent Bonus: ",
};

// The bonus is a percentage in which 100 means no change: callers divide by 100 for a factor or
// subtract 100 for the gain. A value of 150 gives a factor of 1.5 and is shown as 50%.
double MeditationBonus(const Meditation& med, Track t) {
  switch (t) {
    case Track::Mana: return med.ManaMeditationBonus;
    case Track::Stats: return med.StatsMeditationBonus;
    case Track::Income: return med.IncomeMeditationBonus;
  }
  // Reached only by a value outside the enumerators; 100 keeps the factor at 1.
  return 100;
}

double BoostDemons(const GameManager& g, int entry) {
  switch (entry) {
    case 1: return g.BM->BoostManaRefillCurrentSlaves;
    case 2: return g.BM->BoostManaPowerCurrentSlaves;
    case 3: return g.BST->BoostStrengthCurrentSlaves;
    case 4: return g.BST->BoostDefenseCurrentSlaves;
    case 5: return g.BI->BoostExpCurrentSlaves;
    case 6: return g.BI->BoostGoldCurrentSlaves;
    default: return 0;
  }
}

}  // namespace

// Each range of entries returns from its own block, so the later tests rely on the earlier ones.
// An entry outside 1 to 12 leaves the current page and its text as they were.
void Tooltip::ClickDemons(int entry) {
  if (GM == nullptr || entry < 1 || entry > 12) return;
  const GameManager& g = *GM;
  const Meditation& med = *g.MD;
  // Runs before the branches, so the locked reproduction pages get it as well.
  EmptyDemonsNameLevel();
  std::string& text = Display.DemonsDescriptionText;
  // From minion stage 400 the boosts' amounts take the short form, below it fixed decimals.
  const bool shortForm = g.PetStage >= 400;

  if (entry <= 6) {
    const SingleBoost& b = kSingle[static_cast<std::size_t>(entry - 1)];
    CurrentDemons = entry;
    // Kept in a member, but only entries 1 to 6 write it; the Boost All page works out its own
    // factors. With a trade factor of 1, a meditation bonus of 150 and a multiplier of 2 it is 3,
    // so a demon on entry 1 gives 6 and 0.3%, and ten demons give 60 and 3%.
    DemonBonus =
        BigValue(DemonBoosts::TradeFactor(g) * (MeditationBonus(med, b.track) / 100) * DemonBoosts::Multiplier(g));
    const double n = BoostDemons(g, entry);
    const BigValue a = BigValue(b.k) * DemonBonus, A = BigValue(n) * a;
    // The pattern matters only below stage 400; the short form ignores it.
    auto form = [&](const BigValue& v, std::string_view pattern) { return shortForm ? Short(v) : v.ToString(pattern); };
    if (b.kb > 0) {
      const BigValue pb = BigValue(b.kb) * DemonBonus, B = BigValue(n) * pb;
      text = std::string(b.opening) + form(a, "N2") + " and " + form(pb, "N3") + "%\n\nTotal Bonus\n" + form(A, "N2") +
             " and " + form(B, "N2") + "%\n\nDemons\n" + Short(n);
    } else {
      // The per-demon figure keeps three decimals because it can be small: 0.05 times a bonus of
      // 1.5 is 0.075, which two decimals could not show.
      text = std::string(b.opening) + form(a, "N3") + "%\n\nTotal Bonus\n" + form(A, "N2") + "%\n\nDemons\n" + Short(n);
    }
    return;
  }

  if (entry == 7) {
    CurrentDemons = 7;
    const double M = DemonBoosts::Multiplier(g);
    // Each demon here gives a fifth of the single boosts' amounts, and no trade factor enters. The
    // constants 2, 0.1, 0.5 and 0.05 repeat those in kSingle, so the two places must change
    // together. With a bonus of 150 and a multiplier of 10, R is 6 and P is 0.3.
    const double R = med.ManaMeditationBonus / 100 * 2 * M / 5, P = med.ManaMeditationBonus / 100 * 0.1 * M / 5;
    const double O = med.StatsMeditationBonus / 100 * 0.5 * M / 5, G = med.IncomeMeditationBonus / 100 * 0.05 * M / 5;
    const double N = DemonBoosts::PermanentDemons(g);  // the temporary demons work here too
    // Q is only displayed, as the permanent count; the totals use N. Despite its name,
    // g.PermaSlaves is not part of this sum and is printed as the temporary demons.
    const double Q = g.PM->PullPermaSlaves + g.WM->GetBonusAddMood(WaifuMain::PERMASLAVES, false) +
                     g.EVS->EventPermaSlaves + g.DR->DailyPermaSlaves;
    auto form = [&](double v, std::string_view pattern) { return shortForm ? Short(v) : FormatDouble(v, pattern); };
    text = "<size=28>Boost All</size>\n\nFor each demon here, increase\nMana Refill & Power by\n" + form(R, "N3") +
           " and " + form(P, "N3") + "%\n(" + form(N * R, "N2") + " and " + form(N * P, "N2") +
           "%)\nOffense & Defense by\n" + form(O, "N3") + "% (" + form(N * O, "N2") + "%)\nGold & Exp by\n" +
           form(G, "N4") + "% (" + form(N * G, "N2") + "%)\n\nTemporary Demons\n" + Short(g.PermaSlaves) +
           "\n\nPermanent Demons\n" + Short(Q);
    return;
  }

  // Entry 7 and below have returned, so this block sees only 8 to 10 and the cast below stays
  // within Track.
  if (entry <= 10) {
    CurrentDemons = entry;
    const auto t = static_cast<Track>(entry - 8);
    const BigValue& exp = t == Track::Mana    ? med.ManaCurrentExpBD
                          : t == Track::Stats ? med.StatsCurrentExpBD
                                              : med.IncomeCurrentExpBD;
    const BigValue& toLevel = t == Track::Mana    ? med.ManaExpToLevelBD
                              : t == Track::Stats ? med.StatsExpToLevelBD
                                                  : med.IncomeExpToLevelBD;
    const BigValue perTick = t == Track::Mana    ? med.ManaExpPerTick()
                             : t == Track::Stats ? med.StatsExpPerTick()
                                                 : med.IncomeExpPerTick();
    // Meditation ticks twenty times a second.
    const std::string time = CalcTimeLeft(toLevel - exp, perTick * BigValue(20), "\nTime Left\n");
    // Subtracting 100 leaves only the gain, so an untrained meditation at 100 reads 0%.
    text = std::string(kMeditations[static_cast<std::size_t>(entry - 8)]) + Short(MeditationBonus(med, t) - 100) +
           "%\n\nExp: " + Short(exp) + "/" + Short(toLevel) + "\n" + time;
    return;
  }

  const Reproduction& rpd = *g.RPD;
  if (entry == 11) {
    if (!rpd.V1Open()) {
      // No page has number 0, so a locked stage drops the earlier selection while its text says
      // what opens it.
      CurrentDemons = 0;
      text = "Beat Stage 50 to Unlock";
      return;
    }
    CurrentDemons = 11;
    // The time left is worked out from the remaining progress and the progress per second: with a
    // length of 1000, 400 done and 1.5 per tick, that is 600 left at 30 per second.
    const double C = rpd.CycleLengthV1();
    // The stage ticks twenty times a second.
    const std::string time = CalcTimeLeft(C - rpd.ReproductionCurrentTime,
                                          rpd.ProgressPerTick(rpd.ReproductionCurrentSlaves) * 20, "\nTime Left\n");
    text =
        "Demons started to reproduce but they aren't good at it. You see something powerful coming out of their "
        "quarters when they were done. You run and jump to catch this mysterious white light.\n\nEach completion "
        "increases your Spirit refill by +" +
        Short(std::floor(rpd.SpiritGain())) + "\n\nYou can have a maximum of " + Short(rpd.ReproductionMaxSlaves) +
        " Demons reproducing\n\nProcess\n" + FormatDouble(rpd.ReproductionCurrentTime, "N0") + "/" +
        FormatDouble(C, "N0") + "\n" + time;
    return;
  }

  // Only entry 12 gets this far.
  if (!rpd.V2Open()) {
    CurrentDemons = 0;
    text = "Beat Stage 330 and defeat 2nd Dimensional Portal to Unlock";
    return;
  }
  CurrentDemons = 12;
  const double C2 = rpd.CycleLengthV2();
  // Same progress function as the first stage, but fed with this stage's own demons and its own
  // elapsed progress.
  const std::string time = CalcTimeLeft(C2 - rpd.ReproductionV2CurrentTime,
                                        rpd.ProgressPerTick(rpd.ReproductionV2CurrentSlaves) * 20, "\nTime Left\n");
  // The gain is multiplied by 100 before rounding down, so a gain of 2.5 shows +250 here, while
  // the first stage's page shows +2.
  text = "Demons will give a new try at reproducing harder\n\nEach completion increases your Spirit refill by +" +
         Short(std::floor(rpd.SpiritGain() * 100)) + "\n\nReproduce " + std::to_string(rpd.NextBabyIn) +
         " times to make a new baby!!!\n\nProcess\n" + FormatDouble(rpd.ReproductionV2CurrentTime, "N0") + "/" +
         FormatDouble(C2, "N0") + "\n" + time;
}

}  // namespace vork
