#include "core/screen/TutorialLayer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "core/screen/ScreenStyle.h"
#include "core/screen/Tabs.h"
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

// The preset buttons are too small for a cover's word: the cover dims them (a preset not bought shows no tooltip).
bool Wordless(std::string_view cover) { return cover.starts_with("SoulInput"); }

// The highlights around what each step talks about: the control itself, the row of controls it names (the
// training module, the four buttons of a kind) or the card that holds what it names.
constexpr std::array<LayerSpot, 28> kHighlightSpots{{
    {"Tuto0", ""},
    {"Tuto1", "SpellSwordButton", "SpellSwordAdd"},
    {"Tuto2", "SpellManaField"},
    {"Tuto3", "SpellMana10Button", "SpellMana100Button"},
    {"Tuto4", "SpellSoulInput1Button", "SpellSoulInput4Button"},
    {"Tuto5", "HeroPortrait", "HeroHP"},
    {"Tuto6", "MonsterPortrait", "MonsterHP"},
    {"Tuto7", "MainMoreButton"},
    {"Tuto8", "TownFeatureButton"},
    {"Tuto9", "StageChip"},
    {"Tuto10", "ConjuringFeatureButton"},
    {"Tuto11", "ConjuringAbracaButton", "ConjuringAbracaAdd"},
    {"Tuto12", "DemonFeatureButton"},
    {"Tuto13", "DemonBoosts"},
    {"Tuto14", "MainMinionButton"},
    {"Tuto15", "MinionFactoryWindow"},
    {"Tuto16", "AdventureMapOpen"},
    {"Tuto17", "AdventureDropChances"},
    {"Tuto18", "ChallengeTimerButton"},
    {"Tuto19", "ReincarnationInfoButton"},
    {"Tuto20", "MainSlimesButton"},
    {"Tuto211", "DemonFeatureButton"},
    {"Tuto212", "ReproductionCaption", "ReproductionAddButton"},
    {"Tuto22", "GeneratorInvest"},
    {"Tuto242", "ChallengeFeatureButton"},
    {"Tuto251", "MainMoreButton"},
    {"Tuto252", "TrophyFeatureButton"},
    {"Tuto26", "MainSkillsButton"},
}};

constexpr float kFrameMargin = 3;  // a highlight's frame stands this far outside what it frames

// The places of the boxes, at the tab contents' fixed points: box 1 right of the tab area, box 2 left of it,
// and the free corners the steps below take instead.
constexpr BoxPlace kRight{902, 265, 470, 230}, kLeft{28, 265, 470, 230};
constexpr BoxPlace kRightHigh{902, 166, 470, 228};          // above the demons' reproduction card
constexpr BoxPlace kRightLow{902, 392, 470, 210};           // below the adventure map's spawn chances
constexpr BoxPlace kLeftLow{28, 392, 470, 210};             // beside the info tab's page
constexpr BoxPlace kGeneratorLow{1062, 392, 310, 210};      // below the generator's open rows, right of their notes
constexpr BoxPlace kReincarnationLow{936, 334, 432, 210};   // the action card's free part, beside the figures
constexpr BoxPlace kTrophyDescription{898, 212, 296, 246};  // over the empty description, beside the shelves
constexpr BoxPlace kGatheringStrip{26, 172, 246, 306};      // over the transfer amount, beside the forest's cards

struct StepBox {
  int step;
  BoxPlace place;  // of whichever box the step shows
  bool skip;       // the boxes offer the skip
};
constexpr std::array<StepBox, 14> kStepBoxes{{
    {8, kLeftLow, true},
    {23, kRight, false},  // its message jokes that this guide has no skip button
    {33, kRightLow, true},
    {34, kRightLow, true},
    {35, kRightLow, true},
    {38, kReincarnationLow, true},
    {44, kRightHigh, true},
    {46, kGeneratorLow, true},
    {48, kGeneratorLow, true},
    {50, kReincarnationLow, true},
    {56, kTrophyDescription, true},
    {57, kTrophyDescription, true},
    {60, kGatheringStrip, true},
    {61, kGatheringStrip, true},
}};

const StepBox* StepBoxOf(int step) {
  for (const StepBox& b : kStepBoxes)
    if (b.step == step) return &b;
  return nullptr;
}

// A fixed point of its parent: the only rects a row's frame can be worked out from before any layout.
bool FixedPoint(const ui::Rect& r) {
  return r.anchorMin == ui::Vec2{} && r.anchorMax == ui::Vec2{} && r.pivot == ui::Vec2{};
}

// The rect around the siblings `first` .. `last` of one parent, `kFrameMargin` out.
ui::Rect RowFrame(const ui::Element& first, std::string_view last) {
  const ui::Element& parent = *first.Parent();
  if (parent.Kind() == ui::ElementKind::LayoutGroup)
    throw std::logic_error("a highlight's row under \"" + parent.Name() + "\", which a layout group places");
  float left = 0, top = 0, right = 0, bottom = 0;
  bool in = false, done = false;
  for (const auto& child : parent.Children()) {
    in = in || child.get() == &first;
    if (!in || done) continue;
    const ui::Rect& r = child->rect;
    if (!FixedPoint(r))
      throw std::logic_error("a highlight's row holds \"" + child->Name() + "\", not at a fixed point");
    const bool firstOne = child.get() == &first;
    left = firstOne ? r.position.x : std::min(left, r.position.x);
    top = firstOne ? r.position.y : std::min(top, r.position.y);
    right = firstOne ? r.position.x + r.size.x : std::max(right, r.position.x + r.size.x);
    bottom = firstOne ? r.position.y + r.size.y : std::max(bottom, r.position.y + r.size.y);
    done = child->Name() == last;
  }
  if (!done) throw std::logic_error("a highlight's row ends at \"" + std::string(last) + "\", not a later sibling");
  return ui::Rect::At(left - kFrameMargin, top - kFrameMargin, right - left + 2 * kFrameMargin,
                      bottom - top + 2 * kFrameMargin);
}

const LayerSpot* SpotOf(std::string_view highlight) {
  for (const LayerSpot& s : kHighlightSpots)
    if (s.element == highlight) return &s;
  return nullptr;
}

// The main-bar button that shows the bottom menu holding a tab's button ("TownFeatureButton" -> the spells'
// "MainSpellsButton"); "" for any other element.
std::string MainBarButtonOf(std::string_view button) {
  constexpr std::string_view kSuffix = "Button";
  if (!button.ends_with(kSuffix)) return {};
  const TabInfo* tab = FindTab(button.substr(0, button.size() - kSuffix.size()));
  if (tab == nullptr || tab->menu.empty()) return {};
  for (const MainBarEntry& entry : MainBar())
    if (const TabInfo* first = FindTab(entry.feature); first != nullptr && first->menu == tab->menu)
      return "Main" + std::string(entry.caption) + "Button";
  return {};
}

ui::Rect FrameAround() { return ui::Rect::Fill(-kFrameMargin, -kFrameMargin, -kFrameMargin, -kFrameMargin); }

ui::Element& Target(ui::Canvas& canvas, std::string_view name) {
  ui::Element* e = canvas.Find(name);
  if (e == nullptr) throw std::logic_error("BuildTutorialLayer: no element \"" + std::string(name) + "\" to lie on");
  return *e;
}

// A message box: the message, the prompt below it and a small skip button.
void AddBox(ui::Canvas& canvas, const std::string& suffix, BoxPlace place) {
  auto& box = canvas.Add<ui::Panel>("TutorialBox" + suffix, ui::Rect::At(place.x, place.y, place.w, place.h),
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

HighlightTargets FindHighlightTargets(ui::Element& root, std::string_view name) {
  const LayerSpot* spot = SpotOf(name);
  ui::Element* target = spot != nullptr && !spot->target.empty() ? root.Find(spot->target) : nullptr;
  if (target == nullptr) return {};
  HighlightTargets found{target->Ref(), {}};
  if (const std::string standIn = MainBarButtonOf(spot->target); !standIn.empty())
    if (ui::Element* e = root.Find(standIn); e != nullptr) found.standIn = e->Ref();
  return found;
}

void LayHighlight(ui::Element& highlight, const HighlightTargets& targets) {
  ui::Element* target = targets.target.get();
  if (target == nullptr) return;
  ui::Element* standIn = targets.standIn.get();
  const LayerSpot* spot = SpotOf(highlight.Name());
  const bool row = spot != nullptr && !spot->through.empty();
  if (standIn != nullptr && !target->ActiveInHierarchy()) {
    if (highlight.Parent() != standIn) highlight.MoveTo(*standIn);
    highlight.rect = FrameAround();
    return;
  }
  ui::Element& parent = row ? *target->Parent() : *target;
  if (highlight.Parent() != &parent) highlight.MoveTo(parent);
  highlight.rect = row ? RowFrame(*target, spot->through) : FrameAround();
}

BoxPlace BoxPlaceOf(int step, int box) {
  if (const StepBox* b = StepBoxOf(step)) return b->place;
  return box == 2 ? kLeft : kRight;
}

bool SkipOffered(int step) {
  const StepBox* b = StepBoxOf(step);
  return b == nullptr || b->skip;
}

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
    if (spot.target.empty()) {
      auto& dim =
          canvas.Add<ui::Panel>(std::string(spot.element), ui::Rect::Fill(12, 74, 12, 106), ui::PanelStyle::Clear);
      dim.fill = ui::Color{0, 0, 0, 0.4f};
      dim.pointerTarget = false;
      dim.active = false;
      continue;
    }
    auto& frame = canvas.Add<ui::Panel>(std::string(spot.element), ui::Rect::Sized(0, 0), ui::PanelStyle::Highlight);
    frame.active = false;
    LayHighlight(frame, FindHighlightTargets(canvas, spot.element));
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

  AddBox(canvas, "", kRight);
  AddBox(canvas, "2", kLeft);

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
