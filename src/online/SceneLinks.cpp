/*
 * Ties scene labels to the server client. HardLinks finds the account field first, then registers
 * the callback that writes to it and passes itself to the client; UsernameText copies the client's
 * name into its label whenever OnLoad runs.
 */
#include "online/SceneLinks.h"

#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "online/AuthIAPStorage.h"
#include "online/ServerLink.h"
#include "platform/Log.h"
#include "platform/WeakCall.h"
#include "ui/Binder.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/RichText.h"

namespace vork {
using online::AuthIAPStorage;
using online::ServerLink;

void HardLinks::Start() {
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime()))
    CredentialsText = s->FrameBinder("HardLinks").Bind<ui::Label>("ChatCredentials").Ref();
  // Any other client, such as NoServerClient, fails the cast, and the field is left alone.
  if (auto* server = dynamic_cast<AuthIAPStorage*>(&ServerLink::Of(runtime()).Client())) {
    // The field follows every change of the account string.
    server->Calls.CredentialsChanged = platform::WeakCall(this, [](HardLinks& links, const std::string& shown) {
      ui::SetText(links.CredentialsText, ui::EscapeRichText(shown));
    });
    server->GetLinks(*this);
  }
}

namespace online {

void UsernameText::Start(ui::ElementRef ownLabel, const AuthIAPStorage* server) {
  label = std::move(ownLabel);
  server_ = server;
  OnLoad();
}

void UsernameText::OnLoad() {
  if (!label) return;
  // No client or no name yet gives empty text, which clears the label.
  const std::string name = server_ != nullptr && server_->UserName ? *server_->UserName : std::string();
  ui::SetText(label, ui::EscapeRichText(platform::SafeText(name)));  // the server's text, made safe
}

}  // namespace online
}  // namespace vork
