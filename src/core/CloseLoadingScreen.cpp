/*
 * Awake and Start both raise the cover and Start schedules its removal; each change sets
 * ScreenToClose first, then Show applies it.
 */
#include "core/CloseLoadingScreen.h"

#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/Runtime.h"
#include "ui/Binder.h"
#include "ui/ElementWrites.h"

namespace vork {

void CloseLoadingScreen::Awake() {
  // With no screen, cover_ stays unbound, but the flag and timer still run.
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime()))
    cover_ = s->FrameBinder("CloseLoadingScreen").Bind<ui::Element>("LoadingScreen").Ref();
  ScreenToClose = true;
  Show();
}

void CloseLoadingScreen::Start() {
  ScreenToClose = true;
  Show();
  Invoke("CloseScreen", 5, [this] { CloseScreen(); });
}

void CloseLoadingScreen::CloseScreen() {
  ScreenToClose = false;
  Show();
}

void CloseLoadingScreen::Show() { ui::Show(cover_, ScreenToClose); }

}  // namespace vork
