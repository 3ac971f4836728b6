/*
 * Builds the gathering tab's elements and ties them by name to the texts, bars and presses that
 * Gathering supplies. Build creates the tree with placeholder texts; a Binding then looks the same
 * names up and keeps references, so Build has to run first. From there two paths run in opposite
 * directions: SetHandlers turns presses and pointer events into an Action with a node index, and
 * Write copies a filled GatheringDisplay into the elements. Build, the Binding and Write share the
 * name helpers, the tip constants and the node order 0 to 2, and a change to one of these has to
 * suit all three.
 */
#include "crafting/GatheringPanel.h"

#include <string>

#include "core/screen/ScreenStyle.h"
#include "crafting/GatheringDisplay.h"
#include "economy/ManaInputPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::GatheringPanel {
namespace {

// What the move buttons do, on their hover while a press changes something.
constexpr const char* kLowerSlavesTip = "Take the transfer amount of demons back from this node";
// The tips are constants because two places need the same wording: the builder sets them at first,
// and Write passes them to SetLive beside the reason that applies while a press does nothing.
constexpr const char* kAddSlavesTip = "Send the transfer amount of free demons to this node";
constexpr const char* kLowerPowerTip = "Take the transfer amount of spirit back from the bank";
constexpr const char* kAddPowerTip = "Put the transfer amount of free spirit into the bank";

// Indexed by the node number, in the order of the Node enum and of GatheringDisplay::nodes. The
// words serve both as parts of element names and as visible text, so changing one here also
// changes the names and the gem picture that is asked for.
constexpr std::array<const char*, 3> kNodes = {"Void", "Astral", "Divine"};
// Same order as kNodes; colours the node's level text, its progress bar and its ore picture.
constexpr std::array<ui::Color, 3> kNodeColours = {screen::kSpiritViolet, screen::kManaBlue, screen::kGoldText};

// Names for the parts that exist once, such as "GatheringPowerBankText". Build and the Binding
// both go through this helper, so the prefix cannot differ between them.
std::string Name(std::string_view part) { return "Gathering" + std::string(part); }
// Names for the parts that exist once per node: k = 1 with "AddSlaves" gives
// "GatheringAstralAddSlaves". Parts that begin with "Gathering" themselves repeat the word, as in
// "GatheringVoidGatheringLevelText".
std::string NodeName(int k, std::string_view part) { return "Gathering" + std::string(kNodes[k]) + std::string(part); }

// The left column takes the width of the transfer strip, and the other columns are placed from it,
// so a wider strip moves the middle column and narrows the node cards.
constexpr float kLeftW = ManaInputPanel::kWidth;
constexpr float kMidX = kLeftW + 12, kMidW = 300;
constexpr float kCardsX = kMidX + kMidW + 12, kCardGap = 8;
// Three cards and two gaps fill what is left up to x = 1352. If the left column were 300 wide,
// kMidX would be 312, kCardsX 624 and a card (1352 - 624 - 16) / 3 = 237.33; the third card would
// start at 1114.67 and end at 1352.
constexpr float kCardW = (1352 - kCardsX - 2 * kCardGap) / 3;

// Small dim words beside a value. Wrapping is off so that a caption stays on its one line.
ui::Label& Caption(ui::Element& parent, const std::string& name, ui::Rect rect, const char* text) {
  auto& label = parent.Add<ui::Label>(name, rect, text, 12);
  label.color = screen::kDimText;
  label.wrap = false;
  return label;
}

// Returns the button so that the caller can chain its tooltip.
ui::Button& InfoButton(ui::Element& parent, const std::string& name, ui::Rect rect, const char* caption) {
  auto& b = parent.Add<ui::Button>(name, rect, caption, ui::ButtonStyle::Flat);
  b.Caption().SetFontSize(12);
  return b;
}

// One node's card, with positions relative to the card. Numbers and level are placeholders until
// the first Write; the captions, pictures and tooltips set here are not written again.
void BuildNode(ui::Element& content, int k) {
  const float x = kCardsX + static_cast<float>(k) * (kCardW + kCardGap);
  auto& card = content.Add<ui::Panel>(NodeName(k, "Card"), ui::Rect::At(x, 0, kCardW, 360), ui::PanelStyle::Card);
  // One label holds both the name and the level, so the level text of the display has to bring the
  // node's name with it: Write replaces the whole string.
  auto& level = card.Add<ui::Label>(NodeName(k, "GatheringLevelText"), ui::Rect::At(8, 6, kCardW - 64, 40),
                                    std::string(kNodes[k]) + " Gathering\nLevel 1", 15);
  level.bold = true;
  level.color = kNodeColours[k];
  InfoButton(card, NodeName(k, "Info"), ui::Rect::At(kCardW - 52, 8, 44, 24), "Info")
      .SetTooltip(std::string("The ") + kNodes[k] + " resources owned");

  // Right-aligned values end 8 short of the card's edge: a label at x = 88 is right - 80 wide,
  // which is kCardW - 96, and so ends at kCardW - 8. The cost label reaches the same edge from 108
  // with right - 100.
  const float right = kCardW - 16;
  Caption(card, NodeName(k, "ExpCaption"), ui::Rect::At(8, 52, 80, 18), "Experience");
  auto& exp = screen::LineLabel(card, NodeName(k, "ExpText"), ui::Rect::At(88, 52, right - 80, 18), "0 / 10", 13);
  exp.hAlign = ui::HAlign::Right;
  ui::AddBar(card, NodeName(k, "ExpSlider"), ui::Rect::At(8, 72, kCardW - 16, 8), screen::kExpGreen);
  Caption(card, NodeName(k, "ProgressCaption"), ui::Rect::At(8, 86, 80, 18), "Progress");
  auto& progress =
      screen::LineLabel(card, NodeName(k, "ProgressText"), ui::Rect::At(88, 86, right - 80, 18), "0 / 300,000", 13);
  progress.hAlign = ui::HAlign::Right;
  ui::AddBar(card, NodeName(k, "TimerSlider"), ui::Rect::At(8, 106, kCardW - 16, 8), kNodeColours[k]);

  Caption(card, NodeName(k, "SlavesCaption"), ui::Rect::At(8, 124, 80, 18), "Demons");
  auto& slaves =
      screen::LineLabel(card, NodeName(k, "SlavesText"), ui::Rect::At(88, 124, right - 80, 18), "0", 14, true);
  slaves.hAlign = ui::HAlign::Right;
  card.Add<ui::Button>(NodeName(k, "LowerSlaves"), ui::Rect::At(8, 146, 70, 28), "-", ui::ButtonStyle::Secondary)
      .SetTooltip(kLowerSlavesTip);
  card.Add<ui::Button>(NodeName(k, "AddSlaves"), ui::Rect::At(kCardW - 78, 146, 70, 28), "+").SetTooltip(kAddSlavesTip);

  Caption(card, NodeName(k, "OwnedCaption"), ui::Rect::At(62, 184, 84, 18), "Owned");
  InfoButton(card, NodeName(k, "Chance"), ui::Rect::At(146, 182, kCardW - 154, 22), "Per gather")
      .SetTooltip("The yield of one gather and the chance of each resource");
  // The words, the owned amounts and the yields are three labels with the same top, font size and
  // blank line between entries, which keeps log, ore and gem level across the columns. A text with
  // another number of line breaks would lose its row.
  auto& kinds = card.Add<ui::Label>(NodeName(k, "KindsCaption"), ui::Rect::At(8, 206, 54, 96), "Log\n\nOre\n\nGem", 13);
  kinds.color = screen::kDimText;
  kinds.vAlign = ui::VAlign::Top;
  // Each resource's picture after its word, on the word's line: the node's gems are its family's, its ore's
  // veins its colour.
  card.Add<ui::Image>(NodeName(k, "LogIcon"), ui::Rect::At(38, 204, 20, 20), "Log").pointerTarget = false;
  card.Add<ui::Image>(NodeName(k, "OreIcon"), ui::Rect::At(38, 236, 20, 20), "Ore", kNodeColours[k]).pointerTarget =
      false;
  card.Add<ui::Image>(NodeName(k, "GemIcon"), ui::Rect::At(38, 266, 20, 20), std::string(kNodes[k]) + " Gem")
      .pointerTarget = false;
  auto& owned = card.Add<ui::Label>(NodeName(k, "RessourceText"), ui::Rect::At(62, 206, 84, 96), "0\n\n0\n\n0", 13);
  owned.vAlign = ui::VAlign::Top;
  // Without wrapping, a long amount cannot break into a second line and push the ore and gem
  // amounts below it out of their rows.
  owned.wrap = false;
  auto& yields = card.Add<ui::Label>(NodeName(k, "GatheringRessourceText"), ui::Rect::At(146, 206, kCardW - 154, 96),
                                     "1 (100%)\n\n1 (10%)\n\n1 (1%)", 13);
  yields.vAlign = ui::VAlign::Top;
  yields.wrap = false;

  InfoButton(card, NodeName(k, "CostInfo"), ui::Rect::At(8, 316, 100, 24), "Spirit cost")
      .SetTooltip("The spirit one gather takes from the bank");
  auto& cost = screen::LineLabel(card, NodeName(k, "CostText"), ui::Rect::At(108, 316, right - 100, 24), "500", 14);
  cost.hAlign = ui::HAlign::Right;
  cost.color = screen::kSpiritViolet;
}

}  // namespace

void Build(ui::Element& content) {
  // The transfer amount's strip (demons and spirit move by it) with the automatic bank's amount below it.
  ManaInputPanel::Build(content, kFeature, 0, 0, true);
  // The free card takes what the strip and the automatic amount leave of the 360 height shared by
  // the columns. A taller strip shrinks this card, whose two rows already reach 41.
  constexpr float kFreeY = ManaInputPanel::kHeight + ManaInputPanel::kAutoSpiritHeight + 8;
  auto& free =
      content.Add<ui::Panel>(Name("FreeCard"), ui::Rect::At(0, kFreeY, kLeftW, 360 - kFreeY), ui::PanelStyle::Inset);
  // Two rows of 20 in the card's 42.
  InfoButton(free, Name("DemonsIcon"), ui::Rect::At(6, 1, 110, 20), "Free demons");
  screen::LineLabel(free, Name("FreeSlavesText"), ui::Rect::At(120, 1, kLeftW - 128, 20), "0", 14, true).hAlign =
      ui::HAlign::Right;
  InfoButton(free, Name("SpiritIcon"), ui::Rect::At(6, 21, 110, 20), "Free spirit");
  screen::LineLabel(free, Name("FreePowerText"), ui::Rect::At(120, 21, kLeftW - 128, 20), "0", 14, true).hAlign =
      ui::HAlign::Right;

  // The spirit bank, its switch and the spread, then the info box.
  auto& bank = content.Add<ui::Panel>(Name("BankCard"), ui::Rect::At(kMidX, 0, kMidW, 150), ui::PanelStyle::Card);
  auto& bankText =
      bank.Add<ui::Label>(Name("PowerBankText"), ui::Rect::At(10, 6, kMidW - 60, 42), "Spirit Bank\n0", 15);
  bankText.bold = true;
  bankText.color = screen::kSpiritViolet;
  InfoButton(bank, Name("SpiritBank"), ui::Rect::At(kMidW - 44, 8, 34, 24), "?")
      .SetTooltip("What the spirit bank is for");
  bank.Add<ui::Button>(Name("LowerPower"), ui::Rect::At(10, 56, 80, 30), "-", ui::ButtonStyle::Secondary)
      .SetTooltip(kLowerPowerTip);
  bank.Add<ui::Button>(Name("AddPower"), ui::Rect::At(kMidW - 90, 56, 80, 30), "+").SetTooltip(kAddPowerTip);
  auto& autoSwitch = bank.Add<ui::Button>(Name("AutoOnOff"), ui::Rect::At(10, 100, kMidW - 20, 36), "Auto Spirit Bank",
                                          ui::ButtonStyle::Secondary);
  // Hidden until Write shows it from autoOnOff, so the switch does not appear before the automatic
  // spirit is unlocked.
  autoSwitch.active = false;
  auto& off = autoSwitch.Add<ui::Label>(Name("AutoOff"), ui::Rect::At(kMidW - 76, 6, 48, 24), "OFF", 13);
  off.color = screen::kDemonRed;
  off.bold = true;
  off.hAlign = ui::HAlign::Right;
  // The marker lies on top of the switch; by not being a pointer target it leaves presses on the
  // word to the button.
  off.pointerTarget = false;
  off.active = false;
  content
      .Add<ui::Button>(Name("CapSlaves"), ui::Rect::At(kMidX, 158, kMidW, 32), "Spread demons evenly",
                       ui::ButtonStyle::Secondary)
      .SetTooltip("Every demon back from the nodes, then the same number on each node");
  auto& infoCard =
      content.Add<ui::Panel>(Name("InfoCard"), ui::Rect::At(kMidX, 198, kMidW, 162), ui::PanelStyle::Inset);
  auto& info = infoCard.Add<ui::Label>(Name("InfoText"), ui::Rect::Fill(10, 8, 10, 8), "", 13);
  info.vAlign = ui::VAlign::Top;

  // The automatic bank's setting box, beside the amount field while the pointer is on it.
  auto& setting =
      content.Add<ui::Panel>(Name("AutoSettingTT"), ui::Rect::At(kMidX, 150, kMidW, 180), ui::PanelStyle::Window);
  setting.pointerTarget = false;
  auto& settingText = setting.Add<ui::Label>(Name("AutoSettingTTText"), ui::Rect::Fill(10, 8, 10, 8), "", 13);
  settingText.vAlign = ui::VAlign::Top;
  settingText.pointerTarget = false;
  setting.active = false;

  for (int k = 0; k < 3; ++k) BuildNode(content, k);
}

// Performs the constructor's lookups once and drops the references, so no handlers are attached
// and nothing is written.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

// Resolves each name once, so that Write and SetHandlers work on kept references without
// searching. The element types asked for have to match those Build added, and a part renamed there
// has to be renamed here.
Binding::Binding(const ui::Binder& tab) {
  for (int k = 0; k < 3; ++k) {
    Card& c = cards_[static_cast<std::size_t>(k)];
    c.ressource = tab.Bind<ui::Label>(NodeName(k, "RessourceText")).Ref();
    c.slaves = tab.Bind<ui::Label>(NodeName(k, "SlavesText")).Ref();
    c.gatheringRessource = tab.Bind<ui::Label>(NodeName(k, "GatheringRessourceText")).Ref();
    c.level = tab.Bind<ui::Label>(NodeName(k, "GatheringLevelText")).Ref();
    c.exp = tab.Bind<ui::Label>(NodeName(k, "ExpText")).Ref();
    c.progress = tab.Bind<ui::Label>(NodeName(k, "ProgressText")).Ref();
    c.cost = tab.Bind<ui::Label>(NodeName(k, "CostText")).Ref();
    c.timerBar = tab.Bind<ui::Slider>(NodeName(k, "TimerSlider")).Ref();
    c.expBar = tab.Bind<ui::Slider>(NodeName(k, "ExpSlider")).Ref();
    c.add = tab.Bind<ui::Button>(NodeName(k, "AddSlaves")).Ref();
    c.lower = tab.Bind<ui::Button>(NodeName(k, "LowerSlaves")).Ref();
    c.info = tab.Bind<ui::Button>(NodeName(k, "Info")).Ref();
    c.chance = tab.Bind<ui::Button>(NodeName(k, "Chance")).Ref();
    c.costInfo = tab.Bind<ui::Button>(NodeName(k, "CostInfo")).Ref();
  }
  powerBank_ = tab.Bind<ui::Label>(Name("PowerBankText")).Ref();
  freeSlaves_ = tab.Bind<ui::Label>(Name("FreeSlavesText")).Ref();
  freePower_ = tab.Bind<ui::Label>(Name("FreePowerText")).Ref();
  info_ = tab.Bind<ui::Label>(Name("InfoText")).Ref();
  infoCard_ = tab.Bind<ui::Panel>(Name("InfoCard")).Ref();
  autoOnOff_ = tab.Bind<ui::Button>(Name("AutoOnOff")).Ref();
  autoOff_ = tab.Bind<ui::Label>(Name("AutoOff")).Ref();
  autoSetting_ = tab.Bind<ui::Panel>(Name("AutoSettingTT")).Ref();
  autoSettingText_ = tab.Bind<ui::Label>(Name("AutoSettingTTText")).Ref();
  addPower_ = tab.Bind<ui::Button>(Name("AddPower")).Ref();
  lowerPower_ = tab.Bind<ui::Button>(Name("LowerPower")).Ref();
  capSlaves_ = tab.Bind<ui::Button>(Name("CapSlaves")).Ref();
  spiritIcon_ = tab.Bind<ui::Button>(Name("SpiritIcon")).Ref();
  spiritBank_ = tab.Bind<ui::Button>(Name("SpiritBank")).Ref();
  demonsIcon_ = tab.Bind<ui::Button>(Name("DemonsIcon")).Ref();
  // This field is made by ManaInputPanel under its own prefix, so Name() would not find it. It
  // depends on Build having passed the same kFeature.
  autoField_ = tab.Bind<ui::InputField>(ManaInputPanel::PrefixOf(kFeature) + "AutoSpiritField").Ref();
}

// Each callback holds its own copy of the handler, so the argument may go away after the call;
// whatever the handler itself refers to has to outlive the elements' callbacks.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action, int node) {
    // Captured by value because the press comes long after this function and its locals are gone.
    ui::OnClick(ref, [handler, action, node] { handler(action, node); });
  };
  auto pointer = [&](const ui::ElementRef& ref, ui::PointerEventType type, Action action) {
    // Pointer events are attached to the element itself, so an empty reference has to be skipped
    // first.
    if (ui::Element* e = ref.get()) e->On(type, [handler, action](const ui::PointerEvent&) { handler(action, 0); });
  };
  for (int k = 0; k < 3; ++k) {
    const Card& c = cards_[static_cast<std::size_t>(k)];
    click(c.add, Action::AddSlaves, k);
    click(c.lower, Action::LowerSlaves, k);
    // The card's buttons send k, which is the Node value: 2 stands for Divine. Controls outside
    // the cards send 0, which is only a filler there.
    click(c.info, Action::NodeInfo, k);
    click(c.chance, Action::Chance, k);
    click(c.costInfo, Action::Cost, k);
  }
  click(addPower_, Action::AddPower, 0);
  click(lowerPower_, Action::LowerPower, 0);
  click(capSlaves_, Action::CapSlaves, 0);
  click(spiritIcon_, Action::SpiritIcon, 0);
  click(spiritBank_, Action::SpiritBank, 0);
  click(demonsIcon_, Action::DemonsIcon, 0);
  click(autoOnOff_, Action::AutoSwitch, 0);
  // Enter and Exit go in pairs, so that a hint opened on entering can be closed again on leaving.
  pointer(autoOnOff_, ui::PointerEventType::Enter, Action::AutoSwitchEnter);
  pointer(autoOnOff_, ui::PointerEventType::Exit, Action::AutoSwitchExit);
  pointer(autoField_, ui::PointerEventType::Enter, Action::AutoFieldEnter);
  pointer(autoField_, ui::PointerEventType::Exit, Action::AutoFieldExit);
}

// Copies the display as it stands and decides nothing about the game; texts, flags and reasons
// have to be worked out before the call. The spread button has no entry here and keeps the look it
// was built with.
void Binding::Write(const GatheringDisplay& d) const {
  for (std::size_t k = 0; k < 3; ++k) {
    const Card& c = cards_[k];
    const GatheringNodeDisplay& n = d.nodes[k];
    ui::SetText(c.ressource, n.ressource);
    ui::SetText(c.slaves, n.slaves);
    ui::SetText(c.gatheringRessource, n.gatheringRessource);
    ui::SetText(c.level, n.level);
    ui::SetText(c.exp, n.exp);
    ui::SetText(c.progress, n.progress);
    ui::SetText(c.cost, n.cost);
    ui::SetBar(c.timerBar, n.timerBar);
    ui::SetBar(c.expBar, n.expBar);
    // The flag, the reason for a press that does nothing and the normal tip travel together, so
    // the hover text can follow the button's state.
    ui::SetLive(c.add, n.canAdd, n.addWhy, kAddSlavesTip);
    ui::SetLive(c.lower, n.canLower, n.lowerWhy, kLowerSlavesTip);
  }
  ui::SetLive(addPower_, d.canAddPower, d.addPowerWhy, kAddPowerTip);
  ui::SetLive(lowerPower_, d.canLowerPower, d.lowerPowerWhy, kLowerPowerTip);
  ui::SetText(powerBank_, d.powerBank);
  ui::SetText(freeSlaves_, d.freeSlaves);
  ui::SetText(freePower_, d.freePower);
  ui::SetText(info_, d.info);
  ui::Show(infoCard_, !d.info.empty());  // no empty box before the first icon is pressed
  ui::Show(autoOnOff_, d.autoOnOff);
  ui::Show(autoOff_, d.autoOff);
  ui::Show(autoSetting_, d.autoSettingShown);
  ui::SetText(autoSettingText_, d.autoSettingText);
}

}  // namespace vork::GatheringPanel
