// RecipeList: the alchemy lab's recipe book. It decides which of the 512 ordered colour triples carries which
// recipe (a draw from a seeded stream, so the same seed and unlock flags give the same book), remembers which
// triples the player has tried, picks the next experiment and keeps the list in the player's chosen order.
// Only the known bits, their count and the seed are saved: the list is drawn again after every load.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AlchemyLab;
namespace platform {
class IRandom;
}

struct SlimeRecipe {
  static constexpr std::int32_t RT_MIX = 0, RT_PRESTIGE = 1, RT_SPECIAL = 2;
  // Display groups: colour changes first, then the special recipes, then the drawn ones.
  static constexpr std::int32_t kColorChangeGroup = 0, kSpecialGroup = 1, kDrawnGroup = 2;

  SlimeRecipe() = default;
  SlimeRecipe(int c1, int c2, int c3, std::int32_t bonus, std::int32_t recipeType, std::int32_t position,
              double costall)
      : juices{static_cast<std::uint8_t>(c1), static_cast<std::uint8_t>(c2), static_cast<std::uint8_t>(c3)},
        bonus(bonus),
        recipeType(recipeType),
        costall(costall),
        SortPosition(position) {}

  std::array<std::uint8_t, 3> juices{};
  std::int32_t bonus = 0;  // a bonus id 0..42 for a mix recipe, or a code of 1000 or more
  std::int32_t recipeType = RT_MIX;
  double costall = 0;  // a special recipe's juice of each colour
  std::int32_t SortPosition = 1;
};

using Triple = std::array<int, 3>;

class RecipeList : public platform::Component {
 public:
  static constexpr int kTriples = 512;
  static constexpr int kKnownBytes = 64;
  static constexpr int kColors = 8;
  static constexpr double kDrawnCost = 50000;  // what drawn recipes carry as cost (never read)

  void SetSceneReferences(const GameSceneManagers& m);

  // Saved.
  NetArray<std::uint8_t> recipes = MakeNetArray(std::vector<std::uint8_t>(kKnownBytes));  // saved as ALabrecipes
  std::int32_t TestedCount = 0;                                                           // saved as TestedRecipes
  double randseed = 0;                                                                    // saved as ALabRandSeed

  std::int32_t SortBy = 0;  // 0 by name, 1 by mixes made, 2 doubles first; anything else keeps the order
  std::vector<SlimeRecipe> slimeRecipes;

  bool RecipeKnown(int c1, int c2, int c3) const;
  void SetRecipeKnown(int c1, int c2, int c3);
  void ClearKnown();
  bool AllKnown() const;
  // The first entry with these colours; the colour changes lead the list, so (0, 0, 0) is always one.
  const SlimeRecipe* GetRecipe(int c1, int c2, int c3) const;

  // Draws the book from the seed and the lab's unlock flags (the flags decide which recipes are in play).
  void GenerateRecipes();
  // The minor prestige's and the re-roll's new book: the next seed from the current one, then a fresh draw.
  void ReRoll();
  // The seed's stream: (int)(randseed x 1,000,000), truncated.
  static std::int32_t SeedOf(double randseed);

  // The next unknown triple the juices can test (10 of each colour per use in the triple), from a random start.
  std::optional<Triple> PickExperiment(const std::vector<double>& juices, platform::IRandom& rand) const;

  void SortRecipes(int type);

  static bool IsDouble(const SlimeRecipe& recipe);
  static bool IsColorChange(int code) { return code >= 1000 && code <= 1007; }
  int AlphaSort(const SlimeRecipe& a, const SlimeRecipe& b) const;
  int MostMixesSort(const SlimeRecipe& a, const SlimeRecipe& b) const;
  int DoublesSort(const SlimeRecipe& a, const SlimeRecipe& b) const;

 private:
  void InsertColorChanges();
  double MixesOf(int code) const;
  int Fallback(const SlimeRecipe& a, const SlimeRecipe& b) const;
  std::uint8_t& ByteOf(int c2, int c3);

  const AlchemyLab* AL = nullptr;
};

}  // namespace vork
