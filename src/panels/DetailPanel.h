// The detail panels on the core tabs: each tab's card (laid over the tab's left column, the transfer amount's,
// while the player has it open), its "Details" and "?" buttons in the tab's title strip, and the lock
// overlays of the tab's rows. The tab's own panel calls its Build after building its rows and its Bind from
// its binder; the detail-panel object's screen binding (TooltipScreen) wires and writes them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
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
  ui::ElementRef element;  // a button, or a label or picture made clickable
  int page;
  bool button = false;     // its click is the button's own action
  bool besideOwn = false;  // a button whose own action (another feature's) stays: the pick runs beside it
};

// The elements of one tab's card and its picks.
class Binding {
 public:
  Binding(const ui::Binder& tab, Tab which);

  Tab which;
  ui::ElementRef card, close;
  ui::ElementRef details;  // in the title strip: shows or hides the card
  ui::ElementRef info;     // the "?" of the tab
  // The card's labels: the list's title and two columns (none on the tabs with a body only), the body.
  ui::ElementRef title, names, levels, body;
  std::vector<Pick> picks;            // rows, icons and the card's own buttons, by page
  std::vector<ui::ElementRef> locks;  // the tab's row overlays, in the gate's order
  // The conjuring overlays let the pointer through to the row's - and +, which still act on a closed ritual:
  // the row's labels under each overlay carry its hover instead.
  std::vector<std::array<ui::ElementRef, 3>> lockHovers;
  std::array<ui::ElementRef, 8> timers;                  // the baby-demon bars' time labels
  ui::ElementRef setTwoLock;                             // the baby-demon tab's second set
  ui::ElementRef spendCharge;                            // the generator tabs
  ui::ElementRef autoSpell, autoSpellOn, autoSpellText;  // the spells tab
  ui::ElementRef autoConj, autoConjOn;                   // the conjuring tab's setup mode
  // The demons tab's hover-tooltip switch, its hover box and text.
  ui::ElementRef demonTooltips, slavesWork, boostDefense;
};

// The adventure tab's monster info box: its switch in the title strip, its close button and its text.
struct MonsterInfoBinding {
  explicit MonsterInfoBinding(const ui::Binder& tab);
  ui::ElementRef box, toggle, close, text;
};

}  // namespace vork::DetailPanel
