// FancySlidersOnOff (game core): the fancy look of the progress bars. On, the bars of eleven groups take their
// group's material and the story and meditation images are white; off, the bars lose their materials and
// those images take plain colours. A feature adds its bar images to their group when it binds its panel.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "ui/Color.h"
#include "ui/Element.h"

namespace vork {

class FancySlidersOnOff : public platform::Component {
 public:
  // The pairs of a material and the images that take it, in the order SetOn applies them.
  enum Pair : std::uint8_t {
    AllTheLittleBars,
    MinionLevel,
    BabyDemons,
    VoidGather,
    AstralGather,
    DivineGather,
    Slime,
    RegularMana,
    HellSpirit,
    Offense,
    Defense,
    PairCount
  };
  struct MaterialImages {
    std::string material;  // the drawing material's name
    std::vector<ui::ElementRef> images;
  };

  FancySlidersOnOff();

  void SetOn();   // Setting 0: the materials on, story and meditation images white
  void SetOff();  // Setting 1: no materials, story and meditation images in their plain colours

  // Registers an image (ui::Image) of a pair, or a story or meditation image.
  void AddImage(Pair pair, ui::Element& image) { pairs[pair].images.push_back(image.Ref()); }
  void AddStoryImage(ui::Element& image) { storyColorImages.push_back(image.Ref()); }
  void AddMeditationImage(ui::Element& image) { meditationImages.push_back(image.Ref()); }

  // Saved.
  std::int32_t Setting = 0;  // saved as FancyOnOff

  std::array<MaterialImages, PairCount> pairs;
  std::vector<ui::ElementRef> storyColorImages, meditationImages;
  ui::Color storyOffColor{0, 0.7490196f, 0, 1};
  ui::Color meditationColor{0, 0.592f, 0.592f, 1};
};

}  // namespace vork
