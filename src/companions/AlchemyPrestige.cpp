// The alchemy lab's prestige and special recipes: the list's rebuild (where the special recipes are put on
// it), the confirmation box and what a confirmed recipe pays and unlocks.
#include <algorithm>
#include <cmath>

#include "achievements/AchievementsWaifu.h"
#include "companions/AlchemyBook.h"
#include "companions/AlchemyLab.h"
#include "companions/AlchemyTexts.h"
#include "companions/WaifuMain.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "platform/CsNumeric.h"
#include "platform/Random.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

using Special = alchemy::SpecialRow;

// The code a special row offers now, or -1 when its counter has passed its last price.
int OfferedCode(const AlchemyLab& lab, const Special& row, double& cost) {
  // Rows not priced by level keep their one code, and the caller's cost is left as it was.
  if (row.cost != Special::Cost::ByLevel) return row.code;
  // The row's flag doubles as the level reached. For a row with code 200 and three prices, level 0
  // offers 200 at the first price and level 2 offers 202 at the third; level 3 has no price left
  // and gives -1.
  const std::int32_t level = lab.*row.flag;
  if (level < 0 || static_cast<std::size_t>(level) >= row.costs.size()) return -1;
  cost = row.costs[static_cast<std::size_t>(level)];
  return row.code + level;
}

// All the conditions must hold together. A null member pointer means that the row doesn't ask for
// that flag.
bool Holds(const AlchemyLab& lab, const Special& row, double petStage, std::int32_t autoAdvance) {
  return petStage >= row.minStage && lab.PrestigeCount >= row.minPrestiges &&
         (row.mustBeSet == nullptr || lab.*row.mustBeSet != 0) &&
         (row.mustBeUnset == nullptr || lab.*row.mustBeUnset == 0) && (!row.needsAutoAdvance || autoAdvance >= 1);
}

// The special row whose recipe carries `code`, if any.
const Special* SpecialOf(int code) {
  for (const Special& row : alchemy::AuthoredBook().specials) {
    // The reverse of OfferedCode: a row with levels owns one code per price, so code 200 with
    // three prices covers 200 to 202. The first matching row wins, so the ranges mustn't overlap.
    const int last = row.code + (row.cost == Special::Cost::ByLevel ? static_cast<int>(row.costs.size()) - 1 : 0);
    if (code >= row.code && code <= last) return &row;
  }
  return nullptr;
}

}  // namespace

// Only adds, so the caller must have removed the earlier special recipes, or they would appear
// twice.
void AlchemyLab::PlaceSpecials() {
  std::vector<SlimeRecipe>& list = KnownRecipes->slimeRecipes;
  for (const Special& row : alchemy::AuthoredBook().specials) {
    // The first price is the default. Levels and minor prestige rows replace it below.
    double cost = row.costs.empty() ? 0 : row.costs.front();
    const int code = OfferedCode(*this, row, cost);
    if (code < 0 || !Holds(*this, row, GM->PetStage, GM->SS->SoulAutoAdvance)) continue;
    if (row.cost == Special::Cost::Minor) cost = CalcMinorPrestigeCost() * row.minorFactor;
    const SlimeRecipe recipe(0, 0, 0, code, SlimeRecipe::RT_SPECIAL, SlimeRecipe::kSpecialGroup, cost);
    // Such a row goes in behind the first eight entries, or at the end of a shorter list. The
    // others are appended.
    if (row.insert)
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(8, list.size())), recipe);
    else
      list.push_back(recipe);
  }
}

void AlchemyLab::RebuildRecipeList(bool /*recursed*/) {
  // A hidden panel only gets the mark, and Update does the work once the tab is shown. Until then
  // rows_ keeps its old content.
  if (!PanelShown()) {
    shouldRebuildList = true;
    return;
  }
  shouldRebuildList = false;
  rows_.clear();
  std::erase_if(KnownRecipes->slimeRecipes,
                [](const SlimeRecipe& r) { return r.recipeType == SlimeRecipe::RT_SPECIAL; });
  PlaceSpecials();
  KnownRecipes->SortRecipes(SortFilterDD);
  const std::vector<SlimeRecipe>& list = KnownRecipes->slimeRecipes;
  for (std::size_t k = 0; k < list.size(); ++k) {
    // Goes by position after the sort, not by type: without colour changes, entries 0 to 7 get no
    // row.
    if (k < 8 && !ShowColorChange) continue;
    const SlimeRecipe& r = list[k];
    // rows_ holds copies, so a later change to the list's recipes doesn't reach the rows by
    // itself.
    if (KnownRecipes->RecipeKnown(r.juices[0], r.juices[1], r.juices[2])) rows_.push_back(r);
  }
}

void AlchemyLab::SortRecipes() { RebuildRecipeList(false); }

double AlchemyLab::PrestigeCost() const {
  // A save may hold more prestiges than prices: the last price stands for the rest.
  const std::vector<double>& prices = alchemy::AuthoredBook().prices;
  // With five prices, a count of 7 uses index 4, and a negative count uses index 0. The book must
  // hold at least one price.
  const std::size_t k =
      static_cast<std::size_t>(std::clamp<std::int32_t>(PrestigeCount, 0, static_cast<int>(prices.size()) - 1));
  return prices[k];
}

double AlchemyLab::CalcMinorPrestigeCost() const {
  const double m = MinorPrestige;
  // The exponent grows in steps. With no minor prestige the cost is 10000 * 1^3 = 10000, with 9 it
  // is 10000 * 10^3 = 10 million. At 200 the exponent is 3.2, at 600 it is 3.9. The limits are
  // exclusive, so exactly 100 still uses 3.
  double e = 3;
  if (m > 1000)
    e = 3 + 0.025 * (m - 920);
  else if (m > 500)
    e = 3 + 0.002 * (m - 150);
  else if (m > 100)
    e = 3 + 0.001 * m;
  return cs::Round(10000 * std::pow(m + 1, e));
}

void AlchemyLab::PrestigeWarning(const SlimeRecipe& recipe) {
  // A copy, because the list may be rebuilt while the box is open. PrestigeConfirmed acts on this
  // copy.
  prestigeRecipe = recipe;
  ConfirmMessage = alchemy::PrestigeConfirmText(*this, recipe);
  confirmShown = true;
}

void AlchemyLab::PrestigeWarningSpecial(const SlimeRecipe& recipe) {
  prestigeRecipe = recipe;
  // Within ten seconds of the last minor prestige the box is skipped, and each such click starts
  // the ten seconds anew.
  if (recipe.bonus == WaifuMain::UMINORPRESTIGE && AutoConfirmMinor > 0) {
    AutoConfirmMinor = 10;
    PrestigeConfirmed();
    return;
  }
  ConfirmMessage = alchemy::SpecialConfirmText(*this, recipe);
  confirmShown = true;
}

void AlchemyLab::CancelPrestige() { confirmShown = false; }

void AlchemyLab::CountAlchemyPrestiges() { AW->AlchemyPrestigesCurrent = MinorPrestige + PrestigeCount; }

// Checks and takes the payment, applies the recipe's effect, then rebuilds the list. If juice is
// short it returns after a notification, with nothing paid and the box left as it was.
void AlchemyLab::PrestigeConfirmed() {
  const SlimeRecipe r = prestigeRecipe;
  std::vector<double>& juice = *SlimeJuices;
  auto fail = [this](const char* title) {
    NM->AddNotification(NM->AlchemySprite, alchemy::Text(title), alchemy::Text("unlock.juice"), 2,
                        NotificationManager::SCR_ALCHEMY, -1, true);
  };
  const bool prestige = r.recipeType == SlimeRecipe::RT_PRESTIGE;
  if (prestige) {
    // Taken from the current prestige count, not from the recipe's stored cost. Only the recipe's
    // three juices pay. They are all checked before the first is reduced.
    const double cost = PrestigeCost();
    for (std::uint8_t c : r.juices)
      if (juice[c] < cost) return fail("prestige.failed");
    for (std::uint8_t c : r.juices) juice[c] -= cost;
  } else {
    // A special recipe takes its cost from every juice, not just from three.
    for (double j : juice)
      if (j < r.costall) return fail("special.failed");
    for (double& j : juice) j -= r.costall;
  }

  bool known = false;
  for (const alchemy::PrestigeRow& p : alchemy::AuthoredBook().prestige) {
    if (p.code != r.bonus) continue;
    this->*p.flag = 1;
    known = true;
  }
  // Reached only when no prestige row had the code, so a code found in both tables acts as a
  // prestige unlock alone.
  if (const Special* s = SpecialOf(r.bonus); s != nullptr && !known) {
    known = true;
    switch (s->effect) {
      case Special::Effect::Set: this->*s->flag = 1; break;
      // For a row priced by level, this moves the offer on to the next code and price at the
      // rebuild below.
      case Special::Effect::Count: this->*s->flag += 1; break;
      case Special::Effect::Minor:
        AutoConfirmMinor = 10;
        ++MinorPrestige;
        KnownRecipes->ReRoll();
        CountAlchemyPrestiges();
        break;
      case Special::Effect::Reroll: KnownRecipes->ReRoll(); break;
    }
  }
  if (!known) DebugWindowManager::i()->LogWarning(alchemy::Fill("unknown.code", {{"code", std::to_string(r.bonus)}}));

  if (prestige) {
    // The new seed and the clearing come before the generation, so the new set starts with nothing
    // known.
    KnownRecipes->randseed = static_cast<double>(Rand->Range(0.0f, 1.0f));
    KnownRecipes->ClearKnown();
    KnownRecipes->GenerateRecipes();
    // Raised before the achievements' total is updated and before the rebuild, where special rows
    // are tested against this count.
    ++PrestigeCount;
    CountAlchemyPrestiges();
  }
  RebuildRecipeList(false);
  confirmShown = false;
}

// Sets the re-roll's price to a tenth of the minor prestige's: 1000 while that costs 10000. The
// shown rows and the list are separate copies, so both are changed. If no such row is shown, a
// rebuild adds it when its conditions hold.
void AlchemyLab::UpdateRecipeReRollCost() {
  bool shown = false;
  const double cost = CalcMinorPrestigeCost() * 0.1;
  for (SlimeRecipe& r : rows_) {
    if (r.bonus != WaifuMain::URECIPEREROLL) continue;
    r.costall = cost;
    shown = true;
  }
  for (SlimeRecipe& r : KnownRecipes->slimeRecipes)
    if (r.bonus == WaifuMain::URECIPEREROLL) r.costall = cost;
  if (!shown) RebuildRecipeList(false);
}

}  // namespace vork
