/*
 * Lays out the synergy tab once, then works it through stored references. Build creates the named
 * elements, a Binding finds them again by the same names, SetHandlers turns presses into an action
 * with a number, and Write copies a SynergyDisplay into the elements. Build therefore has to run
 * before a Binding is made on the tab, and a name changed on one side must change on the other.
 * Which locks show and which buttons are live comes ready in the display; nothing here works it
 * out.
 */
#include "synergy/SynergyPanel.h"

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "synergy/SynergyDisplay.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::SynergyPanel {
namespace {

namespace layers = content::synergy;

constexpr float kLeftW = ManaInputPanel::kWidth + 16;
// The pages get what the transfer strip and its gap of 16 leave of the 1352 width, so a wider
// strip narrows the cards.
constexpr float kPagesW = 1352 - kLeftW;
constexpr float kTopH = 36;
constexpr float kCardW = kPagesW / layers::kLayersPerPage;
constexpr float kCardH = 250;

std::string Page(int page, std::string_view part) { return "SynergyPage" + std::to_string(page) + std::string(part); }

ui::Label& Text(ui::Element& parent, const std::string& name, ui::Rect rect, float size) {
  auto& label = parent.Add<ui::Label>(name, rect, "", size);
  label.hAlign = ui::HAlign::Center;
  label.wrap = false;
  return label;
}

// A lock that takes the pointer: the control beneath cannot be pressed while it shows.
ui::Panel& Lock(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& caption) {
  ui::Panel& cover = screen::LockCover(parent, name, rect, 12);
  cover.pointerTarget = true;
  // The caption's label is looked up as the lock's name plus "Text"; when there is none, the cover
  // simply stays without this caption.
  if (auto* text = cover.FindAs<ui::Label>(name + "Text")) text->SetText(caption);
  // Starts shown, so the control beneath stays closed until a Write takes the lock away.
  cover.active = true;
  return cover;
}

void BuildCard(ui::Element& page, int n) {
  // Positions count from 1, so a page's first card starts at x 2 and the next one kCardW further;
  // the 2 left on either side make a gap of 4 between neighbours.
  const float x = static_cast<float>(layers::PositionOf(n) - 1) * kCardW;
  auto& card =
      page.Add<ui::Panel>(LayerName(n, "Card"), ui::Rect::At(x + 2, 0, kCardW - 4, kCardH), ui::PanelStyle::Card);
  const float w = kCardW - 4, inner = w - 16;
  auto& name = Text(card, LayerName(n, "PowText"), ui::Rect::At(8, 4, inner, 20), 13);
  name.bold = true;
  name.color = screen::kGoldText;
  name.shrinkToFit = true;
  Text(card, LayerName(n, "LevelText"), ui::Rect::At(8, 26, inner, 18), 12);
  ui::AddBar(card, LayerName(n, "ExpSlider"), ui::Rect::At(8, 48, inner, 8), screen::kExpGreen);
  Text(card, LayerName(n, "ExpText"), ui::Rect::At(8, 58, inner, 18), 12).shrinkToFit = true;
  ui::AddBar(card, LayerName(n, "ProgressSlider"), ui::Rect::At(8, 82, inner, 8), screen::kDemonRed);
  auto& babies = Text(card, LayerName(n, "BabyCountText"), ui::Rect::At(8, 96, inner, 20), 14);
  babies.bold = true;
  babies.shrinkToFit = true;
  // The two buttons share the inner width with a gap of 6: lower spans 8 to 8 + half, and add runs
  // from 14 + half to 8 + inner, level with the bars above.
  const float half = (inner - 6) / 2;
  card.Add<ui::Button>(LayerName(n, "LowerButton"), ui::Rect::At(8, 120, half, 28), "-", ui::ButtonStyle::Secondary);
  card.Add<ui::Button>(LayerName(n, "AddButton"), ui::Rect::At(14 + half, 120, half, 28), "+");
  Text(card, LayerName(n, "BonusText"), ui::Rect::At(8, 158, inner, 20), 12).shrinkToFit = true;
  // A page's first layer has no layer before it to convert pow from, so it gets no such label. The
  // Binding constructor skips the same layers.
  if (!layers::FirstOfPage(n)) {
    auto& convert = Text(card, LayerName(n, "ConvertText"), ui::Rect::At(8, 184, inner, 40), 12);
    convert.wrap = true;
    convert.vAlign = ui::VAlign::Top;
  }
}

void BuildPage(ui::Element& content, int page) {
  const ui::Rect area = ui::Rect::At(kLeftW, kTopH + 4, kPagesW, kCardH);
  auto& cards = content.Add<ui::Panel>(PageName(page), area, ui::PanelStyle::Clear);
  // The pages lie on one rectangle, so only one may be active. Page 1 starts shown, matching the
  // initial PageShown in SynergyMain.
  cards.active = page == 1;
  // Layers are numbered on through the pages: card 3 of page 2 is layer 1 * 7 + 3 = 10.
  for (int p = 1; p <= layers::kLayersPerPage; ++p) BuildCard(cards, (page - 1) * layers::kLayersPerPage + p);
  // The page's layer locks lie over its cards, in a group of their own shown with the page.
  auto& locks = content.Add<ui::Panel>(Page(page, "LayerLock"), area, ui::PanelStyle::Clear);
  // The group spans the whole card area, so it must let the pointer through; otherwise the cards
  // without a lock could not be pressed either. The locks inside it still catch presses.
  locks.pointerTarget = false;
  locks.active = page == 1;
  for (int p = 2; p <= layers::kLayersPerPage; ++p) {
    const int n = (page - 1) * layers::kLayersPerPage + p;
    const float x = static_cast<float>(p - 1) * kCardW;
    // The caption names layer n - 1, whose pow opens this one. Its 1000 is plain text and has to
    // follow SynergyMain::kUnlockPow by hand.
    auto& lock = Lock(locks, LayerName(n, "Lock"), ui::Rect::At(x + 2, 0, kCardW - 4, kCardH),
                      "1000 Pow in\n" + std::string(layers::LayerOf(n - 1).name));
    if (auto* text = lock.FindAs<ui::Label>(LayerName(n, "LockText"))) text->wrap = true;
  }
}

}  // namespace

std::string LayerName(int n, std::string_view part) { return "SynergyLayer" + std::to_string(n) + std::string(part); }
std::string PageButtonName(int page) { return Page(page, "Button"); }
std::string PageLockName(int page) { return Page(page, "Lock"); }
std::string PageName(int page) { return Page(page, "UI"); }

void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  auto& side = content.Add<ui::Panel>("SynergyCounts", ui::Rect::At(0, ManaInputPanel::kHeight + 8, kLeftW - 16, 120),
                                      ui::PanelStyle::Inset);
  auto& energy = Text(side, std::string(kEnergyText), ui::Rect::At(8, 6, kLeftW - 32, 50), 15);
  energy.wrap = true;
  energy.color = screen::kSpiritViolet;
  auto& babies = Text(side, std::string(kBabiesText), ui::Rect::At(8, 62, kLeftW - 32, 50), 15);
  babies.wrap = true;
  babies.color = screen::kDemonRed;

  for (int page = 1; page <= kPages; ++page) {
    const float x = kLeftW + static_cast<float>(page - 1) * 110;
    content.Add<ui::Button>(PageButtonName(page), ui::Rect::At(x, 0, 100, 28), "Page " + std::to_string(page),
                            ui::ButtonStyle::Tab);
    // Marks the page shown, under its button.
    auto& marker = content.Add<ui::Panel>(Page(page, "Slider"), ui::Rect::At(x, 30, 100, 4), ui::PanelStyle::Clear);
    marker.fill = screen::kGoldText;
    marker.active = page == 1;
    if (page > 1) Lock(content, PageLockName(page), ui::Rect::At(x, 0, 100, 28), "Challenge 13");
  }
  // Three steps of 130 back from the right edge: the buttons start at 962, 1092 and 1222, and the
  // last ends at 1342.
  const float right = 1352 - 3 * 130;
  content.Add<ui::Button>(std::string(kSaveButton), ui::Rect::At(right, 0, 120, 28), "Save",
                          ui::ButtonStyle::Secondary);
  content.Add<ui::Button>(std::string(kAssignButton), ui::Rect::At(right + 130, 0, 120, 28), "Assign");
  content.Add<ui::Button>(std::string(kReclaimButton), ui::Rect::At(right + 260, 0, 120, 28), "Reclaim",
                          ui::ButtonStyle::Secondary);
  // These locks repeat the rectangles of the Save and Assign buttons, so moving a button means
  // moving its lock too. Reclaim has none.
  Lock(content, std::string(kSaveLock), ui::Rect::At(right, 0, 120, 28), "Synergy Save");
  Lock(content, std::string(kAssignLock), ui::Rect::At(right + 130, 0, 120, 28), "Synergy Save");
  for (int page = 1; page <= kPages; ++page) BuildPage(content, page);
}

// Runs every lookup of the constructor once and keeps nothing; a caller that wants to write or
// handle presses needs a Binding of its own.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

Binding::Binding(const ui::Binder& tab) {
  for (int n = 1; n <= kLayers; ++n) {
    Row& r = rows_[static_cast<std::size_t>(n - 1)];
    r.expSlider = tab.Bind<ui::Slider>(LayerName(n, "ExpSlider")).Ref();
    r.progressSlider = tab.Bind<ui::Slider>(LayerName(n, "ProgressSlider")).Ref();
    r.level = tab.Bind<ui::Label>(LayerName(n, "LevelText")).Ref();
    r.exp = tab.Bind<ui::Label>(LayerName(n, "ExpText")).Ref();
    r.babies = tab.Bind<ui::Label>(LayerName(n, "BabyCountText")).Ref();
    // The label called "PowText" holds the layer's name line, so the row's field and the element's
    // name differ here.
    r.name = tab.Bind<ui::Label>(LayerName(n, "PowText")).Ref();
    r.bonus = tab.Bind<ui::Label>(LayerName(n, "BonusText")).Ref();
    r.add = tab.Bind<ui::Button>(LayerName(n, "AddButton")).Ref();
    r.lower = tab.Bind<ui::Button>(LayerName(n, "LowerButton")).Ref();
    if (!layers::FirstOfPage(n)) {
      r.convert = tab.Bind<ui::Label>(LayerName(n, "ConvertText")).Ref();
      r.lock = tab.Bind<ui::Panel>(LayerName(n, "Lock")).Ref();
    }
  }
  for (int page = 1; page <= kPages; ++page) {
    const auto i = static_cast<std::size_t>(page - 1);
    pageButtons_[i] = tab.Bind<ui::Button>(PageButtonName(page)).Ref();
    pages_[i] = tab.Bind<ui::Panel>(PageName(page)).Ref();
    pageMarkers_[i] = tab.Bind<ui::Panel>(Page(page, "Slider")).Ref();
    pageLayerLocks_[i] = tab.Bind<ui::Panel>(Page(page, "LayerLock")).Ref();
    if (page > 1) pageLocks_[i] = tab.Bind<ui::Panel>(PageLockName(page)).Ref();
  }
  energy_ = tab.Bind<ui::Label>(std::string(kEnergyText)).Ref();
  babies_ = tab.Bind<ui::Label>(std::string(kBabiesText)).Ref();
  save_ = tab.Bind<ui::Button>(std::string(kSaveButton)).Ref();
  assign_ = tab.Bind<ui::Button>(std::string(kAssignButton)).Ref();
  reclaim_ = tab.Bind<ui::Button>(std::string(kReclaimButton)).Ref();
  saveLock_ = tab.Bind<ui::Panel>(std::string(kSaveLock)).Ref();
  assignLock_ = tab.Bind<ui::Panel>(std::string(kAssignLock)).Ref();
}

// Each click keeps its own copy of the handler, action and number, because the presses come long
// after this call and its locals are gone. Whatever the handler itself refers to must outlive the
// buttons.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action, int n) {
    ui::OnClick(ref, [handler, action, n] { handler(action, n); });
  };
  for (int n = 1; n <= kLayers; ++n) {
    const Row& r = rows_[static_cast<std::size_t>(n - 1)];
    click(r.add, Action::Add, n);
    click(r.lower, Action::Lower, n);
  }
  for (int page = 1; page <= kPages; ++page)
    click(pageButtons_[static_cast<std::size_t>(page - 1)], Action::Page, page);
  click(save_, Action::Save, 0);
  click(assign_, Action::Assign, 0);
  click(reclaim_, Action::Reclaim, 0);
}

void Binding::Write(const SynergyDisplay& d) const {
  ui::SetText(energy_, d.energy);
  ui::SetText(babies_, d.babies);
  // Rows and the display's arrays share one index, layer number minus 1. The convert and lock
  // references stay empty on a page's first layer, hence the two tests.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const SynergyLayerDisplay& l = d.layers[i];
    ui::SetBar(r.expSlider, l.expSlider);
    ui::SetBar(r.progressSlider, l.progressSlider);
    ui::SetText(r.level, l.level);
    ui::SetText(r.exp, l.exp);
    ui::SetText(r.babies, l.babies);
    ui::SetText(r.name, l.name);
    ui::SetText(r.bonus, l.bonus);
    if (r.convert) ui::SetText(r.convert, l.convert);
    ui::SetLive(r.add, d.canAdd[i], d.addWhy[i]);
    ui::SetLive(r.lower, d.canLower[i], d.lowerWhy[i]);
    if (r.lock) ui::Show(r.lock, d.layerLocks[i]);
  }
  // Cards, marker and lock group follow the same flag; if they parted, one page's locks would lie
  // over another page's cards.
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    ui::Show(pages_[i], d.pages[i]);
    ui::Show(pageMarkers_[i], d.pages[i]);
    ui::Show(pageLayerLocks_[i], d.pages[i]);
  }
  // Index is page minus 1, so these are pages 2 and 3; entry 0 is never bound, since page 1 has no
  // lock.
  ui::Show(pageLocks_[1], d.page2Lock);
  ui::Show(pageLocks_[2], d.page3Lock);
  ui::Show(saveLock_, d.saveLock);
  ui::Show(assignLock_, d.assignLock);
}

}  // namespace vork::SynergyPanel
