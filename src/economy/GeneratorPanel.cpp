/*
 * Lays out the two generator tabs and gives their managers handles to write through. Build and
 * BuildV2 create the elements under fixed names; the part classes later look the same names up
 * through a Binder and keep the references, so a tab is built before it is bound, and a name
 * changed on one side must change on the other. The row tables tie both halves together: one index
 * picks a row's name prefix, its lock text, its labels and its release button. From then on
 * ready-made strings pass through the Write methods into the labels; no figure is computed and no
 * click is handled here.
 */
#include "economy/GeneratorPanel.h"

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::GeneratorPanel {

// The position is the stat's index everywhere: in kStatLocks, in StatsPart's rows and release
// buttons, and as the `stat` given to StatsPart::Write. An entry moved here must move in
// kStatLocks too, and callers' indices with it. The prefix only forms element names, while the
// title is what the player reads, so the two may differ (PowerStrength is shown as Offense).
const std::array<RowNames, kStats> kStatNames{{
    {"ManaRefill", "Mana Refill"},
    {"ManaPower", "Mana Power"},
    {"PowerStrength", "Offense"},
    {"PowerDefense", "Defense"},
    {"PowerGold", "Gold"},
    {"PowerExp", "Exp"},
    {"PowerMeditation", "Meditation"},
    {"PowerDungeon", "Dungeon Damage"},
    {"PowerReincarnate", "Reincarnation"},
    {"PowerGathering", "Gathering Resource"},
    {"PowerBattlefield", "Battlefield Damage"},
    {"PowerSlimesExp", "Slimes Exp"},
    {"PowerFishing", "Fishing Mastery"},
    {"PowerClasses", "Classes Exp"},
    {"PowerSynergy", "Synergy Exp"},
}};

// Ordered like kBonusLocks, and indexed by the `bonus` given to BonusesPart::Write.
const std::array<RowNames, kBonuses> kBonusNames{{
    {"PowerV2DemonsBonuses", "Demons Bonuses"},
    {"PowerV2ConjuringBonuses", "Conjuring Bonuses"},
    {"PowerV2DungeonBonuses", "Dungeon Bonuses"},
    {"PowerV2GeneratorBonuses", "Generator Bonuses"},
    {"PowerV2SlimeBonuses", "Slime Bonuses"},
    {"PowerV2AlchemyBonuses", "Alchemy Bonuses"},
}};

namespace {

// What opens a locked row, shown on its cover.
constexpr std::array<const char*, kStats> kStatLocks{"",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "Opens at stage 100",
                                                     "Opens at stage 125",
                                                     "Opens with the generator special of the experience shop",
                                                     "Opens with the generator perk of the plaza",
                                                     "Opens at stage 225",
                                                     "Opens at stage 350",
                                                     "Opens at stage 375",
                                                     "Opens at stage 425",
                                                     "Opens at stage 475"};
// One text per entry of kBonusNames, in the same order. BuildV2 covers each bonus row without
// testing the text, unlike the stats.
constexpr std::array<const char*, kBonuses> kBonusLocks{"Opens at stage 380", "Opens at stage 400",
                                                        "Opens at stage 415", "Opens at stage 430",
                                                        "Opens at stage 450", "Opens at stage 475"};

// Used by the building and the binding alike, so both spell a name the same way: "PowerGold" and
// "GainText" give "PowerGoldGainText". The prefix becomes a std::string first because two char
// pointers cannot be added.
std::string Name(const char* prefix, const char* part) { return std::string(prefix) + part; }

ui::Label& Dim(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& text) {
  auto& label = screen::LineLabel(parent, name, rect, text, 12);
  label.color = screen::kDimText;
  return label;
}

// A cover that hides a locked row's numbers and takes its clicks.
void Cover(ui::Element& card, const std::string& name, ui::Rect rect, const char* text) {
  // Callers add the cover after the row's own labels and button, and size it to span them.
  auto& cover = card.Add<ui::Panel>(name, rect, ui::PanelStyle::Clear);
  cover.fill = screen::kLockCoverFill;  // opaque: the numbers under it must not show through
  cover.pointerTarget = true;
  auto& label = cover.Add<ui::Label>(name + "Text", ui::Rect::Fill(8, 0, 8, 0), text, 12);
  label.hAlign = ui::HAlign::Center;
  label.color = screen::kDimText;
  // Starts hidden; the Write of StatsPart or BonusesPart switches it by the row's `locked` flag.
  cover.active = false;
}

// The investment's card: spirit invested, essence held and (on the generator tab) the two buttons, then
// the charges of the tab's kind.
void BuildInvest(ui::Element& content, float y, bool v2) {
  // Each name picked by `v2` in this function is picked again by the same flag in InvestPart and
  // ChargesPart, so the pairs must stay equal.
  auto& card = content.Add<ui::Panel>(v2 ? "GeneratorV2Invest" : "GeneratorInvest",
                                      ui::Rect::At(0, y, ManaInputPanel::kWidth, 124), ui::PanelStyle::Card);
  Dim(card, v2 ? "GeneratorV2InvestedCaption" : "GeneratorInvestedCaption", ui::Rect::At(12, 6, 110, 20),
      "Spirit invested");
  auto& invested = screen::LineLabel(card, v2 ? "PowerInvested2Text" : "PowerInvestedText",
                                     ui::Rect::At(122, 6, 116, 20), "0", 14, true);
  invested.color = screen::kSpiritViolet;
  invested.hAlign = ui::HAlign::Right;
  Dim(card, v2 ? "GeneratorV2EssenceCaption" : "GeneratorEssenceCaption", ui::Rect::At(12, 27, 110, 20), "Essence");
  auto& essence = screen::LineLabel(card, v2 ? "EssenceGenerated2Text" : "EssenceGeneratedText",
                                    ui::Rect::At(122, 27, 116, 20), "0", 14, true);
  essence.color = screen::kGoldText;
  essence.hAlign = ui::HAlign::Right;
  // The V2 card has a hint where the buttons would be, which is why InvestPart binds no buttons
  // with `v2`.
  if (v2) {
    Dim(card, "GeneratorV2InvestHint", ui::Rect::At(12, 50, 226, 26), "Spirit goes in and out on the Generator tab.");
  } else {
    card.Add<ui::Button>("PowerLower", ui::Rect::At(12, 50, 109, 28), "Take back", ui::ButtonStyle::Secondary);
    card.Add<ui::Button>("PowerAdd", ui::Rect::At(129, 50, 109, 28), "Invest");
  }
  auto& timer =
      screen::LineLabel(card, v2 ? "ChargeV2Timer" : "ChargeTimer", ui::Rect::At(6, 84, 118, 34), "", 11, true);
  timer.wrap = true;
  timer.shrinkToFit = true;  // the charge texts take two lines of their own before the figures
  timer.hAlign = ui::HAlign::Center;
  auto& count =
      screen::LineLabel(card, v2 ? "ChargeV2Count" : "ChargeCount", ui::Rect::At(126, 84, 118, 34), "", 11, true);
  count.wrap = true;
  count.shrinkToFit = true;
  count.hAlign = ui::HAlign::Center;
}

// A table card: a title row of column captions, then one row per entry.
ui::Panel& Table(ui::Element& content, const char* name, float height, std::array<const char*, 4> captions) {
  auto& card =
      content.Add<ui::Panel>(name, ui::Rect::At(ManaInputPanel::kWidth + 12, 0, 1090, height), ui::PanelStyle::Card);
  // The captions' left edges. Build places its value columns at the same 240, 450 and 660, and
  // BuildV2 uses 240 and 450, so a column moves in both places.
  constexpr std::array<float, 4> kX{12, 240, 450, 660};
  for (std::size_t k = 0; k < captions.size(); ++k)
    screen::LineLabel(card, std::string(name) + "Caption" + std::to_string(k), ui::Rect::At(kX[k], 5, 200, 20),
                      captions[k], 13, true)
        .color = screen::kGoldText;
  return card;
}

}  // namespace

// The tab's content area is 1,352 × 380 at the game's 1400 × 720.
void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  // The card is 124 high, so starting at 256 it ends at 380, level with the bottom of the stats
  // table.
  BuildInvest(content, 256, false);
  auto& card = Table(content, "GeneratorStats", 380, {"Stat", "Permanent", "Current", "Next release"});
  // Above the release buttons: all the spirit back from the generator (and the gathering's bank).
  card.Add<ui::Button>("ReclaimSpiritButton", ui::Rect::At(960, 3, 118, 22), "Reclaim Spirit", ui::ButtonStyle::Danger)
      .Caption()
      .SetFontSize(12);
  for (int k = 0; k < kStats; ++k) {
    const RowNames& r = kStatNames[static_cast<std::size_t>(k)];
    // Fifteen rows 23 apart just fit: the last one (k = 14) starts at 28 + 322 = 350 and ends at
    // 371, inside the card's 380. Another row would start at 373 and run past the edge.
    const float y = 28 + 23.0f * static_cast<float>(k);
    screen::LineLabel(card, Name(r.prefix, "Title"), ui::Rect::At(12, y, 220, 21), r.title, 13);
    screen::LineLabel(card, Name(r.prefix, "PermanentText"), ui::Rect::At(240, y, 200, 21), "", 13, true).color =
        screen::kGoldText;
    screen::LineLabel(card, Name(r.prefix, "CurrentText"), ui::Rect::At(450, y, 200, 21), "", 13, true);
    screen::LineLabel(card, Name(r.prefix, "GainText"), ui::Rect::At(660, y, 200, 21), "", 13).color =
        screen::kExpGreen;
    card.Add<ui::Button>(Name(r.prefix, "ReleaseButton"), ui::Rect::At(960, y, 118, 21), "Release")
        .Caption()
        .SetFontSize(12);
    // Only a row with a lock text gets a cover, and StatsPart repeats this very test before
    // binding one. The cover runs from x 236 to 1082, over the value columns and the release
    // button (960 to 1078), and leaves the title readable. At 23 high it equals the row step, so
    // neighbouring covers meet without a gap.
    if (*kStatLocks[static_cast<std::size_t>(k)] != '\0')
      Cover(card, Name(r.prefix, "Lock"), ui::Rect::At(236, y - 1, 846, 23), kStatLocks[static_cast<std::size_t>(k)]);
  }
  DetailPanel::BuildGenerator(content);  // the detail card and the rows' lock overlays
}

void BuildV2(ui::Element& content) {
  // This tab has no transfer strip, so the card starts at the top.
  BuildInvest(content, 0, true);
  // Height is 32 for the captions, six rows of 34 and 8 below, 244 in all. The last row starts at
  // 32 + 170 = 202.
  auto& card = Table(content, "GeneratorBonuses", 32 + 6 * 34 + 8, {"Bonus", "Permanent", "Next release", ""});
  for (int k = 0; k < kBonuses; ++k) {
    const RowNames& r = kBonusNames[static_cast<std::size_t>(k)];
    const float y = 32 + 34.0f * static_cast<float>(k);
    screen::LineLabel(card, Name(r.prefix, "Title"), ui::Rect::At(12, y, 220, 28), r.title, 14);
    screen::LineLabel(card, Name(r.prefix, "PermanentText"), ui::Rect::At(240, y, 200, 28), "", 14, true).color =
        screen::kGoldText;
    screen::LineLabel(card, Name(r.prefix, "GainText"), ui::Rect::At(450, y, 200, 28), "", 14).color =
        screen::kExpGreen;
    card.Add<ui::Button>(Name(r.prefix, "ReleaseButton"), ui::Rect::At(960, y + 2, 118, 24), "Release")
        .Caption()
        .SetFontSize(13);
    Cover(card, Name(r.prefix, "Lock"), ui::Rect::At(236, y, 846, 28), kBonusLocks[static_cast<std::size_t>(k)]);
  }
  DetailPanel::BuildGeneratorV2(content);
}

void Bind(const ui::Binder& tab) {
  ManaInputPanel::Bind(tab, kFeature);
  ReclaimButton(tab);
  // The parts are locals dropped at the return: what counts here is that their constructors look
  // up each name. A manager that wants to write makes and keeps a part of its own.
  InvestPart invest(tab, false);
  ChargesPart charges(tab, false);
  StatsPart stats(tab);
  DetailPanel::BindGenerator(tab);
}

void BindV2(const ui::Binder& tab) {
  InvestPart invest(tab, true);
  ChargesPart charges(tab, true);
  BonusesPart bonuses(tab);
  DetailPanel::BindGeneratorV2(tab);
}

ui::ElementRef ReclaimButton(const ui::Binder& tab) { return tab.Bind<ui::Button>("ReclaimSpiritButton").Ref(); }

InvestPart::InvestPart(const ui::Binder& tab, bool v2)
    : invested_(tab.Bind<ui::Label>(v2 ? "PowerInvested2Text" : "PowerInvestedText").Ref()),
      essence_(tab.Bind<ui::Label>(v2 ? "EssenceGenerated2Text" : "EssenceGeneratedText").Ref()) {
  // With `v2` both button references stay default-made, and Write still hands them to SetLive.
  if (v2) return;
  add = tab.Bind<ui::Button>("PowerAdd").Ref();
  lower = tab.Bind<ui::Button>("PowerLower").Ref();
}

// Takes finished texts and sets both labels and both buttons on each call, so a caller passes the
// whole state, not just what changed.
void InvestPart::Write(const std::string& invested, const std::string& essence, bool canAdd, std::string_view addWhy,
                       bool canLower, std::string_view lowerWhy) const {
  ui::SetText(invested_, invested);
  ui::SetText(essence_, essence);
  ui::SetLive(add, canAdd, addWhy);
  ui::SetLive(lower, canLower, lowerWhy);
}

ChargesPart::ChargesPart(const ui::Binder& tab, bool v2)
    : timer_(tab.Bind<ui::Label>(v2 ? "ChargeV2Timer" : "ChargeTimer").Ref()),
      count_(tab.Bind<ui::Label>(v2 ? "ChargeV2Count" : "ChargeCount").Ref()) {}

void ChargesPart::Write(const std::string& timer, const std::string& count) const {
  ui::SetText(timer_, timer);
  ui::SetText(count_, count);
}

StatsPart::StatsPart(const ui::Binder& tab) {
  for (std::size_t k = 0; k < kStatNames.size(); ++k) {
    const char* p = kStatNames[k].prefix;
    // Row k and release[k] come from the same prefix, so a handler attached to release[k] belongs
    // to stat k.
    Row& row = rows_[k];
    row.permanent = tab.Bind<ui::Label>(Name(p, "PermanentText")).Ref();
    row.current = tab.Bind<ui::Label>(Name(p, "CurrentText")).Ref();
    row.gain = tab.Bind<ui::Label>(Name(p, "GainText")).Ref();
    // The same test as in Build, so a cover is asked for only where one was made. Elsewhere the
    // reference stays empty.
    if (*kStatLocks[k] != '\0') row.lock = tab.Bind<ui::Panel>(Name(p, "Lock")).Ref();
    release[k] = tab.Bind<ui::Button>(Name(p, "ReleaseButton")).Ref();
  }
}

void StatsPart::Write(int stat, const StatRowDisplay& d) const {
  // The index is not checked: `stat` must be 0 to 14.
  const Row& row = rows_[static_cast<std::size_t>(stat)];
  // Set before the early return, so the cover follows the flag both ways. While locked, the labels
  // keep their earlier texts under the cover and the caller may leave the strings blank; the call
  // that unlocks the row also fills them.
  ui::Show(row.lock, d.locked);
  if (d.locked) return;
  ui::SetText(row.permanent, d.permanent);
  ui::SetText(row.current, d.current);
  ui::SetText(row.gain, d.gain);
}

BonusesPart::BonusesPart(const ui::Binder& tab) {
  for (std::size_t k = 0; k < kBonusNames.size(); ++k) {
    const char* p = kBonusNames[k].prefix;
    // Filled by position, in the order Row declares its members: permanent, gain, lock. All three
    // have the same type, so a swap would compile and write to the wrong element.
    rows_[k] = Row{tab.Bind<ui::Label>(Name(p, "PermanentText")).Ref(), tab.Bind<ui::Label>(Name(p, "GainText")).Ref(),
                   tab.Bind<ui::Panel>(Name(p, "Lock")).Ref()};
    release[k] = tab.Bind<ui::Button>(Name(p, "ReleaseButton")).Ref();
  }
}

// Works as StatsPart::Write does, with `bonus` from 0 to 5. The release button is left alone; its
// state is up to whoever holds `release`.
void BonusesPart::Write(int bonus, const BonusRowDisplay& d) const {
  const Row& row = rows_[static_cast<std::size_t>(bonus)];
  ui::Show(row.lock, d.locked);
  if (d.locked) return;
  ui::SetText(row.permanent, d.permanent);
  ui::SetText(row.gain, d.gain);
}

}  // namespace vork::GeneratorPanel
