// SlimeAdventurePanel: the slime adventure tab (SlimesAdvFeature). Top, the battle: eight anchors for the party's
// figures on the left, eight for the wave's on the right, the wave's health and timer bars; under them the eight
// juice stocks with their reward popups, the stage with its arrows, the toggles, the prestige and upgrade buttons
// and the rates. Right, the party rows (one per slime, with its recycle button) and the tooltip line. Over the
// tab the upgrades window (bulk buttons and six rows) and the confirm box. SlimeAdventures fills
// SlimeAdventureDisplay and handles every control through one (Action, index) handler.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Color.h"
#include "ui/Element.h"
#include "ui/Geometry.h"

namespace vork::ui {
class Binder;
}

namespace vork {

// One drawn figure: a body of one of three shapes (fill over a darker outline) and a face.
struct SlimeFigureDisplay {
  bool shown = false;
  int body = 0;  // 0 a round blob, 1 a square, 2 a tall block
  ui::Color color;
  float x = 0, y = 0;    // offset from the anchor, window units (y up)
  float sx = 1, sy = 1;  // scale; an enemy's x is mirrored by the panel
  float rotation = 0;    // degrees
  int face = 0;          // 0 party, 1 hurt, 2 attacking, 3 enemy
};

struct SlimePartyRowDisplay {
  bool shown = false;
  std::string nameRarity, levelMood, text;
  std::string icon = "SlimeIcon";  // the slime's own list icon, in its colour
  ui::Color tint;
  float xp = 0;  // 0..1
};

struct SlimeAdventureDisplay {
  std::array<std::string, 8> juices;
  bool letters = false;
  std::array<std::string, 8> popups;  // "" for none
  std::array<float, 8> popupAlpha{};
  std::string prestigePoints, prestigeCount, timeLeft, bossHealth, stage, partyLimit, extraInfo, prestigeLabel;
  bool canNext = false, canPrevious = false;  // SlimeAdventures::CanGoOn, CanGoBack
  float timeBar = 0, healthBar = 0;           // 0..1
  bool prestigeShown = false;
  bool paused = false;
  int autoAdvance = 0;   // 0 hidden, 1 on, 2 off
  int autoPrestige = 0;  // likewise
  std::array<SlimeFigureDisplay, 8> party, enemies;
  std::array<SlimePartyRowDisplay, 8> rows;
  float background = 0;  // the scenery's scroll, 0..1 of the battle's width
  std::string tooltip;
  bool upgradesShown = false;
  std::array<std::string, 6> upgradeDescriptions, upgradeTexts;
  std::array<bool, 6> upgradeBuyable{};  // SlimePrestigeUpgrades::CanIncrease
  std::array<std::string_view, 6> upgradeWhy;
  int activeBuyMulti = 0;  // the bulk button with the active block, -1 none
  bool confirmShown = false;
  std::string confirmText;
};

namespace SlimeAdventurePanel {

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

inline constexpr int kSlots = 8;
// The bulk choices, in the buttons' order: 1, 10, 100, all, 10 %, 50 %.
inline constexpr std::array<int, 6> kBuyMultis = {1, 10, 100, -1, -2, -3};

enum class Action {
  PreviousStage,
  NextStage,
  AutoAdvance,
  AutoPrestige,
  Pause,
  Prestige,
  Upgrades,  // the upgrade button: the window, and its tooltip line
  CloseUpgrades,
  BuyMulti,  // index: the choice's place in kBuyMultis
  Buy,       // index: the upgrade
  Dismiss,   // index: the party row
  ConfirmYes,
  ConfirmNo,
  Hover,          // index: the tooltip id
  ResourceHover,  // index: the juice stock
  RowHover,       // index: the party row
};

// Where anchor k of the party (or of the wave) sits in the battle, window units from its top-left.
ui::Vec2 AnchorPosition(bool enemy, int k);
std::string EnemyAnchor(int k);
std::string SlimeAnchor(int k);
std::string PartyRow(int k);
std::string JuiceLabel(int k);
std::string BuyMultiButton(int k);
std::string UpgradeRow(int k);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandler(std::function<void(Action, int)> handler);
  void Write(const SlimeAdventureDisplay& d);

 private:
  struct Figure {
    ui::ElementRef anchor, outline, fill, face;
  };
  struct PartyRowRefs {
    ui::ElementRef row, name, level, text, xp, dismiss, icon;
  };
  std::function<void(Action, int)> handler_;
  std::array<ui::ElementRef, 8> juice_, popup_;
  std::array<Figure, 8> party_, enemies_;
  std::array<PartyRowRefs, 8> rows_;
  std::vector<ui::ElementRef> scenery_;  // the scrolling background's shapes, in the order they are built
  std::array<ui::ElementRef, 6> buyMulti_, upgradeDescription_, upgradeText_, upgradeBuy_;
  ui::ElementRef prestigePoints_, prestigeCount_, timeLeft_, bossHealth_, stage_, partyLimit_, extraInfo_;
  ui::ElementRef previous_, next_, timeBar_, healthBar_, prestige_, upgrade_, pause_, autoAdvance_, autoPrestige_;
  ui::ElementRef partyList_, info_;
  ui::ElementRef tooltip_, upgradesWindow_, upgradesClose_, confirmBox_, confirmText_, confirmYes_, confirmNo_;
};

}  // namespace SlimeAdventurePanel
}  // namespace vork
