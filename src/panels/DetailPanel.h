// The detail panels on the core tabs: each tab's card (laid over the tab's left column, the transfer amount's,
// while the player has it open), its "Details" and "?" buttons in the tab's title strip, and the lock
// overlays of the tab's rows. The tab's own panel calls its Build after building its rows and its Bind from
// its binder; the detail-panel object's screen binding (TooltipScreen) wires and writes them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vork::ui {
class Binder;
class Button;
class Element;
class Label;
}  // namespace vork::ui

namespace vork::DetailPanel {

// The tabs with a card. The conjuring tab's lock overlays (ConjuringLock1 ... 11) lie on its rows. The
// adventure tab has no card but the monster info box (BuildAdventure), which its switch in the title strip
// opens.
enum class Tab { Spell, Conjuring, Demons, Baby, Dungeon, Generator, GeneratorV2, MinionLab };
inline constexpr int kTabs = 8;
const char* Feature(Tab tab);

void BuildSpell(ui::Element& content);        // TrainingPanel
void BuildConjuring(ui::Element& content);    // ConjuringPanel
void BuildDemons(ui::Element& content);       // DemonPanel
void BuildBaby(ui::Element& content);         // BabyDemonPanel
void BuildDungeon(ui::Element& content);      // DungeonPanel
void BuildGenerator(ui::Element& content);    // GeneratorPanel::Build
void BuildGeneratorV2(ui::Element& content);  // GeneratorPanel::BuildV2
void BuildMinionLab(ui::Element& content);    // MinionLabPanel
void BuildAdventure(ui::Element& content);    // AdventurePanel

void BindSpell(const ui::Binder& tab);
void BindConjuring(const ui::Binder& tab);
void BindDemons(const ui::Binder& tab);
void BindBaby(const ui::Binder& tab);
void BindDungeon(const ui::Binder& tab);
void BindGenerator(const ui::Binder& tab);
void BindGeneratorV2(const ui::Binder& tab);
void BindMinionLab(const ui::Binder& tab);
void BindAdventure(const ui::Binder& tab);

// What a pick on the tab calls: the page it shows (a page number of the tab, or a named control).
struct Pick {
  ui::Element* element;  // a button or a label made clickable
  int page;
  bool besideOwn = false;  // a button whose own action (another feature's) stays: the pick runs beside it
};

// The elements of one tab's card and its picks.
class Binding {
 public:
  Binding(const ui::Binder& tab, Tab which);

  Tab which;
  ui::Element* card;
  ui::Button* close;
  ui::Button* details;  // in the title strip: shows or hides the card
  ui::Button* info;     // the "?" of the tab
  // The card's labels: the list's title and two columns (none on the tabs with a body only), the body.
  ui::Label *title = nullptr, *names = nullptr, *levels = nullptr, *body = nullptr;
  std::vector<Pick> picks;             // rows, icons and the card's own buttons, by page
  std::vector<ui::Element*> locks;     // the tab's row overlays, in the gate's order
  std::array<ui::Label*, 8> timers{};  // the baby-demon bars' time labels
  ui::Element* setTwoLock = nullptr;   // the baby-demon tab's second set
  ui::Button* spendCharge = nullptr;   // the generator tabs
  ui::Button* autoSpell = nullptr;     // the spells tab
  ui::Element* autoSpellOn = nullptr;
  ui::Label* autoSpellText = nullptr;
  ui::Button* autoConj = nullptr;  // the conjuring tab's setup mode
  ui::Element* autoConjOn = nullptr;
  ui::Button* demonTooltips = nullptr;  // the demons tab's hover-tooltip switch, its hover box and text
  ui::Element* slavesWork = nullptr;
  ui::Label* boostDefense = nullptr;
};

// The adventure tab's monster info box: its switch in the title strip, its close button and its text.
struct MonsterInfoBinding {
  explicit MonsterInfoBinding(const ui::Binder& tab);
  ui::Element* box;
  ui::Button* toggle;
  ui::Button* close;
  ui::Label* text;
};

}  // namespace vork::DetailPanel
