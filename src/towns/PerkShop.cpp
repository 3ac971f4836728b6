// The perk shop's rules on PlazaPrestige: the five pages, the buy rule of each family and the covers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "achievements/BattlefieldAchievements.h"
#include "battlefield/BattlefieldMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "towns/PerkShopPanel.h"
#include "towns/PlazaPrestige.h"
#include "towns/Town2Tooltip.h"

namespace vork {
namespace {

// Bounds of the k ranges behind the pages: 1 to 103 for pages 1, 1a and 2 together, 104 to 132 for
// page 3, 133 and up for page 4. They repeat the row order of the perk table, so moving a perk
// between these groups means changing both.
constexpr int kLastOfPages12 = 103, kFirstOfPage3 = 104, kFirstOfPage4 = 133;
constexpr double kTierIIFull = 100;

// Pages 1, 1a and 2 are not told apart: for each of the three the answer is just k <= 103.
bool PageOfK(int k, PerkPage page) {
  if (page == PerkPage::P3) return k >= kFirstOfPage3 && k < kFirstOfPage4;
  if (page == PerkPage::P4) return k >= kFirstOfPage4;
  return k <= kLastOfPages12;
}

}  // namespace

// ---- the laws other features read ---------------------------------------------------------------------------

double PlazaPrestige::UnitSkillReduction(double n) { return 1 - 0.1 * std::log10(0.1 * n + 0.0001 * n * n); }

// For n of 0 or more the logarithm's argument is at least 0.9. At n = 0 the result is about 0.973,
// and at n = 100 the argument is 3.4 and the result about 1.32.
double PlazaPrestige::UnitSkillGain(double n) { return 1 + 0.6 * std::log10(0.01 * n + 0.9 + 0.00015 * n * n); }

PerkChance PlazaPrestige::ChanceTriple(double tierI, double tierII, double tierIII, double base) {
  // The gathering asks for its chances on every node it finishes: the powers of two of the whole tiers a
  // perk reaches are worked out once, by the same std::pow.
  static const std::array<double, 64> kTwoTo = [] {
    std::array<double, 64> t{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = std::pow(2.0, static_cast<double>(k));
    return t;
  }();
  // The range is tested before the cast, because casting a double outside int's range is
  // undefined. Fractions, NaN and levels from 64 up go to std::pow instead.
  const bool listed = tierIII >= 0 && tierIII < 64 && tierIII == static_cast<double>(static_cast<int>(tierIII));
  return {10 * tierI + 0.4 * tierII,
          base * (listed ? kTwoTo[static_cast<std::size_t>(tierIII)] : std::pow(2.0, tierIII))};
}

PerkChance PlazaPrestige::ChanceOf(ChanceSkill skill) const {
  // Skill n owns the three rows from k = 74 + 3n, so skill 2 reads k 80, 81 and 82. The values of
  // ChanceSkill must follow the order of the triples in the table.
  const PerkRow& first = PerkOf(74 + 3 * static_cast<int>(skill));
  return ChanceTriple(first.value.Get(*this), PerkOf(first.k + 1).value.Get(*this),
                      PerkOf(first.k + 2).value.Get(*this), first.base);
}

// ---- prices and the buy rule --------------------------------------------------------------------------------

double PlazaPrestige::PerkPaid(int k) const {
  const PerkRow& row = PerkOf(k);
  const double l = row.value.Get(*this);
  switch (row.family) {
    case PerkFamily::UnitSkill:
    case PerkFamily::Unlock: return row.price;
    // A rising perk costs step × (level + 1): k 33 at level 3 costs 5000 × 4 = 20000.
    case PerkFamily::Levelled: return row.rising ? row.price * l + row.price : row.price;
    case PerkFamily::Chance:
      // The step is charged level + 10 times: k 75, with step 250, starts at 2500 and its
      // hundredth level costs 27250.
      if (row.tier == PerkTier::II) return cs::Round(row.price * l + 10 * row.price);
      if (row.tier == PerkTier::III) return cs::Round(row.price * std::pow(row.growth, l));
      return row.price;
    // Both base and exponent grow with the level: k 104 costs 1e10 at level 0, and at level 250 it
    // costs (251 × 1e10) squared, about 6.3e24.
    case PerkFamily::Page3: return cs::Round(std::pow((l + 1) * row.price, l / row.growth + 1));
    case PerkFamily::Page4: return std::pow(row.growth, l) * row.price;
  }
  return row.price;
}

double PlazaPrestige::PerkPrice(int k) const {
  const PerkRow& row = PerkOf(k);
  const double paid = PerkPaid(k);
  return row.family == PerkFamily::Levelled && row.rising ? cs::Round(paid) : paid;
}

bool PlazaPrestige::PerkBelowCap(int k) const {
  const PerkRow& row = PerkOf(k);
  const double l = row.value.Get(*this);
  switch (row.family) {
    case PerkFamily::UnitSkill:
    case PerkFamily::Unlock: return l == 0;
    case PerkFamily::Levelled:
    // The level is a double here, so it is rounded before the test; the Maxxed cover in
    // RefreshCovers rounds the same way and the two must agree.
    case PerkFamily::Page4: return cs::Round(l) < row.cap;
    case PerkFamily::Chance: return row.tier == PerkTier::I ? l == 0 : l < row.cap;
    // A cap of 0 means no cap. Only k 112 and 113 on page 3 have one, 50 and 60.
    case PerkFamily::Page3: return row.cap == 0 || l < row.cap;
  }
  return false;
}

bool PlazaPrestige::PerkRequirementHolds(int k) const {
  const PerkRequirement& r = PerkOf(k).needs;
  double have = 0;
  switch (r.kind) {
    case PerkNeed::None: return true;
    case PerkNeed::UnitsBought: have = BFA->BattlefieldUnitBoughtCurrent; break;
    case PerkNeed::Unit2Bought: have = BFM->Unit2Bought; break;
    case PerkNeed::HighestWave: have = BFA->BattlefieldHighestWaveCurrent; break;
    case PerkNeed::Field: have = r.field.Get(*this); break;
  }
  // A strict need of 0 asks for more than 0, while a plain need of 1 is met by exactly 1.
  return r.strict ? have > r.need : have >= r.need;
}

// Every test comes before the first change, so a refused purchase leaves balance, level and covers
// as they were. The negated comparison also refuses a NaN balance.
bool PlazaPrestige::BuyPerk(int k) {
  if (!wired_ || !IsPerk(k)) return false;
  const double price = PerkPrice(k);
  // A price past the largest double can never be paid, whatever the balance (an infinite balance included).
  if (!std::isfinite(price) || !(PlazaPrestigePerks >= price)) return false;
  if (!PerkBelowCap(k) || !PerkRequirementHolds(k)) return false;
  const PerkRow& row = PerkOf(k);
  // The payment must come before the level rises, since PerkPaid reads the current level: k 33
  // bought at level 0 takes 5000, but would take 10000 after the Add.
  PlazaPrestigePerks -= PerkPaid(k);
  row.value.Add(*this, 1);
  PerkBought(row);
  return true;
}

void PlazaPrestige::PerkBought(const PerkRow& row) {
  // Several perks can share one counter: k 56, 57, 60, 61 and 63 each add 1 to SlimesVatsPerk.
  if (row.counter != nullptr) this->*row.counter = cs::WrapAdd(this->*row.counter, 1);
  // The bonus is replaced, not added to. The requirements force the order k 70, 71, 73, so it goes
  // 10, 100, 1000.
  if (row.reincBonus > 0) SReincBonus = row.reincBonus;
  if (row.k == 44) GM->TLT->GeneratorV1Unlock();  // the generator's gathering row opens at once
  // The whole group is refreshed because one purchase can open another perk, as k 1 lifts the lock
  // of k 2.
  if (PageOfK(row.k, PerkPage::P4)) {
    Page4States();
  } else if (PageOfK(row.k, PerkPage::P3)) {
    Page3States();
  } else {
    PlazaShopStates();
  }
  if (row.k == 13) OCF->Calls.BattlefieldUpgrade.UpgradePriceStates();  // the shops' prices drop at once
  if (row.reincBonus > 0 || row.family == PerkFamily::Page3 || row.family == PerkFamily::Page4)
    TOT->PerkBoughtTip(row.k);
}

// ---- the covers ---------------------------------------------------------------------------------------------

void PlazaPrestige::PlazaShopStates() { RefreshCovers(1, kLastOfPages12); }
void PlazaPrestige::Page3States() { RefreshCovers(kFirstOfPage3, kFirstOfPage4 - 1); }
void PlazaPrestige::Page4States() { RefreshCovers(kFirstOfPage4, kPerkCount); }

// Recomputes the cover records of k first to last, both included, from current levels.
void PlazaPrestige::RefreshCovers(int first, int last) {
  if (!wired_) return;
  for (int k = first; k <= last; ++k) {
    const PerkRow& row = PerkOf(k);
    const double l = row.value.Get(*this);
    PerkCovers c;
    switch (row.family) {
      case PerkFamily::UnitSkill:
        c.bought = l >= 1;
        c.lock = !c.bought && !PerkRequirementHolds(k);
        break;
      case PerkFamily::Levelled:
      case PerkFamily::Page4:
        c.maxxed = cs::Round(l) >= row.cap;
        c.notBought = !c.maxxed && l <= 0;
        break;
      case PerkFamily::Unlock: c.notBought = l < 1; break;
      case PerkFamily::Chance: {
        if (row.tier == PerkTier::I) {
          c.bought = l > 0;
          break;
        }
        // The row before is the tier below, so k 75 looks at k 74 and k 76 at k 75.
        const double before = PerkLevel(k - 1);
        const bool open = row.tier == PerkTier::II ? before > 0 : before >= kTierIIFull;
        if (l >= row.cap) {
          c.maxxed = true;
        } else if (l > 0 || (l == 0 && open)) {
          // A tier that already has a level stays unlocked, whatever the tier below holds.
          c.notBought = l <= 0;
        } else {
          c.notBought = true;
          c.lock = true;
        }
        break;
      }
      case PerkFamily::Page3: c.bought = cs::Round(l) > 0; break;
    }
    Covers[static_cast<std::size_t>(k - 1)] = c;
  }
  // The records are kept current even while the tab is hidden; only the writes to elements are
  // skipped.
  if (pages_ && TabShown()) pages_->WriteCovers(Covers, first, last);
}

// ---- the window and its pages -------------------------------------------------------------------------------

void PlazaPrestige::OpenPlazaShop() {
  if (!wired_) return;
  PlazaShopStates();
  Page3States();
  TOT->ClickShopInfo();
  PlazaShopShown = true;
  PrestigeBoxShown = false;
  Write();
}

void PlazaPrestige::OpenPlazaShopPage(PerkPage page) {
  if (!wired_) return;
  TOT->ClickShopInfo();
  ShopPage = page;
  if (page == PerkPage::P3) {
    Page3States();
  } else if (page == PerkPage::P4) {
    Page4States();
  } else {
    PlazaShopStates();
  }
  Write();
}

// The flag falls and Write runs even when unwired; only the tooltip calls need the wiring.
void PlazaPrestige::ClosePlazaShop() {
  if (wired_) {
    TOT->CurrentPlaza = Town2Tooltip::kNone;
    TOT->ClickPlazaInfo();
  }
  PlazaShopShown = false;
  Write();
}

}  // namespace vork
