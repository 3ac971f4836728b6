#include "panels/DetailPanel.h"

#include <string>
#include <string_view>

#include "battle/Dungeon.h"
#include "battle/DungeonPanel.h"
#include "conjuring/ConjuringPanel.h"
#include "core/screen/LockReason.h"
#include "core/screen/ScreenStyle.h"
#include "economy/BabySlavesBoost.h"
#include "economy/GeneratorPanel.h"
#include "economy/ManaInputPanel.h"
#include "economy/PowerMana.h"
#include "panels/Tooltip.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

namespace vork::DetailPanel {
namespace {

// A card's element names start with its prefix; its labels carry the detail-panel object's names. The tabs
// whose pages are a body alone have no title and columns.
struct CardLayout {
  const char* feature;
  const char* prefix;
  const char *title, *names, *levels, *body;
};
constexpr std::array<CardLayout, kTabs> kCards{{
    {"SpellFeature", "Spell", "SpellTitleText", "SpellNameText", "SpellLevelText", "SpellDescriptionText"},
    {"ConjuringFeature", "Conjuring", "ConjuringTitleText", "ConjuringNameText", "ConjuringLevelText",
     "ConjuringDescriptionText"},
    {"DemonFeature", "Demons", "DemonsTitleText", "DemonsNameText", "DemonsLevelText", "DemonsDescriptionText"},
    {"BabyDemonFeature", "Baby", nullptr, nullptr, nullptr, "BabyDescriptionText"},
    {"DungeonFeature", "Dungeon", "DungeonTitleText", "DungeonNameText", "DungeonLevelText", "DungeonDescriptionText"},
    {"GeneratorFeature", "Generator", nullptr, nullptr, nullptr, "GeneratorDescriptionText"},
    {"GeneratorV2Feature", "GeneratorV2", nullptr, nullptr, nullptr, "GeneratorV2DescriptionText"},
    {"MinionLabFeature", "MinionLab", nullptr, nullptr, nullptr, "MinionLabDescriptionText"},
}};

const CardLayout& LayoutOf(Tab t) { return kCards[static_cast<std::size_t>(t)]; }
std::string Name(const char* prefix, const char* part) { return std::string(prefix) + part; }

// The card lies over the content's left column (the transfer amount's width), full height.
constexpr float kCardWidth = ManaInputPanel::kWidth, kFooter = 40;
constexpr float kHeight = 380;  // the tabs' content height at the game's 1400 × 720
// A row's lock overlay: it hides what it covers and only shows the lock; the pointer passes through to the
// row, whose owner decides whether its buttons act.
void Lock(ui::Element& parent, const std::string& name, ui::Rect rect, float fontSize = 12) {
  screen::LockCover(parent, name, rect, fontSize);
}

ui::Button& FooterButton(ui::Element& card, const std::string& name, float x, float w, const char* caption) {
  auto& b =
      card.Add<ui::Button>(name, ui::Rect::At(x, kHeight - kFooter + 6, w, 28), caption, ui::ButtonStyle::Secondary);
  b.Caption().SetFontSize(12);
  return b;
}

// The card, hidden until the player opens it, and the tab's two buttons in its title strip.
ui::Element& BuildCard(ui::Element& content, Tab t, bool footer) {
  const CardLayout& s = LayoutOf(t);
  ui::Rect column;
  column.anchorMax = {0, 1};
  column.size = {kCardWidth, 0};
  auto& card = content.Add<ui::Panel>(Name(s.prefix, "Detail"), column, ui::PanelStyle::Card);
  card.pointerTarget = true;  // what it covers takes no clicks while it shows
  const float top = 34, height = kHeight - top - (footer ? kFooter : 6);
  // A list's title where the tab's pages have one, else a plain caption.
  auto& caption = screen::LineLabel(card, Name(s.prefix, "DetailCaption"), ui::Rect::At(10, 6, 196, 22),
                                    s.title != nullptr ? "" : "Details", 15);
  caption.bold = true;
  caption.color = screen::kGoldText;
  if (s.title != nullptr) caption.Rename(s.title);
  card.Add<ui::Button>(Name(s.prefix, "DetailClose"), ui::Rect::At(kCardWidth - 34, 5, 28, 24), "x",
                       ui::ButtonStyle::Secondary);
  if (s.names != nullptr) {
    // At 12 px the longest list (the twenty conjuring spells and their caption) fits the card at every size.
    screen::LineLabel(card, s.names, ui::Rect::At(10, top, 142, height), "", 12).vAlign = ui::VAlign::Top;
    auto& levels = screen::LineLabel(card, s.levels, ui::Rect::At(150, top, kCardWidth - 160, height), "", 12);
    levels.vAlign = ui::VAlign::Top;
    levels.hAlign = ui::HAlign::Right;
    levels.color = screen::kGoldText;
  }
  auto& view = card.Add<ui::ScrollView>(Name(s.prefix, "DetailScroll"), ui::Rect::At(8, top, kCardWidth - 16, height));
  auto& body = view.Content().Add<ui::Label>(s.body, ui::Rect::Sized(0, 20), "", 13);
  body.autoHeight = true;
  body.vAlign = ui::VAlign::Top;
  card.active = false;

  ui::Element& strip = *content.Parent();  // the tab's panel: its title strip
  strip
      .Add<ui::Button>(Name(s.prefix, "DetailButton"), ui::Rect::Anchored({1, 0}, {1, 0}, -82, 7, 76, 28), "Details",
                       ui::ButtonStyle::Secondary)
      .Caption()
      .SetFontSize(13);
  screen::InfoButton(strip, Name(s.prefix, "InfoButton"));
  return card;
}

// A lock overlay on the row of `anchor` (an element of the row), in its parent's coordinates.
void LockOnRow(ui::Element& content, const std::string& anchor, const std::string& name, float x, float w, float dy,
               float h, float fontSize = 12) {
  ui::Element* a = content.Find(anchor);
  if (a == nullptr) return;  // the binder then names what is missing
  Lock(*a->Parent(), name, ui::Rect::At(x, a->rect.position.y + dy, w, h), fontSize);
}

// The baby-demon rows: the stem of each row's elements and its page, in the tab's row order.
struct BabyRow {
  const char* stem;
  int page;
};
constexpr std::array<BabyRow, 8> kBabyRows{{{"HellSpiritBoost", 1},
                                            {"DemonicEssenceBoost", 2},
                                            {"PlazaPerkBoost", 4},
                                            {"FishingEnduranceBoost", 3},
                                            {"GenealogyExpBoost", 5},
                                            {"ArenaTokenBoost", 6},
                                            {"SynergyEssenceBoost", 8},
                                            {"DumpTokenBoost", 7}}};
// The time labels in the pages' bar order, each under its bar.
constexpr std::array<std::pair<const char*, const char*>, 8> kBabyTimers{{
    {"BabyHellSpiritTimer", "HellSpiritBoostSlider"},
    {"BabyDemonicEssenceTimer", "DemonicEssenceBoostSlider"},
    {"BabySlimeJuiceTimer", "FishingEnduranceBoostSlider"},
    {"BabyPlazaPerkTimer", "PlazaPerkBoostSlider"},
    {"BabyTrainingExpTimer", "GenealogyExpBoostSlider"},
    {"BabyArenaTokenTimer", "ArenaTokenBoostSlider"},
    {"BabyDumpTokenTimer", "DumpTokenBoostSlider"},
    {"BabySynergyEssenceTimer", "SynergyEssenceBoostSlider"},
}};

// The demons tab's rows and their pages.
constexpr std::array<std::pair<const char*, int>, 12> kDemonPicks{{
    {"BoostRefillCaption", 1},
    {"BoostPowerCaption", 2},
    {"BoostStrengthCaption", 3},
    {"BoostDefenseCaption", 4},
    {"BoostExpCaption", 5},
    {"BoostGoldCaption", 6},
    {"BoostAllCaption", 7},
    {"MeditationManaCaption", 8},
    {"MeditationStatsCaption", 9},
    {"MeditationIncomeCaption", 10},
    {"ReproductionCaption", 11},
    {"ReproductionV2Caption", 12},
}};

constexpr int kFirstGatedStat = 6;  // the generator stats 6 to 14 carry the tab's lock overlays

// The conjuring rituals under the tab's lock overlays, in the gate's order (Tooltip::ConjuringLockUI).
constexpr std::array<SpellId, kConjuringLocks> kConjuringLockRows{
    SpellId::Happis, SpellId::Bibbidi, SpellId::Wizzy,      SpellId::JantarMantar, SpellId::Shaba, SpellId::Labim,
    SpellId::Azam,   SpellId::Bobbidi, SpellId::JaduMantar, SpellId::Crappis,      SpellId::Labala};
constexpr int kFirstRitualPage = 3;  // a spell's ritual page: its place in the spell table + 3

// The minion lab's eight labs, in the entries' order: each card's title is its pick.
constexpr std::array<const char*, 8> kLabStems{"Attack", "Defense", "CritDmg", "Speed",
                                               "AdvExp", "Drop",    "Rarity",  "Respawn"};

// The adventure tab's monster info box lies over the right part of the fight area's combat log, below the
// foe's bars.
constexpr float kMonsterInfoX = 330, kMonsterInfoY = 100, kMonsterInfoWidth = 324, kMonsterInfoHeight = 188;

}  // namespace

const char* Feature(Tab tab) { return LayoutOf(tab).feature; }

// ---- builds -----------------------------------------------------------------------------------------

void BuildSpell(ui::Element& content) {
  ui::Element& card = BuildCard(content, Tab::Spell, true);
  FooterButton(card, "SpellLevelButton", 8, 74, "Levels");
  FooterButton(card, "SpellLevel2Button", 88, 74, "Levels II");
  FooterButton(card, "SpellManaInfoButton", 168, 74, "Mana");
  // A locked spell's overlay leaves its name free: a click on it tells what opens it.
  for (int page = 1; page <= kSpellLocks; ++page) {
    const std::string module(Tooltip::SpellModule(page));
    LockOnRow(content, "Spell" + module + "Level", "SpellLock" + std::to_string(page), 146, 210, -3, 31);
  }
  if (ui::Element* fed = content.Find("SpellTrainingFed")) {
    auto& button =
        fed->Add<ui::Button>("AutoSpellButton", ui::Rect::At(12, 330, 140, 40), "", ui::ButtonStyle::Secondary);
    button.Caption().Rename("AutoSpellText");
    button.Caption().SetText("Auto Spell\nOff");
    button.Caption().SetFontSize(13);
    auto& marker = button.Add<ui::Panel>("AutoSpellOn", ui::Rect::At(10, 34, 120, 3), ui::PanelStyle::Clear);
    marker.fill = screen::kGoldText;
    marker.pointerTarget = false;
    marker.active = false;
  }
}

// A switch in the tab's title strip, left of "Details", with a gold line under its caption while it is on.
ui::Button& StripSwitch(ui::Element& content, const char* name, const char* caption, const char* marker) {
  auto& button = content.Parent()->Add<ui::Button>(name, ui::Rect::Anchored({1, 0}, {1, 0}, -170, 7, 150, 28), caption,
                                                   ui::ButtonStyle::Secondary);
  button.Caption().SetFontSize(13);
  if (marker != nullptr) {
    auto& on = button.Add<ui::Panel>(marker, ui::Rect::At(10, 24, 130, 3), ui::PanelStyle::Clear);
    on.fill = screen::kGoldText;
    on.pointerTarget = false;
    on.active = false;
  }
  return button;
}

void BuildConjuring(ui::Element& content) {
  ui::Element& card = BuildCard(content, Tab::Conjuring, true);
  // The setup mode: while it is on, a ritual's name switches its auto-conjuring.
  StripSwitch(content, "AutoConjSettingButton", "Conjuring Setup", "AutoConjOn");
  FooterButton(card, "ConjuringLevelButton", 8, 74, "Levels");
  FooterButton(card, "ConjuringLevel2Button", 88, 74, "Right");
  FooterButton(card, "ConjuringManaInfoButton", 168, 74, "Mana");
  // A closed ritual's overlay leaves its name free: a click on it tells what opens it.
  for (std::size_t k = 0; k < kConjuringLockRows.size(); ++k)
    LockOnRow(content, ConjuringPanel::RowName(kConjuringLockRows[k], "Effect"),
              "ConjuringLock" + std::to_string(k + 1), 146, 384, -4, 26);
}

void BuildDemons(ui::Element& content) {
  BuildCard(content, Tab::Demons, false);
  StripSwitch(content, "DemonTTButton", "Boost tooltips: On", nullptr);
  // The switch's hover box, under the title strip at the right.
  auto& box = content.Add<ui::Panel>("SlavesWorkTooltip", ui::Rect::Anchored({1, 0}, {1, 0}, 0, 0, 340, 44),
                                     ui::PanelStyle::Card);
  box.pointerTarget = false;
  auto& text = box.Add<ui::Label>("BoostDefenseText", ui::Rect::Fill(10, 4, 10, 4), "", 13);
  text.pointerTarget = false;
  box.active = false;
}

void BuildBaby(ui::Element& content) {
  BuildCard(content, Tab::Baby, false);
  for (const auto& [label, slider] : kBabyTimers) {
    ui::Element* bar = content.Find(slider);
    if (bar == nullptr) continue;
    const ui::Rect& r = bar->rect;
    auto& text =
        screen::LineLabel(*bar->Parent(), label, ui::Rect::At(r.position.x, r.position.y + 12, r.size.x, 16), "", 11);
    text.hAlign = ui::HAlign::Right;
    text.color = screen::kDimText;
  }
  // The second set of four boosts: their rows beside the captions, which stay free for their pages.
  ui::Element* first = content.Find("GenealogyExpBoostCaption");
  ui::Element* last = content.Find("DumpTokenBoostCaption");
  if (first != nullptr && last != nullptr) {
    const float y0 = first->rect.position.y - 5, y1 = last->rect.position.y + last->rect.size.y + 5;
    Lock(*first->Parent(), "BabyDemonsSetTwoLock", ui::Rect::At(184, y0, 1086 - 188, y1 - y0), 14);
    // The plate says what lifts it: a stage of the adventure, the one rule that opens the set.
    if (auto* text = dynamic_cast<ui::Label*>(first->Parent()->Find("BabyDemonsSetTwoLockText")))
      text->SetText(screen::BeatStageToUnlock(BabySlavesBoost::kSetTwoPetStage));
  }
}

void BuildDungeon(ui::Element& content) {
  ui::Element& card = BuildCard(content, Tab::Dungeon, true);
  FooterButton(card, "DungeonBonusesButton", 8, 110, "Bonuses");
  // The ten dungeons after the first two: their lower part, under the title, bar and hint.
  for (int k = 0; k < kDungeonLocks; ++k) {
    const std::string prefix(DungeonPanel::kPrefixes[static_cast<std::size_t>(k + 2)]);
    if (ui::Element* dungeon = content.Find(prefix + "Dungeon"))
      Lock(*dungeon, "DungeonLock" + std::to_string(k + 1), ui::Rect::At(4, 68, dungeon->rect.size.x - 8, 100));
  }
}

void BuildGenerator(ui::Element& content) {
  ui::Element& card = BuildCard(content, Tab::Generator, true);
  FooterButton(card, "GenV1SpendCharge", 8, kCardWidth - 16, "Release a charge").active = false;
  // A badge in the gated rows' title cells (the row's own cover hides its numbers while its stat is locked).
  for (int k = 0; k < kGenV1Locks; ++k) {
    const auto& row = GeneratorPanel::kStatNames[static_cast<std::size_t>(kFirstGatedStat + k)];
    LockOnRow(content, std::string(row.prefix) + "Title", "GenV1Lock" + std::to_string(k + 1), 168, 64, 0, 21, 11);
  }
}

void BuildGeneratorV2(ui::Element& content) {
  ui::Element& card = BuildCard(content, Tab::GeneratorV2, true);
  FooterButton(card, "GenV2SpendCharge", 8, kCardWidth - 16, "Release a charge").active = false;
  for (int k = 0; k < kGenV2Locks; ++k) {
    const auto& row = GeneratorPanel::kBonusNames[static_cast<std::size_t>(k + 1)];
    LockOnRow(content, std::string(row.prefix) + "Title", "GenV2Lock" + std::to_string(k + 1), 168, 64, 2, 24, 11);
  }
}

void BuildMinionLab(ui::Element& content) { BuildCard(content, Tab::MinionLab, false); }

void BuildAdventure(ui::Element& content) {
  auto& box = content.Add<ui::Panel>("AdventureMonsterInfo",
                                     ui::Rect::At(kMonsterInfoX, kMonsterInfoY, kMonsterInfoWidth, kMonsterInfoHeight),
                                     ui::PanelStyle::Card);
  box.pointerTarget = true;
  auto& caption = screen::LineLabel(box, "AdventureMonsterInfoCaption", ui::Rect::At(10, 6, 196, 22), "Monster", 15);
  caption.bold = true;
  caption.color = screen::kGoldText;
  box.Add<ui::Button>("AdventureMonsterInfoClose", ui::Rect::At(kMonsterInfoWidth - 34, 5, 28, 24), "x",
                      ui::ButtonStyle::Secondary);
  auto& view = box.Add<ui::ScrollView>("AdventureMonsterInfoScroll",
                                       ui::Rect::At(8, 34, kMonsterInfoWidth - 16, kMonsterInfoHeight - 40));
  auto& text = view.Content().Add<ui::Label>("AdventureMonsterInfoText", ui::Rect::Sized(0, 20), "", 13);
  text.autoHeight = true;
  text.vAlign = ui::VAlign::Top;
  box.active = false;
  content.Parent()
      ->Add<ui::Button>("AdventureMonsterInfoButton", ui::Rect::Anchored({1, 0}, {1, 0}, -82, 7, 76, 28), "Monster",
                        ui::ButtonStyle::Secondary)
      .Caption()
      .SetFontSize(13);
}

void BindSpell(const ui::Binder& tab) { Binding binding(tab, Tab::Spell); }
void BindConjuring(const ui::Binder& tab) { Binding binding(tab, Tab::Conjuring); }
void BindDemons(const ui::Binder& tab) { Binding binding(tab, Tab::Demons); }
void BindBaby(const ui::Binder& tab) { Binding binding(tab, Tab::Baby); }
void BindDungeon(const ui::Binder& tab) { Binding binding(tab, Tab::Dungeon); }
void BindGenerator(const ui::Binder& tab) { Binding binding(tab, Tab::Generator); }
void BindGeneratorV2(const ui::Binder& tab) { Binding binding(tab, Tab::GeneratorV2); }
void BindMinionLab(const ui::Binder& tab) { Binding binding(tab, Tab::MinionLab); }
void BindAdventure(const ui::Binder& tab) { MonsterInfoBinding binding(tab); }

MonsterInfoBinding::MonsterInfoBinding(const ui::Binder& tab)
    : box(tab.Bind<ui::Panel>("AdventureMonsterInfo").Ref()),
      toggle(tab.Bind<ui::Button>("AdventureMonsterInfoButton").Ref()),
      close(tab.Bind<ui::Button>("AdventureMonsterInfoClose").Ref()),
      text(tab.Bind<ui::Label>("AdventureMonsterInfoText").Ref()) {
  tab.Bind<ui::Label>("AdventureMonsterInfoCaption");
  tab.Bind<ui::ScrollView>("AdventureMonsterInfoScroll");
}

// ---- binding ----------------------------------------------------------------------------------------

Binding::Binding(const ui::Binder& tab, Tab t)
    : which(t),
      card(tab.Bind<ui::Panel>(Name(LayoutOf(t).prefix, "Detail")).Ref()),
      close(tab.Bind<ui::Button>(Name(LayoutOf(t).prefix, "DetailClose")).Ref()),
      details(tab.Bind<ui::Button>(Name(LayoutOf(t).prefix, "DetailButton")).Ref()),
      info(tab.Bind<ui::Button>(Name(LayoutOf(t).prefix, "InfoButton")).Ref()) {
  const CardLayout& s = LayoutOf(t);
  tab.Bind<ui::ScrollView>(Name(s.prefix, "DetailScroll"));
  body = tab.Bind<ui::Label>(s.body).Ref();
  if (s.title != nullptr) {
    title = tab.Bind<ui::Label>(s.title).Ref();
    names = tab.Bind<ui::Label>(s.names).Ref();
    levels = tab.Bind<ui::Label>(s.levels).Ref();
  } else {
    tab.Bind<ui::Label>(Name(s.prefix, "DetailCaption"));
  }
  auto pick = [&](ui::Element& e, int page) { picks.push_back(Pick{e.Ref(), page}); };
  auto pickButton = [&](const std::string& name, int page) {
    picks.push_back(Pick{tab.Bind<ui::Button>(name).Ref(), page, true});
  };
  // A cover's hover says what lifts it, where its gate's owner can say.
  auto lock = [&](const std::string& name, const std::string& why = {}) {
    ui::Panel& cover = tab.Bind<ui::Panel>(name);
    if (!why.empty()) screen::LockReason(cover, why);
    locks.push_back(cover.Ref());
    tab.Bind<ui::Label>(name + "Text");
  };
  switch (t) {
    case Tab::Spell:
      for (int page = 1; page <= kSpellLocks; ++page) {
        const std::string module(Tooltip::SpellModule(page));
        pickButton("Spell" + module + "Button", page);
        lock("SpellLock" + std::to_string(page));
      }
      pick(tab.Bind<ui::Image>("ManaIcon"), 23);
      pickButton("SpellManaInfoButton", 23);
      pickButton("SpellLevelButton", 24);
      pickButton("SpellLevel2Button", 25);
      autoSpell = tab.Bind<ui::Button>("AutoSpellButton").Ref();
      autoSpellText = tab.Bind<ui::Label>("AutoSpellText").Ref();
      autoSpellOn = tab.Bind<ui::Panel>("AutoSpellOn").Ref();
      break;
    case Tab::Conjuring:
      // A spell's name is also its auto-conjuring switch: the page opens beside the switch's own action.
      for (const SpellInfo& spell : Spells()) {
        pickButton(ConjuringPanel::RowName(spell.id, "Button"), IndexOf(spell.id) + kFirstRitualPage);
        picks.back().besideOwn = true;
      }
      pickButton("ConjuringLevelButton", 1);
      pickButton("ConjuringLevel2Button", 2);
      pickButton("ConjuringManaInfoButton", 23);
      for (std::size_t k = 0; k < kConjuringLockRows.size(); ++k) {
        lock("ConjuringLock" + std::to_string(k + 1));
        auto label = [&](std::string_view part) {
          return tab.Bind<ui::Label>(ConjuringPanel::RowName(kConjuringLockRows[k], part)).Ref();
        };
        lockHovers.push_back({label("Effect"), label("Level"), label("Mana")});
      }
      autoConj = tab.Bind<ui::Button>("AutoConjSettingButton").Ref();
      autoConjOn = tab.Bind<ui::Panel>("AutoConjOn").Ref();
      break;
    case Tab::Demons:
      for (const auto& [name, page] : kDemonPicks) pick(tab.Bind<ui::Element>(name), page);
      demonTooltips = tab.Bind<ui::Button>("DemonTTButton").Ref();
      slavesWork = tab.Bind<ui::Panel>("SlavesWorkTooltip").Ref();
      boostDefense = tab.Bind<ui::Label>("BoostDefenseText").Ref();
      break;
    case Tab::Baby:
      for (const BabyRow& row : kBabyRows) pick(tab.Bind<ui::Label>(Name(row.stem, "Caption")), row.page);
      pick(tab.Bind<ui::Image>("BabyDemonsIcon"), -1);
      for (std::size_t k = 0; k < kBabyTimers.size(); ++k) timers[k] = tab.Bind<ui::Label>(kBabyTimers[k].first).Ref();
      setTwoLock = tab.Bind<ui::Panel>("BabyDemonsSetTwoLock").Ref();
      tab.Bind<ui::Label>("BabyDemonsSetTwoLockText");
      break;
    case Tab::Dungeon:
      for (int p = 0; p < kDungeonCount; ++p)
        pick(tab.Bind<ui::Label>(std::string(DungeonPanel::kPrefixes[static_cast<std::size_t>(p)]) + "Title"), p + 2);
      pickButton("DungeonBonusesButton", 1);
      pick(tab.Bind<ui::Image>("ShadowIcon"), -1);
      for (int k = 0; k < kDungeonLocks; ++k)
        lock("DungeonLock" + std::to_string(k + 1), Dungeon::LockReason(Dungeon::CONJURINGDG + k));
      break;
    case Tab::Generator:
      for (int stat = 0; stat < GeneratorPanel::kStats; ++stat)
        pick(tab.Bind<ui::Label>(Name(GeneratorPanel::kStatNames[static_cast<std::size_t>(stat)].prefix, "Title")),
             Tooltip::GeneratorRowOfStat(stat));
      pick(tab.Bind<ui::Image>("PowerIcon"), 16);
      pick(tab.Bind<ui::Label>("PowerInvestedText"), -2);
      pick(tab.Bind<ui::Label>("EssenceGeneratedText"), -3);
      spendCharge = tab.Bind<ui::Button>("GenV1SpendCharge").Ref();
      for (int k = 0; k < kGenV1Locks; ++k)
        lock("GenV1Lock" + std::to_string(k + 1), PowerMana::StatLockReason(kGenV1FirstLockedStat + k));
      break;
    case Tab::GeneratorV2:
      for (int b = 0; b < GeneratorPanel::kBonuses; ++b)
        pick(tab.Bind<ui::Label>(Name(GeneratorPanel::kBonusNames[static_cast<std::size_t>(b)].prefix, "Title")),
             b + 1);
      pick(tab.Bind<ui::Image>("PowerBIcon"), 7);
      spendCharge = tab.Bind<ui::Button>("GenV2SpendCharge").Ref();
      for (int k = 0; k < kGenV2Locks; ++k)
        lock("GenV2Lock" + std::to_string(k + 1), PowerMana::BonusLockReason(k + 1));
      break;
    case Tab::MinionLab:
      for (int lab = 0; lab < 8; ++lab)
        pick(tab.Bind<ui::Label>(Name("MinionLab", kLabStems[static_cast<std::size_t>(lab)]) + "Title"), lab + 1);
      pick(tab.Bind<ui::Label>("MinionLabCurrentFoodCaption"), -1);
      pick(tab.Bind<ui::Label>("MinionLabCurrentPointCaption"), -2);
      break;
  }
}

}  // namespace vork::DetailPanel
