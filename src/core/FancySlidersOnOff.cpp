/*
 * Switches the registered images between two looks. SetOn and SetOff each walk the same lists and
 * write to the images directly, so an image registered afterwards keeps its own look until one of
 * them runs again.
 */
#include "core/FancySlidersOnOff.h"

#include "ui/Image.h"

namespace vork {
namespace {

// References that yield no ui::Image are passed over.
void Tint(const std::vector<ui::ElementRef>& images, ui::Color color) {
  for (const ui::ElementRef& ref : images)
    if (auto* image = dynamic_cast<ui::Image*>(ref.get())) image->color = color;
}

}  // namespace

FancySlidersOnOff::FancySlidersOnOff() {
  // Matched to the Pair enum by index alone, so a new pair needs its name at the same position
  // here.
  static constexpr std::array<const char*, PairCount> kMaterials{
      "AllTheLittleBarsMaterial", "MinionLevelMaterial",  "BabyDemonsMaterial", "VoidGatherMaterial",
      "AstralGatherMaterial",     "DivineGatherMaterial", "SlimeMaterial",      "RegularManaMaterial",
      "HellSpiritMaterial",       "OffenseMaterial",      "DefenseMaterial"};
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i].material = kMaterials[i];
}

void FancySlidersOnOff::SetOn() {
  Setting = 0;
  Tint(storyColorImages, ui::Color{1, 1, 1, 1});
  Tint(meditationImages, ui::Color{1, 1, 1, 1});
  for (const MaterialImages& pair : pairs) {
    for (const ui::ElementRef& ref : pair.images)
      if (auto* image = dynamic_cast<ui::Image*>(ref.get())) image->material = pair.material;
  }
}

void FancySlidersOnOff::SetOff() {
  Setting = 1;
  Tint(storyColorImages, storyOffColor);
  Tint(meditationImages, meditationColor);
  for (const MaterialImages& pair : pairs) {
    // Clears only the image's material; the pair keeps its name for the next SetOn.
    for (const ui::ElementRef& ref : pair.images)
      if (auto* image = dynamic_cast<ui::Image*>(ref.get())) image->material.clear();
  }
}

}  // namespace vork
