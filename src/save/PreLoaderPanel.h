// The pre-loader's screen (the "PreLoader" cover of the game screen): the two save summaries with their load
// buttons, the preselection between them, "New game", the clipboard import, a message box and the progress
// of the scene change. PreLoaderControls binds it and owns the handlers.
#pragma once

#include <array>
#include <memory>

#include "ui/Element.h"

namespace vork {

class PreLoaderControls;
struct PreLoaderDisplay;
namespace ui {
class Binder;
}

namespace PreLoaderPanel {

void Build(ui::Element& content);

// The account screen's fields, in the order of PreLoaderControls' texts.
inline constexpr std::array<const char*, 6> kFields{"LoginUsername",  "LoginPassword", "SignupEmail",
                                                    "SignupUsername", "SignupPass1",   "SignupPass2"};

class Binding {
 public:
  explicit Binding(const ui::Binder& cover);
  void SetShown(bool shown) const;
  void Write(const PreLoaderDisplay& d) const;
  void ClearPasswords() const;

  ui::ElementRef loadOnline, loadOffline, loadCurrent, newGame, import, closeMessage;
  ui::ElementRef openLink, manualLogin, signup, copyCredentials, pasteCredentials, linkAccount, closeLink;
  std::array<ui::ElementRef, kFields.size()> fields;

 private:
  ui::ElementRef linkScreen_, exportCredentials_, importCredentials_;
  ui::ElementRef cover_, onlineStats_, offlineStats_, currentSave_, message_, messageText_, serverText_, progress_;
};

void Bind(const ui::Binder& cover);
// Binds the controls' handlers and shows the cover.
std::shared_ptr<const Binding> Bind(PreLoaderControls& controls, const ui::Binder& cover);

}  // namespace PreLoaderPanel
}  // namespace vork
