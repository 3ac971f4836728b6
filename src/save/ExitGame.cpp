#include "save/ExitGame.h"

#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "online/ServerLink.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/SaveManager.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {

void ExitGame::SetSceneReferences(const GameSceneManagers& m) {
  gm_ = m.Get<GameManager>();
  saves_ = m.Get<SaveManager>();
}

void ExitGame::Start() {
  if (saves_ == nullptr) saves_ = runtime().FindFirst<SaveManager>();
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  screen_ = std::make_shared<ExitBoxPanel::Binding>(s->TabBinder("ExitBox"));
  // The buttons outlive a scene change; this object may not.
  ui::OnClick(screen_->saveButton, platform::WeakCall(this, &ExitGame::ExitSave));
  ui::OnClick(screen_->quitButton, platform::WeakCall(this, &ExitGame::ExitNoSave));
  ui::OnClick(screen_->stayButton, platform::WeakCall(this, &ExitGame::CloseExitBox));
  // Saving needs a game: the pre-loader offers quitting only.
  screen_->SetSaveOffered(gm_ != nullptr);
  screen_->SetNote({});
  screen_->SetShown(false);
}

void ExitGame::Update(float /*deltaTime*/) {
  const platform::Input* input = services().input;
  if (input == nullptr || input->textFieldFocused() || !input->GetKeyDown(platform::Key::Escape)) return;
  if (ExitBoxShown())
    CloseExitBox();
  else
    ShowExitBox();
}

void ExitGame::ShowExitBox() {
  shown_ = true;
  if (screen_) screen_->SetShown(true);
}

void ExitGame::CloseExitBox() {
  shown_ = false;
  if (screen_) screen_->SetShown(false);
  SetNote({});
}

bool ExitGame::ExitBoxShown() const { return screen_ ? screen_->Shown() : shown_; }

void ExitGame::ExitNoSave() { runtime().RequestQuit(); }

void ExitGame::ExitSave() {
  const bool canSave = gm_ != nullptr && saves_ != nullptr && gm_->GameStartedTime >= 15 && gm_->TT != nullptr &&
                       gm_->TT->TutorialCount >= 12;
  if (canSave) {
    const int written = saves_->localSavesWritten;
    // An online save inside the throttle time is not made: there is no answer to wait for then.
    const bool onlineDue = saves_->Server().Configured() && saves_->SecondsUntilManualOnlineSave() <= 0;
    saves_->SaveExit = 1;  // set first: an online save that fails at once reports to this box
    onlineFailed_ = false;
    saves_->SaveAll();
    if (saves_->localSavesWritten == written) {
      saves_->SaveExit = 0;
      SetNote(saves_->NotSaved());
    } else if (!onlineDue) {
      // Nothing online to wait for: the save on this computer is the whole save.
      runtime().log().Info("Game Closed");
      runtime().RequestQuit();
    } else if (!onlineFailed_) {
      SetNote("Saved on this computer. The game quits when the online save is confirmed.");
    }
  } else {
    SetNote("Nothing to save yet: saving starts once the first tutorial steps are done.");
  }
  if (auto* log = DebugWindowManager::i()) log->SetVisible(true);
}

void ExitGame::OnlineExitSaveFailed() {
  onlineFailed_ = true;
  SetNote(
      "Saved on this computer, but the online save failed (the log says why). Exit without saving to quit: "
      "the save on this computer is kept.");
}

void ExitGame::SetNote(std::string text) {
  note_ = std::move(text);
  if (screen_) screen_->SetNote(note_);
}

}  // namespace vork
