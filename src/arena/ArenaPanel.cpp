/*
 * Creates the elements of the arena tab and the pit window under fixed names, then finds them
 * again by those names to connect clicks and write texts. Build and BuildPit make what the two
 * element structs of a Binding look up. From there control goes out and data comes in: a click
 * reaches the handler given to SetHandlers as an action with an index, and Write copies a filled
 * ArenaDisplay into the elements. Texts, bar fractions and visibility arrive ready worked out. The
 * four pits share one index through stems, titles, cards, elements and display arrays.
 */
#include "arena/ArenaPanel.h"

#include "arena/ArenaDisplay.h"
#include "arena/ArenaShopPanel.h"
#include "arena/SkillsPanel.h"
#include "content/ArenaTables.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::ArenaPanel {
namespace {

// Four cards at a step of 230 take 920, and 10 more puts the side column at 930; of the 1352 units
// of width that leaves 422 for it.
constexpr float kCardW = 220, kCardGap = 10, kSideX = 4 * (kCardW + kCardGap) + 10, kSideW = 1352 - kSideX;

// Starts with an empty text that Write fills later. The text may shrink because its length changes
// with the numbers while the rectangle stays fixed. The reference is returned so the caller can
// add a colour or an alignment.
ui::Label& AddLabel(ui::Element& parent, const std::string& name, ui::Rect rect, float size = 13) {
  auto& label = parent.Add<ui::Label>(name, rect, "", size);
  label.shrinkToFit = true;
  return label;
}

// The picture is no pointer target, so one lying on a window button or a card does not take the
// pointer for itself.
ui::Image& Picture(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& sprite) {
  auto& image = parent.Add<ui::Image>(name, rect, sprite);
  image.pointerTarget = false;
  return image;
}

}  // namespace

// Building and binding both go through here, so a part must be spelled alike at both ends: "Point"
// + "Text" is created and looked up as "ArenaPointText".
std::string Name(std::string_view part) { return "Arena" + std::string(part); }

void Build(ui::Element& content) {
  // The counters, each behind its info button.
  struct Counter {
    const char* stem;
    const char* caption;
  };
  constexpr Counter kCounters[] = {
      {"Point", "Arena Point"}, {"Level", "Arena Level"}, {"QuestToken", "Quest Token"}, {"Token", "Arena Token"}};
  float x = 0;
  // The counters use the cards' step of 230, so each stands over a card. A button of 100, a gap of
  // 4 and a text of 120 make 224, which leaves 6 before the next counter.
  for (const Counter& c : kCounters) {
    content.Add<ui::Button>(Name(std::string(c.stem) + "Button"), ui::Rect::At(x, 0, 100, 26), c.caption,
                            ui::ButtonStyle::Flat);
    AddLabel(content, Name(std::string(c.stem) + "Text"), ui::Rect::At(x + 104, 0, 120, 26), 14);
    x += kCardW + kCardGap;
  }
  AddLabel(content, Name("InfoBoxText"), ui::Rect::At(kSideX, 0, kSideW, 26), 13).color = screen::kDimText;
  // The window buttons.
  struct Window {
    const char* stem;
    const char* caption;
  };
  constexpr Window kWindows[] = {{"Warrior", "Warrior"},   {"DarkShadow", "Dark Shadow"},
                                 {"Skills", "Skills"},     {"Shop", "Shop"},
                                 {"Bonus", "Arena Bonus"}, {"Info", "Info"},
                                 {"Story", "Story"},       {"Nuke", "Nuke"}};
  x = 0;
  // Eight buttons at a step of 116 end at 7 * 116 + 110 = 922, just short of the side column at
  // 930. A ninth, or a wider step, would run into it. The stem makes the element's name and the
  // caption is free: "Arena Bonus" is bound as "BonusButton".
  for (const Window& w : kWindows) {
    auto& button = content.Add<ui::Button>(Name(std::string(w.stem) + "Button"), ui::Rect::At(x, 34, 110, 28),
                                           w.caption, ui::ButtonStyle::Secondary);
    // The view makes the comparisons below compare characters; two const char* would compare
    // addresses.
    const std::string_view stem = w.stem;
    if (stem == "Warrior" || stem == "DarkShadow") {  // a fighter's window: its picture beside the name
      Picture(button, Name(std::string(stem) + "Icon"), ui::Rect::At(2, 4, 20, 20),
              content::arena::FighterIcon(stem == "Warrior" ? content::arena::Fighter::Warrior
                                                            : content::arena::Fighter::DarkShadow));
      // The icon covers 2 to 22 of the button, so the caption starts at 22 and is kept on one
      // line.
      button.Caption().rect = ui::Rect::Fill(22, 0, 1, 0);
      button.Caption().wrap = false;
    }
    // The cover has the button's own rectangle and is added after it. Its name comes out as
    // "ArenaSkillsLock" or "ArenaNukeLock", which ArenaElements binds, and Write shows or hides
    // it.
    if (stem == "Skills" || stem == "Nuke")
      screen::LockCover(content, Name(stem) + "Lock", ui::Rect::At(x, 34, 110, 28));
    x += 116;
  }
  // The four pit cards, each under its pit's name.
  constexpr std::array<const char*, 4> kPitTitles{"Warrior Monster Pit", "Dark Shadow Monster Pit",
                                                  "Warrior Champion Pit", "Dark Shadow Champion Pit"};
  // The index i picks the stem, the title and the entry of kPits together, so the three tables
  // must keep the same order; a swap in one would put a pit's name over another pit's button.
  for (std::size_t i = 0; i < kPitStems.size(); ++i) {
    const float cx = static_cast<float>(i) * (kCardW + kCardGap);
    auto& card = content.Add<ui::Panel>(Name(std::string(kPitStems[i]) + "Card"), ui::Rect::At(cx, 72, kCardW, 170),
                                        ui::PanelStyle::Inset);
    card.pointerTarget = false;
    screen::LineLabel(card, Name(std::string(kPitStems[i]) + "Title"), ui::Rect::At(8, 4, kCardW - 16, 20),
                      kPitTitles[i], 13, true)
        .color = screen::kGoldText;
    // The text area runs from 26 to 126 and the pictures below stand in it from 80 to 124, on the
    // right. Top alignment keeps a short text clear of them; a long one would meet them in its
    // lower lines.
    auto& text = AddLabel(card, Name(std::string(kPitStems[i]) + "Text"), ui::Rect::At(8, 26, kCardW - 16, 100));
    text.vAlign = ui::VAlign::Top;
    // The caption stays empty here because it depends on the running fight, the view and the
    // price; Write sets it.
    card.Add<ui::Button>(Name(std::string(kPitStems[i]) + "Button"), ui::Rect::At(8, 132, kCardW - 16, 30), "");
    // Who enters and what waits inside, in the card's free lower right.
    const content::arena::Pit& pit = content::arena::kPits[i];
    Picture(card, Name(std::string(kPitStems[i]) + "FighterIcon"), ui::Rect::At(kCardW - 104, 80, 44, 44),
            content::arena::FighterIcon(pit.fighter));
    Picture(card, Name(std::string(kPitStems[i]) + "OpponentIcon"), ui::Rect::At(kCardW - 52, 80, 44, 44),
            content::arena::OpponentIcon(pit.kind));
  }
  auto& side =
      content.Add<ui::Panel>(Name("WindowPanel"), ui::Rect::At(kSideX, 34, kSideW, 340), ui::PanelStyle::Inset);
  side.pointerTarget = false;
  auto& text = side.Add<ui::Label>(Name("WindowText"), ui::Rect::At(8, 6, kSideW - 16, 328), "", 12);
  text.vAlign = ui::VAlign::Top;
  text.shrinkToFit = true;
  // The shop is built inside the side panel, in the same space as the window text. The two do not
  // collide because FillDisplay leaves that text empty while the shop is the shown window.
  ArenaShopPanel::Build(side);
  SkillsPanel::Build(content);
}

// The references found here are dropped when the function returns; the lasting ones are those a
// Binding holds. The call therefore matters for the lookups alone.
void Bind(const ui::Binder& tab) {
  ArenaElements elements(tab);
  ArenaShopPanel::Bind(tab);
}

void BuildPit(ui::Element& content) {
  AddLabel(content, Name("PitName"), ui::Rect::At(0, 0, 400, 48), 18).bold = true;
  content.Add<ui::Button>(Name("ExitButton"), ui::Rect::At(1352 - 120, 0, 120, 30), "Exit", ui::ButtonStyle::Secondary);
  // One row per bar: whose bar it is, its figures and the bar, shown or hidden together.
  struct BarRow {
    const char* stem;
    const char* caption;
    ui::Color colour;
  };
  // A stem gives four names, for example "ArenaExpRow", "ArenaExpCaption", "ArenaExpText" and
  // "ArenaExpBar". The time-left colour is a starting value that Write replaces according to the
  // frozen state.
  const BarRow kRows[] = {{"MonsterHP", "Monster", screen::kDemonRed},
                          {"FighterHP", "Fighter", screen::kExpGreen},
                          {"TimeLeft", "Time left", screen::kGold},
                          {"Exp", "Fighter Exp", screen::kManaBlue}};
  // The rows stack: a fight without a clock or without the fighter's hit points leaves no gap.
  auto& bars =
      content.Add<ui::LayoutGroup>(Name("BarRows"), ui::Rect::At(0, 56, 400, 190), ui::LayoutKind::Vertical, 10);
  for (const BarRow& r : kRows) {
    auto& row = bars.Add<ui::Element>(Name(std::string(r.stem) + "Row"), ui::Rect::Sized(400, 40));
    screen::LineLabel(row, Name(std::string(r.stem) + "Caption"), ui::Rect::At(0, 0, 90, 22), r.caption, 13).color =
        screen::kDimText;
    AddLabel(row, Name(std::string(r.stem) + "Text"), ui::Rect::At(96, 0, 304, 22));
    ui::AddBar(row, Name(std::string(r.stem) + "Bar"), ui::Rect::At(0, 24, 400, 10), r.colour);
  }
  // The fight's figures and the last round's log take the window's height.
  auto& stats = AddLabel(content, Name("FightStatsText"), ui::Rect::At(430, 56, 260, 320));
  stats.vAlign = ui::VAlign::Top;
  auto& log = AddLabel(content, Name("RoundLogText"), ui::Rect::At(710, 56, 400, 320));
  log.vAlign = ui::VAlign::Top;
  // The fight's two sides, beside the round log: the fighter and what the pit sets against it.
  Picture(content, Name("PitFighterIcon"), ui::Rect::At(1130, 56, 100, 100), "").active = false;
  Picture(content, Name("PitOpponentIcon"), ui::Rect::At(1242, 56, 100, 100), "").active = false;
}

void BindPit(const ui::Binder& pit) { PitElements elements(pit); }

// The names must match what Build makes from its stems, and the type asked for must match the type
// added there. A stem renamed in one of Build's tables has to be renamed here too.
ArenaElements::ArenaElements(const ui::Binder& tab) {
  auto button = [&](const std::string& name) { return tab.Bind<ui::Button>(name).Ref(); };
  auto label = [&](const std::string& name) { return tab.Bind<ui::Label>(name).Ref(); };
  points = label(Name("PointText"));
  level = label(Name("LevelText"));
  questTokens = label(Name("QuestTokenText"));
  tokens = label(Name("TokenText"));
  infoBox = label(Name("InfoBoxText"));
  pointButton = button(Name("PointButton"));
  levelButton = button(Name("LevelButton"));
  questButton = button(Name("QuestTokenButton"));
  tokenButton = button(Name("TokenButton"));
  warriorButton = button(Name("WarriorButton"));
  darkShadowButton = button(Name("DarkShadowButton"));
  skillsButton = button(Name("SkillsButton"));
  shopButton = button(Name("ShopButton"));
  bonusButton = button(Name("BonusButton"));
  infoButton = button(Name("InfoButton"));
  storyButton = button(Name("StoryButton"));
  nukeButton = button(Name("NukeButton"));
  skillsLock = tab.Bind<ui::Panel>(Name("SkillsLock")).Ref();
  nukeLock = tab.Bind<ui::Panel>(Name("NukeLock")).Ref();
  for (std::size_t i = 0; i < kPitStems.size(); ++i) {
    pitTexts[i] = label(Name(std::string(kPitStems[i]) + "Text"));
    entryButtons[i] = button(Name(std::string(kPitStems[i]) + "Button"));
  }
  windowText = label(Name("WindowText"));
}

PitElements::PitElements(const ui::Binder& pit) {
  auto label = [&](const std::string& name) { return pit.Bind<ui::Label>(name).Ref(); };
  auto bar = [&](const std::string& name) { return pit.Bind<ui::Slider>(name).Ref(); };
  pitName = label(Name("PitName"));
  monsterHP = label(Name("MonsterHPText"));
  monsterBar = bar(Name("MonsterHPBar"));
  // These two rows are bound as a whole because a pit shows one or the other. Hiding the row takes
  // its caption, text and bar together and lets the group close the gap.
  fighterRow = pit.Bind<ui::Element>(Name("FighterHPRow")).Ref();
  timeLeftRow = pit.Bind<ui::Element>(Name("TimeLeftRow")).Ref();
  fighterHP = label(Name("FighterHPText"));
  fighterBar = bar(Name("FighterHPBar"));
  timeLeft = label(Name("TimeLeftText"));
  timeLeftBar = bar(Name("TimeLeftBar"));
  exp = label(Name("ExpText"));
  expBar = bar(Name("ExpBar"));
  fightStats = label(Name("FightStatsText"));
  roundLog = label(Name("RoundLogText"));
  exitButton = pit.Bind<ui::Button>(Name("ExitButton")).Ref();
  fighterIcon = pit.Bind<ui::Image>(Name("PitFighterIcon")).Ref();
  opponentIcon = pit.Bind<ui::Image>(Name("PitOpponentIcon")).Ref();
}

// The handler is copied into every click closure, so the argument need not outlive this call. The
// index has a meaning for Action::Entry alone; the other controls pass 0.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action, int index) {
    ui::OnClick(ref, [handler, action, index] { handler(action, index); });
  };
  click(a_.pointButton, Action::ArenaPoint, 0);
  click(a_.levelButton, Action::ArenaLevel, 0);
  click(a_.questButton, Action::QuestToken, 0);
  click(a_.tokenButton, Action::ArenaToken, 0);
  click(a_.warriorButton, Action::Warrior, 0);
  click(a_.darkShadowButton, Action::DarkShadow, 0);
  click(a_.skillsButton, Action::Skills, 0);
  click(a_.shopButton, Action::Shop, 0);
  click(a_.bonusButton, Action::ArenaBonus, 0);
  click(a_.infoButton, Action::Info, 0);
  click(a_.storyButton, Action::Story, 0);
  click(a_.nukeButton, Action::Nuke, 0);
  // The position in entryButtons is the pit's index, the number ArenaMain's handler switches on to
  // choose the entry.
  for (std::size_t i = 0; i < a_.entryButtons.size(); ++i)
    click(a_.entryButtons[i], Action::Entry, static_cast<int>(i));
  click(p_.exitButton, Action::Exit, 0);
}

// Copies the display as it stands and works out nothing about the fight, so the display has to be
// filled beforehand. Both windows are written in the same pass, whichever of them is open.
void Binding::Write(const ArenaDisplay& d) const {
  ui::SetText(a_.points, d.points);
  ui::SetText(a_.level, d.level);
  ui::SetText(a_.questTokens, d.questTokens);
  ui::SetText(a_.tokens, d.tokens);
  ui::SetText(a_.infoBox, d.infoBox);
  ui::SetCaption(a_.nukeButton, d.nukeButton);
  ui::SetCaption(a_.skillsButton, d.skillsButton);
  if (auto* b = ui::As<ui::Button>(a_.skillsButton)) b->selected = d.skillsShown;
  ui::Show(a_.skillsLock, d.skillsLockShown);
  ui::Show(a_.nukeLock, d.nukeLockShown);
  for (std::size_t i = 0; i < a_.pitTexts.size(); ++i) {
    ui::SetText(a_.pitTexts[i], d.pitTexts[i]);
    ui::SetCaption(a_.entryButtons[i], d.entryButtons[i]);
    // The tip holds the reason a press does nothing; for an entry that acts FillDisplay has
    // cleared it.
    ui::SetLive(a_.entryButtons[i], d.entryOpen[i], d.entryTips[i], d.entryTips[i]);
  }
  ui::SetText(a_.windowText, d.windowText);
  ui::SetText(p_.pitName, d.pitName);
  ui::SetText(p_.monsterHP, d.monsterHP);
  ui::SetBar(p_.monsterBar, d.pitBar);
  ui::Show(p_.fighterRow, d.fighterHPShown);
  ui::SetText(p_.fighterHP, d.fighterHP);
  ui::SetBar(p_.fighterBar, d.fighterHPBar);
  ui::Show(p_.timeLeftRow, d.timeLeftTextShown);  // a pit fought on hit points has no clock
  ui::SetText(p_.timeLeft, d.timeLeft);
  ui::SetBar(p_.timeLeftBar, d.timeLeftBar);
  if (auto* bar = ui::As<ui::Slider>(p_.timeLeftBar))
    bar->fillColor = d.frozenColour ? screen::kManaBlue : screen::kGold;
  ui::SetText(p_.exp, d.exp);
  ui::SetBar(p_.expBar, d.expBar);
  ui::SetText(p_.fightStats, d.fightStats);
  ui::SetText(p_.roundLog, d.roundLog);
  // Pointers let one loop serve both pictures without copying references or strings. An empty
  // sprite name hides the picture, and a sprite is set only when it differs from the present one,
  // so repeated writes of the same fight do not set it again.
  for (const auto& [ref, sprite] : {std::pair{&p_.fighterIcon, &d.fighterIcon}, {&p_.opponentIcon, &d.opponentIcon}}) {
    ui::Show(*ref, !sprite->empty());
    if (auto* image = ui::As<ui::Image>(*ref); image != nullptr && image->Sprite() != *sprite)
      image->SetSprite(*sprite);
  }
}

}  // namespace vork::ArenaPanel
