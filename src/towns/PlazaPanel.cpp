/*
 * Lays out the plaza tab and gives the rules a way to write to it and hear from it. Build creates
 * the widgets under fixed names; the part classes look those names up through a ui::Binder and
 * keep references, so the names tie the two halves together and Build has to run first. After that
 * the parts pass clicks to callbacks and copy display structs into the widgets, holding no game
 * state of their own. Arrays run by PlazaId's value, by cover or by switch number, and builders,
 * constructors and writers must agree on that order.
 */
#include "towns/PlazaPanel.h"

#include "core/screen/ScreenStyle.h"
#include "towns/PerkShopPanel.h"
#include "towns/PlazaTown.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::PlazaPanel {
namespace {

constexpr ui::Color kCoverFill{0.07f, 0.03f, 0.05f, 0.84f};
// Six cards and their gaps fill this width exactly: 6 × 150 + 5 × 7.6 = 938. The five chips take 5
// × 180 + 4 × 9 = 936. Change a width together with its gap, or the row runs into the panel area,
// which starts at 952.
constexpr float kLeftW = 938;
constexpr float kChipW = 180, kChipH = 50, kChipGap = 9;
constexpr float kCardsTop = 58, kCardW = 150, kCardH = 130, kCardGap = 7.6f;
// Two rows of cards, the gap between them and 10 of space: 58 + 260 + 7.6 + 10 = 335.6. A third
// row would run under the action buttons.
constexpr float kActionsTop = kCardsTop + 2 * kCardH + kCardGap + 10;
constexpr float kAreaX = kLeftW + 14, kAreaW = 1352 - kAreaX, kAreaH = 420;

// The counters along the top, each a help entry too.
struct Chip {
  // The button, value and box names are repeated as literals in the constructors of BuildingsPart
  // and EntryPart, so a rename has to be made in both places.
  const char* button;
  const char* caption;
  const char* value;
  const char* box;  // the resource box over it, or null
  const char* tip;
};
constexpr Chip kChips[] = {
    {"PlazaPerksButton", "Perks (next prestige)", "PlazaPerksPointEarnedText", nullptr, "Your perks and the next gain"},
    {"PlazaManaCapButton", "Free Mana Cap", "PlazaCurrentManaCapText", nullptr, "Mana cap the plaza may take"},
    {"PlazaLogButton", "Logs", "PlazaCurrentGatheringLogText", "PlazaGatheringLogUI", "Your lowest log stock"},
    {"PlazaOreButton", "Ore", "PlazaCurrentGatheringOreText", "PlazaGatheringOreUI", "Your lowest ore stock"},
    {"PlazaGemButton", "Gems", "PlazaCurrentGatheringGemText", "PlazaGatheringGemUI", "Your lowest gem stock"},
};

// Covers count from 0 but their names from 1: index 0 is PlazaUnlock1. The last index, kCovers -
// 1, leaves the pattern and belongs to the Plaza Auto button, so a cover for another building goes
// in before it.
std::string CoverName(int k) { return k + 1 < kCovers ? "PlazaUnlock" + std::to_string(k + 1) : "PlazaAutoPlazaLock"; }
// Level and high labels are named by position, counted from 1 (k 0 gives PlazaP1Current), while
// the input fields and the card's other widgets are named by the building's prefix.
std::string CurrentName(int k) { return "PlazaP" + std::to_string(k + 1) + "Current"; }
std::string HighName(int k) { return "PlazaP" + std::to_string(k + 1) + "Max"; }
std::string InputName(PlazaId id) { return "PlazaMax" + std::string(InfoOf(id).prefix) + "Input"; }

// `textTop`: where its text starts, below what the cover leaves readable.
ui::Panel& Cover(ui::Element& parent, const std::string& name, const std::string& text, float textTop = 4) {
  auto& cover = parent.Add<ui::Panel>(name, ui::Rect::Fill(), ui::PanelStyle::Clear);
  // The fill's alpha is 0.84, so what lies under a cover is dimmed rather than hidden.
  cover.fill = kCoverFill;
  cover.pointerTarget = false;  // the entry under it still shows its lock text
  auto& label = cover.Add<ui::Label>(name + "Text", ui::Rect::Fill(6, textTop, 6, 4), text, 12);
  label.hAlign = ui::HAlign::Center;
  label.color = screen::kDimText;
  return cover;
}

// The position carries the meaning: 0 build, 1 prestige, 2 continue. The captions, AutoPart's
// arrays, its click actions and the display's switches use the same index, so reorder them
// together.
constexpr const char* kSwitchNames[3] = {"PlazaAutoBuild", "PlazaAutoPrestige", "PlazaAutoContinue"};
constexpr const char* kSwitchCaptions[3] = {"Auto Build", "Auto Prestige", "Keep after Reincarnation"};

// Number fields for the buildings at the top left, the three switches below them and the help text
// at the right. The window starts hidden and AutoPart::Write shows it.
void BuildAutoWindow(ui::Element& content) {
  auto& window =
      content.Add<ui::Panel>("PlazaAutoPanel", ui::Rect::At(60, 0, 1232, 420), ui::PanelStyle::Window, "Plaza Auto");
  window.active = false;
  constexpr float kTop = 48, kFieldW = 150, kColW = 250, kRowH = 52;
  for (const PlazaInfo& info : PlazaTable()) {
    const int k = static_cast<int>(info.id);
    // Filled column by column, four to a column: id 5 is column 1, row 1, at x = 20 + 250 = 270
    // and y = 48 + 52 = 100.
    const float x = 20 + static_cast<float>(k / 4) * kColW, y = kTop + static_cast<float>(k % 4) * kRowH;
    screen::LineLabel(window, InputName(info.id) + "Caption", ui::Rect::At(x, y, kColW - 20, 16),
                      std::string(info.name), 12)
        .color = screen::kDimText;
    auto& field = window.Add<ui::InputField>(InputName(info.id), ui::Rect::At(x, y + 16, kFieldW, 30), "-1");
    field.contentType = ui::ContentType::IntegerNumber;
  }
  for (int s = 0; s < 3; ++s) {
    // Starts below the four rows of fields: 48 + 4 × 52 + 12 = 268, then 308 and 348. The last
    // switch ends at 380, inside the window's 420.
    const float y = kTop + 4 * kRowH + 12 + static_cast<float>(s) * 40;
    const std::string name = kSwitchNames[s];
    // Off and red are only the starting look; AutoPart::Write sets both again from the switch's
    // state.
    window.Add<ui::Image>(name + "Image", ui::Rect::At(20, y, 32, 32), "Off", screen::kDemonRed);
    window.Add<ui::Button>(name + "Button", ui::Rect::At(60, y, 260, 32), kSwitchCaptions[s],
                           ui::ButtonStyle::Secondary);
    window.Add<ui::Button>(name + "Help", ui::Rect::At(328, y, 32, 32), "?", ui::ButtonStyle::Secondary);
  }
  auto& help = window.Add<ui::Label>("PlazaAutoDescriptionText", ui::Rect::At(790, kTop, 420, 300), "", 14);
  help.vAlign = ui::VAlign::Top;
  window.Add<ui::Button>("PlazaAutoCloseButton", ui::Rect::At(1232 - 180, 420 - 52, 160, 36), "Close");
}

// Hidden and without text until PrestigePart::Write fills it. The text's bottom margin of 64 goes
// with the buttons' place: the text ends at 380 - 64 = 316 and the buttons start at 326.
void BuildPrestigeBox(ui::Element& content) {
  auto& box =
      content.Add<ui::Panel>("PlazaPrestigeBox", ui::Rect::At(360, 20, 560, 380), ui::PanelStyle::Window, "Prestige");
  box.active = false;
  auto& text = box.Add<ui::Label>("PlazaPrestigeText", ui::Rect::Fill(20, 46, 20, 64), "", 15);
  text.vAlign = ui::VAlign::Top;
  text.hAlign = ui::HAlign::Center;
  box.Add<ui::Button>("PlazaPrestigeYesButton", ui::Rect::At(60, 380 - 54, 200, 38), "Confirm",
                      ui::ButtonStyle::Danger);
  box.Add<ui::Button>("PlazaPrestigeNoButton", ui::Rect::At(300, 380 - 54, 200, 38), "Cancel",
                      ui::ButtonStyle::Secondary);
}

// Adds the frame, the perk count and the Close button; PerkShopPanel builds the perks inside the
// same parent. PrestigePart shows or hides all of it through the one element PlazaShop.
void BuildShopWindow(ui::Element& content) {
  auto& shop = content.Add<ui::Panel>("PlazaShop", ui::Rect::At(60, 0, 1232, 420), ui::PanelStyle::Window, "Perk Shop");
  shop.active = false;
  screen::LineLabel(shop, "PlazaShopPerksCaption", ui::Rect::At(580, 44, 60, 28), "Perks", 12).color = screen::kDimText;
  screen::LineLabel(shop, "PlazaShopPerksText", ui::Rect::At(636, 44, 150, 28), "0", 16, true).color =
      screen::kGoldText;
  PerkShopPanel::Build(shop);
  shop.Add<ui::Button>("PlazaShopCloseButton", ui::Rect::At(1232 - 180, 420 - 52, 160, 36), "Close");
}

}  // namespace

// EntryPart finds the card buttons by this name, so two buildings with the same prefix would end
// up with the same names.
std::string CardName(PlazaId id, const char* part) { return "Plaza" + std::string(InfoOf(id).prefix) + part; }

// Adds the chips, the cards, the action buttons and the description area, then the three windows,
// which take up the same space and therefore start inactive. Run it before any part is
// constructed, since the parts look up their names in their constructors.
void Build(ui::Element& content) {
  for (std::size_t c = 0; c < std::size(kChips); ++c) {
    const Chip& chip = kChips[c];
    const float x = static_cast<float>(c) * (kChipW + kChipGap);
    auto& b = content.Add<ui::Button>(chip.button, ui::Rect::At(x, 0, kChipW, kChipH), "", ui::ButtonStyle::Flat);
    b.SetTooltip(chip.tip);
    screen::LineLabel(b, std::string(chip.button) + "Caption", ui::Rect::At(10, 4, kChipW - 20, 16), chip.caption, 11)
        .color = screen::kDimText;
    auto& value = screen::LineLabel(b, chip.value, ui::Rect::At(10, 20, kChipW - 20, 24), "0", 15, true);
    value.color = screen::kGoldText;
    value.shrinkToFit = true;  // a late perk count with its gain is wider than the chip
    if (chip.box != nullptr) {
      auto& box = content.Add<ui::Panel>(chip.box, ui::Rect::At(x, 0, kChipW, kChipH), ui::PanelStyle::Highlight);
      // The string_view makes this compare characters and not pointers. Only the log's highlight
      // starts on; EntryPart::Write switches the three afterwards.
      box.active = chip.box == std::string_view("PlazaGatheringLogUI");
    }
  }

  for (const PlazaInfo& info : PlazaTable()) {
    const int k = static_cast<int>(info.id);
    // Six cards to a row: id 7 is column 1, row 1, at x = 157.6 and y = 58 + 137.6 = 195.6.
    const float x = static_cast<float>(k % 6) * (kCardW + kCardGap);
    const float y = kCardsTop + static_cast<float>(k / 6) * (kCardH + kCardGap);
    auto& card = content.Add<ui::Panel>(CardName(info.id, "Card"), ui::Rect::At(x, y, kCardW, kCardH));
    card.Add<ui::Button>(CardName(info.id, "Button"), ui::Rect::At(6, 6, kCardW - 12, 40), std::string(info.name),
                         ui::ButtonStyle::Secondary)
        .SetTooltip("Show the " + std::string(info.name) + "'s panel");
    // The building's picture at the right of its level and high.
    card.Add<ui::Image>(CardName(info.id, "Picture"), ui::Rect::At(kCardW - 50, 52, 44, 44),
                        "Plaza" + std::string(info.prefix))
        .pointerTarget = false;
    // The room between a value's start at 54 and the picture's left edge at 150 - 50 = 100, so 46.
    // Wider numbers shrink to fit.
    constexpr float kValueW = kCardW - 104;
    screen::LineLabel(card, CurrentName(k) + "Caption", ui::Rect::At(10, 56, 44, 20), "Level", 12).color =
        screen::kDimText;
    screen::LineLabel(card, CurrentName(k), ui::Rect::At(54, 56, kValueW, 20), "0", 14, true).shrinkToFit = true;
    // Only ids below kPlazaSaveCount have a high. BuildingsPart binds the labels over the same
    // range, so the two bounds must stay equal.
    if (k < kPlazaSaveCount) {
      screen::LineLabel(card, HighName(k) + "Caption", ui::Rect::At(10, 80, 44, 20), "High", 12).color =
          screen::kDimText;
      screen::LineLabel(card, HighName(k), ui::Rect::At(54, 80, kValueW, 20), "0", 14).shrinkToFit = true;
    }
    // The first two buildings have no cover. Id 2 takes cover 0, id 3 cover 1 and so on, the same
    // index as in the array given to WriteCovers.
    if (k >= 2) Cover(card, CoverName(k - 2), "Locked", 96);
  }

  constexpr float kActionW = 200, kActionH = 44;
  content
      .Add<ui::Button>("PlazaPrestigeButton", ui::Rect::At(0, kActionsTop, kActionW, kActionH), "Prestige",
                       ui::ButtonStyle::Danger)
      .SetTooltip("Reset the first ten buildings for perks");
  content.Add<ui::Button>("PlazaShopButton", ui::Rect::At(kActionW + 10, kActionsTop, kActionW, kActionH), "Perk Shop");
  auto& autoButton =
      content.Add<ui::Button>("PlazaAutoButton", ui::Rect::At(2 * (kActionW + 10), kActionsTop, kActionW, kActionH),
                              "Plaza Auto", ui::ButtonStyle::Secondary);
  autoButton.SetTooltip("The automatic plaza's settings");
  // A child of the button that fills it. Its index is the last one, after those of the buildings.
  Cover(autoButton, CoverName(kCovers - 1), "Prestige once to unlock");
  content
      .Add<ui::Button>("PlazaInfoButton", ui::Rect::At(3 * (kActionW + 10), kActionsTop, 44, kActionH), "?",
                       ui::ButtonStyle::Secondary)
      .SetTooltip("Plaza info");

  auto& area = content.Add<ui::Panel>("PlazaPanelArea", ui::Rect::At(kAreaX, 0, kAreaW, kAreaH), ui::PanelStyle::Inset);
  screen::LineLabel(area, "PlazaTitleText", screen::TopStrip(6, 20, 12), "", 15, true).color = screen::kGoldText;
  screen::LineLabel(area, "PlazaNameText", screen::TopStrip(26, 18, 12), "", 13);
  screen::LineLabel(area, "PlazaLevelText", screen::TopStrip(44, 18, 12), "", 13);
  auto& description = area.Add<ui::Label>("PlazaDescriptionText", ui::Rect::Fill(14, 10, 14, 60), "", 14);
  description.vAlign = ui::VAlign::Top;
  description.hAlign = ui::HAlign::Center;
  auto& buy = area.Add<ui::Button>("PlazaBuyButton", screen::BottomStrip(12, 40, 90), "Build");
  buy.SetTooltip("Build one level of this building");
  // Hidden until BuildingsPart::WriteCovers is told to show it. EntryPart holds the same button,
  // but only for its click.
  buy.active = false;

  BuildPrestigeBox(content);
  BuildShopWindow(content);
  BuildAutoWindow(content);
}

// ---- the buildings' counters and covers (PlazaTown) ---------------------------------------------------------

BuildingsPart::BuildingsPart(const ui::Binder& tab) {
  perks_ = tab.Bind<ui::Label>("PlazaPerksPointEarnedText").Ref();
  manaCap_ = tab.Bind<ui::Label>("PlazaCurrentManaCapText").Ref();
  log_ = tab.Bind<ui::Label>("PlazaCurrentGatheringLogText").Ref();
  ore_ = tab.Bind<ui::Label>("PlazaCurrentGatheringOreText").Ref();
  gem_ = tab.Bind<ui::Label>("PlazaCurrentGatheringGemText").Ref();
  buy_ = tab.Bind<ui::Button>("PlazaBuyButton").Ref();
  // These ranges mirror Build: a level label for each building, a high for the first
  // kPlazaSaveCount, and the covers by CoverName.
  for (int k = 0; k < kPlazaCount; ++k)
    current_[static_cast<std::size_t>(k)] = tab.Bind<ui::Label>(CurrentName(k)).Ref();
  for (int k = 0; k < kPlazaSaveCount; ++k) high_[static_cast<std::size_t>(k)] = tab.Bind<ui::Label>(HighName(k)).Ref();
  for (int k = 0; k < kCovers; ++k) covers_[static_cast<std::size_t>(k)] = tab.Bind<ui::Panel>(CoverName(k)).Ref();
}

void BuildingsPart::Write(const PlazaCountersDisplay& d) const {
  ui::SetText(perks_, d.perks);
  ui::SetText(manaCap_, d.manaCap);
  ui::SetText(log_, d.log);
  ui::SetText(ore_, d.ore);
  ui::SetText(gem_, d.gem);
  // The loops are bounded by this part's own arrays, so the display's arrays need at least as many
  // entries, in the buildings' order.
  for (std::size_t k = 0; k < current_.size(); ++k) ui::SetText(current_[k], d.current[k]);
  for (std::size_t k = 0; k < high_.size(); ++k) ui::SetText(high_[k], d.high[k]);
}

// True puts a cover on, so it means locked. Entry 0 is the third building and the last entry is
// the Plaza Auto button.
void BuildingsPart::WriteCovers(const std::array<bool, kCovers>& shown, bool buyButtonShown) const {
  for (std::size_t k = 0; k < covers_.size(); ++k) ui::Show(covers_[k], shown[k]);
  ui::Show(buy_, buyButtonShown);
}

// ---- the entries and the description (Town2Tooltip) ---------------------------------------------------------

EntryPart::EntryPart(const ui::Binder& tab) {
  title_ = tab.Bind<ui::Label>("PlazaTitleText").Ref();
  name_ = tab.Bind<ui::Label>("PlazaNameText").Ref();
  level_ = tab.Bind<ui::Label>("PlazaLevelText").Ref();
  description_ = tab.Bind<ui::Label>("PlazaDescriptionText").Ref();
  buy_ = tab.Bind<ui::Button>("PlazaBuyButton").Ref();
  prestige_ = tab.Bind<ui::Button>("PlazaPrestigeButton").Ref();
  shop_ = tab.Bind<ui::Button>("PlazaShopButton").Ref();
  info_ = tab.Bind<ui::Button>("PlazaInfoButton").Ref();
  perks_ = tab.Bind<ui::Button>("PlazaPerksButton").Ref();
  manaCap_ = tab.Bind<ui::Button>("PlazaManaCapButton").Ref();
  log_ = tab.Bind<ui::Button>("PlazaLogButton").Ref();
  ore_ = tab.Bind<ui::Button>("PlazaOreButton").Ref();
  gem_ = tab.Bind<ui::Button>("PlazaGemButton").Ref();
  logBox_ = tab.Bind<ui::Panel>("PlazaGatheringLogUI").Ref();
  oreBox_ = tab.Bind<ui::Panel>("PlazaGatheringOreUI").Ref();
  gemBox_ = tab.Bind<ui::Panel>("PlazaGatheringGemUI").Ref();
  for (const PlazaInfo& info : PlazaTable())
    buttons_[static_cast<std::size_t>(info.id)] = tab.Bind<ui::Button>(CardName(info.id, "Button")).Ref();
}

void EntryPart::SetHandlers(const std::function<void(Entry)>& entry, const std::function<void(PlazaId)>& select) const {
  // The helper uses entry by reference only while this call runs; each stored click lambda holds
  // its own copy of the callback. The caller's function object may therefore go away, but whatever
  // it captured by reference must outlive the buttons.
  auto on = [&entry](const ui::ElementRef& ref, Entry e) { ui::OnClick(ref, [entry, e] { entry(e); }); };
  on(buy_, Entry::Build);
  on(prestige_, Entry::Prestige);
  on(shop_, Entry::Shop);
  on(info_, Entry::PlazaInfo);
  on(perks_, Entry::PerksInfo);
  on(manaCap_, Entry::ManaCapInfo);
  // The three resource chips report the same entry, so the receiver cannot tell which of them was
  // clicked.
  on(log_, Entry::GatheringInfo);
  on(ore_, Entry::GatheringInfo);
  on(gem_, Entry::GatheringInfo);
  for (const PlazaInfo& info : PlazaTable()) {
    const PlazaId id = info.id;
    ui::OnClick(buttons_[static_cast<std::size_t>(id)], [select, id] { select(id); });
  }
}

// The tab's button is looked up through the frame's binder and not the tab's, so the constructor
// cannot bind it. The callback gets true when the pointer enters and false when it leaves; Write
// puts the lock tip on the button stored here.
void EntryPart::BindTabLock(const ui::Binder& frame, const std::function<void(bool)>& over) {
  tabButton_ = frame.Bind<ui::Button>("PlazaFeatureButton").Ref();
  ui::Element* b = tabButton_.get();
  b->On(ui::PointerEventType::Enter, [over](const ui::PointerEvent&) { over(true); });
  b->On(ui::PointerEventType::Exit, [over](const ui::PointerEvent&) { over(false); });
}

void EntryPart::Write(const EntryDisplay& d) const {
  ui::SetText(title_, d.title);
  ui::SetText(name_, d.name);
  ui::SetText(level_, d.level);
  ui::SetText(description_, d.description);
  // 1 is logs, 2 ore and 3 gems. Another value turns all three highlights off, so at most one is
  // lit.
  ui::Show(logBox_, d.resourceBox == 1);
  ui::Show(oreBox_, d.resourceBox == 2);
  ui::Show(gemBox_, d.resourceBox == 3);
  // The tab's lock explains itself in the pointer's tooltip while the pointer is over the locked tab button.
  ui::SetTooltip(tabButton_, d.lockTipShown ? d.lockTip : std::string());
}

// ---- the prestige's box and the shop's window (PlazaPrestige) -----------------------------------------------

PrestigePart::PrestigePart(const ui::Binder& tab) {
  // In this class shop_ is the shop's window, while in EntryPart the same name is the button that
  // asks for it.
  box_ = tab.Bind<ui::Panel>("PlazaPrestigeBox").Ref();
  text_ = tab.Bind<ui::Label>("PlazaPrestigeText").Ref();
  yes_ = tab.Bind<ui::Button>("PlazaPrestigeYesButton").Ref();
  no_ = tab.Bind<ui::Button>("PlazaPrestigeNoButton").Ref();
  shop_ = tab.Bind<ui::Panel>("PlazaShop").Ref();
  shopPerks_ = tab.Bind<ui::Label>("PlazaShopPerksText").Ref();
  shopClose_ = tab.Bind<ui::Button>("PlazaShopCloseButton").Ref();
}

// A click only reports the action. The box and the window change when the receiver calls Write
// with new flags.
void PrestigePart::SetHandlers(const std::function<void(PrestigeAction)>& action) const {
  ui::OnClick(yes_, [action] { action(PrestigeAction::Yes); });
  ui::OnClick(no_, [action] { action(PrestigeAction::No); });
  ui::OnClick(shopClose_, [action] { action(PrestigeAction::CloseShop); });
}

// The box and the shop follow separate flags, so keeping them from being open together is up to
// the caller.
void PrestigePart::Write(const PrestigeDisplay& d) const {
  ui::Show(box_, d.boxShown);
  ui::SetText(text_, d.text);
  ui::Show(shop_, d.shopShown);
  ui::SetText(shopPerks_, d.shopPerks);
}

// ---- the automatic plaza's window (AutoPrestige) ------------------------------------------------------------

AutoPart::AutoPart(const ui::Binder& tab) {
  open_ = tab.Bind<ui::Button>("PlazaAutoButton").Ref();
  panel_ = tab.Bind<ui::Panel>("PlazaAutoPanel").Ref();
  close_ = tab.Bind<ui::Button>("PlazaAutoCloseButton").Ref();
  help_ = tab.Bind<ui::Label>("PlazaAutoDescriptionText").Ref();
  // The index s is the position in kSwitchNames, and SetHandlers relies on it when it gives each
  // button its action.
  for (std::size_t s = 0; s < 3; ++s) {
    const std::string name = kSwitchNames[s];
    switchButtons_[s] = tab.Bind<ui::Button>(name + "Button").Ref();
    switchImages_[s] = tab.Bind<ui::Image>(name + "Image").Ref();
    helpButtons_[s] = tab.Bind<ui::Button>(name + "Help").Ref();
  }
  for (const PlazaInfo& info : PlazaTable())
    inputs_[static_cast<std::size_t>(info.id)] = tab.Bind<ui::InputField>(InputName(info.id)).Ref();
}

void AutoPart::SetHandlers(const std::function<void(AutoAction)>& action, const std::function<void()>& edited) const {
  auto on = [&action](const ui::ElementRef& ref, AutoAction a) { ui::OnClick(ref, [action, a] { action(a); }); };
  on(open_, AutoAction::Open);
  on(close_, AutoAction::Close);
  on(switchButtons_[0], AutoAction::ToggleBuild);
  on(switchButtons_[1], AutoAction::TogglePrestige);
  on(switchButtons_[2], AutoAction::ToggleContinue);
  on(helpButtons_[0], AutoAction::HelpBuild);
  on(helpButtons_[1], AutoAction::HelpPrestige);
  on(helpButtons_[2], AutoAction::HelpContinue);
  // Assigning onEndEdit replaces a field's earlier handler. The callback gets neither the text nor
  // the field, so its receiver has to read the values back through Fields.
  for (const ui::ElementRef& ref : inputs_)
    if (auto* f = ui::As<ui::InputField>(ref)) f->onEndEdit = [edited](const std::string&) { edited(); };
}

// A switch shows its state in its sprite, its colour and its button's selected look. All three are
// set on each call, so they cannot drift apart.
void AutoPart::Write(const AutoDisplay& d) const {
  ui::Show(panel_, d.shown);
  ui::SetText(help_, d.help);
  for (std::size_t s = 0; s < 3; ++s) {
    if (auto* image = ui::As<ui::Image>(switchImages_[s])) {
      image->SetSprite(d.switches[s] ? "On" : "Off");
      image->color = d.switches[s] ? screen::kExpGreen : screen::kDemonRed;
    }
    if (auto* b = ui::As<ui::Button>(switchButtons_[s])) b->selected = d.switches[s];
  }
}

// The texts go by PlazaId's value, the order in which the constructor filled inputs_.
void AutoPart::SetFields(const std::array<std::string, kPlazaCount>& texts) const {
  for (std::size_t k = 0; k < inputs_.size(); ++k)
    if (auto* f = ui::As<ui::InputField>(inputs_[k])) f->SetTextWithoutNotify(texts[k]);
}

// Gives the text as typed, unparsed, by PlazaId's value. A field that cannot be reached leaves its
// entry empty, just like one the player has cleared, so the caller must cope with an empty string.
std::array<std::string, kPlazaCount> AutoPart::Fields() const {
  std::array<std::string, kPlazaCount> texts;
  for (std::size_t k = 0; k < inputs_.size(); ++k)
    if (auto* f = ui::As<ui::InputField>(inputs_[k])) texts[k] = f->Text();
  return texts;
}

// Constructing the parts looks up each name their constructors use; the shop then does its own
// binding. The four parts are locals that end with this call, and no handler is set on them here.
void Bind(const ui::Binder& tab) {
  BuildingsPart buildings(tab);
  PrestigePart prestige(tab);
  AutoPart autoPart(tab);
  EntryPart entries(tab);
  PerkShopPanel::Bind(tab);
}

}  // namespace vork::PlazaPanel
