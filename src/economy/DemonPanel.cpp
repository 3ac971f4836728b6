/*
 * Lays out the demons tab and gives the managers handles to its elements. Build creates the cards
 * for boosts, meditation and reproduction under fixed element names; BoostRow, MeditationPart and
 * ReproductionPart later find those elements by the same names and write display structs into
 * them. The name tables are shared by both sides, so layout and lookup stay in step. No game
 * numbers are computed here: the parts show what the display structs hold.
 */
#include "economy/DemonPanel.h"

#include <string>

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::DemonPanel {
namespace {

// The stem is a prefix: one entry names the row's caption, output label and three buttons, while
// the count label has a full name of its own.
struct BoostNames {
  const char* caption;
  const char* count;  // the game's label of the boost's demons
  const char* stem;   // of the buttons and the output label
};
// Indexed by the Boost value, in BuildBoosts and in the BoostRow constructor, so the order must
// match that enum. Raising kBoosts without adding an entry would leave null names. Captions are
// display text only and may differ from the stem, as "Offense" does from "BoostStrength".
constexpr std::array<BoostNames, kBoosts> kBoostNames{{
    {"Refill", "RefillSlavesText", "BoostRefill"},
    {"Power", "PowerSlavesText", "BoostPower"},
    {"Offense", "StrengthSlavesText", "BoostStrength"},
    {"Defense", "DefenseSlavesText", "BoostDefense"},
    {"Exp", "ExpSlavesText", "BoostExp"},
    {"Gold", "GoldSlavesText", "BoostGold"},
    {"Boost All", "AllSlavesText", "BoostAll"},
}};

struct TrackNames {
  const char* caption;
  const char* level;
  const char* demons;
  const char* bar;
};
// The order is a contract with MeditationPart::Write, which pairs entry k with tracks[k]: mana,
// stats, income. The bar name also serves as the stem for the row's captions.
constexpr std::array<TrackNames, 3> kTracks{{
    {"Mana", "ManaLevelText", "ManaSlavesText", "MeditationMana"},
    {"Stats", "StatsLevelText", "StatsSlavesText", "MeditationStats"},
    {"Income", "IncomeLevelText", "IncomeSlavesText", "MeditationIncome"},
}};

// Building and binding both compose names here, for example "BoostRefill" and "AddButton" into
// "BoostRefillAddButton"; changing a part in one place only would break the lookup.
std::string Name(const char* stem, const char* part) { return std::string(stem) + part; }

ui::Label& Dim(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& text) {
  auto& label = screen::LineLabel(parent, name, rect, text, 13);
  label.color = screen::kDimText;
  return label;
}

// A column at (x, y) of width w down to the parent's bottom edge.
ui::Rect Column(float x, float y, float w) {
  // The height is relative to the parent's, because the anchors span it vertically. At y = 180 the
  // size is -180: the column starts 180 down and is 180 shorter than the parent, so the bottom
  // edges meet.
  ui::Rect r;
  r.anchorMax = {0, 1};
  r.position = {x, y};
  r.size = {w, -y};
  return r;
}

void BuildBoosts(ui::Element& content) {
  auto& card = content.Add<ui::Panel>("DemonBoosts", Column(266, 0, 600), ui::PanelStyle::Card);
  screen::LineLabel(card, "DemonBoostsTitle", ui::Rect::At(12, 6, 200, 22), "Boosts", 16, true).color =
      screen::kGoldText;
  // Right-aligned to x = 590 (500 + 90), which is also the right edge of the Auto buttons (536 +
  // 54).
  Dim(card, "DemonBoostsAutoCaption", ui::Rect::At(500, 6, 90, 22), "Automatic").hAlign = ui::HAlign::Right;
  for (int k = 0; k < kBoosts; ++k) {
    const BoostNames& b = kBoostNames[static_cast<std::size_t>(k)];
    // Rows are 48 apart, so the seventh (k = 6) starts at 32 + 288 = 320. The output box runs from
    // y - 2 to y + 44, which leaves 2 units before the next row's box.
    const float y = 32 + 48.0f * static_cast<float>(k);
    screen::LineLabel(card, Name(b.stem, "Caption"), ui::Rect::At(12, y, 110, 40), b.caption, 15, true);
    // The "0" is a placeholder until the first BoostRow::Write.
    screen::LineLabel(card, b.count, ui::Rect::At(122, y, 120, 40), "0", 16, true).color = screen::kGoldText;
    // Three lines of effects at the late game's figures: the box takes the row's whole height, and a longer
    // text is drawn smaller rather than run into the next row.
    auto& output = Dim(card, Name(b.stem, "OutputText"), ui::Rect::At(242, y - 2, 200, 46), "");
    output.wrap = true;
    output.shrinkToFit = true;
    output.SetFontSize(12);
    card.Add<ui::Button>(Name(b.stem, "LowerButton"), ui::Rect::At(446, y + 4, 40, 32), "-",
                         ui::ButtonStyle::Secondary);
    card.Add<ui::Button>(Name(b.stem, "AddButton"), ui::Rect::At(490, y + 4, 40, 32), "+");
    card.Add<ui::Button>(Name(b.stem, "AutoButton"), ui::Rect::At(536, y + 4, 54, 32), "Auto",
                         ui::ButtonStyle::Secondary)
        .Caption()
        .SetFontSize(13);
  }
}

void BuildMeditation(ui::Element& content) {
  // Starts 16 right of the boosts card (266 + 600 + 16 = 882). Its height of 172 leaves a gap of 8
  // above the reproduction card, which starts at 180; a taller card must push that one down.
  auto& card = content.Add<ui::Panel>("DemonsMeditation", ui::Rect::At(882, 0, 470, 172), ui::PanelStyle::Card);
  screen::LineLabel(card, "DemonsMeditationTitle", ui::Rect::At(12, 6, 200, 22), "Meditation", 16, true).color =
      screen::kGoldText;
  for (std::size_t k = 0; k < kTracks.size(); ++k) {
    const TrackNames& t = kTracks[k];
    // The third track starts at 32 + 92 = 124 and its bar ends at 158, inside the card's 172.
    const float y = 32 + 46.0f * static_cast<float>(k);
    screen::LineLabel(card, Name(t.bar, "Caption"), ui::Rect::At(12, y, 90, 22), t.caption, 15, true);
    Dim(card, Name(t.bar, "LevelCaption"), ui::Rect::At(102, y, 44, 22), "Level");
    screen::LineLabel(card, t.level, ui::Rect::At(148, y, 90, 22), "0", 15, true).color = screen::kGoldText;
    Dim(card, Name(t.bar, "DemonsCaption"), ui::Rect::At(244, y, 60, 22), "Demons");
    screen::LineLabel(card, t.demons, ui::Rect::At(306, y, 152, 22), "0", 15, true);
    ui::AddBar(card, t.bar, ui::Rect::At(12, y + 26, 446, 8), screen::kDemonRed);
  }
}

// One reproduction stage: caption, count, buttons, bar and the lock that covers them while it is closed.
void BuildStage(ui::Element& card, float y, const char* caption, const char* count, const char* bar, const char* stem,
                const char* lock, const char* lockText) {
  screen::LineLabel(card, Name(stem, "Caption"), ui::Rect::At(12, y, 100, 28), caption, 15, true);
  screen::LineLabel(card, count, ui::Rect::At(112, y, 210, 28), "0", 16, true).color = screen::kGoldText;
  card.Add<ui::Button>(Name(stem, "LowerButton"), ui::Rect::At(330, y - 2, 40, 32), "-", ui::ButtonStyle::Secondary);
  card.Add<ui::Button>(Name(stem, "AddButton"), ui::Rect::At(374, y - 2, 40, 32), "+");
  ui::AddBar(card, bar, ui::Rect::At(12, y + 36, 446, 10), screen::kDemonRed);
  // Added after the stage's controls so that it lies over them. It reaches from y - 8 to y + 56,
  // enough for the buttons, which start at y - 2, and the bar, which ends at y + 46. New controls
  // of a stage must fit in that span or they stay visible and clickable while it is locked.
  auto& cover = card.Add<ui::Panel>(lock, ui::Rect::At(4, y - 8, 462, 64), ui::PanelStyle::Clear);
  cover.fill = screen::kLockCoverFill;  // opaque: the numbers under it must not show through
  cover.pointerTarget = true;           // a closed stage's buttons take no clicks
  // Starts empty; BuildReproduction fills in the text for each stage.
  auto& text = cover.Add<ui::Label>(lockText, ui::Rect::Fill(10, 0, 10, 0), "", 14);
  text.hAlign = ui::HAlign::Center;
  text.color = screen::kDimText;
}

void BuildReproduction(ui::Element& content) {
  auto& card = content.Add<ui::Panel>("DemonsReproduction", Column(882, 180, 470), ui::PanelStyle::Card);
  screen::LineLabel(card, "DemonsReproductionTitle", ui::Rect::At(12, 6, 200, 22), "Reproduction", 16, true).color =
      screen::kGoldText;
  BuildStage(card, 42, "Stage I", "SlavesCurrent", "SlavesReproductionSlider", "Reproduction", "DemonsReprodV1Lock",
             "DemonsReprodV1LockText");
  // 76 below the first stage. The first cover ends at 42 + 56 = 98 and the second begins at 118 -
  // 8 = 110, so the locks do not overlap.
  BuildStage(card, 118, "Stage II", "SlavesV2Current", "SlavesReproductionV2Slider", "ReproductionV2",
             "DemonsReprodV2Lock", "DemonsReprodV2LockText");
  // The lock texts are set once here and not rewritten by Write; the lookup relies on the names
  // just passed to BuildStage.
  card.FindAs<ui::Label>("DemonsReprodV1LockText")->SetText(kReproductionV1Locked);
  card.FindAs<ui::Label>("DemonsReprodV2LockText")->SetText(kReproductionV2Locked);
}

}  // namespace

// Elements the parts look up by name have to be created here first, so Build must run before Bind.
void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  content.Add<ui::Button>("ReclaimSlavesButton",
                          ui::Rect::At(0, ManaInputPanel::kHeight + 12, ManaInputPanel::kWidth, 36), "Reclaim Demons",
                          ui::ButtonStyle::Danger);
  BuildBoosts(content);
  BuildMeditation(content);
  BuildReproduction(content);
  DetailPanel::BuildDemons(content);  // the detail card over the left column
}

void Bind(const ui::Binder& tab) {
  ManaInputPanel::Bind(tab, kFeature);
  ReclaimButton(tab);
  // The row is a temporary: constructing it performs the lookups and the handles are then dropped.
  // The same goes for the two parts below. The boost classes keep rows of their own through
  // DemonBoostRows.
  for (int k = 0; k < kBoosts; ++k) BoostRow row(tab, static_cast<Boost>(k));
  MeditationPart meditation(tab);
  ReproductionPart reproduction(tab);
  DetailPanel::BindDemons(tab);
}

BoostRow::BoostRow(const ui::Binder& tab, Boost boost) {
  // Uses the enum value as the table index without a range check, so boost must be below kBoosts.
  const BoostNames& names = kBoostNames[static_cast<std::size_t>(boost)];
  add = tab.Bind<ui::Button>(Name(names.stem, "AddButton")).Ref();
  lower = tab.Bind<ui::Button>(Name(names.stem, "LowerButton")).Ref();
  autoSelect = tab.Bind<ui::Button>(Name(names.stem, "AutoButton")).Ref();
  count_ = tab.Bind<ui::Label>(names.count).Ref();
  output_ = tab.Bind<ui::Label>(Name(names.stem, "OutputText")).Ref();
}

void BoostRow::Write(const DemonBoostRowDisplay& d) const {
  ui::SetText(count_, d.count);
  ui::SetText(output_, d.output);
  // The chosen boost's switch lights up like an add button.
  if (auto* b = ui::As<ui::Button>(autoSelect)) {
    // Set on both branches, so the button that was chosen before returns to the secondary look at
    // its own next write.
    b->style = d.autoChosen ? ui::ButtonStyle::Primary : ui::ButtonStyle::Secondary;
    b->selected = d.autoChosen;
  }
  // Liveness follows autoActs, not autoOwned. The reason text is filled by DemonBoosts::Row only
  // while the assignment is not owned and is otherwise empty.
  ui::SetLive(autoSelect, d.autoActs, d.autoWhyNot, d.autoWhyNot);
  ui::SetLive(add, d.canAdd, d.addWhy);
  ui::SetLive(lower, d.canLower, d.lowerWhy);
}

MeditationPart::MeditationPart(const ui::Binder& tab) {
  // The handles are stored under the track's table index, which Write then uses for the values.
  for (std::size_t k = 0; k < kTracks.size(); ++k) {
    levels_[k] = tab.Bind<ui::Label>(kTracks[k].level).Ref();
    demons_[k] = tab.Bind<ui::Label>(kTracks[k].demons).Ref();
    bars_[k] = tab.Bind<ui::Slider>(kTracks[k].bar).Ref();
  }
}

void MeditationPart::Write(const std::array<MeditationTrackDisplay, 3>& tracks) const {
  for (std::size_t k = 0; k < tracks.size(); ++k) {
    ui::SetText(levels_[k], tracks[k].level);
    ui::SetText(demons_[k], tracks[k].demons);
    ui::SetBar(bars_[k], tracks[k].bar);
  }
}

ReproductionPart::ReproductionPart(const ui::Binder& tab)
    : v1Add(tab.Bind<ui::Button>("ReproductionAddButton").Ref()),
      v1Lower(tab.Bind<ui::Button>("ReproductionLowerButton").Ref()),
      v2Add(tab.Bind<ui::Button>("ReproductionV2AddButton").Ref()),
      v2Lower(tab.Bind<ui::Button>("ReproductionV2LowerButton").Ref()),
      v1_(tab.Bind<ui::Label>("SlavesCurrent").Ref()),
      v2_(tab.Bind<ui::Label>("SlavesV2Current").Ref()),
      v1Bar_(tab.Bind<ui::Slider>("SlavesReproductionSlider").Ref()),
      v2Bar_(tab.Bind<ui::Slider>("SlavesReproductionV2Slider").Ref()),
      v1Lock_(tab.Bind<ui::Panel>("DemonsReprodV1Lock").Ref()),
      v2Lock_(tab.Bind<ui::Panel>("DemonsReprodV2Lock").Ref()) {
  // Looked up without keeping the handle, since nothing writes these labels after Build.
  tab.Bind<ui::Label>("DemonsReprodV1LockText");
  tab.Bind<ui::Label>("DemonsReprodV2LockText");
}

void ReproductionPart::Write(const ReproductionDisplay& d) const {
  // Values are written for a locked stage as well; the opaque cover hides them, so they are
  // current when it is lifted.
  ui::SetText(v1_, d.v1);
  ui::SetText(v2_, d.v2);
  ui::SetBar(v1Bar_, d.v1Bar);
  ui::SetBar(v2Bar_, d.v2Bar);
  ui::SetLive(v1Add, d.v1CanAdd, d.v1AddWhy);
  ui::SetLive(v1Lower, d.v1CanLower, d.v1LowerWhy);
  ui::SetLive(v2Add, d.v2CanAdd, d.v2AddWhy);
  ui::SetLive(v2Lower, d.v2CanLower, d.v2LowerWhy);
}

void ReproductionPart::ShowLocks(bool v1Locked, bool v2Locked) const {
  // True shows the cover and so blocks that stage's buttons. The two stages are switched
  // independently, and Write does not touch the locks, so the caller has to keep them up to date
  // separately.
  ui::Show(v1Lock_, v1Locked);
  ui::Show(v2Lock_, v2Locked);
}

// Looks the button up on each call and keeps nothing; Bind uses it for the lookup alone.
ui::ElementRef ReclaimButton(const ui::Binder& tab) { return tab.Bind<ui::Button>("ReclaimSlavesButton").Ref(); }

}  // namespace vork::DemonPanel
