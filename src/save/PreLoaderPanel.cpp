#include "save/PreLoaderPanel.h"

#include "core/screen/ScreenStyle.h"
#include "platform/WeakCall.h"
#include "save/PreLoaderControls.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::PreLoaderPanel {
namespace {

// One save's card: its summary and its load button.
void AddCard(ui::Element& parent, const std::string& name, float x, const char* button) {
  auto& card = parent.Add<ui::Panel>(name + "Card", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, x, -10, 380, 300),
                                     ui::PanelStyle::Card);
  auto& stats = card.Add<ui::Label>(name, ui::Rect::Fill(22, 18, 22, 70), "", 17);
  stats.vAlign = ui::VAlign::Top;
  card.Add<ui::Button>(std::string("Load") + (name == "OnlineStats" ? "Online" : "Offline") + "GO",
                       screen::BottomStrip(16, 40, 90), button);
}

}  // namespace

void Build(ui::Element& content) {
  auto& title =
      content.Add<ui::Label>("PreLoaderTitle", ui::Rect::Anchored({0.5f, 0}, {0.5f, 0}, 0, 40, 600, 90), "VORK", 72);
  title.bold = true;
  title.color = screen::kGoldText;
  title.hAlign = ui::HAlign::Center;
  AddCard(content, "OnlineStats", -330, "Load online");
  AddCard(content, "OfflineStats", 330, "Load offline");
  auto& current =
      content.Add<ui::Label>("CurrentSave", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -60, 240, 40), "", 20);
  current.hAlign = ui::HAlign::Center;
  current.bold = true;
  content.Add<ui::Button>("LoadCurrentGO", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 220, 44), "Load latest",
                          ui::ButtonStyle::Primary);
  auto& row = content.Add<ui::LayoutGroup>("PreLoaderButtons", screen::BottomStrip(90, 44, 300),
                                           ui::LayoutKind::Horizontal, 16);
  row.childAlign = ui::HAlign::Center;
  row.Add<ui::Button>("NewGameButton", ui::Rect::Sized(200, 44), "New game", ui::ButtonStyle::Secondary);
  row.Add<ui::Button>("ImportSaveButton", ui::Rect::Sized(260, 44), "Import from clipboard",
                      ui::ButtonStyle::Secondary);
  auto& server = content.Add<ui::Label>("PreLoaderServerText", screen::BottomStrip(50, 28, 300), "", 14);
  server.hAlign = ui::HAlign::Center;
  server.color = screen::kDimText;
  auto& progress = content.Add<ui::Slider>("ProgressImage", screen::BottomStrip(24, 8, 300));
  progress.interactable = false;
  progress.active = false;

  auto& box = content.Add<ui::Panel>("messageGO", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 620, 230),
                                     ui::PanelStyle::Window, "Message");
  auto& text = box.Add<ui::Label>("messageText", ui::Rect::Fill(24, 50, 24, 70), "", 16);
  text.hAlign = ui::HAlign::Center;
  box.Add<ui::Button>("CloseMessageButton", screen::BottomStrip(16, 40, 230), "Close");
  box.active = false;
}

Binding::Binding(const ui::Binder& cover) {
  cover_ = cover.Bind<ui::Panel>("PreLoader").Ref();
  onlineStats_ = cover.Bind<ui::Label>("OnlineStats").Ref();
  offlineStats_ = cover.Bind<ui::Label>("OfflineStats").Ref();
  currentSave_ = cover.Bind<ui::Label>("CurrentSave").Ref();
  loadOnline = cover.Bind<ui::Button>("LoadOnlineGO").Ref();
  loadOffline = cover.Bind<ui::Button>("LoadOfflineGO").Ref();
  loadCurrent = cover.Bind<ui::Button>("LoadCurrentGO").Ref();
  newGame = cover.Bind<ui::Button>("NewGameButton").Ref();
  import = cover.Bind<ui::Button>("ImportSaveButton").Ref();
  serverText_ = cover.Bind<ui::Label>("PreLoaderServerText").Ref();
  progress_ = cover.Bind<ui::Slider>("ProgressImage").Ref();
  message_ = cover.Bind<ui::Panel>("messageGO").Ref();
  messageText_ = cover.Bind<ui::Label>("messageText").Ref();
  closeMessage = cover.Bind<ui::Button>("CloseMessageButton").Ref();
}

void Binding::SetShown(bool shown) const { Show(cover_, shown); }

void Binding::Write(const PreLoaderDisplay& d) const {
  SetText(onlineStats_, d.OnlineStats);
  SetText(offlineStats_, d.OfflineStats);
  SetText(currentSave_, d.CurrentSave);
  SetText(serverText_, d.ServerText);
  Show(loadOnline, d.LoadOnlineGO);
  Show(loadOffline, d.LoadOfflineGO);
  Show(loadCurrent, d.LoadCurrentGO);
  Show(message_, d.messageGO);
  SetText(messageText_, d.messageText);
  Show(progress_, d.ProgressShown);
  ui::SetBar(progress_, d.Progress);
}

void Bind(const ui::Binder& cover) { Binding binding(cover); }

std::shared_ptr<const Binding> Bind(PreLoaderControls& controls, const ui::Binder& cover) {
  auto binding = std::make_shared<const Binding>(cover);
  auto on = [&](const ui::ElementRef& ref, void (PreLoaderControls::*fn)()) {
    ui::OnClick(ref, platform::WeakCall(&controls, fn));
  };
  on(binding->loadOnline, &PreLoaderControls::LoadOnline);
  on(binding->loadOffline, &PreLoaderControls::LoadOffline);
  on(binding->loadCurrent, &PreLoaderControls::LoadLatest);
  on(binding->newGame, &PreLoaderControls::NewGame);
  on(binding->import, &PreLoaderControls::ImportSave);
  on(binding->closeMessage, &PreLoaderControls::CloseMessage);
  binding->SetShown(true);
  return binding;
}

}  // namespace vork::PreLoaderPanel
