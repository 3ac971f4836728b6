/*
 * Builds, searches and sorts the recipe book and keeps one known bit per colour triple.
 * GenerateRecipes gathers the codes in play from the authored book and the lab's flags, puts the
 * eight colour changes in front and draws a free triple for each remaining code. Sorting changes
 * only the list's order, never which triple carries which code. Codes, checks and random draws
 * form one fixed sequence, so changing their order gives another book for the same seed.
 */
#include "companions/RecipeList.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "companions/AlchemyBook.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Random.h"
#include "platform/SeededRandom.h"

namespace vork {
namespace {

// One bit per first colour; the other two choose the byte. Triple (3, 5, 2) is byte 5 + 8 * 2 = 21
// and mask 8.
constexpr std::array<std::uint8_t, 8> kMasks = {1, 2, 4, 8, 16, 32, 64, 128};

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// The list names in a reader's order: letters without regard to case first, then lower case before upper.
int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k) {
    // The casts keep a negative char from reaching tolower, which accepts only unsigned char
    // values and EOF.
    const int x = std::tolower(static_cast<unsigned char>(a[k])), y = std::tolower(static_cast<unsigned char>(b[k]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // The names are equal apart from case here, so at the first difference one letter is lower case
  // and goes first.
  for (std::size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return std::islower(static_cast<unsigned char>(a[k])) ? -1 : 1;
  return 0;
}

int CompareListNames(const SlimeRecipe& a, const SlimeRecipe& b) {
  return CompareNames(WaifuMain::GetBonusName(a.bonus), WaifuMain::GetBonusName(b.bonus));
}

}  // namespace

// Must run before GenerateRecipes, which reads the lab's flags through AL.
void RecipeList::SetSceneReferences(const GameSceneManagers& m) { AL = m.Get<AlchemyLab>(); }

std::uint8_t& RecipeList::ByteOf(int c2, int c3) {
  // A save may have held a shorter array: the live one keeps its 64 bytes, but be sure before indexing.
  if (!recipes) recipes = MakeNetArray(std::vector<std::uint8_t>(kKnownBytes));
  // Growing adds zero bytes, so the bits already held stay and the added triples count as unknown.
  if (recipes->size() < static_cast<std::size_t>(kKnownBytes)) recipes->resize(kKnownBytes);
  return (*recipes)[static_cast<std::size_t>(c2 + 8 * c3)];
}

// Never grows the array, unlike ByteOf: a triple whose byte is absent simply reads as unknown.
bool RecipeList::RecipeKnown(int c1, int c2, int c3) const {
  if (c1 < 0 || c1 >= kColors || c2 < 0 || c2 >= kColors || c3 < 0 || c3 >= kColors) return false;
  const std::size_t byte = static_cast<std::size_t>(c2 + 8 * c3);
  return recipes && byte < recipes->size() && ((*recipes)[byte] & kMasks[static_cast<std::size_t>(c1)]) != 0;
}

void RecipeList::SetRecipeKnown(int c1, int c2, int c3) {
  if (c1 < 0 || c1 >= kColors || c2 < 0 || c2 >= kColors || c3 < 0 || c3 >= kColors) return;
  // Asked before the bit is set, so marking the same triple twice counts it once.
  if (!RecipeKnown(c1, c2, c3)) ++TestedCount;
  ByteOf(c2, c3) |= kMasks[static_cast<std::size_t>(c1)];
}

void RecipeList::ClearKnown() {
  recipes = MakeNetArray(std::vector<std::uint8_t>(kKnownBytes));
  TestedCount = 0;
}

bool RecipeList::AllKnown() const {
  // A short array lacks some triples, and those are unknown, so the answer is no even if its bytes
  // are all 255.
  if (!recipes || recipes->size() < static_cast<std::size_t>(kKnownBytes)) return false;
  return std::all_of(recipes->begin(), recipes->begin() + kKnownBytes, [](std::uint8_t b) { return b == 255; });
}

// The pointer refers into slimeRecipes and must not be kept across a sort or a new draw. Null
// means the triple is still free.
const SlimeRecipe* RecipeList::GetRecipe(int c1, int c2, int c3) const {
  for (const SlimeRecipe& r : slimeRecipes)
    if (r.juices[0] == c1 && r.juices[1] == c2 && r.juices[2] == c3) return &r;
  return nullptr;
}

// Six decimals matter: 0.1234561 and 0.1234569 both give 123456 and so the same book.
std::int32_t RecipeList::SeedOf(double randseed) { return static_cast<std::int32_t>(randseed * 1000000); }

void RecipeList::InsertColorChanges() {
  // (k, k, k) turns colour k into the next: code 1001 + k, and (7, 7, 7) back to colour 0.
  for (int k = 0; k < kColors; ++k) {
    const int code = k == 7 ? WaifuMain::COLOR0 : WaifuMain::COLOR0 + 1 + k;
    // Inserting at k puts the changes at indexes 0 to 7 in colour order. The list must hold none
    // beforehand, which is why the callers clear or erase first.
    slimeRecipes.insert(slimeRecipes.begin() + k,
                        SlimeRecipe(k, k, k, code, SlimeRecipe::RT_MIX, SlimeRecipe::kColorChangeGroup, kDrawnCost));
  }
}

void RecipeList::GenerateRecipes() {
  slimeRecipes.clear();
  const alchemy::Book& book = alchemy::AuthoredBook();
  std::vector<int> codes = book.startIds;
  int offered = 0;  // at most three prestige recipes are in the book at once
  for (const alchemy::PrestigeRow& p : book.prestige) {
    if (!p.offered) continue;
    const bool set = AL->*p.flag != 0;
    // The first three offered rows whose flag is unset enter as prestige recipes. A row whose flag
    // is set brings its mix instead, which lets a later row move up.
    if (offered <= 2 && !set) {
      codes.push_back(p.code);
      ++offered;
    } else if (set && p.mixId >= 0) {
      codes.push_back(p.mixId);
    }
  }
  for (int k = 0; k < kColors; ++k) SetRecipeKnown(k, k, k);
  // Placed before the draw so that GetRecipe finds every (k, k, k) taken and no drawn recipe can
  // land there.
  InsertColorChanges();

  platform::SeededRandom rand(SeedOf(randseed));
  for (int code : codes) {
    const bool prestige = code >= 1000 && code < 1500;
    const std::int32_t type =
        code < 1000 ? SlimeRecipe::RT_MIX : (prestige ? SlimeRecipe::RT_PRESTIGE : SlimeRecipe::RT_SPECIAL);
    // Every rejected draw uses its three values: the order of the codes and checks is part of the book.
    for (;;) {
      // Separate initialisers run from left to right. As arguments of one call, the three draws
      // would have no fixed order.
      const int c1 = rand.Next() % 8, c2 = rand.Next() % 8, c3 = rand.Next() % 8;
      if (GetRecipe(c1, c2, c3) != nullptr) continue;
      // A prestige recipe needs three different colours, so (1, 1, 2) is drawn again. That leaves
      // it 8 * 7 * 6 = 336 possible triples.
      if (prestige && (c1 == c2 || c1 == c3 || c2 == c3)) continue;
      slimeRecipes.emplace_back(c1, c2, c3, code, type, SlimeRecipe::kDrawnGroup, kDrawnCost);
      break;
    }
  }
}

void RecipeList::ReRoll() {
  platform::SeededRandom rand(SeedOf(randseed));
  randseed = rand.NextDouble();
  // Clearing comes before the draw because GenerateRecipes marks the eight colour changes as
  // known; after both, TestedCount is 8.
  ClearKnown();
  GenerateRecipes();
}

std::optional<Triple> RecipeList::PickExperiment(const std::vector<double>& juices, platform::IRandom& rand) const {
  if (AllKnown()) return std::nullopt;
  const int start = rand.Range(0, kTriples - 1);  // 0..510: the last triple is never the start
  for (int step = 0; step < kTriples; ++step) {
    const int n = (start + step) % kTriples;
    // Uses the same numbering as the known bits: 171 gives 171 % 8 = 3, 43 / 8 = 5 and 171 / 64 =
    // 2, which is (3, 5, 2).
    const Triple t = {n % 8, (n % 64) / 8, n / 64};
    bool affordable = true;
    for (int c : t) {
      // A colour beyond the end of the vector counts as having no juice.
      const double juice = static_cast<std::size_t>(c) < juices.size() ? juices[static_cast<std::size_t>(c)] : 0;
      if (juice < 10.0 * AlchemyLab::CostMulti(c, t[0], t[1], t[2])) affordable = false;
    }
    if (affordable && !RecipeKnown(t[0], t[1], t[2])) return t;
  }
  return std::nullopt;
}

void RecipeList::SortRecipes(int type) {
  if (type != -1) SortBy = type;
  // The colour changes leave before sorting and return at the front, so every order starts with
  // the same eight entries.
  std::erase_if(slimeRecipes, [](const SlimeRecipe& r) { return IsColorChange(r.bonus); });
  auto by = [this](int (RecipeList::*order)(const SlimeRecipe&, const SlimeRecipe&) const) {
    std::sort(slimeRecipes.begin(), slimeRecipes.end(),
              [this, order](const SlimeRecipe& a, const SlimeRecipe& b) { return (this->*order)(a, b) < 0; });
  };
  if (SortBy == 0) by(&RecipeList::AlphaSort);
  if (SortBy == 1) by(&RecipeList::MostMixesSort);
  if (SortBy == 2) by(&RecipeList::DoublesSort);
  InsertColorChanges();
}

bool RecipeList::IsDouble(const SlimeRecipe& r) {
  return r.juices[0] == r.juices[1] || r.juices[0] == r.juices[2] || r.juices[1] == r.juices[2];
}

// Does no range check; MostMixesSort compares both codes with the array's size first.
double RecipeList::MixesOf(int code) const { return (*AL->completedMixes)[static_cast<std::size_t>(code)]; }

int RecipeList::Fallback(const SlimeRecipe& a, const SlimeRecipe& b) const {
  if (a.recipeType != b.recipeType) return a.recipeType < b.recipeType ? -1 : 1;
  if (IsColorChange(a.bonus) && IsColorChange(b.bonus)) return Sign(a.bonus - b.bonus);
  return CompareListNames(a, b);
}

int RecipeList::AlphaSort(const SlimeRecipe& a, const SlimeRecipe& b) const {
  if (a.SortPosition != b.SortPosition) return a.SortPosition < b.SortPosition ? -1 : 1;
  if (a.SortPosition == SlimeRecipe::kColorChangeGroup) return Sign(a.bonus - b.bonus);
  if (a.recipeType != b.recipeType) return a.recipeType < b.recipeType ? -1 : 1;
  return CompareListNames(a, b);
}

int RecipeList::MostMixesSort(const SlimeRecipe& a, const SlimeRecipe& b) const {
  if (a.SortPosition != b.SortPosition) return a.SortPosition < b.SortPosition ? -1 : 1;
  const int counted = static_cast<int>(AL->completedMixes ? AL->completedMixes->size() : 0);
  // The difference is b minus a: with 10 mixes for a and 25 for b it is positive, which puts b
  // first.
  if (a.bonus >= 0 && b.bonus >= 0 && a.bonus < counted && b.bonus < counted)
    return Sign(MixesOf(b.bonus) - MixesOf(a.bonus));  // more mixes first
  return Fallback(a, b);
}

int RecipeList::DoublesSort(const SlimeRecipe& a, const SlimeRecipe& b) const {
  if (a.SortPosition != b.SortPosition) return a.SortPosition < b.SortPosition ? -1 : 1;
  // Among ordinary bonuses (3, 3, 5) goes before (1, 2, 4), and names settle the rest. Once a
  // larger code is involved, Fallback compares the types first.
  if (a.bonus >= 0 && b.bonus >= 0 && a.bonus < AlchemyLab::kBonusIds && b.bonus < AlchemyLab::kBonusIds) {
    const bool da = IsDouble(a), db = IsDouble(b);
    if (da != db) return da ? -1 : 1;
    return CompareListNames(a, b);
  }
  return Fallback(a, b);
}

}  // namespace vork
