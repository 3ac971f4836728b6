// The alchemy lab's words: the texts of content/data/alchemy/texts.txt and what the panel, its tooltip and the
// confirmation box show, formatted from the lab's numbers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/KeyedTexts.h"

namespace vork {

class AlchemyLab;
struct SlimeRecipe;

namespace alchemy {

const std::string& Text(std::string_view key);
std::string Fill(std::string_view key, std::initializer_list<content::Placeholder> values);

// The running mix's speed: "2.00 per second" or "12.50 seconds per mix".
std::string SpeedText(double mixComplete);
// A bonus row's tooltip: the name, the mixes made and the effect (with the hard caps of ids 0 and 13).
std::string BonusText(const AlchemyLab& lab, int bonus);
// A recipe row's tooltip by the recipe's code, cost and type.
std::string RecipeText(const AlchemyLab& lab, int bonus, double costall, int recipeType);
std::string PrestigeCountText(const AlchemyLab& lab);
std::string AutoExperimentText(int autoExperiment);
std::string PrestigeConfirmText(const AlchemyLab& lab, const SlimeRecipe& recipe);
std::string SpecialConfirmText(const AlchemyLab& lab, const SlimeRecipe& recipe);

}  // namespace alchemy
}  // namespace vork
