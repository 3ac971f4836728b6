// The detail panels' authored texts: the info box's help texts (panels/infos.txt: one section per info
// operation, "@section Name", "@heading Title", then the prose) and the fixed description texts
// (panels/descriptions.txt, keyed texts). A missing file, section or key is a fault of the build: it throws
// content::ContentError, which the content tests find.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vork::PanelTexts {

// The info box's whole text of an info operation ("ClickSpellInfo"): "<size=28>Heading</size>\n\n" and the
// prose.
const std::string& Info(std::string_view operation);
// A fixed text by its operation's name ("ClickPlayerIcon").
const std::string& Description(std::string_view key);

// The sections of an infos file (`name` for messages): each section's whole text by its name.
std::map<std::string, std::string, std::less<>> ParseSections(std::string_view name, std::string_view text);

}  // namespace vork::PanelTexts
