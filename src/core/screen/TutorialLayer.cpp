#include "core/screen/TutorialLayer.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/screen/ScreenStyle.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::screen {
namespace {

// The covers on the buttons of the features they lock, and on the presets of the spells tab's transfer amount
// (a preset not bought stays live everywhere, since a right click still saves into it; like its left click, its
// hover does nothing).
constexpr std::array<LayerSpot, 33> kCoverSpots{{
    {"ChallengeUnlocking", "ChallengeFeatureButton"},
    {"ReincarnationUnlocking", "ChallengeTimerButton"},
    {"ReincarnationUnlocking3", "ReincarnationFeatureButton"},
    {"OthersMainUnlocking", "MainGeneratorButton"},
    {"MinionMainUnlocking", "MainMinionButton"},
    {"SlimesMainUnlocking", "MainSlimesButton"},
    {"LaborMainUnlocking", "MainSkillsButton"},
    {"DungeonUnlocking3", "DungeonFeatureButton"},
    {"GeneratorUnlocking3", "GeneratorFeatureButton"},
    {"TownUnlocking3", "TownFeatureButton"},
    {"ConjuringUnlocking3", "ConjuringFeatureButton"},
    {"SlavesworkUnlocking3", "DemonFeatureButton"},
    {"MinionUnlocking3", "MinionFeatureButton"},
    {"AdventureUnlocking3", "AdventureFeatureButton"},
    {"PetShopUnlocking3", "MinionLabFeatureButton"},
    {"WorldRaidUnlocking3", "WorldBossEntryFeatureButton"},
    {"GatheringUnlocking", "GatheringFeatureButton"},
    {"CraftingUnlocking", "CraftingFeatureButton"},
    {"CookingUnlocking", "CookingFeatureButton"},
    {"FishingUnlocking", "FishingFeatureButton"},
    {"BattlefieldUnlocking3", "BattlefieldFeatureButton"},
    {"WaifuUnlocking3", "SlimesFeatureButton"},
    {"SlimeAdventureUnlocking3", "SlimesAdvFeatureButton"},
    {"AlchemyLabUnlocking3", "SlimesAlchemyFeatureButton"},
    {"SlimeLabUnlocking3", "SlimesLabFeatureButton"},
    {"ClassesUnlocking3", "ClassesFeatureButton"},
    {"PowerV2Unlocking3", "GeneratorV2FeatureButton"},
    {"SynergyUnlocking", "SynergyFeatureButton"},
    {"DumpDumpUnlocking3", "DumpDumpFeatureButton"},
    {"SoulInput9", "SpellSoulInput1Button"},
    {"SoulInput10", "SpellSoulInput2Button"},
    {"SoulInput11", "SpellSoulInput3Button"},
    {"SoulInput12", "SpellSoulInput4Button"},
}};

// The boxes the gate timer shows once they are available (the stage quest and the automatic quest's charges),
// with the label each holds. They sit in the free corner of the "Body and Moves" card, right of the auto-spell
// button: the left column below the reclaim button is where the open detail card puts its footer buttons.
struct ShownSpot {
  LayerSpot spot;
  std::string_view text;
  float x;
};
constexpr float kShownTop = 322, kShownWidth = 89, kShownHeight = 50;
constexpr std::array<ShownSpot, 2> kShownSpots{{
    {{"QuestGUI", "SpellFeatureContent"}, "QuestText", 788},
    {{"AutoQuestButton", "SpellFeatureContent"}, "AutoQuestText", 885},
}};
constexpr std::array<LayerSpot, 2> kShownLayerSpots{{kShownSpots[0].spot, kShownSpots[1].spot}};

// The preset buttons are too small for a cover's word: the cover dims them and the button's tooltip says why.
bool Wordless(std::string_view cover) { return cover.starts_with("SoulInput"); }

// The highlights around what each step talks about. A control inside a panel that has no spot of its own is
// stood in for by its tab's contents.
constexpr std::array<LayerSpot, 28> kHighlightSpots{{
    {"Tuto0", ""},
    {"Tuto1", "SpellFeatureContent"},
    {"Tuto2", "SpellFeatureContent"},
    {"Tuto3", "SpellFeatureContent"},
    {"Tuto4", "SpellFeatureContent"},
    {"Tuto5", "SpellFeatureContent"},
    {"Tuto6", "SpellFeatureContent"},
    {"Tuto7", "MainMoreButton"},
    {"Tuto8", "TownFeatureButton"},
    {"Tuto9", "StageChip"},
    {"Tuto10", "ConjuringFeatureButton"},
    {"Tuto11", "ConjuringFeatureContent"},
    {"Tuto12", "DemonFeatureButton"},
    {"Tuto13", "DemonFeatureContent"},
    {"Tuto14", "MainMinionButton"},
    {"Tuto15", "MinionFeatureContent"},
    {"Tuto16", "AdventureFeatureContent"},
    {"Tuto17", "AdventureFeatureContent"},
    {"Tuto18", "ChallengeTimerButton"},
    {"Tuto19", "ReincarnationFeatureContent"},
    {"Tuto20", "MainSlimesButton"},
    {"Tuto211", "DemonFeatureButton"},
    {"Tuto212", "DemonFeatureContent"},
    {"Tuto22", "GeneratorFeatureContent"},
    {"Tuto242", "ChallengeFeatureButton"},
    {"Tuto251", "MainMoreButton"},
    {"Tuto252", "TrophyFeatureButton"},
    {"Tuto26", "MainSkillsButton"},
}};

ui::Element& Target(ui::Canvas& canvas, std::string_view name) {
  ui::Element* e = canvas.Find(name);
  if (e == nullptr) throw std::logic_error("BuildTutorialLayer: no element \"" + std::string(name) + "\" to lie on");
  return *e;
}

// A message box: the message, the prompt below it and a small skip button.
void AddBox(ui::Canvas& canvas, const std::string& suffix, ui::Vec2 anchor) {
  auto& box = canvas.Add<ui::Panel>("TutorialBox" + suffix,
                                    ui::Rect::Anchored(anchor, anchor, anchor.x < 0.5f ? 28 : -28, 20, 480, 230),
                                    ui::PanelStyle::Window, "Guide");
  auto& text = box.Add<ui::Label>("TutorialText" + suffix, ui::Rect::Fill(20, 46, 20, 48), "", 16);
  text.vAlign = ui::VAlign::Top;
  auto& prompt = box.Add<ui::Label>("ButtonText" + suffix, BottomStrip(14, 24, 20), "", 14);
  prompt.color = kGoldText;
  prompt.hAlign = ui::HAlign::Center;
  box.Add<ui::Button>("TutorialSkipButton" + suffix, ui::Rect::Anchored({1, 0}, {1, 0}, -44, 5, 64, 24), "Skip",
                      ui::ButtonStyle::Flat)
      .Caption()
      .SetFontSize(12);
  box.active = false;
  canvas.Tooltip().KeepClearOf(box);  // read while the player points at what it names
}

}  // namespace

std::span<const LayerSpot> CoverSpots() { return kCoverSpots; }
std::span<const LayerSpot> HighlightSpots() { return kHighlightSpots; }
std::span<const LayerSpot> ShownSpots() { return kShownLayerSpots; }

void BuildTutorialLayer(ui::Canvas& canvas) {
  for (const LayerSpot& spot : kCoverSpots) {
    // A frame built without the spells panel (the frame's own tests) has no presets to cover.
    if (Wordless(spot.element) && canvas.Find(spot.target) == nullptr) continue;
    ui::Panel& cover = LockCover(Target(canvas, spot.target), std::string(spot.element), ui::Rect::Fill());
    if (Wordless(spot.element)) cover.Find(std::string(spot.element) + "Text")->active = false;
  }
  for (const ShownSpot& shown : kShownSpots) {
    auto& box = Target(canvas, shown.spot.target)
                    .Add<ui::Panel>(std::string(shown.spot.element),
                                    ui::Rect::At(shown.x, kShownTop, kShownWidth, kShownHeight), ui::PanelStyle::Inset);
    box.pointerTarget = false;
    auto& text = box.Add<ui::Label>(std::string(shown.text), ui::Rect::Fill(4, 3, 4, 3), "", 12);
    text.hAlign = ui::HAlign::Center;
    text.wrap = false;
    text.shrinkToFit = true;
    box.active = false;
  }

  // The generic highlight dims the tab area so that the message stands out; the others frame a control.
  for (const LayerSpot& spot : kHighlightSpots) {
    ui::Panel* h = nullptr;
    if (spot.target.empty()) {
      h = &canvas.Add<ui::Panel>(std::string(spot.element), ui::Rect::Fill(12, 74, 12, 106), ui::PanelStyle::Clear);
      h->fill = ui::Color{0, 0, 0, 0.4f};
      h->pointerTarget = false;
    } else {
      h = &Target(canvas, spot.target)
               .Add<ui::Panel>(std::string(spot.element), ui::Rect::Fill(-3, -3, -3, -3), ui::PanelStyle::Highlight);
    }
    h->active = false;
  }

  // The opening banner sits in the middle of the tab's title strip.
  auto& banner = canvas.Add<ui::Panel>("OpeningScreen", ui::Rect::Anchored({0.5f, 0}, {0.5f, 0}, 0, 126, 720, 34),
                                       ui::PanelStyle::Card);
  banner.pointerTarget = false;
  auto& title = banner.Add<ui::Label>("OpeningTitle", ui::Rect::At(14, 2, 300, 30), "", 18);
  title.bold = true;
  title.color = kGoldText;
  title.hAlign = ui::HAlign::Right;
  title.wrap = false;
  auto& line = banner.Add<ui::Label>("OpeningText", ui::Rect::At(330, 2, 380, 30), "", 14);
  line.color = kDimText;
  line.wrap = false;
  banner.active = false;
  canvas.Tooltip().KeepClearOf(banner);

  AddBox(canvas, "", {1, 0.5f});
  AddBox(canvas, "2", {0, 0.5f});

  auto& skip = canvas.Add<ui::Panel>("TutorialSkipBox", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 460, 200),
                                     ui::PanelStyle::Window, "Skip the tutorial?");
  auto& why = skip.Add<ui::Label>("TutorialSkipText", ui::Rect::Fill(22, 48, 22, 66), "", 15);
  why.vAlign = ui::VAlign::Top;
  skip.Add<ui::Button>("SkipConfirmButton", ui::Rect::Anchored({0.5f, 1}, {1, 1}, -8, -16, 160, 38), "Skip it",
                       ui::ButtonStyle::Danger);
  skip.Add<ui::Button>("SkipCancelButton", ui::Rect::Anchored({0.5f, 1}, {0, 1}, 8, -16, 160, 38), "Keep going",
                       ui::ButtonStyle::Secondary);
  skip.active = false;
  canvas.Tooltip().KeepClearOf(skip);
}

}  // namespace vork::screen
