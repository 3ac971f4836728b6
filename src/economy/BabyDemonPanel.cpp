/*
 * Builds the boosts card of the baby-demon tab and gives other code a handle on each row to write
 * into. Build creates the elements under names made from kRows, and Row finds them again by the
 * same names, so the tab has to be built before it is bound. The transfer strip and the detail
 * card are left to ManaInputPanel and DetailPanel, each called once in Build and once in Bind.
 */
#include "economy/BabyDemonPanel.h"

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::BabyDemonPanel {
namespace {

struct RowNames {
  const char* caption;
  const char* stem;   // of the bar and the buttons
  const char* count;  // the game's label of the boost's baby demons
};
// Indexed by the boost's number, so the order has to match BabySlavesBoost::Boost; with two rows
// swapped, one boost's count and buttons would sit beside the other's caption. A caption need not
// resemble its stem: "Slime Juice" belongs to FishingEnduranceBoost.
constexpr std::array<RowNames, kBoosts> kRows{{
    {"Hell Spirit", "HellSpiritBoost", "HellSpiritCurrentBabyText"},
    {"Demonic Essence", "DemonicEssenceBoost", "DemonicEssenceCurrentBabyText"},
    {"Plaza Perk", "PlazaPerkBoost", "PlazaPerkCurrentBabyText"},
    {"Slime Juice", "FishingEnduranceBoost", "FishingEnduranceCurrentBabyText"},
    {"Training Exp", "GenealogyExpBoost", "GenealogyExpCurrentBabyText"},
    {"Arena Token", "ArenaTokenBoost", "ArenaTokentCurrentBabyText"},
    {"Synergy Energy", "SynergyEssenceBoost", "SynergyEssenceCurrentBabyText"},
    {"Dump Token", "DumpTokenBoost", "DumpTokenCurrentBabyText"},
}};

std::string Name(const char* stem, const char* part) { return std::string(stem) + part; }

}  // namespace

void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  ui::Rect column;  // beside the strip, down to the content's bottom
  column.anchorMax = {0, 1};
  column.position = {266, 0};
  column.size = {1086, 0};
  auto& card = content.Add<ui::Panel>("BabyDemonBoosts", column, ui::PanelStyle::Card);
  auto& title = card.Add<ui::Label>("BabyDemonBoostsTitle", ui::Rect::At(12, 6, 300, 22), "Baby Demon Boosts", 16);
  title.bold = true;
  title.color = screen::kGoldText;
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    const RowNames& r = kRows[k];
    // Rows lie 43 apart, the first at 32 and the eighth at 32 + 301 = 333. The lowest part of a
    // row, the process label, ends 36 below its top, which leaves 7 free before the next.
    const float y = 32 + 43.0f * static_cast<float>(k);
    auto& caption = card.Add<ui::Label>(Name(r.stem, "Caption"), ui::Rect::At(12, y, 170, 30), r.caption, 15);
    caption.bold = true;
    caption.wrap = false;
    auto& count = card.Add<ui::Label>(r.count, ui::Rect::At(186, y, 110, 30), "0", 16);
    count.bold = true;
    count.wrap = false;
    count.color = screen::kGoldText;
    ui::AddBar(card, Name(r.stem, "Slider"), ui::Rect::At(304, y + 10, 560, 10), screen::kDemonRed);
    // Under the bar's left end, as its time left sits under the right end: what the bar fills towards.
    auto& process = card.Add<ui::Label>(Name(r.stem, "ProcessText"), ui::Rect::At(304, y + 22, 200, 14), "Process", 11);
    process.color = screen::kDimText;
    process.wrap = false;
    process.pointerTarget = false;
    card.Add<ui::Button>(Name(r.stem, "LowerButton"), ui::Rect::At(880, y, 40, 30), "-", ui::ButtonStyle::Secondary);
    card.Add<ui::Button>(Name(r.stem, "AddButton"), ui::Rect::At(926, y, 40, 30), "+");
    auto& limit = card.Add<ui::Label>(Name(r.stem, "LimitText"), ui::Rect::At(976, y, 100, 30), "", 13);
    limit.color = screen::kDimText;
    limit.wrap = false;
  }
  DetailPanel::BuildBaby(content);  // the detail card, the bars' time labels and the second set's lock
}

void Bind(const ui::Binder& tab) {
  ManaInputPanel::Bind(tab, kFeature);
  // Constructing the row is what does the lookups; the object itself is dropped at once.
  // BabySlavesBoost makes and keeps its own rows.
  for (int k = 0; k < kBoosts; ++k) Row row(tab, k);
  DetailPanel::BindBaby(tab);
}

// The boost has to lie between 0 and kBoosts - 1, as the index is not checked. The row holds
// references to the elements and does not own them, so several rows can be made for one boost.
Row::Row(const ui::Binder& tab, int boost) {
  const auto& row = kRows[static_cast<std::size_t>(boost)];
  add = tab.Bind<ui::Button>(Name(row.stem, "AddButton")).Ref();
  lower = tab.Bind<ui::Button>(Name(row.stem, "LowerButton")).Ref();
  count_ = tab.Bind<ui::Label>(row.count).Ref();
  bar_ = tab.Bind<ui::Slider>(Name(row.stem, "Slider")).Ref();
  limit_ = tab.Bind<ui::Label>(Name(row.stem, "LimitText")).Ref();
}

void Row::ShowCount(const std::string& text) const { ui::SetText(count_, text); }

void Row::ShowBar(float value) const { ui::SetBar(bar_, value); }

void Row::ShowLimit(const std::string& text) const { ui::SetText(limit_, text); }

void Row::ShowButtons(bool canAdd, std::string_view addWhy, bool canLower, std::string_view lowerWhy) const {
  ui::SetLive(add, canAdd, addWhy);
  ui::SetLive(lower, canLower, lowerWhy);
}

}  // namespace vork::BabyDemonPanel
