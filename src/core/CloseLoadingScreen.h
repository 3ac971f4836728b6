// CloseLoadingScreen (game core): the loading cover of the first five seconds of the game scene, which hides
// the jump from a new game's start values to a loaded save's. The cover is the frame's "LoadingScreen".
#pragma once

#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

class CloseLoadingScreen : public platform::Component {
 public:
  void Awake() override;  // the cover shown
  void Start() override;  // shown again, and the one-shot CloseScreen after 5 s

  void CloseScreen();  // the cover hidden

  bool ScreenToClose = false;  // the cover is shown

 private:
  void Show();
  ui::ElementRef cover_;
};

}  // namespace vork
