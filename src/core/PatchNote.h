// PatchNote (game core): the patch-notes box with its two links. The notes are content (patchnotes.txt),
// newest update first; the box is the frame's "PatchBox".
#pragma once

#include <string>

#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

class PatchNote : public platform::Component {
 public:
  static const std::string& Text();  // the patch-notes text

  void Start() override;  // binds the box, when there is a screen

  void CheckPatchNote();  // shows the box with the notes
  void ClosePatchNote();
  void DiscordLink();
  void WikiLink();

  bool PatchBox = false;  // shown
  std::string PatchNoteText;

 private:
  void Show();
  ui::ElementRef box_, text_;
};

}  // namespace vork
