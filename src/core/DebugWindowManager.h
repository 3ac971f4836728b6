// DebugWindowManager: the in-game log window, the game's own failure report. Every line goes to the
// platform log and into the window's text (the last 2,000 characters); errors open the window; "[" toggles
// it unless the player is typing in a field. The save system's log lines arrive here too.
//
// With a game screen present the window is the screen's "DebugWindow" panel (its "textLog", "memoryInfo",
// "DebugScroll" and buttons) and the header's "LogButton" opens it; without one (headless) the manager keeps
// the same text and visibility itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "ui/Element.h"
#include "ui/VisibilityGroup.h"

namespace vork {

class DebugWindowManager : public platform::Component {
 public:
  static DebugWindowManager* i();  // the scene's DebugWindowManager, made on first use when there is none

  // Characters kept in the window, counted as the game's strings count them: UTF-16 code units (a character
  // beyond the basic plane counts two).
  static constexpr std::size_t kMaxLogLength = 2000;

  void Awake() override;     // routes the save system's log here
  void OnEnable() override;  // takes the screen's log panel, if any, and starts hidden
  void Update(float deltaTime) override;
  void OnDestroy() override;

  void Log(std::string_view s);         // information: a plain line
  void LogWarning(std::string_view s);  // warning: a blue line
  void LogError(std::string_view s);    // error: a red line, and the window opens

  void SetVisible(bool vis);
  bool IsVisible() const;
  void ToggleVisible();
  // Handlers of the window's buttons.
  void CopyButton();  // the whole text, tags included, to the clipboard
  void Clear();

  // Takes the log panel under `root` (by the element names above). A tree without one of them is a fault
  // of the screen: ui::BindError, and nothing changes.
  void BindPanel(ui::Element& root);
  bool PanelBound() const { return static_cast<bool>(textLog_); }

  std::string LogText() const;  // tags included
  const std::string& MemoryInfoText() const { return memoryText_; }

  // Keeps the last `maxLength` UTF-16 code units of the UTF-8 `text`, the cut moved forward so that no tag is
  // cut open and no character split; tags still open at the cut are opened again in front (within the
  // length).
  static void CutToLast(std::string& text, std::size_t maxLength);
  // The length of UTF-8 `text` in UTF-16 code units.
  static std::size_t Utf16Length(std::string_view text);

 private:
  void Append(std::string_view prefix, std::string_view s, std::string_view suffix);
  void TryBindScreen();
  void ScrollToBottom();
  void WriteMemoryInfo();
  ui::VisibilityGroup& cg();
  const ui::VisibilityGroup& cg() const;

  ui::ElementRef window_;      // the panel carrying the visibility group
  ui::ElementRef textLog_;     // the log label
  ui::ElementRef memoryInfo_;  // the device and memory line
  ui::ElementRef scrollRect_;  // the scroll view around the log
  std::string text_;           // the log while no label is bound
  std::string memoryText_;
  ui::VisibilityGroup ownGroup_;  // visibility while no panel is bound
  bool saveLogRouted_ = false;
};

}  // namespace vork
