// The log window: the platform-log mirror, the bounded rich text, the "[" key and the device line.
#include "core/DebugWindowManager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/base/ManagerLookup.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/format/SaveLog.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace vork {
namespace {

// The tags the labels understand; anything else in angle brackets is literal text.
bool IsTagName(std::string_view name) {
  static constexpr std::array<std::string_view, 5> kNames = {"color", "b", "i", "size", "align"};
  for (std::string_view n : kNames)
    if (n == name) return true;
  return false;
}

struct TagAt {
  std::size_t end = 0;  // one past '>'
  std::string_view name;
  bool closing = false;
};

// The tag that starts with '<' at `at`, if it is one: "<name...>" or "</name>", on one line.
bool ReadTag(std::string_view text, std::size_t at, TagAt& tag) {
  std::size_t p = at + 1;
  tag.closing = p < text.size() && text[p] == '/';
  if (tag.closing) ++p;
  const std::size_t nameStart = p;
  while (p < text.size() && ((text[p] >= 'a' && text[p] <= 'z') || (text[p] >= 'A' && text[p] <= 'Z'))) ++p;
  tag.name = text.substr(nameStart, p - nameStart);
  if (!IsTagName(tag.name)) return false;
  const std::size_t close = text.find_first_of(">\n<", p);
  if (close == std::string_view::npos || text[close] != '>') return false;
  tag.end = close + 1;
  return true;
}

// Moves `cut` past a tag that it falls inside, then to the start of a UTF-8 character.
std::size_t SafeCut(std::string_view text, std::size_t cut) {
  const std::size_t open = cut == 0 ? std::string_view::npos : text.rfind('<', cut - 1);
  if (open != std::string_view::npos) {
    TagAt tag;
    if (ReadTag(text, open, tag) && tag.end > cut) cut = tag.end;
  }
  while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
  return cut;
}

// The opening tags still open at `cut`, in the order they were opened.
std::string OpenTagsBefore(std::string_view text, std::size_t cut) {
  std::vector<std::pair<std::string_view, std::string_view>> open;  // name, whole tag
  for (std::size_t p = text.find('<'); p < cut; p = text.find('<', p + 1)) {
    TagAt tag;
    if (!ReadTag(text, p, tag) || tag.end > cut) continue;
    if (!tag.closing) {
      open.emplace_back(tag.name, text.substr(p, tag.end - p));
    } else {
      for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->first != tag.name) continue;
        open.erase(std::next(it).base());
        break;
      }
    }
    p = tag.end - 1;
  }
  std::string out;
  for (const auto& entry : open) out.append(entry.second);
  return out;
}

// UTF-16 code units of the UTF-8 character led by `lead`: two for a four-byte character, else one. A stray
// continuation byte counts nothing (it belongs to the character before it).
std::size_t UnitsOf(unsigned char lead) {
  if ((lead & 0xC0) == 0x80) return 0;
  return lead >= 0xF0 ? 2 : 1;
}

// The first byte of the longest tail of `text` (`total` code units in all) that holds at most `units` code
// units, at a character start. Walked from the front: the cut of a full log is a line's length in, not the
// window's two thousand characters.
std::size_t TailStart(std::string_view text, std::size_t total, std::size_t units) {
  std::size_t at = 0;
  std::size_t before = 0;  // code units in front of `at`
  while (at < text.size() && total - before > units) {
    before += UnitsOf(static_cast<unsigned char>(text[at]));
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

}  // namespace

std::size_t DebugWindowManager::Utf16Length(std::string_view text) {
  // UnitsOf without branches, so the compiler can count many bytes at once.
  std::size_t units = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    units += static_cast<std::size_t>((b & 0xC0) != 0x80) + static_cast<std::size_t>(b >= 0xF0);
  }
  return units;
}

DebugWindowManager* DebugWindowManager::i() {
  static platform::Ref<DebugWindowManager> cache;
  return ManagerLookup::GetManager(cache, "DebugWindowManager");
}

// The save system's sink: lines reach this window while it exists, and whatever sink was there before
// (a command-line runner printing them, a test collecting them) still hears every line.
struct DebugWindowSaveSink {
  platform::Ref<DebugWindowManager> window;
  SaveLog::Sink previous;
  void operator()(platform::LogLevel level, std::string_view line) const {
    if (DebugWindowManager* w = window.get()) {
      if (level == platform::LogLevel::Error)
        w->LogError(line);
      else if (level == platform::LogLevel::Warning)
        w->LogWarning(line);
      else
        w->Log(line);
    }
    if (previous) previous(level, line);
  }
};

void DebugWindowManager::Awake() {
  SaveLog::SetSink(DebugWindowSaveSink{this, SaveLog::SetSink({})});
  saveLogRouted_ = true;
}

void DebugWindowManager::OnDestroy() {
  if (!saveLogRouted_) return;
  saveLogRouted_ = false;
  // Hand the seam back only if our sink is still the one plugged in; a later sink keeps ours as its
  // previous one, where it now just passes lines on.
  SaveLog::Sink current = SaveLog::SetSink({});
  if (auto* mine = current.target<DebugWindowSaveSink>(); mine != nullptr && mine->window.get() == this) {
    SaveLog::SetSink(std::move(mine->previous));
  } else {
    SaveLog::SetSink(std::move(current));
  }
}

void DebugWindowManager::OnEnable() {
  TryBindScreen();
  SetVisible(false);
}

void DebugWindowManager::TryBindScreen() {
  if (PanelBound()) return;
  if (screen::GameScreen* screen = screen::GameScreenDriver::ScreenOf(runtime())) BindPanel(screen->GetCanvas());
}

void DebugWindowManager::BindPanel(ui::Element& root) {
  // Everything is bound before anything changes: a screen without one of these names changes nothing.
  const ui::Binder screen(root, "DebugWindowManager");
  ui::Element& window = screen.Bind<ui::Element>("DebugWindow");
  auto& label = screen.Bind<ui::Label>("textLog");
  auto& memory = screen.Bind<ui::Label>("memoryInfo");
  auto& scroll = screen.Bind<ui::ScrollView>("DebugScroll");
  auto& copy = screen.Bind<ui::Button>("DebugCopyButton");
  auto& clear = screen.Bind<ui::Button>("DebugClearButton");
  auto& close = screen.Bind<ui::Button>("DebugCloseButton");
  auto& open = screen.Bind<ui::Button>("LogButton");

  // Lines written before the panel existed stay in front of the panel's own text.
  std::string merged = label.Text() + text_;
  CutToLast(merged, kMaxLogLength);
  label.SetText(merged);
  text_.clear();
  const bool wasVisible = IsVisible();
  window_ = window.Ref();
  textLog_ = label.Ref();
  memoryInfo_ = memory.Ref();
  scrollRect_ = scroll.Ref();
  SetVisible(wasVisible);

  // The buttons outlive a scene change; this manager may not.
  copy.SetOnClick(platform::WeakCall(this, &DebugWindowManager::CopyButton));
  clear.SetOnClick(platform::WeakCall(this, &DebugWindowManager::Clear));
  close.SetOnClick(platform::WeakCall(this, &DebugWindowManager::ToggleVisible));
  open.SetOnClick(platform::WeakCall(this, [](DebugWindowManager& dwm) {
    dwm.ScrollToBottom();
    dwm.ToggleVisible();
  }));
}

void DebugWindowManager::Log(std::string_view s) {
  if (platform::ILog* log = services().log) log->Info(s);
  Append({}, s, "      \n");
}

void DebugWindowManager::LogWarning(std::string_view s) {
  platform::ILog* log = services().log;
  if (log != nullptr) log->Warning(s);
  // Without a log label the window says so, as the game's own did; the line is still kept in the headless
  // buffer, so a screen bound later shows it.
  TryBindScreen();
  if (log != nullptr && !textLog_) log->Info("TextLog is null");
  Append("<color=#0000ff>", s, "</color>      \n");
}

void DebugWindowManager::LogError(std::string_view s) {
  if (platform::ILog* log = services().log) log->Error(s);
  Append("<color=#ff0000>", s, "</color>      \n");
  SetVisible(true);
}

void DebugWindowManager::Append(std::string_view prefix, std::string_view s, std::string_view suffix) {
  TryBindScreen();
  auto* label = ui::As<ui::Label>(textLog_);
  std::string all = label != nullptr ? label->Text() : std::move(text_);
  all.reserve(all.size() + prefix.size() + s.size() + suffix.size());
  all.append(prefix).append(s).append(suffix);
  CutToLast(all, kMaxLogLength);
  if (label != nullptr)
    label->SetText(all);
  else
    text_ = std::move(all);
  ScrollToBottom();
}

void DebugWindowManager::CutToLast(std::string& text, std::size_t maxLength) {
  const std::size_t total = Utf16Length(text);
  if (total <= maxLength) return;
  std::size_t cut = TailStart(text, total, maxLength);
  // Each round moves the cut forward only, so this ends; a few rounds are plenty for log lines.
  for (int round = 0; round < 16; ++round) {
    cut = SafeCut(text, cut);
    const std::string reopen = OpenTagsBefore(text, cut);
    const std::size_t reopenUnits = Utf16Length(reopen);
    // Code units add up over any split of the bytes.
    const std::size_t tailUnits = total - Utf16Length(std::string_view(text).substr(0, cut));
    if (reopenUnits + tailUnits <= maxLength) {
      text = reopen + text.substr(cut);
      return;
    }
    cut = reopenUnits >= maxLength ? text.size() : std::max(cut + 1, TailStart(text, total, maxLength - reopenUnits));
  }
  text.erase(0, SafeCut(text, cut));
}

void DebugWindowManager::ScrollToBottom() {
  if (auto* scroll = ui::As<ui::ScrollView>(scrollRect_)) scroll->Scroll().SetVerticalNormalized(0);
}

ui::VisibilityGroup& DebugWindowManager::cg() {
  if (ui::Element* w = window_.get()) return w->Group();
  return ownGroup_;
}

const ui::VisibilityGroup& DebugWindowManager::cg() const {
  if (const ui::Element* w = window_.get(); w != nullptr && w->GroupIfAny() != nullptr) return *w->GroupIfAny();
  return ownGroup_;
}

void DebugWindowManager::SetVisible(bool vis) {
  ui::VisibilityGroup& group = cg();
  group.alpha = vis ? 1.0f : 0.0f;
  group.blocksPointer = vis;
  group.interactable = vis;
}

bool DebugWindowManager::IsVisible() const { return cg().alpha != 0; }

void DebugWindowManager::ToggleVisible() { SetVisible(!IsVisible()); }

void DebugWindowManager::CopyButton() {
  if (platform::IClipboard* clipboard = services().clipboard) clipboard->SetText(LogText());
}

void DebugWindowManager::Clear() {
  text_.clear();
  ui::SetText(textLog_, "");
}

std::string DebugWindowManager::LogText() const {
  if (const auto* label = static_cast<const ui::Label*>(textLog_.get())) return label->Text();
  return text_;
}

void DebugWindowManager::Update(float /*deltaTime*/) {
  const platform::Input* input = services().input;
  if (input != nullptr && input->GetKeyUp(platform::Key::LeftBracket) && !Utils::IsUIElementActive(*input)) {
    TryBindScreen();
    ScrollToBottom();
    ToggleVisible();
  }
  if (cg().alpha > 0) WriteMemoryInfo();
}

// Rebuilt each frame only while the window shows.
void DebugWindowManager::WriteMemoryInfo() {
  const platform::Display* display = services().display;
  memoryText_ = "GPU: ";
  memoryText_ += display != nullptr ? display->graphicsDeviceName() : std::string("None");
  memoryText_ += " GPU Mem: " + std::to_string(display != nullptr ? display->graphicsMemoryMegabytes() : 0);
  memoryText_ += " System Mem: " + std::to_string(platform::SystemMemoryMegabytes());
  memoryText_ += " TMem: " + std::to_string(platform::HeapBytesInUse());
  ui::SetText(memoryInfo_, memoryText_);
}

}  // namespace vork
