// ExitGame: the exit box that Escape opens (a second Escape closes it): quit at once, or save on this
// computer (and online when a server is configured) and then quit. With a game screen it binds the screen's
// "ExitBox"; headless it keeps the shown flag itself.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "save/ExitBoxPanel.h"

namespace vork {

class GameManager;
class SaveManager;
struct GameSceneManagers;

class ExitGame : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;
  void Update(float deltaTime) override;  // Escape, unless the player types in a field

  void ShowExitBox();
  void CloseExitBox();
  bool ExitBoxShown() const;
  void ExitNoSave();  // quits at once
  // Once the game has run 15 s and the tutorial has reached step 12: a local save, then the online save;
  // the game quits when the server confirms it, or right after the local save when no server is
  // configured. In every case the log window opens. The box stays open.
  void ExitSave();

  const std::string& Note() const { return note_; }

  // The online part of the exit save failed (refused, or no answer in time): the box says so, and the
  // player quits with the save on this computer or tries again.
  void OnlineExitSaveFailed();

 private:
  void SetNote(std::string text);
  bool onlineFailed_ = false;  // the running exit save's online part failed

  GameManager* gm_ = nullptr;
  SaveManager* saves_ = nullptr;
  std::shared_ptr<ExitBoxPanel::Binding> screen_;
  bool shown_ = false;  // headless
  std::string note_;
};

}  // namespace vork
