/*
 * Builds the challenge tab as a tree of named elements, finds those elements again by name, and
 * writes a display state into them. Build has to run first, because Binding looks up the names
 * Build gave out; tiles, markers and locks get theirs from shared helpers, while the other names
 * are literals repeated in both places and must be changed together. Write copies the whole
 * Display over on each call and decides no game rules itself. What is visible after Build is only
 * a starting state until the first Write.
 */
#include "prestige/ChallengePanel.h"

#include "core/screen/ScreenStyle.h"
#include "prestige/ChallengeCatalogue.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork::ChallengePanel {
namespace {

// The markers' name stems, regular challenges 1 to 14 in id order.
constexpr const char* kMarkerStems[14] = {"FS", "TF", "SM",  "NC",  "KT", "TL",   "FL",
                                          "IS", "AE", "OPM", "NRC", "RE", "LTWA", "HCE"};
// This array and the two below are indexed by the same kind number: 0 ready, 1 maxed, 2 not ready.
// These strings go into element names and are not shown, so their spelling is independent of the
// captions in kMarkerTexts.
constexpr const char* kMarkerKinds[3] = {"Ready", "Maxxed", "NotReady"};
constexpr const char* kMarkerTexts[3] = {"Ready", "Maxed", "Not ready"};
constexpr ui::Color kMarkerColours[3] = {screen::kExpGreen, screen::kGoldText, screen::kDimText};

// Built from the row's select text, not from its window name: id 2 gives ChallengeKeepGoing
// although the tile reads Inferno Challenge. The row is used without a null test, so the id must
// be 1 to 20.
std::string TileName(int id) { return "Challenge" + std::string(challenges::Find(id)->select); }
// Valid for ids 1 to 14 only, the length of the stem table. Id 10 with kind 1 gives
// ChallengeOPMMaxxed.
std::string MarkerName(int id, int kind) {
  return std::string("Challenge") + kMarkerStems[id - 1] + kMarkerKinds[kind];
}
std::string LockName(int id) { return TileName(id) + "Lock"; }

// Four tiles and three gaps take 4 × 196 + 3 × 6 = 802, exactly the width of a page. The fourteen
// regular tiles need four rows, 306 high, within the page's 330.
constexpr float kTileW = 196, kTileH = 72, kGap = 6;

// The slot counts from 0 on its own page, left to right and then down: slot 5 is column 1 of row
// 1, at x 202 and y 78.
ui::Button& Tile(ui::Element& page, int id, int slot) {
  const float x = static_cast<float>(slot % 4) * (kTileW + kGap);
  const float y = static_cast<float>(slot / 4) * (kTileH + kGap);
  auto& tile = page.Add<ui::Button>(TileName(id), ui::Rect::At(x, y, kTileW, kTileH), "", ui::ButtonStyle::Secondary);
  tile.Caption().SetText(std::string(challenges::Find(id)->name));
  // The caption is confined to the upper part, ending at y 46, so that the markers and locks
  // placed from y 48 do not run into it.
  tile.Caption().rect = ui::Rect::At(8, 6, kTileW - 16, 40);
  tile.Caption().hAlign = ui::HAlign::Center;
  return tile;
}

}  // namespace

void Build(ui::Element& content) {
  // The info button goes on the parent of the content, so content must already be attached to one
  // when Build is called.
  screen::InfoButton(*content.Parent(), "ChallengeInfoButton");
  auto& left = content.Add<ui::Panel>("ChallengeWindow", ui::Rect::At(0, 0, 820, 380), ui::PanelStyle::Card);
  left.Add<ui::Button>("ChallengePage1Button", ui::Rect::At(8, 6, 120, 28), "Page 1", ui::ButtonStyle::Tab);
  left.Add<ui::Button>("ChallengePage2Button", ui::Rect::At(134, 6, 120, 28), "Page 2", ui::ButtonStyle::Tab);
  // Named after page 1 but speaks about page 2. It hangs on the window beside the tabs, outside
  // both page elements, so switching pages does not hide it.
  auto& lock1 = left.Add<ui::Label>("ChallengePage1Lock", ui::Rect::At(262, 6, 300, 28), "Page 2: beat stage 650", 13);
  lock1.color = screen::kDimText;

  auto& page1 = left.Add<ui::Element>("ChallengePage1", ui::Rect::At(8, 42, 802, 330));
  for (int id = 1; id <= challenges::kRegularCount; ++id) {
    ui::Button& tile = Tile(page1, id, id - 1);
    for (int kind = 0; kind < 3; ++kind) {
      // The three markers of a tile share one rectangle, so no more than one may be active at a
      // time or their texts overlap. "Not ready" is the one shown until Write picks another.
      auto& marker = tile.Add<ui::Label>(MarkerName(id, kind), ui::Rect::At(8, kTileH - 24, kTileW - 16, 18),
                                         kMarkerTexts[kind], 12);
      marker.hAlign = ui::HAlign::Center;
      marker.color = kMarkerColours[kind];
      marker.active = kind == 2;
    }
  }
  auto& page2 = left.Add<ui::Element>("ChallengePage2", ui::Rect::At(8, 42, 802, 330));
  for (int id = challenges::kRegularCount + 1; id <= challenges::kCount; ++id) {
    // Subtracting the regular count restarts the slots at 0: id 15 gets slot 0 and id 20 gets slot
    // 5, in the second row.
    ui::Button& tile = Tile(page2, id, id - challenges::kRegularCount - 1);
    if (id == challenges::kRegularCount + 1) continue;  // the first infinite challenge has no lock of its own
    auto& lock = tile.Add<ui::Label>(LockName(id), ui::Rect::At(8, kTileH - 24, kTileW - 16, 18),
                                     std::string("Locked: ") + std::string(challenges::Find(id)->gateHint), 12);
    lock.hAlign = ui::HAlign::Center;
    lock.color = screen::kDemonRed;
  }
  // Lies below the tiles, whose two rows end at y 150, and belongs to page 2, so it disappears
  // with that page.
  auto& lock2 = page2.Add<ui::Label>("ChallengePage2Lock", ui::Rect::At(0, 240, 802, 40),
                                     "The infinite challenges open from stage 650", 16);
  lock2.hAlign = ui::HAlign::Center;
  lock2.color = screen::kDemonRed;
  // Both pages occupy the same rectangle; page 1 is the one open at the start.
  page2.active = false;

  auto& right = content.Add<ui::Panel>("ChallengeDetails", ui::Rect::At(832, 0, 520, 380), ui::PanelStyle::Card);
  auto& frame = right.Add<ui::Panel>("ChallengeTextFrame", ui::Rect::At(8, 8, 504, 250), ui::PanelStyle::Inset);
  auto& view = frame.Add<ui::ScrollView>("ChallengeTextScroll", ui::Rect::Fill(8, 6, 8, 6));
  auto& text = view.Content().Add<ui::Label>("ChallengeText", ui::Rect::Sized(0, 20),
                                             "Point at a challenge to see its tasks and rewards.", 13);
  // The label grows with its text, which gives the scroll view its scrolling height for
  // descriptions longer than the frame.
  text.autoHeight = true;
  text.vAlign = ui::VAlign::Top;
  right.Add<ui::Button>("ChallengeStartButton", ui::Rect::At(8, 266, 160, 34), "Choose");
  auto& current = right.Add<ui::Label>("ChallengeCurrent", ui::Rect::At(8, 306, 330, 68), "", 13);
  current.vAlign = ui::VAlign::Top;
  current.color = screen::kGoldText;
  auto& retry = right.Add<ui::Button>("ChallengeRetryButton", ui::Rect::At(176, 266, 200, 34), "Auto Retry: Off",
                                      ui::ButtonStyle::Secondary);
  retry.SetTooltip("Starts an infinite challenge again as soon as it is completed");
  retry.active = false;
  right.Add<ui::Button>("ChallengeQuitButton", ui::Rect::At(352, 320, 160, 34), "Quit Challenge",
                        ui::ButtonStyle::Danger);

  // The two confirmations lie over the middle of the tab while they show.
  auto& dialog = content.Add<ui::Panel>("ChallengeDialogPanel", ui::Rect::At(426, 110, 500, 170),
                                        ui::PanelStyle::Window, "Challenge");
  auto& name = dialog.Add<ui::Label>("ChallengeName", ui::Rect::At(16, 34, 468, 30), "", 18);
  name.hAlign = ui::HAlign::Center;
  name.bold = true;
  name.color = screen::kGoldText;
  auto& warn = dialog.Add<ui::Label>("ChallengeDialogText", ui::Rect::At(16, 66, 468, 40),
                                     "Entering reincarnates you and sets the challenge's stats aside.", 14);
  warn.hAlign = ui::HAlign::Center;
  dialog.Add<ui::Button>("ChallengeConfirm", ui::Rect::At(60, 118, 170, 36), "Start Challenge");
  dialog.Add<ui::Button>("ChallengeCancel", ui::Rect::At(270, 118, 170, 36), "Cancel", ui::ButtonStyle::Secondary);
  dialog.active = false;

  // Shares its rectangle with the entry confirmation, so the two should not be shown together.
  // Both are centred over the two cards, which span 1352 units: 426 + 250 = 676.
  auto& quit = content.Add<ui::Panel>("ChallengeQuitDialog", ui::Rect::At(426, 110, 500, 170), ui::PanelStyle::Window,
                                      "Quit Challenge");
  auto& question = quit.Add<ui::Label>("ChallengeQuitText", ui::Rect::At(16, 40, 468, 60),
                                       "Quit the running challenge? Nothing is paid and the completion is not counted; "
                                       "the stats set aside come back.",
                                       14);
  question.hAlign = ui::HAlign::Center;
  quit.Add<ui::Button>("ChallengeQuitConfirm", ui::Rect::At(60, 118, 170, 36), "Quit", ui::ButtonStyle::Danger);
  quit.Add<ui::Button>("ChallengeQuitCancel", ui::Rect::At(270, 118, 170, 36), "Cancel", ui::ButtonStyle::Secondary);
  quit.active = false;

  auto& box = content.Add<ui::Panel>("ChallengeBox", ui::Rect::At(376, 40, 600, 300), ui::PanelStyle::Window,
                                     "Challenge Completed");
  auto& reward = box.Add<ui::Label>("ChallengeRewardText", ui::Rect::At(16, 34, 568, 206), "", 15);
  reward.hAlign = ui::HAlign::Center;
  reward.vAlign = ui::VAlign::Top;
  box.Add<ui::Button>("ChallengeBoxClose", ui::Rect::At(215, 250, 170, 36), "Close");
  box.active = false;
}

// The Binding is a local that ends with the call, so the lookups run for the whole tab and none of
// the references are kept.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

Binding::Binding(const ui::Binder& tab)
    : page1(tab.Bind<ui::Button>("ChallengePage1Button").Ref()),
      page2(tab.Bind<ui::Button>("ChallengePage2Button").Ref()),
      start(tab.Bind<ui::Button>("ChallengeStartButton").Ref()),
      confirm(tab.Bind<ui::Button>("ChallengeConfirm").Ref()),
      cancel(tab.Bind<ui::Button>("ChallengeCancel").Ref()),
      quit(tab.Bind<ui::Button>("ChallengeQuitButton").Ref()),
      quitConfirm(tab.Bind<ui::Button>("ChallengeQuitConfirm").Ref()),
      quitCancel(tab.Bind<ui::Button>("ChallengeQuitCancel").Ref()),
      rewardClose(tab.Bind<ui::Button>("ChallengeBoxClose").Ref()),
      retry(tab.Bind<ui::Button>("ChallengeRetryButton").Ref()),
      info(tab.Bind<ui::Button>("ChallengeInfoButton").Ref()),
      page1_(tab.Bind<ui::Element>("ChallengePage1").Ref()),
      page2_(tab.Bind<ui::Element>("ChallengePage2").Ref()),
      page1Lock_(tab.Bind<ui::Label>("ChallengePage1Lock").Ref()),
      page2Lock_(tab.Bind<ui::Label>("ChallengePage2Lock").Ref()),
      dialog_(tab.Bind<ui::Panel>("ChallengeDialogPanel").Ref()),
      name_(tab.Bind<ui::Label>("ChallengeName").Ref()),
      details_(tab.Bind<ui::Label>("ChallengeText").Ref()),
      current_(tab.Bind<ui::Label>("ChallengeCurrent").Ref()),
      quitDialog_(tab.Bind<ui::Panel>("ChallengeQuitDialog").Ref()),
      rewardBox_(tab.Bind<ui::Panel>("ChallengeBox").Ref()),
      rewardText_(tab.Bind<ui::Label>("ChallengeRewardText").Ref()) {
  // Ids start at 1 and the arrays at 0, hence the id - 1 here and for the markers below.
  for (int id = 1; id <= challenges::kCount; ++id) tiles[id - 1] = tab.Bind<ui::Button>(TileName(id)).Ref();
  for (int id = 1; id <= challenges::kRegularCount; ++id) {
    for (int kind = 0; kind < 3; ++kind) markers_[id - 1][kind] = tab.Bind<ui::Label>(MarkerName(id, kind)).Ref();
  }
  // Starts at id 16, since Build makes no lock for id 15: k = 0 gives 14 + 2 = 16 and k = 4 gives
  // 20.
  for (int k = 0; k < 5; ++k) locks_[k] = tab.Bind<ui::Label>(LockName(challenges::kRegularCount + 2 + k)).Ref();
}

// Const because only the elements behind the references change, not the Binding.
void Binding::Write(const Display& d) const {
  // The two page flags are applied independently, so the caller must set exactly one; with both
  // set the pages would overlap, with neither the window would be empty.
  ui::Show(page1_, d.page1);
  ui::Show(page2_, d.page2);
  if (auto* b = ui::As<ui::Button>(page1)) b->selected = d.page1;
  if (auto* b = ui::As<ui::Button>(page2)) b->selected = d.page2;
  ui::Show(page1Lock_, d.page1Lock);
  ui::Show(page2Lock_, d.page2Lock);
  for (int k = 0; k < 14; ++k) {
    for (int kind = 0; kind < 3; ++kind) {
      // The marker kinds' order on the tile: ready, maxed, not ready.
      static constexpr std::uint8_t kOf[3] = {1, 2, 0};
      // A marker state of 0 means not ready, 1 ready and 2 maxed, which kOf maps to the tile's
      // order. State 0 thus matches kind 2 alone, and a state above 2 matches none and hides all
      // three.
      ui::Show(markers_[k][kind], d.markers[k] == kOf[kind]);
    }
  }
  // Entry 0 belongs to challenge 16, in step with the order in which the constructor filled the
  // locks.
  for (int k = 0; k < 5; ++k) ui::Show(locks_[k], d.infiniteLocks[k]);
  ui::Show(dialog_, d.dialogShown);
  ui::SetText(name_, d.challengeName);
  ui::SetText(details_, d.details);
  ui::SetText(current_, d.current);
  ui::Show(quit, d.running);
  ui::Show(quitDialog_, d.quitDialogShown);
  ui::Show(retry, d.retryShown);
  // Written even while the button is hidden, so the caption is already right when the button
  // appears.
  ui::SetCaption(retry, d.retryOn ? "Auto Retry: On" : "Auto Retry: Off");
  ui::Show(rewardBox_, d.rewardBoxShown);
  ui::SetText(rewardText_, d.rewardText);
}

}  // namespace vork::ChallengePanel
