/*
 * Lays out the fishing window and links its elements to the game's display data. Build creates the
 * tree with its starting captions, covers and visibility; the three binding classes then find the
 * elements by name, keep references to them, attach the click and hover handlers, and copy display
 * structs into them on Write. The names are the link between the two halves, so one changed in a
 * builder must change in the binding too, and Build has to run first. Fish, rods and baits are
 * numbered from 1, boxes from 0. Some elements are shared: Binding takes the rod and bait clicks
 * while TooltipBinding takes their hovers.
 */
#include "fishing/FishingPanel.h"

#include <algorithm>
#include <string_view>

#include "core/screen/LockReason.h"
#include "core/screen/ScreenStyle.h"
#include "fishing/FishingDisplay.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "fishing/FishingTooltip.h"
#include "fishing/MasterBaitQuest.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork::FishingPanel {
namespace {

// The boxes in FishingBox order: element names and their buttons' captions.
constexpr std::array<std::string_view, kFishingBoxCount> kBoxes = {
    "FishInventory",  "FishInventory2", "RodInventory",   "RodInventory2",      "BaitInventory",
    "BaitInventory2", "BaitInventory3", "BaitInventory4", "MasterBaitInventory"};
// Indexed by the same box number as kBoxes, so the two lists must keep the same order.
constexpr std::array<std::string_view, kFishingBoxCount> kBoxCaptions = {
    "Fish I", "Fish II", "Poles I", "Poles II", "Bait I", "Bait II", "Bait III", "Bait IV", "Master"};
// The order up, down, left, right is shared by the captions, by the places in BuildActive and by
// PromptButtons in the display; changing it in one place would show the wrong prompt.
constexpr std::array<std::string_view, 4> kPrompts = {"FishingUpButton", "FishingDownButton", "FishingLeftButton",
                                                      "FishingRightButton"};
constexpr std::array<std::string_view, 4> kPromptCaptions = {"UP  (W / Z)", "DOWN  (S)", "LEFT  (A / Q)", "RIGHT  (D)"};

// The right column: the box buttons' row, then the box area.
constexpr float kRightX = 820, kRightW = 532, kBoxTop = 34, kBoxH = 398;
// Fish slots: three columns of 7, 7 and 6 kinds per box, each kind's stock on its own row beside its name.
constexpr float kSlotPitch = 19.5f, kSlotW = 112, kColumnW = 174, kStockFont = 12;
// Three columns in each of the two fish boxes.
constexpr int kStockColumnCount = 6;
// Two rod boxes of 5 make 10 poles and four bait boxes of 6 make 24 baits. The bindings look up
// kRods and kBaits of them, so these products have to cover those counts.
constexpr int kRodsPerBox = 5, kBaitsPerBox = 6;

// Builds the numbered element names: N("FishingBait", 7, "Lock") is "FishingBait7Lock". Builders
// and bindings both use it, which keeps the spelling the same.
std::string N(std::string_view a, int k, std::string_view b = {}) {
  return std::string(a) + std::to_string(k) + std::string(b);
}
// Box 2 is "FishingRodInventory"; its tab button adds "Button" to that.
std::string BoxName(int k) { return "Fishing" + std::string(kBoxes[static_cast<std::size_t>(k)]); }
// A stock column's kinds (0 to 5: the Fish I box's three, then the Fish II box's): the first and how many.
int FirstKindOfColumn(int c) { return (c / 3) * 20 + (c % 3) * 7 + 1; }
// Columns 2 and 5 are the short ones, so a box holds 7 + 7 + 6 = 20 kinds. Column 4 starts at 20 +
// 7 + 1 = 28 and ends with kind 34. BuildFishBox splits its rows the same way and must agree with
// this.
int KindsInColumn(int c) { return c % 3 == 2 ? 6 : 7; }

// Top alignment keeps the first line in place when a text grows to more lines.
ui::Label& Text(ui::Element& parent, const std::string& name, ui::Rect rect, float size, const std::string& text = {}) {
  auto& label = parent.Add<ui::Label>(name, rect, text, size);
  label.vAlign = ui::VAlign::Top;
  return label;
}

// A cover that is the lock of what lies under it: it takes the pointer, so the control beneath cannot be used.
ui::Panel& BlockingCover(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& caption) {
  ui::Panel& cover = screen::LockCover(parent, name, rect, 12);
  cover.pointerTarget = true;
  // The caption's label is looked up by the cover's name plus "Text". If the cover has no such
  // label it simply goes without a caption.
  if (auto* text = cover.FindAs<ui::Label>(name + "Text")) text->SetText(caption);
  return cover;
}

// Builds the left card. Level, endurance, weight and the rest show placeholders or nothing until
// Binding::Write fills them in.
void BuildStatus(ui::Element& content) {
  auto& card = content.Add<ui::Panel>("FishingStatus", ui::Rect::At(0, 0, 300, 432), ui::PanelStyle::Card);
  auto& title = Text(card, "FishingTitleText", ui::Rect::At(10, 8, 280, 40), 14, "Any fish in there?");
  title.bold = true;
  title.color = screen::kGoldText;
  title.hAlign = ui::HAlign::Center;
  screen::LineLabel(card, "FishingSkillCaption", ui::Rect::At(10, 54, 110, 20), "Mastery level", 12).color =
      screen::kDimText;
  screen::LineLabel(card, "FishingSkillText", ui::Rect::At(120, 52, 170, 24), "1", 18, true);
  screen::LineLabel(card, "FishingMasteryText", ui::Rect::At(10, 80, 280, 18), "", screen::kBodyTextSize);
  screen::LineLabel(card, "FishingFatigueText", ui::Rect::At(10, 100, 280, 18), "", screen::kBodyTextSize);
  screen::LineLabel(card, "FishingWeightText", ui::Rect::At(10, 120, 280, 18), "", screen::kBodyTextSize);
  Text(card, "FishingEatFishToday", ui::Rect::At(10, 140, 280, 34), screen::kBodyTextSize).color = screen::kExpGreen;
  card.Add<ui::Button>("FishingStartStopButton", ui::Rect::At(10, 180, 280, 36), "START")
      .SetTooltip("Fish yourself: answer the prompts with the keys or by clicking them (F starts and stops)");
  screen::LineLabel(card, "FishingModeCaption", ui::Rect::At(10, 224, 280, 16), "Mode", 12).color = screen::kDimText;
  const char* modes[3] = {"Normal", "Net", "Dynamite"};
  for (int m = 0; m < 3; ++m) {
    // A button of 88 and a gap of 8 make the step of 96: the three start at 10, 106 and 202, and
    // the last ends at 290, flush with the wide buttons.
    const float x = 10 + static_cast<float>(m) * 96;
    card.Add<ui::Button>(N("FishingBulk", m + 1, "Button"), ui::Rect::At(x, 242, 88, 30), modes[m],
                         ui::ButtonStyle::Secondary);
    // The element numbers run one above the mode: FishingBulk1Active marks mode 0. The mark is a
    // strip just under its button, and mode 0 starts out marked.
    auto& mark =
        card.Add<ui::Panel>(N("FishingBulk", m + 1, "Active"), ui::Rect::At(x, 274, 88, 4), ui::PanelStyle::Clear);
    mark.fill = screen::kGold;
    mark.active = m == 0;
  }
  // The modes' covers say on hover where a tier is bought, as the locked mode's popup does.
  for (int m = 2; m <= 3; ++m) {
    // The cover takes the rect of the button with the same number, so cover 2 lies at x = 106 over
    // Net. Normal has no cover because it needs no tier.
    ui::Panel& cover = screen::LockCover(card, N("FishingBulk", m, "Lock"),
                                         ui::Rect::At(10 + static_cast<float>(m - 1) * 96, 242, 88, 30));
    screen::LockReason(cover, FishingTexts::Hover("PopupLocked"));
    // Locked is the starting look; Binding::Write lifts the cover once the display says the tier
    // is owned.
    cover.active = true;
  }
  card.Add<ui::Button>("FishingNukeButton", ui::Rect::At(10, 290, 280, 34), "NUKE", ui::ButtonStyle::Danger)
      .SetTooltip("Spend all endurance on one large catch of the last fish cast");
  // Same rect as the button it locks. The level in this caption is plain text, while the lock
  // itself follows kNukeLevel in FishingMain::BulkStates, so the two have to be changed together.
  BlockingCover(card, "FishingNukeLock", ui::Rect::At(10, 290, 280, 34), "Nuke: Fishing Skill 100").active = true;
  card.Add<ui::Button>("FishingCookingButton", ui::Rect::At(10, 386, 280, 36), "Cooking", ui::ButtonStyle::Secondary)
      .SetTooltip("To the cooking window");
}

// Builds the middle column: the prompts above, the log below. The idle hint stays active all the
// time; FishingActiveBox covers it while the player fishes.
void BuildActive(ui::Element& content) {
  auto& area = content.Add<ui::Panel>("FishingActiveArea", ui::Rect::At(310, 0, 500, 130), ui::PanelStyle::Inset);
  auto& idle = Text(area, "FishingIdleHint", ui::Rect::Fill(14, 12, 14, 12), screen::kBodyTextSize,
                    "The fisherman fishes by himself while you do not.\n\nPress START (or F) to fish yourself: "
                    "answer each prompt quickly with W or Z (up), S (down), A or Q (left) and D (right), or click "
                    "it. Quick answers tire the fish faster.");
  idle.color = screen::kDimText;
  auto& box = area.Add<ui::Panel>("FishingActiveBox", ui::Rect::Fill(), ui::PanelStyle::Inset);
  box.fill = ui::palette::kInsetFill;  // opaque: the hint under it does not show through
  box.active = false;
  // In kPrompts order, laid out as a cross: up and down share x = 200, left ends at 190 and right
  // begins at 310, which leaves 10 on either side.
  const ui::Rect places[4] = {ui::Rect::At(200, 6, 100, 36), ui::Rect::At(200, 88, 100, 36),
                              ui::Rect::At(90, 47, 100, 36), ui::Rect::At(310, 47, 100, 36)};
  for (int p = 0; p < 4; ++p) {
    auto& b = box.Add<ui::Button>(std::string(kPrompts[static_cast<std::size_t>(p)]), places[p],
                                  std::string(kPromptCaptions[static_cast<std::size_t>(p)]));
    // Prompts start hidden and are shown one by one from the display's PromptButtons flags.
    b.active = false;
  }
  auto& frame = content.Add<ui::Panel>("FishingLogFrame", ui::Rect::At(310, 138, 500, 294), ui::PanelStyle::Inset);
  auto& view = frame.Add<ui::ScrollView>("FishingLogScroll", ui::Rect::Fill(8, 6, 8, 6));
  // The height of 20 is just a start: autoHeight lets the label grow with its lines, and the
  // scroll view around it takes up the excess.
  auto& log = view.Content().Add<ui::Label>("FishingLog", ui::Rect::Sized(0, 20), "", 12);
  log.autoHeight = true;
  log.vAlign = ui::VAlign::Top;
}

// Box 0 holds kinds 1 to 20 and box 1 kinds 21 to 40. Box 0 is the one open at the start.
void BuildFishBox(ui::Element& area, int box) {
  auto& panel = area.Add<ui::Panel>(BoxName(box), ui::Rect::At(0, 0, kRightW, kBoxH), ui::PanelStyle::Card);
  panel.active = box == 0;
  const int first = box * 20 + 1;
  int kind = first;
  for (int c = 0; c < 3; ++c) {
    // The same split as KindsInColumn. WriteStockColumn hands out its lines by that function, so a
    // different row count here would put figures beside the wrong fish.
    const int rows = c == 2 ? 6 : 7;
    const float x = 8 + static_cast<float>(c) * kColumnW;
    // The kind is not reset between columns, so it counts down one column and on into the next: in
    // box 0 the second column starts at 8.
    for (int r = 0; r < rows; ++r, ++kind) {
      // The seventh row starts at 8 + 6 * 19.5 = 125 and ends at 143.5, just above the stock
      // groups at 150. A larger pitch would run into them.
      const float y = 8 + static_cast<float>(r) * kSlotPitch;
      // Kinds above 32 ask for the fallback name here, because GetFishName does not name the
      // special kinds; their caption is set right below.
      auto& slot = panel.Add<ui::Button>(N("FishingFishSlot", kind), ui::Rect::At(x, y, kSlotW, kSlotPitch - 1),
                                         FishingMain::GetFishName(kind > 32 ? 0 : kind), ui::ButtonStyle::Flat);
      if (kind > 32) slot.SetCaption(FishingTexts::FishName(kind));
      slot.Caption().SetFontSize(11);
      slot.Caption().hAlign = ui::HAlign::Left;
      // The left inset of 22 keeps the name clear of the icon, which ends at 2 + 16.5 = 18.5.
      slot.Caption().rect = ui::Rect::Fill(22, 0, 2, 0);
      auto& icon = slot.Add<ui::Image>(N("FishingFishIcon", kind), ui::Rect::At(2, 1, kSlotPitch - 3, kSlotPitch - 3),
                                       FishingMain::FishIcon(kind));
      // The pointer passes through the icon, so a click on the picture still selects the fish.
      icon.pointerTarget = false;
      // The kind's stock stands on its row, so each figure is read beside its own fish.
      auto& stock =
          panel.Add<ui::Label>(N("FishingFishStock", kind, "Text"),
                               ui::Rect::At(x + kSlotW + 2, y, kColumnW - kSlotW - 8, kSlotPitch - 1), "", kStockFont);
      // The label starts 2 after the slot and is 174 - 112 - 8 = 54 wide, so it ends 6 before the
      // next column. Right alignment lines the figures up by their last digit.
      stock.hAlign = ui::HAlign::Right;
      stock.wrap = false;
      stock.shrinkToFit = true;  // an eight-figure stock is wider than its place
      // Kind 1 has no cover, so the loops that bind and write the fish locks start at 2 as well.
      if (kind >= 2)
        BlockingCover(panel, N("FishingFish", kind, "Lock"), ui::Rect::At(x, y, kSlotW, kSlotPitch - 1), "Locked")
            .active = true;
    }
  }
  // The two stock groups of ten kinds with their eat buttons.
  for (int k = 0; k < 2; ++k) {
    // Groups run on across the boxes: box 1 has groups 3 and 4, and group 3 covers fish 21 to 30.
    // They count in tens and do not follow the columns above them.
    const int group = box * 2 + k + 1;
    const float x = 8 + static_cast<float>(k) * 262;
    auto& chip =
        panel.Add<ui::Panel>(N("FishingStockGroup", group), ui::Rect::At(x, 150, 180, 28), ui::PanelStyle::Inset);
    // The chip takes the pointer because TooltipBinding hangs the stock hover on it. Its caption
    // is left out of pointer handling, so moving onto the text does not leave the chip.
    chip.pointerTarget = true;
    auto& cap =
        screen::LineLabel(chip, N("FishingStockGroup", group, "Caption"), ui::Rect::Fill(8, 0, 8, 0),
                          "Stock of fish " + std::to_string(group * 10 - 9) + " to " + std::to_string(group * 10), 12);
    cap.pointerTarget = false;
    panel.Add<ui::Button>(N("FishingEat", group, "Button"), ui::Rect::At(x + 186, 150, 70, 28), "Eat")
        .SetTooltip("Eat the selected fish");
  }
}

// Serves boxes 2 and 3, whose poles start at 1 and 6. The box number also picks the title, so it
// must be the index in kBoxes and not a count of rod boxes.
void BuildRodBox(ui::Element& area, int box) {
  auto& panel = area.Add<ui::Panel>(BoxName(box), ui::Rect::At(0, 0, kRightW, kBoxH), ui::PanelStyle::Card);
  panel.active = false;
  // The box says which of the two it is, as its button does; the rows close up under the title.
  screen::LineLabel(panel, BoxName(box) + "Title", ui::Rect::At(12, 6, 300, 20),
                    std::string(kBoxCaptions[static_cast<std::size_t>(box)]), 14, true)
      .color = screen::kGoldText;
  // Five rows fit under the title: the last starts at 30 + 4 * 73 = 322 and ends at 389, inside
  // the box height of 398.
  constexpr float kRodH = 67, kRodPitch = 73;
  const int first = (box - 2) * kRodsPerBox + 1;
  for (int i = 0; i < kRodsPerBox; ++i) {
    const int rod = first + i;
    const float y = 30 + static_cast<float>(i) * kRodPitch;
    auto& b = panel.Add<ui::Button>(N("FishingRod", rod, "Button"), ui::Rect::At(8, y, kRightW - 16, kRodH),
                                    "Pole " + std::to_string(rod), ui::ButtonStyle::Secondary);
    b.Caption().hAlign = ui::HAlign::Left;
    // The icon ends at 66, so the caption starts at 72; the inset on the right leaves room for the
    // state text.
    b.Caption().rect = ui::Rect::Fill(72, 0, 200, 0);
    b.Add<ui::Image>(N("FishingRod", rod, "Icon"), ui::Rect::At(10, 5, 56, 56), FishingMain::RodIcon(rod))
        .pointerTarget = false;
    auto& state = b.Add<ui::Label>(N("FishingRod", rod, "Text"), ui::Rect::At(kRightW - 16 - 230, 0, 214, kRodH),
                                   "Click to equip", 13);
    state.hAlign = ui::HAlign::Right;
    // This cover is not made a pointer target here, unlike those on the fish slots. Clicks on a
    // pole not owned are held off by the button's interactable flag, which Binding::Write sets
    // from RodOwned.
    if (rod >= 2)
      screen::LockCover(panel, N("FishingRod", rod, "Lock"), ui::Rect::At(8, y, kRightW - 16, kRodH)).active = true;
  }
}

// Serves boxes 4 to 7: box 7 starts at (7 - 4) * 6 + 1 = 19 and ends with bait 24. The sixth row
// ends at 8 + 5 * 64 + 58 = 386, so a box has no room for a seventh.
void BuildBaitBox(ui::Element& area, int box) {
  auto& panel = area.Add<ui::Panel>(BoxName(box), ui::Rect::At(0, 0, kRightW, kBoxH), ui::PanelStyle::Card);
  panel.active = false;
  const int first = (box - 4) * kBaitsPerBox + 1;
  for (int i = 0; i < kBaitsPerBox; ++i) {
    const int bait = first + i;
    const float y = 8 + static_cast<float>(i) * 64;
    auto& b = panel.Add<ui::Button>(N("FishingBait", bait, "Button"), ui::Rect::At(8, y, kRightW - 16, 58),
                                    bait == fishing::kBaits ? "Master Bait" : "Bait " + std::to_string(bait),
                                    ui::ButtonStyle::Secondary);
    b.Caption().hAlign = ui::HAlign::Left;
    b.Caption().rect = ui::Rect::Fill(64, 0, 200, 0);
    b.Add<ui::Image>(N("FishingBait", bait, "Icon"), ui::Rect::At(10, 5, 48, 48), FishingMain::BaitIcon(bait))
        .pointerTarget = false;
    auto& state = b.Add<ui::Label>(N("FishingBait", bait, "Text"), ui::Rect::At(kRightW - 16 - 280, 0, 264, 58),
                                   "Click to equip", 13);
    state.hAlign = ui::HAlign::Right;
    // Bait 1 has no cover, and QuestBinding has no part in these locks: they follow BaitLock in
    // Binding::Write.
    if (bait >= 2)
      screen::LockCover(panel, N("FishingBait", bait, "Lock"), ui::Rect::At(8, y, kRightW - 16, 58)).active = true;
  }
}

// One of the master-bait box's two columns: the quest (title, text and button) and the slot (title, dropdown,
// the chosen fish's icon and stock).
void BuildQuestColumn(ui::Element& panel, int column, const std::vector<std::string>& fishNames) {
  // Columns are 166 wide at a step of 174, so they start at 8 and 182. BuildMasterBox repeats
  // these figures for the third panel at 356 and for the covers, and all of them have to move
  // together.
  const float x = 8 + static_cast<float>(column) * 174, w = 166;
  const std::string n = std::to_string(column + 1);
  const bool first = column == 0;
  // The quest panel and the slot panel of a column fill the same rect. The quest shows first, and
  // the display's flags later swap it for the slot.
  auto& q = panel.Add<ui::Panel>(first ? "FishingFirstQuest" : "FishingSecondQuest", ui::Rect::At(x, 8, w, kBoxH - 16),
                                 ui::PanelStyle::Inset);
  auto& s = panel.Add<ui::Panel>(first ? "FishingFirstSlot" : "FishingSecondSlot", ui::Rect::At(x, 8, w, kBoxH - 16),
                                 ui::PanelStyle::Inset);
  s.active = false;
  if (!first) {  // the first column's title lies over both of its panels (its text says which shows)
    auto& t = screen::LineLabel(q, "FishingBox2TitleText", ui::Rect::At(8, 6, w - 16, 22), "", 15, true);
    t.color = screen::kGoldText;
    t.hAlign = ui::HAlign::Center;
    // The slot panel carries its own copy of the title, because the one in the quest panel
    // disappears with that panel. QuestBinding::Write fills both.
    auto& st = screen::LineLabel(s, "FishingBox2TitleText2", ui::Rect::At(8, 6, w - 16, 22), "", 15, true);
    st.color = screen::kGoldText;
    st.hAlign = ui::HAlign::Center;
  }
  Text(q, first ? "FishingFirstQuestText" : "FishingSecondQuestText", ui::Rect::At(8, 32, w - 16, kBoxH - 100), 11);
  // The button starts at 336, just below the text, which ends at 32 + 298 = 330. Its caption
  // changes with the quest's state.
  auto& b = q.Add<ui::Button>(first ? "FishingFirstQuestButton" : "FishingSecondQuestButton",
                              ui::Rect::At(8, kBoxH - 62, w - 16, 38), FishingTexts::Quest("StartQuest"));
  b.Caption().SetFontSize(12);
  s.Add<ui::Dropdown>("FishingMasterBaitDropdown" + n, ui::Rect::At(8, 40, w - 16, 28), fishNames);
  // Centred in the column: 166 / 2 - 32 = 51. Fish 1 stands in until the display names a sprite,
  // since Binding::Write skips an empty one.
  s.Add<ui::Image>("FishingMasterBaitSprite" + n, ui::Rect::At(w / 2 - 32, 84, 64, 64), FishingMain::FishIcon(1));
  auto& qty = screen::LineLabel(s, "FishingMasterBaitFishQty" + n, ui::Rect::At(8, 156, w - 16, 22), "0", 15, true);
  qty.hAlign = ui::HAlign::Center;
  Text(s, "FishingMasterBaitSlotHint" + n, ui::Rect::At(8, 186, w - 16, 120), 11,
       "The master bait brings the fish chosen here.")
      .color = screen::kDimText;
}

void BuildMasterBox(ui::Element& area) {
  auto& panel = area.Add<ui::Panel>(BoxName(8), ui::Rect::At(0, 0, kRightW, kBoxH), ui::PanelStyle::Card);
  panel.active = false;
  std::vector<std::string> names;
  // The dropdown entries follow the kinds in order, so the entry at position 0 is kind 1. Leaving
  // one out would shift the choice against the kinds after it.
  for (int kind = 1; kind <= fishing::kPlainKinds; ++kind) names.push_back(FishingMain::GetFishName(kind));
  for (int column = 0; column < 2; ++column) BuildQuestColumn(panel, column, names);
  // This title belongs to the panel and not to a column, and is added after the columns. Its
  // place, 8 + 8 across and 8 + 6 down, puts it level with the second column's title.
  auto& first = screen::LineLabel(panel, "FishingBox1TitleText", ui::Rect::At(16, 14, 150, 22), "", 15, true);
  first.color = screen::kGoldText;
  first.hAlign = ui::HAlign::Center;
  // The third box: the bait master has no third quest to give; it stays under its cover.
  auto& third = panel.Add<ui::Panel>("FishingThirdQuest", ui::Rect::At(356, 8, 166, kBoxH - 16), ui::PanelStyle::Inset);
  auto& t = screen::LineLabel(third, "FishingBox3TitleText", ui::Rect::At(8, 6, 150, 22),
                              FishingTexts::Quest("ThirdQuestTitle"), 15, true);
  t.color = screen::kGoldText;
  t.hAlign = ui::HAlign::Center;
  Text(third, "FishingThirdQuestText", ui::Rect::At(8, 32, 150, kBoxH - 100), 11,
       FishingTexts::Quest("ThirdQuestIntro"));
  // Lies exactly over the second column and takes the pointer, so neither its quest button nor its
  // dropdown can be used until Locked2ndQuest clears.
  BlockingCover(panel, "FishingLocked2ndQuest", ui::Rect::At(182, 8, 166, kBoxH - 16), "Finish the 1st quest").active =
      true;
  // No binding keeps a reference to this cover, so it stays shown as built here.
  BlockingCover(panel, "FishingLocked3rdQuest", ui::Rect::At(356, 8, 166, kBoxH - 16), "Locked").active = true;
  // Fills the whole panel and so covers the other covers too. The number of baits is fixed text;
  // whether the cover shows is decided by LockedWindow.
  BlockingCover(panel, "FishingMasterBaitLockedWindow", ui::Rect::Fill(), "Own all 22 baits to meet the bait master")
      .active = true;
}

void BuildHovers(ui::Element& content) {
  // Over the middle column, beside what the pointer rests on in the right one.
  for (int k = 0; k < 2; ++k) {
    // In these names a 2 at the end means the second box, while the 2 in "FishingToolTip2Text"
    // means the column of quantities. "FishingToolTip2Text2" is therefore the second box's
    // quantities.
    const std::string box = k == 0 ? "FishingToolTipBox" : "FishingToolTipBox2";
    auto& p = content.Add<ui::Panel>(box, ui::Rect::At(310, 0, 500, 300), ui::PanelStyle::Window);
    p.active = false;
    // The hover boxes let the pointer through, so one that opens cannot take the hover away from
    // the control that opened it.
    p.pointerTarget = false;
    auto& names = Text(p, k == 0 ? "FishingToolTipText" : "FishingToolTipText2", ui::Rect::At(14, 10, 300, 280), 13);
    names.pointerTarget = false;
    auto& quantities =
        Text(p, k == 0 ? "FishingToolTip2Text" : "FishingToolTip2Text2", ui::Rect::At(314, 10, 170, 280), 13);
    quantities.hAlign = ui::HAlign::Right;
    quantities.pointerTarget = false;
  }
  auto& rod = content.Add<ui::Panel>("FishingRodToolTipBox", ui::Rect::At(310, 0, 500, 230), ui::PanelStyle::Window);
  rod.active = false;
  rod.pointerTarget = false;
  Text(rod, "FishingRodToolTipText", ui::Rect::Fill(16, 12, 16, 12), 14).pointerTarget = false;

  // Unlike the hover boxes, this window stays a normal pointer target, because its buttons have to
  // be clicked.
  auto& popup = content.Add<ui::Panel>("FishingBulkPopup", ui::Rect::At(380, 110, 360, 190), ui::PanelStyle::Window);
  popup.active = false;
  auto& text = Text(popup, "FishingBulkDescriptionText", ui::Rect::At(16, 16, 328, 100), 15);
  text.hAlign = ui::HAlign::Center;
  popup.Add<ui::Button>("FishingBulkYesButton", ui::Rect::At(30, 132, 140, 40), "Yes");
  popup.Add<ui::Button>("FishingBulkNoButton", ui::Rect::At(190, 132, 140, 40), "No", ui::ButtonStyle::Secondary);
  // Close sits in the middle, across the places of Yes and No, so it is to be shown instead of
  // them and starts hidden.
  popup.Add<ui::Button>("FishingBulkCloseButton", ui::Rect::At(110, 132, 140, 40), "Close", ui::ButtonStyle::Secondary)
      .active = false;
}

}  // namespace

// The box numbers passed here are indexes into kBoxes: 0 and 1 fish, 2 and 3 rods, 4 to 7 baits, 8
// the master bait. A box moved in that list has to move here as well.
void Build(ui::Element& content) {
  BuildStatus(content);
  BuildActive(content);
  for (int k = 0; k < kFishingBoxCount; ++k) {
    // Nine tabs with eight gaps of 4 fill the column: (532 - 32) / 9 is about 55.6 each. Both
    // counts are written out, so they must follow kFishingBoxCount.
    const float w = (kRightW - 8 * 4) / 9;
    content
        .Add<ui::Button>(BoxName(k) + "Button", ui::Rect::At(kRightX + static_cast<float>(k) * (w + 4), 0, w, 28),
                         std::string(kBoxCaptions[static_cast<std::size_t>(k)]), ui::ButtonStyle::Tab)
        .Caption()
        .SetFontSize(11);
  }
  auto& area = content.Add<ui::Element>("FishingBoxArea", ui::Rect::At(kRightX, kBoxTop, kRightW, kBoxH));
  BuildFishBox(area, 0);
  BuildFishBox(area, 1);
  // Both fish boxes share this panel, so it is a child of the area and not of either box. It has
  // its own flag in the display, without which it would stay on view over the other boxes. At y =
  // 190 it clears the eat buttons, which end at 178.
  auto& item = area.Add<ui::Panel>("FishingInventoryItem", ui::Rect::At(8, 190, kRightW - 16, kBoxH - 198),
                                   ui::PanelStyle::Inset);
  auto& info = Text(item, "FishingInfoText", ui::Rect::Fill(12, 10, 12, 10), 14, "Click a Fish");
  info.hAlign = ui::HAlign::Center;
  auto& chosen = item.Add<ui::Image>("FishingInfoIcon", ui::Rect::At(16, 12, 64, 64));
  chosen.pointerTarget = false;
  // Hidden until a fish is chosen; an empty InfoSprite hides it again.
  chosen.active = false;
  BuildRodBox(area, 2);
  BuildRodBox(area, 3);
  for (int box = 4; box < 8; ++box) BuildBaitBox(area, box);
  BuildMasterBox(area);
  BuildHovers(content);
}

// ---- FishingMain's part -------------------------------------------------------------------------------------------

Binding::Binding(const ui::Binder& tab) {
  // Each element is looked up here once, and Write and SetHandlers then work from the kept
  // references. The bind type must match the type the builder used for that name.
  title_ = tab.Bind<ui::Label>("FishingTitleText").Ref();
  skill_ = tab.Bind<ui::Label>("FishingSkillText").Ref();
  mastery_ = tab.Bind<ui::Label>("FishingMasteryText").Ref();
  fatigue_ = tab.Bind<ui::Label>("FishingFatigueText").Ref();
  weight_ = tab.Bind<ui::Label>("FishingWeightText").Ref();
  eatToday_ = tab.Bind<ui::Label>("FishingEatFishToday").Ref();
  startStop_ = tab.Bind<ui::Button>("FishingStartStopButton").Ref();
  activeBox_ = tab.Bind<ui::Panel>("FishingActiveBox").Ref();
  nukeButton_ = tab.Bind<ui::Button>("FishingNukeButton").Ref();
  log_ = tab.Bind<ui::Label>("FishingLog").Ref();
  logScroll_ = tab.Bind<ui::ScrollView>("FishingLogScroll").Ref();
  info_ = tab.Bind<ui::Label>("FishingInfoText").Ref();
  infoIcon_ = tab.Bind<ui::Image>("FishingInfoIcon").Ref();
  fishItem_ = tab.Bind<ui::Panel>("FishingInventoryItem").Ref();
  cooking_ = tab.Bind<ui::Button>("FishingCookingButton").Ref();
  bulk2Lock_ = tab.Bind<ui::Panel>("FishingBulk2Lock").Ref();
  bulk3Lock_ = tab.Bind<ui::Panel>("FishingBulk3Lock").Ref();
  nukeLock_ = tab.Bind<ui::Panel>("FishingNukeLock").Ref();
  for (int p = 0; p < 4; ++p)
    prompts_[static_cast<std::size_t>(p)] = tab.Bind<ui::Button>(kPrompts[static_cast<std::size_t>(p)]).Ref();
  // The marks are named from 1 but stored from 0, so the mode itself is the index.
  for (int m = 0; m < 3; ++m)
    bulkActive_[static_cast<std::size_t>(m)] = tab.Bind<ui::Panel>(N("FishingBulk", m + 1, "Active")).Ref();
  // Stored under the kind's own number, which leaves entry 0 unused. Slots, locks, rods and baits
  // are kept the same way.
  for (int kind = 1; kind <= fishing::kKinds; ++kind)
    stocks_[static_cast<std::size_t>(kind)] = tab.Bind<ui::Label>(N("FishingFishStock", kind, "Text")).Ref();
  for (int k = 0; k < kFishingBoxCount; ++k) {
    boxes_[static_cast<std::size_t>(k)] = tab.Bind<ui::Panel>(BoxName(k)).Ref();
    boxButtons_[static_cast<std::size_t>(k)] = tab.Bind<ui::Button>(BoxName(k) + "Button").Ref();
  }
  for (int kind = 1; kind <= fishing::kKinds; ++kind) {
    fishSlots_[static_cast<std::size_t>(kind)] = tab.Bind<ui::Button>(N("FishingFishSlot", kind)).Ref();
    // Entry 1 of the locks stays empty, as the builder makes no cover for the first kind.
    if (kind >= 2)
      fishLocks_[static_cast<std::size_t>(kind)] = tab.Bind<ui::Panel>(N("FishingFish", kind, "Lock")).Ref();
  }
  // These are stored from 0, while TooltipBinding keeps the same four buttons under their numbers
  // 1 to 4.
  for (int g = 1; g <= 4; ++g)
    eatButtons_[static_cast<std::size_t>(g - 1)] = tab.Bind<ui::Button>(N("FishingEat", g, "Button")).Ref();
  for (int rod = 1; rod <= fishing::kRods; ++rod) {
    rodButtons_[static_cast<std::size_t>(rod)] = tab.Bind<ui::Button>(N("FishingRod", rod, "Button")).Ref();
    rodTexts_[static_cast<std::size_t>(rod)] = tab.Bind<ui::Label>(N("FishingRod", rod, "Text")).Ref();
    if (rod >= 2) rodLocks_[static_cast<std::size_t>(rod)] = tab.Bind<ui::Panel>(N("FishingRod", rod, "Lock")).Ref();
  }
  for (int bait = 1; bait <= fishing::kBaits; ++bait) {
    baitButtons_[static_cast<std::size_t>(bait)] = tab.Bind<ui::Button>(N("FishingBait", bait, "Button")).Ref();
    baitTexts_[static_cast<std::size_t>(bait)] = tab.Bind<ui::Label>(N("FishingBait", bait, "Text")).Ref();
    if (bait >= 2)
      baitLocks_[static_cast<std::size_t>(bait)] = tab.Bind<ui::Panel>(N("FishingBait", bait, "Lock")).Ref();
  }
  for (int s = 0; s < 2; ++s) {
    dropdowns_[static_cast<std::size_t>(s)] = tab.Bind<ui::Dropdown>(N("FishingMasterBaitDropdown", s + 1)).Ref();
    sprites_[static_cast<std::size_t>(s)] = tab.Bind<ui::Image>(N("FishingMasterBaitSprite", s + 1)).Ref();
    quantitiesOfSlots_[static_cast<std::size_t>(s)] = tab.Bind<ui::Label>(N("FishingMasterBaitFishQty", s + 1)).Ref();
  }
}

// The lambdas below hold their own copies of the handlers they call, so those do not depend on h
// after the call returns.
void Binding::SetHandlers(const Handlers& h) const {
  ui::OnClick(startStop_, h.startStop);
  // The four prompts share one handler that is not told which was clicked. Which prompt can be
  // clicked is a matter of which one Write has shown.
  for (const ui::ElementRef& p : prompts_) ui::OnClick(p, h.prompt);
  ui::OnClick(cooking_, h.cooking);
  // The eat buttons share one handler without a group number, so what is eaten depends on the
  // selected fish and not on the button pressed.
  for (const ui::ElementRef& e : eatButtons_) ui::OnClick(e, h.eat);
  for (int k = 0; k < kFishingBoxCount; ++k)
    ui::OnClick(boxButtons_[static_cast<std::size_t>(k)], [f = h.box, k] { f(k); });
  for (int kind = 1; kind <= fishing::kKinds; ++kind)
    ui::OnClick(fishSlots_[static_cast<std::size_t>(kind)], [f = h.selectFish, kind] { f(kind); });
  for (int rod = 1; rod <= fishing::kRods; ++rod)
    ui::OnClick(rodButtons_[static_cast<std::size_t>(rod)], [f = h.rod, rod] { f(rod); });
  // Baits are passed on counting from 0, unlike fish and rods: a click on Bait 5 calls the handler
  // with 4. The hover handler in TooltipBinding gets 5 for the same button.
  for (int bait = 1; bait <= fishing::kBaits; ++bait)
    ui::OnClick(baitButtons_[static_cast<std::size_t>(bait)], [f = h.bait, bait] { f(bait - 1); });
  // The slot number is bound to the callback, which passes it on with the chosen position. A
  // reference that does not lead to a dropdown is skipped.
  for (int s = 0; s < 2; ++s)
    if (auto* d = ui::As<ui::Dropdown>(dropdowns_[static_cast<std::size_t>(s)]))
      d->onValueChanged = [f = h.dropdown, s](int value) { f(s, value); };
}

// The column's text lists its kinds' stocks top to bottom, one a line: each line goes to its kind's row.
void Binding::WriteStockColumn(int c, std::string_view column) const {
  // With "12\\n0\\n7" the first row gets 12 and the text left over is "0\\n7". When the lines run
  // out, the remaining rows are written empty, so no old figure stays behind.
  const int first = FirstKindOfColumn(c);
  for (int row = 0; row < KindsInColumn(c); ++row) {
    // Without a line break, find gives npos; capping it at the size makes the rest of the text the
    // last line and keeps end + 1 below from wrapping round.
    const std::size_t end = std::min(column.find('\n'), column.size());
    ui::SetText(stocks_[static_cast<std::size_t>(first + row)], column.substr(0, end));
    column.remove_prefix(std::min(end + 1, column.size()));
  }
}

// Copies the display into the elements. Long texts and the log are guarded by version counters;
// flags and short captions are passed on at every call.
void Binding::Write(const FishingDisplay& d, const std::array<std::int32_t, 3>& dropdowns) const {
  // The kept texts are compared with the shown ones only when one of them was built again.
  const bool texts = !wroteTexts_ || d.textsVersion != textsVersion_;
  // Remembered even though the method is const. The flag makes the first call write the texts
  // whatever version the display starts with.
  wroteTexts_ = true;
  textsVersion_ = d.textsVersion;
  // The card keeps its first title until the title refresh has picked one for the weight caught.
  if (!d.TitleText.empty()) ui::SetText(title_, d.TitleText);
  if (texts) {
    ui::SetText(skill_, d.SkillText);
    ui::SetText(mastery_, d.MasteryText);
    ui::SetText(fatigue_, d.FatigueText);
    ui::SetText(weight_, d.WeightText);
    ui::SetText(eatToday_, d.EatFishToday);
    // The display has one text per column, numbered as in FirstKindOfColumn, so entry 3 is the
    // first column of the Fish II box.
    for (int c = 0; c < kStockColumnCount; ++c) WriteStockColumn(c, d.FishQuantityText[static_cast<std::size_t>(c)]);
  }
  ui::SetCaption(startStop_, d.StartStopText);
  ui::Show(activeBox_, d.FishingActiveBox);
  for (std::size_t p = 0; p < prompts_.size(); ++p) ui::Show(prompts_[p], d.PromptButtons[p]);
  ui::Show(nukeButton_, d.FishingNukeButton);
  // Tied to the button as well, or the cover would be left standing alone when the button is
  // hidden.
  ui::Show(nukeLock_, d.FishingNukeLock && d.FishingNukeButton);
  ui::Show(bulk2Lock_, d.FishingBulk2Lock);
  ui::Show(bulk3Lock_, d.FishingBulk3Lock);
  for (std::size_t m = 0; m < bulkActive_.size(); ++m) ui::Show(bulkActive_[m], d.FishingBulkActive[m]);
  // One value, Box, drives both the panel and its tab, so exactly the tab of the open box is drawn
  // as selected.
  for (int k = 0; k < kFishingBoxCount; ++k) {
    const bool shown = static_cast<int>(d.Box) == k;
    ui::Show(boxes_[static_cast<std::size_t>(k)], shown);
    if (auto* b = ui::As<ui::Button>(boxButtons_[static_cast<std::size_t>(k)])) b->selected = shown;
  }
  ui::Show(fishItem_, d.FishInventoryItem);
  ui::SetText(info_, d.InfoText);
  ui::Show(infoIcon_, !d.InfoSprite.empty());
  // The sprite is compared first, so an unchanged picture is not set again at every call.
  if (auto* icon = ui::As<ui::Image>(infoIcon_); icon != nullptr && icon->Sprite() != d.InfoSprite)
    icon->SetSprite(d.InfoSprite);
  for (int kind = 2; kind <= fishing::kKinds; ++kind)
    ui::Show(fishLocks_[static_cast<std::size_t>(kind)], d.FishLock[static_cast<std::size_t>(kind)]);
  for (int rod = 1; rod <= fishing::kRods; ++rod) {
    ui::SetText(rodTexts_[static_cast<std::size_t>(rod)], d.RodText[static_cast<std::size_t>(rod)]);
    // Pole 1 has a text but no cover, so the loop starts at 1 and the lock is skipped for it.
    if (rod >= 2) ui::Show(rodLocks_[static_cast<std::size_t>(rod)], d.RodLock[static_cast<std::size_t>(rod)]);
    // A rod not owned cannot be equipped: drawn disabled, its hover box still says what it asks.
    if (auto* b = ui::As<ui::Button>(rodButtons_[static_cast<std::size_t>(rod)]))
      b->interactable = d.RodOwned[static_cast<std::size_t>(rod)];
  }
  // The baits stay live: a bait refused still ends the cast under way.
  for (int bait = 1; bait <= fishing::kBaits; ++bait) {
    ui::SetText(baitTexts_[static_cast<std::size_t>(bait)], d.BaitText[static_cast<std::size_t>(bait)]);
    if (bait >= 2) ui::Show(baitLocks_[static_cast<std::size_t>(bait)], d.BaitLock[static_cast<std::size_t>(bait)]);
  }
  for (std::size_t s = 0; s < 2; ++s) {
    // The value is set without notifying: otherwise bringing the dropdown in line with the game
    // would call the handler as if the player had chosen. The array passed in has three entries,
    // of which the two slots use the first two.
    if (auto* dd = ui::As<ui::Dropdown>(dropdowns_[s]); dd != nullptr && dd->Value() != dropdowns[s])
      dd->SetValueWithoutNotify(dropdowns[s]);
    // An empty sprite keeps the picture already there, whereas the info icon is hidden in that
    // case.
    if (auto* image = ui::As<ui::Image>(sprites_[s]);
        image != nullptr && !d.MasterBaitSprite[s].empty() && image->Sprite() != d.MasterBaitSprite[s])
      image->SetSprite(d.MasterBaitSprite[s]);
    ui::SetText(quantitiesOfSlots_[s], d.MasterBaitFishQty[s]);
  }
  // The log is rewritten and scrolled on a new version alone, so a place the player has scrolled
  // to holds until the next line arrives.
  if (d.logVersion != logVersion_) {
    logVersion_ = d.logVersion;
    ui::SetText(log_, d.FishingLog);
    if (auto* view = ui::As<ui::ScrollView>(logScroll_)) view->Scroll().SetVerticalNormalized(0);
  }
}

// ---- MasterBaitQuest's part -----------------------------------------------------------------------------------------

QuestBinding::QuestBinding(const ui::Binder& tab) {
  // The third quest and its cover are not bound, and the slots' dropdowns, pictures and stocks
  // belong to Binding.
  lockedWindow_ = tab.Bind<ui::Panel>("FishingMasterBaitLockedWindow").Ref();
  firstQuest_ = tab.Bind<ui::Panel>("FishingFirstQuest").Ref();
  firstSlot_ = tab.Bind<ui::Panel>("FishingFirstSlot").Ref();
  secondQuest_ = tab.Bind<ui::Panel>("FishingSecondQuest").Ref();
  secondSlot_ = tab.Bind<ui::Panel>("FishingSecondSlot").Ref();
  locked2nd_ = tab.Bind<ui::Panel>("FishingLocked2ndQuest").Ref();
  box1Title_ = tab.Bind<ui::Label>("FishingBox1TitleText").Ref();
  box2Title_ = tab.Bind<ui::Label>("FishingBox2TitleText").Ref();
  box2Title2_ = tab.Bind<ui::Label>("FishingBox2TitleText2").Ref();
  firstText_ = tab.Bind<ui::Label>("FishingFirstQuestText").Ref();
  firstButton_ = tab.Bind<ui::Button>("FishingFirstQuestButton").Ref();
  secondText_ = tab.Bind<ui::Label>("FishingSecondQuestText").Ref();
  secondButton_ = tab.Bind<ui::Button>("FishingSecondQuestButton").Ref();
}

void QuestBinding::SetHandlers(const std::function<void()>& firstQuest,
                               const std::function<void()>& secondQuest) const {
  ui::OnClick(firstButton_, firstQuest);
  ui::OnClick(secondButton_, secondQuest);
}

// The flags are passed on as they come. Quest and slot of a column lie on the same rect, so the
// display has to set one of the two at a time.
void QuestBinding::Write(const MasterBaitQuestDisplay& d) const {
  ui::Show(lockedWindow_, d.LockedWindow);
  ui::Show(firstQuest_, d.FirstQuest);
  ui::Show(firstSlot_, d.FirstSlot);
  ui::Show(secondQuest_, d.SecondQuest);
  ui::Show(secondSlot_, d.SecondSlot);
  ui::Show(locked2nd_, d.Locked2ndQuest);
  ui::SetText(box1Title_, d.Box1TitleText);
  // The same column's title in its two panels: the first for the quest, the second for the slot.
  ui::SetText(box2Title_, d.Box2TitleText);
  ui::SetText(box2Title2_, d.Box2TitleText2);
  ui::SetText(firstText_, d.FirstQuestText);
  ui::SetText(secondText_, d.SecondQuestText);
  ui::SetCaption(firstButton_, d.FirstQuestButtonText);
  ui::SetCaption(secondButton_, d.SecondQuestButtonText);
}

// ---- FishingTooltip's part
// -------------------------------------------------------------------------------------------

TooltipBinding::TooltipBinding(const ui::Binder& tab) {
  stockBox_ = tab.Bind<ui::Panel>("FishingToolTipBox").Ref();
  stockBox2_ = tab.Bind<ui::Panel>("FishingToolTipBox2").Ref();
  rodBox_ = tab.Bind<ui::Panel>("FishingRodToolTipBox").Ref();
  popup_ = tab.Bind<ui::Panel>("FishingBulkPopup").Ref();
  stockNames_ = tab.Bind<ui::Label>("FishingToolTipText").Ref();
  stockQuantities_ = tab.Bind<ui::Label>("FishingToolTip2Text").Ref();
  stockNames2_ = tab.Bind<ui::Label>("FishingToolTipText2").Ref();
  stockQuantities2_ = tab.Bind<ui::Label>("FishingToolTip2Text2").Ref();
  rodText_ = tab.Bind<ui::Label>("FishingRodToolTipText").Ref();
  popupText_ = tab.Bind<ui::Label>("FishingBulkDescriptionText").Ref();
  yes_ = tab.Bind<ui::Button>("FishingBulkYesButton").Ref();
  no_ = tab.Bind<ui::Button>("FishingBulkNoButton").Ref();
  close_ = tab.Bind<ui::Button>("FishingBulkCloseButton").Ref();
  // Binding holds these buttons too. It takes their clicks, while this class uses them for
  // hovering.
  for (int rod = 1; rod <= fishing::kRods; ++rod)
    rods_[static_cast<std::size_t>(rod)] = tab.Bind<ui::Button>(N("FishingRod", rod, "Button")).Ref();
  for (int bait = 1; bait <= fishing::kBaits; ++bait)
    baits_[static_cast<std::size_t>(bait)] = tab.Bind<ui::Button>(N("FishingBait", bait, "Button")).Ref();
  for (int g = 1; g <= 4; ++g) {
    // Groups are stored from 1, leaving entry 0 unused.
    groups_[static_cast<std::size_t>(g)] = tab.Bind<ui::Panel>(N("FishingStockGroup", g)).Ref();
    eatButtons_[static_cast<std::size_t>(g)] = tab.Bind<ui::Button>(N("FishingEat", g, "Button")).Ref();
  }
  for (int m = 0; m < 3; ++m)
    modeButtons_[static_cast<std::size_t>(m)] = tab.Bind<ui::Button>(N("FishingBulk", m + 1, "Button")).Ref();
  // The nuke shares the array with the modes as entry 3, but gets its own handler in SetHandlers.
  modeButtons_[3] = tab.Bind<ui::Button>("FishingNukeButton").Ref();
  nukeLock_ = tab.Bind<ui::Panel>("FishingNukeLock").Ref();
}

void TooltipBinding::SetHandlers(const TooltipHandlers& h) const {
  // The helper borrows h for the length of this call, but the callbacks it leaves on the element
  // own copies of enter and close, so they can run later. An element that is gone is skipped.
  auto hover = [&h](const ui::ElementRef& ref, std::function<void()> enter) {
    if (ui::Element* e = ref.get()) {
      e->On(ui::PointerEventType::Enter, [enter](const ui::PointerEvent&) { enter(); });
      e->On(ui::PointerEventType::Exit, [close = h.close](const ui::PointerEvent&) { close(); });
    }
  };
  for (int rod = 1; rod <= fishing::kRods; ++rod)
    hover(rods_[static_cast<std::size_t>(rod)], [f = h.rod, rod] { f(rod); });
  for (int bait = 1; bait <= fishing::kBaits; ++bait)
    hover(baits_[static_cast<std::size_t>(bait)], [f = h.bait, bait] { f(bait); });
  for (int g = 1; g <= 4; ++g) {
    // The chip and the eat button of a group open different hovers; leaving either one calls the
    // same close handler.
    hover(groups_[static_cast<std::size_t>(g)], [f = h.stock, g] { f(g); });
    hover(eatButtons_[static_cast<std::size_t>(g)], [f = h.eating, g] { f(g); });
  }
  // Modes are passed on counting from 1: the Net button, m = 1, calls the handler with 2.
  // FishingMain::ChooseBulk counts the same mode as 1, so whoever handles this has to convert.
  for (int m = 0; m < 3; ++m) ui::OnClick(modeButtons_[static_cast<std::size_t>(m)], [f = h.mode, m] { f(m + 1); });
  ui::OnClick(modeButtons_[3], h.nuke);
  // While the cover is up it takes the pointer in place of the nuke button, so a locked nuke
  // answers here and h.nuke is not reached.
  if (ui::Element* lock = nukeLock_.get())
    lock->On(ui::PointerEventType::Click, [f = h.nukeLocked](const ui::PointerEvent&) { f(); });
  ui::OnClick(yes_, h.yes);
  ui::OnClick(no_, h.no);
  ui::OnClick(close_, h.closePopup);
}

// Texts are written whether or not their box is shown, so a box that opens already has its
// content.
void TooltipBinding::Write(const FishingTooltipDisplay& d) const {
  ui::Show(stockBox_, d.FishingToolTipBox);
  ui::Show(stockBox2_, d.FishingToolTipBox2);
  ui::Show(rodBox_, d.FishingRodToolTipBox);
  ui::Show(popup_, d.BulkPopup);
  ui::SetText(stockNames_, d.FishingToolTipText);
  ui::SetText(stockQuantities_, d.FishingToolTip2Text);
  ui::SetText(stockNames2_, d.FishingToolTipText2);
  ui::SetText(stockQuantities2_, d.FishingToolTip2Text2);
  ui::SetText(rodText_, d.FishingRodToolTipText);
  ui::SetText(popupText_, d.BulkDescriptionText);
  // The three buttons have separate flags: a question uses Yes and No, and a plain notice uses
  // Close, which lies across both.
  ui::Show(yes_, d.BulkYesButton);
  ui::Show(no_, d.BulkNoButton);
  ui::Show(close_, d.BulkCloseButton);
}

// Runs every name lookup of the three bindings on a built window and then lets the results go; it
// attaches no handlers and writes nothing.
void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  QuestBinding quest(tab);
  TooltipBinding tooltip(tab);
}

}  // namespace vork::FishingPanel
