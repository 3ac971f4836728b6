// The game scene's links to the server client made in the pre-loader: HardLinks hands the scene's account
// field to the client when the scene wakes (and makes the chat usable), UsernameText shows the player's name
// in a label. Neither keeps saved state.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

namespace online {
class AuthIAPStorage;
}

class HardLinks : public platform::Component {
 public:
  // Takes the chat window's account field (absent without a screen) and hands itself to the server client.
  void Start() override;
  // Shows the account string, masked as the screens show it. A weak reference: the server client's copy turns
  // empty when the scene's label goes.
  ui::ElementRef CredentialsText;
};

namespace online {

class UsernameText {
 public:
  // Takes its label and shows the player's name in it; without a label both calls do nothing.
  void Start(ui::ElementRef ownLabel, const AuthIAPStorage* server);
  void OnLoad();
  ui::ElementRef label;

 private:
  const AuthIAPStorage* server_ = nullptr;
};

}  // namespace online
}  // namespace vork
