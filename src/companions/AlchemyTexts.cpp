/*
 * Turns the lab's numbers into the sentences the player reads. The texts come from one shared
 * keyed file; the functions choose a key, format the values and fill the named placeholders.
 * RecipeText hands ordinary bonus ids on to BonusText, so a recipe and its bonus share one
 * tooltip. Nothing here changes the lab.
 */
#include "companions/AlchemyTexts.h"

#include <algorithm>

#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::alchemy {
namespace {

const content::KeyedTextFile& File() {
  // Constructed on the first call and shared by all later ones.
  static const content::KeyedTextFile file("alchemy/texts.txt");
  return file;
}

std::string Short(const AlchemyLab& lab, double v) { return StringUtils::ToShortString(v, 9, 3, lab.NumberFormat()); }

}  // namespace

const std::string& Text(std::string_view key) { return File()[key]; }

std::string Fill(std::string_view key, std::initializer_list<content::Placeholder> values) {
  return content::Fill(key, File()[key], values);
}

std::string SpeedText(double d) {
  // Comes first so that a duration of 0 never reaches the division below. A duration of 0.05 gives
  // 1 / 0.05 = 20, held to 10.00 per second, while 12.5 takes the seconds branch.
  if (d < 0.02) return Fill("tt.speed.rate", {{"rate", FormatDouble(10, "F2")}});
  if (d > 1) return Fill("tt.speed.duration", {{"seconds", FormatDouble(d, "F2")}});
  return Fill("tt.speed.rate", {{"rate", FormatDouble(std::min(10.0, 1 / d), "F2")}});
}

std::string BonusText(const AlchemyLab& lab, int bonus) {
  if (bonus < 0 || bonus >= AlchemyLab::kBonusIds) return {};
  const std::string mixes = Short(lab, (*lab.completedMixes)[static_cast<std::size_t>(bonus)]);
  const std::string effect = AlchemyLab::FormatBonus(bonus, lab.GetBonusValue(bonus, false), lab.NumberFormat());
  std::string text = Fill("tt.bonus", {{"name", WaifuMain::GetBonusName(bonus)}, {"mixes", mixes}, {"effect", effect}});
  if (bonus == WaifuMain::MONSTERRARITY) text += Text("tt.cap13");
  if (bonus == WaifuMain::DROPCHANCE) text += Text("tt.cap0");
  return text;
}

std::string RecipeText(const AlchemyLab& lab, int bonus, double costall, int recipeType) {
  if (bonus == -1) return {};
  // The type is tested before the code: prestige codes start at 1000 and could otherwise pass for
  // a colour change further down.
  if (recipeType == SlimeRecipe::RT_SPECIAL) return Fill("tt.special", {{"cost", Short(lab, costall)}});
  if (recipeType == SlimeRecipe::RT_PRESTIGE)
    return Fill("tt.prestige", {{"unlock", WaifuMain::GetUnlockName(bonus)}, {"cost", Short(lab, lab.PrestigeCost())}});
  if (bonus < 100) return BonusText(lab, bonus);
  if (bonus < 1100) return Text("tt.colorchange");
  return {};
}

std::string PrestigeCountText(const AlchemyLab& lab) {
  std::string text = Text("tt.prestiges");
  if (lab.MinorPrestige >= 1)
    text += Fill("tt.prestiges.split",
                 {{"full", std::to_string(lab.PrestigeCount)}, {"minor", std::to_string(lab.MinorPrestige)}});
  return text;
}

std::string AutoExperimentText(int autoExperiment) {
  return Text(autoExperiment != 0 ? "tt.auto.owned" : "tt.auto.missing");
}

std::string PrestigeConfirmText(const AlchemyLab& lab, const SlimeRecipe& recipe) {
  // With a PrestigeCount of 3 the box names 4 vats and an attack of 100 + 10 * 3 = 130.
  return Fill("confirm.prestige", {{"vats", std::to_string(lab.PrestigeCount + 1)},
                                   {"attack", std::to_string(100 + 10 * lab.PrestigeCount)},
                                   {"unlock", WaifuMain::GetUnlockName(recipe.bonus)},
                                   {"cost", FormatDouble(lab.PrestigeCost())}});
}

std::string SpecialConfirmText(const AlchemyLab& lab, const SlimeRecipe& recipe) {
  // The scarcest colour decides, since the cost applies to each colour. SlimeJuices must hold at
  // least one entry for min_element to point at.
  const double have = *std::min_element(lab.SlimeJuices->begin(), lab.SlimeJuices->end());
  return Fill("confirm.special", {{"cost", Short(lab, recipe.costall)},
                                  {"unlock", WaifuMain::GetUnlockName(recipe.bonus)},
                                  {"have", Short(lab, have)}});
}

}  // namespace vork::alchemy
