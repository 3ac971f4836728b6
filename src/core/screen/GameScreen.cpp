// The game screen's frame: its elements and the tab, menu and overlay switching.
#include "core/screen/GameScreen.h"

#include <array>
#include <stdexcept>

#include "core/DisplaySettings.h"
#include "core/screen/ScreenStyle.h"
#include "core/screen/TutorialLayer.h"
#include "ui/Button.h"
#include "ui/ClickHoldRepeater.h"
#include "ui/ClickLongPress.h"
#include "ui/FoldoutMenu.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/PulsingHighlight.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

namespace vork::screen {
namespace {

constexpr float kHeaderHeight = 64;
constexpr float kFightHeight = 56;  // the stage fight's strip under the header, on every tab: three lines of body text
constexpr float kMenuRowHeight = 36;
constexpr float kMainBarHeight = 48;
constexpr float kContentTop = kHeaderHeight + 4 + kFightHeight + 2;
constexpr float kContentBottom = kMenuRowHeight + kMainBarHeight + 22;
constexpr float kPanelTop = 44;  // below a tab panel's title strip

// The hub's pool texts on the tabs that show a pool (the hub writes them while the tab is open).
struct PoolStrip {
  std::string_view feature, label, slider, caption;
  ui::Color color;
};
constexpr std::array<PoolStrip, 8> kPoolStrips{{
    {"SpellFeature", "Mana", "ManaSlider", "Mana", kManaBlue},
    {"ConjuringFeature", "Mana2", "Mana2Slider", "Mana", kManaBlue},
    {"DemonFeature", "Slaves", "", "Demons", kDemonRed},
    {"BabyDemonFeature", "Slaves2", "", "Demons", kDemonRed},
    {"BabyDemonFeature", "BabyDemons", "", "Baby Demons", kDemonRed},
    {"DungeonFeature", "Shadow", "", "Shadows", kDimText},
    {"GeneratorFeature", "Power", "PowerSlider", "Spirit", kSpiritViolet},
    {"GeneratorV2Feature", "PowerB", "PowerSliderB", "Spirit", kSpiritViolet},
}};

// A resource chip of the header: icon, caption, value text and an optional bar below.
ui::Panel& AddChip(ui::Element& row, const std::string& name, std::string_view caption, ui::Color tint, float width,
                   std::string_view barName = {}) {
  auto& chip = row.Add<ui::Panel>(name + "Chip", ui::Rect::Sized(width, 48), ui::PanelStyle::Inset);
  chip.Add<ui::Image>(name + "Icon", ui::Rect::At(8, 8, 32, 32), std::string(caption), tint);
  auto& cap = chip.Add<ui::Label>(name + "Caption", ui::Rect::At(48, 4, width - 54, 16), std::string(caption), 12);
  cap.color = kDimText;
  auto& value = chip.Add<ui::Label>(name, ui::Rect::At(48, 20, width - 54, 22), "0", 17);
  value.bold = true;
  value.wrap = false;
  if (!barName.empty()) ui::AddBar(chip, std::string(barName), ui::Rect::At(48, 41, width - 56, 4), tint);
  return chip;
}

void SetShown(ui::Element& panel, TabHiding hiding, bool shown) {
  if (hiding == TabHiding::Group)
    panel.Group().SetOpen(shown);
  else
    panel.active = shown;
}

constexpr std::array<std::string_view, 7> kOverlaySlots{"SettingsFeature", "StoryBook", "SaveBox",    "PreLoader",
                                                        "ExitBox",         "Inventory", "OfflineGain"};

// A centred window of the frame, closed at start.
ui::Panel& AddWindow(ui::Element& parent, std::string name, float w, float h, std::string title) {
  auto& window = parent.Add<ui::Panel>(std::move(name), ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, w, h),
                                       ui::PanelStyle::Window, std::move(title));
  window.Group().Close();
  return window;
}

}  // namespace

std::span<const std::string_view> GameScreen::OverlaySlots() { return kOverlaySlots; }

GameScreen::GameScreen(ui::Canvas& canvas, std::span<const TabPanel> panels) : canvas_(canvas) {
  const std::size_t tabs = Tabs().size();
  std::vector<const TabPanel*> panelOf(tabs + kOverlaySlots.size(), nullptr);
  for (const TabPanel& panel : panels) {
    std::size_t index = panelOf.size();
    if (const TabInfo* tab = FindTab(panel.feature)) index = static_cast<std::size_t>(tab - Tabs().data());
    for (std::size_t k = 0; k < kOverlaySlots.size(); ++k)
      if (kOverlaySlots[k] == panel.feature) index = tabs + k;
    if (index == panelOf.size())
      throw std::logic_error("GameScreen: a panel is registered for \"" + std::string(panel.feature) +
                             "\", which is not a tab");
    if (panelOf[index] != nullptr)
      throw std::logic_error("GameScreen: two panels are registered for \"" + std::string(panel.feature) + "\"");
    panelOf[index] = &panel;
  }

  shown_.assign(tabs, false);
  BuildHeader();
  for (std::size_t i = 0; i < tabs; ++i) BuildTab(Tabs()[i], panelOf[i]);
  // The stage fight's area, after the tabs so that its boxes lie over them; the fight fills and binds it.
  canvas_.Add<ui::Panel>("StageFight", TopStrip(kHeaderHeight + 4, kFightHeight, 12), ui::PanelStyle::Inset);
  BuildMenus();
  // The inventory's windows, over the tabs and under the other overlays; its slot is the last one.
  auto& inventory = canvas_.Add<ui::Element>("Inventory", ui::Rect::Fill());
  auto& inventoryContent = inventory.Add<ui::Element>("InventoryContent", ui::Rect::Fill());
  if (panelOf[tabs + 5] != nullptr) panelOf[tabs + 5]->build(inventoryContent);
  // The detail panels' info box is built in here when they bind, so that it lies over the tabs and the
  // inventory and under the frame's windows built below (a box appended later would cover the exit box).
  canvas_.Add<ui::Element>("InfoBoxLayer", ui::Rect::Fill());
  // The chat window, built by the chat when it binds: over the tabs, under the frame's windows.
  canvas_.Add<ui::Element>("ChatLayer", ui::Rect::Fill());
  BuildTutorialLayer(canvas_);
  BuildSettings(panelOf[tabs]);
  BuildStoryBook(panelOf[tabs + 1]);
  BuildSaveBox(panelOf[tabs + 2]);
  ui::Element& offlineContent = BuildOfflineGain(panelOf[tabs + 6]);
  BuildPatchNotes();
  BuildPreLoader(panelOf[tabs + 3]);
  BuildLogWindow();
  BuildNotices();
  BuildExitBox(panelOf[tabs + 4]);
  parts_.slots.push_back(&inventoryContent);
  parts_.slots.push_back(&offlineContent);
  BuildLoadingCover();
  // Until the tab navigation takes over, the screen shows the daily-reward panel with no bottom menu.
  ShowBottomMenu("");
  OpenTab("DailyRewardFeature");
}

GameScreen::~GameScreen() = default;

void GameScreen::BuildHeader() {
  auto& header = canvas_.Add<ui::Panel>("Header", TopStrip(0, kHeaderHeight, 0), ui::PanelStyle::Bar);
  auto& logo = header.Add<ui::Label>("Logo", ui::Rect::At(18, 8, 120, 48), "VORK", 34);
  logo.bold = true;
  logo.color = kGoldText;
  logo.wrap = false;

  auto& chips =
      header.Add<ui::LayoutGroup>("HeaderChips", ui::Rect::Fill(140, 8, 420, 8), ui::LayoutKind::Horizontal, 10);
  AddChip(chips, "Spirit", "Souls", kSoulTeal, 170, "SpiritSlider")
      .SetTooltip("<b><color=#4FD1C5>Souls</color></b>\n1,000 soul progress make one soul.");
  AddChip(chips, "GoldHeader", "Gold", kGold, 150)
      .SetTooltip("<b><color=#E8B64C>Gold</color></b>\nThe hero's spoils of the stage fight.");
  AddChip(chips, "ExpHeader", "Experience", kExpGreen, 150)
      .SetTooltip("<b><color=#6CCB5F>Experience</color></b>\nSpent in the experience shop.");
  auto& stageChip = chips.Add<ui::Panel>("StageChip", ui::Rect::Sized(220, 48), ui::PanelStyle::Inset);
  stageChip.Add<ui::Button>("PreviousStageButton", ui::Rect::At(6, 9, 30, 30), "-", ui::ButtonStyle::Secondary);
  auto& stage = stageChip.Add<ui::Label>("StageText", ui::Rect::At(40, 4, 140, 40), "Stage 1", 18);
  stage.bold = true;
  stage.hAlign = ui::HAlign::Center;
  stageChip.Add<ui::Button>("NextStageButton", ui::Rect::At(184, 9, 30, 30), "+", ui::ButtonStyle::Secondary);
  stageChip.SetTooltip(
      "<b>Stage</b>\nMove through the stages with <color=#E8C36A>-</color> and "
      "<color=#E8C36A>+</color>.");

  auto& right = header.Add<ui::LayoutGroup>("HeaderButtons", ui::Rect::Anchored({1, 0}, {1, 0}, -12, 10, 500, 44),
                                            ui::LayoutKind::Horizontal, 8);
  right.childAlign = ui::HAlign::Right;
  auto& reinc = right.Add<ui::Button>("ChallengeTimerButton", ui::Rect::Sized(120, 44), "", ui::ButtonStyle::Danger);
  reinc.Caption().Rename("ChallengeTimer");
  reinc.Caption().SetText("Reinc &\nChallenge");
  reinc.Caption().SetFontSize(13);
  reinc.SetOnClick([this] { Request("ReincarnationFeature"); });
  right.Add<ui::Button>("StatsButton", ui::Rect::Sized(80, 44), "Stats", ui::ButtonStyle::Secondary).SetOnClick([this] {
    Request("StatsFeature");
  });
  right.Add<ui::Button>("AchievementsButton", ui::Rect::Sized(110, 44), "Achievements", ui::ButtonStyle::Secondary)
      .SetOnClick([this] { Request("AchievementsFeature"); });
  // The log window's manager binds this button.
  auto& log = right.Add<ui::Button>("LogButton", ui::Rect::Sized(54, 44), "Log", ui::ButtonStyle::Secondary);
  log.SetTooltip("Log window  <color=#9A8FA8>[</color>");
  right.Add<ui::Button>("SettingsButton", ui::Rect::Sized(84, 44), "Settings", ui::ButtonStyle::Secondary)
      .SetOnClick([this] { Request("SettingsFeature"); });
}

void GameScreen::BuildTab(const TabInfo& tab, const TabPanel* builder) {
  const std::string feature(tab.feature);
  auto& panel = canvas_.Add<ui::Panel>(feature, ui::Rect::Fill(12, kContentTop, 12, kContentBottom),
                                       ui::PanelStyle::Window, std::string(tab.title));
  parts_.tabs.push_back(&panel);

  // The hub's pool strips of this tab, side by side under the title.
  float top = kPanelTop;
  float x = 12;
  for (const PoolStrip& pool : kPoolStrips) {
    if (pool.feature != tab.feature) continue;
    const std::string label(pool.label);
    auto& strip = panel.Add<ui::Panel>(label + "Strip", ui::Rect::At(x, top, 300, 40), ui::PanelStyle::Inset);
    strip.Add<ui::Image>(label + "Icon", ui::Rect::At(6, 6, 28, 28), std::string(pool.caption), pool.color);
    auto& caption =
        strip.Add<ui::Label>(label + "Caption", ui::Rect::At(42, 2, 120, 16), std::string(pool.caption), 12);
    caption.color = kDimText;
    auto& text = strip.Add<ui::Label>(label, ui::Rect::At(42, 16, 250, 20), "", 15);
    text.bold = true;
    text.wrap = false;
    if (!pool.slider.empty()) ui::AddBar(strip, std::string(pool.slider), ui::Rect::At(42, 35, 250, 3), pool.color);
    x += 310;
  }
  if (tab.feature == "DungeonFeature") {
    panel.Add<ui::Label>("NextShadow", ui::Rect::At(x, top, 320, 40), "", 14).color = kDimText;
  }
  if (x > 12) top += 52;

  auto& content = panel.Add<ui::Element>(feature + "Content", ui::Rect::Fill(12, top, 12, 12));
  if (builder != nullptr) builder->build(content);
  SetShown(panel, tab.hiding, false);
}

void GameScreen::BuildMenus() {
  parts_.tabButtons.assign(Tabs().size(), nullptr);
  for (std::string_view menuName : BottomMenus()) {
    auto& menu = canvas_.Add<ui::LayoutGroup>(
        std::string(menuName), BottomStrip(kMainBarHeight + 16, kMenuRowHeight, 12), ui::LayoutKind::Horizontal, 6);
    menu.childAlign = ui::HAlign::Center;
    for (std::size_t i = 0; i < Tabs().size(); ++i) {
      const TabInfo& tab = Tabs()[i];
      if (tab.menu != menuName) continue;
      auto& b = menu.Add<ui::Button>(std::string(tab.feature) + "Button", ui::Rect::Sized(126, kMenuRowHeight),
                                     std::string(tab.title), ui::ButtonStyle::Tab);
      b.SetOnClick([this, feature = std::string(tab.feature)] { Request(feature); });
      parts_.tabButtons[i] = &b;
    }
    menu.active = false;
    parts_.menus.push_back(&menu);
  }
  auto& bar = canvas_.Add<ui::Panel>("MainBar", BottomStrip(0, kMainBarHeight + 10, 0), ui::PanelStyle::Bar);
  auto& row = bar.Add<ui::LayoutGroup>("MainBarButtons", ui::Rect::Fill(12, 5, 12, 5), ui::LayoutKind::Horizontal, 8);
  row.childAlign = ui::HAlign::Center;
  for (const MainBarEntry& entry : MainBar()) {
    auto& b = row.Add<ui::Button>("Main" + std::string(entry.caption) + "Button", ui::Rect::Sized(136, kMainBarHeight),
                                  std::string(entry.caption), ui::ButtonStyle::Tab);
    b.Caption().SetFontSize(17);
    b.SetOnClick([this, feature = std::string(entry.feature)] { Request(feature); });
    parts_.mainButtons.push_back(&b);
  }
  // The story book's button; the book binds it and its marker of new pages.
  auto& story =
      row.Add<ui::Button>("StoryButton", ui::Rect::Sized(110, kMainBarHeight), "Story", ui::ButtonStyle::Primary);
  story.Caption().SetFontSize(17);
  auto& marker = story.Add<ui::Panel>("StoryButtonOn", ui::Rect::Anchored({1, 0}, {0.5f, 0.5f}, -8, 8, 14, 14),
                                      ui::PanelStyle::Clear);
  marker.fill = kDemonRed;
  marker.pointerTarget = false;
  marker.active = false;
  Pulse(marker);
  // The chat window's toggle (the navigation's chat opening).
  auto& chat =
      row.Add<ui::Button>("ChatButton", ui::Rect::Sized(84, kMainBarHeight), "Chat", ui::ButtonStyle::Secondary);
  chat.Caption().SetFontSize(17);
  chat.SetOnClick([this] { Request("ChatFeature"); });
}

// The settings overlay: the open tab stays open beneath it. The desktop's window size is a setting of the
// screen itself; the game's settings fill the window's contents (the "SettingsFeature" slot).
void GameScreen::BuildSettings(const TabPanel* panel) {
  auto& window = AddWindow(canvas_, "SettingsFeature", 660, 500, "Settings");
  window.Add<ui::Label>("WindowSizeCaption", ui::Rect::At(20, 52, 150, 34), "Window size", 15).color = kDimText;
  auto& row =
      window.Add<ui::LayoutGroup>("WindowSizeButtons", ui::Rect::At(190, 52, 450, 34), ui::LayoutKind::Horizontal, 8);
  constexpr std::array<const char*, 4> kSizes{"1400 x 720", "Half", "70%", "Fit screen"};
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    auto& button = row.Add<ui::Button>("WindowSize" + std::to_string(i), ui::Rect::Sized(104, 34), kSizes[i],
                                       ui::ButtonStyle::Secondary);
    button.SetOnClick([this, size = static_cast<int>(i)] {
      MarkWindowSize(size);
      if (onWindowSize) onWindowSize(size);  // may mark the size it took in its place
    });
    parts_.windowSizes.push_back(&button);
  }
  MarkWindowSize(0);  // the window opens at 1400 x 720 unless told otherwise
  auto& content = window.Add<ui::Element>("SettingsFeatureContent", ui::Rect::Fill(20, 96, 20, 66));
  if (panel != nullptr) panel->build(content);
  parts_.slots.push_back(&content);
  // The save box opens over the settings; the save system fills it.
  window
      .Add<ui::Button>("SavesButton", ui::Rect::Anchored({0, 1}, {0, 1}, 20, -16, 150, 38), "Saves",
                       ui::ButtonStyle::Secondary)
      .SetOnClick([this] { parts_.saveBox->Group().SetOpen(true); });
  // The offline report opens from here; the offline pass binds the button.
  window.Add<ui::Button>("OfflineGainButton", ui::Rect::Anchored({1, 1}, {1, 1}, -20, -16, 150, 38), "Offline report",
                         ui::ButtonStyle::Secondary);
  window.Add<ui::Button>("CloseSettingsButton", BottomStrip(16, 38, 230), "Close").SetOnClick([this] {
    if (onCloseSettings)
      onCloseSettings();
    else
      ToggleSettings();
  });
  parts_.settings = &window;
}

// The story book: a two-page window over the screen; the book fills its contents and binds its buttons.
void GameScreen::BuildStoryBook(const TabPanel* panel) {
  auto& book = AddWindow(canvas_, "StoryBook", 1040, 580, "Story");
  auto& content = book.Add<ui::Element>("StoryBookContent", ui::Rect::Fill(16, 44, 16, 14));
  if (panel != nullptr) panel->build(content);
  parts_.slots.push_back(&content);
}

// The offline report: a window over the settings, closed at start; the offline pass fills it, opens and
// closes it and shows its close button (the "OfflineGain" slot).
ui::Element& GameScreen::BuildOfflineGain(const TabPanel* panel) {
  auto& window = AddWindow(canvas_, "OfflineGain", 760, 540, "While you were away");
  auto& content = window.Add<ui::Element>("OfflineGainContent", ui::Rect::Fill(20, 50, 20, 14));
  if (panel != nullptr) panel->build(content);
  return content;
}

// The patch-notes box with its two links; PatchNote binds them.
void GameScreen::BuildPatchNotes() {
  auto& box = AddWindow(canvas_, "PatchBox", 720, 520, "Patch Notes");
  auto& view = box.Add<ui::ScrollView>("PatchScroll", ui::Rect::Fill(16, 46, 16, 66));
  auto& text = view.Content().Add<ui::Label>("PatchNoteText", ui::Rect::Sized(0, 20), "", 14);
  text.autoHeight = true;
  text.vAlign = ui::VAlign::Top;
  auto& buttons = box.Add<ui::LayoutGroup>("PatchButtons", BottomStrip(14, 38, 16), ui::LayoutKind::Horizontal, 10);
  buttons.childAlign = ui::HAlign::Center;
  buttons.Add<ui::Button>("PatchDiscordButton", ui::Rect::Sized(150, 38), "Community chat", ui::ButtonStyle::Secondary);
  buttons.Add<ui::Button>("PatchWikiButton", ui::Rect::Sized(150, 38), "Fan wiki", ui::ButtonStyle::Secondary);
  buttons.Add<ui::Button>("ClosePatchNoteButton", ui::Rect::Sized(150, 38), "Close");
}

// The log window's elements; DebugWindowManager binds them and owns the text, the buttons and the "[" key.
void GameScreen::BuildLogWindow() {
  auto& window = canvas_.Add<ui::Panel>("DebugWindow", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 760, 420),
                                        ui::PanelStyle::Window, "Log");
  auto& view = window.Add<ui::ScrollView>("DebugScroll", ui::Rect::Fill(12, 44, 12, 84));
  auto& text = view.Content().Add<ui::Label>("textLog", ui::Rect::Sized(0, 20), "", 14);
  text.autoHeight = true;
  text.vAlign = ui::VAlign::Top;
  window.Add<ui::Label>("memoryInfo", BottomStrip(52, 24, 14), "", 12).color = kDimText;
  auto& buttons = window.Add<ui::LayoutGroup>("DebugButtons", BottomStrip(12, 34, 12), ui::LayoutKind::Horizontal, 8);
  buttons.childAlign = ui::HAlign::Right;
  buttons.Add<ui::Button>("DebugCopyButton", ui::Rect::Sized(90, 34), "Copy", ui::ButtonStyle::Secondary);
  buttons.Add<ui::Button>("DebugClearButton", ui::Rect::Sized(90, 34), "Clear", ui::ButtonStyle::Secondary);
  buttons.Add<ui::Button>("DebugCloseButton", ui::Rect::Sized(90, 34), "Close");
  window.Group().Close();
}

// The hub's notices: the rating prompt and the game-saved notice. The hub shows and fills them and binds
// their buttons; both start hidden.
void GameScreen::BuildNotices() {
  auto& rate = canvas_.Add<ui::Panel>("RateTheDamnGame", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 560, 330),
                                      ui::PanelStyle::Window);
  auto& rateText = rate.Add<ui::Label>("RateTheDamnGameText", ui::Rect::Fill(24, 20, 24, 70), "", 16);
  rateText.vAlign = ui::VAlign::Top;
  rate.Add<ui::Button>("CloseRateGameButton", BottomStrip(16, 40, 190), "Close");
  rate.active = false;

  // The notice sits in the fight strip's free right end, past its last button, so it covers no control.
  auto& saved = canvas_.Add<ui::Panel>("GameSave", ui::Rect::Anchored({1, 0}, {1, 0}, -18, kHeaderHeight + 13, 172, 40),
                                       ui::PanelStyle::Card);
  auto& savedText = saved.Add<ui::Label>("GameSaveText", ui::Rect::Fill(14, 0, 44, 0), "", 15);
  savedText.wrap = false;
  saved.Add<ui::Button>("CloseGameSavedButton", ui::Rect::Anchored({1, 0.5f}, {1, 0.5f}, -6, 0, 30, 28), "x",
                        ui::ButtonStyle::Secondary);
  saved.active = false;
}

// The exit box: a shade over the whole screen (while it is open nothing behind it takes the pointer); the
// save system fills it and binds its buttons (the "ExitBox" slot).
void GameScreen::BuildExitBox(const TabPanel* panel) {
  auto& shade = canvas_.Add<ui::Panel>("ExitBox", ui::Rect::Fill(), ui::PanelStyle::Clear);
  shade.fill = ui::Color{0, 0, 0, 0.55f};
  shade.pointerTarget = true;
  auto& content = shade.Add<ui::Element>("ExitBoxContent", ui::Rect::Fill());
  if (panel != nullptr) panel->build(content);
  parts_.slots.push_back(&content);
  shade.Group().Close();
  parts_.exitBox = &shade;
}

// The save box: a window over the settings with the save, export and import controls (the "SaveBox" slot).
void GameScreen::BuildSaveBox(const TabPanel* panel) {
  auto& box = AddWindow(canvas_, "SaveBox", 620, 500, "Saves");
  auto& content = box.Add<ui::Element>("SaveBoxContent", ui::Rect::Fill(30, 56, 30, 66));
  if (panel != nullptr) panel->build(content);
  parts_.slots.push_back(&content);
  box.Add<ui::Button>("CloseSaveBoxButton", BottomStrip(16, 38, 210), "Close").SetOnClick([&box] {
    box.Group().Close();
  });
  parts_.saveBox = &box;
}

// The pre-loader's screen, over the game's frame while the pre-loader scene runs; the save system fills it
// and shows it (the "PreLoader" slot).
void GameScreen::BuildPreLoader(const TabPanel* panel) {
  auto& cover = canvas_.Add<ui::Panel>("PreLoader", ui::Rect::Fill(), ui::PanelStyle::Clear);
  cover.fill = ui::Color::Rgb(0x0B0810);
  cover.pointerTarget = false;  // it only hides the screen: nothing behind it waits for it to go
  auto& content = cover.Add<ui::Element>("PreLoaderContent", ui::Rect::Fill());
  if (panel != nullptr) panel->build(content);
  parts_.slots.push_back(&content);
  cover.active = false;
}

// The cover of the first seconds of a scene, drawn over everything; CloseLoadingScreen binds and removes it.
void GameScreen::BuildLoadingCover() {
  auto& cover = canvas_.Add<ui::Panel>("LoadingScreen", ui::Rect::Fill(), ui::PanelStyle::Clear);
  cover.fill = ui::Color::Rgb(0x0B0810);
  cover.pointerTarget = false;  // it only hides the screen: nothing behind it waits for it to go
  auto& title =
      cover.Add<ui::Label>("LoadingTitle", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 1}, 0, 0, 600, 90), "VORK", 72);
  title.bold = true;
  title.color = kGoldText;
  title.hAlign = ui::HAlign::Center;
  auto& line = cover.Add<ui::Label>("LoadingText", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0}, 0, 10, 600, 30),
                                    "The hero wakes up...", 18);
  line.color = kDimText;
  line.hAlign = ui::HAlign::Center;
  cover.active = false;
}

ui::Binder GameScreen::TabBinder(std::string_view feature) {
  if (const TabInfo* tab = FindTab(feature))
    return ui::Binder(*parts_.tabs[static_cast<std::size_t>(tab - Tabs().data())], std::string(feature));
  for (std::size_t k = 0; k < kOverlaySlots.size(); ++k) {
    if (kOverlaySlots[k] == feature) return ui::Binder(*parts_.slots[k]->Parent(), std::string(feature));
  }
  throw ui::BindError("GameScreen: no tab named \"" + std::string(feature) + "\"");
}

void GameScreen::Request(std::string_view feature) {
  if (onTabButton) {
    onTabButton(feature);
  } else if (feature == "SettingsFeature") {
    ToggleSettings();
  } else {
    OpenTab(feature);
  }
}

ui::ClickHoldRepeater& GameScreen::HoldRepeat(ui::Button& button) {
  repeaters_.push_back(std::make_unique<ui::ClickHoldRepeater>(button));
  return *repeaters_.back();
}

ui::ClickLongPress& GameScreen::LongPress(ui::Button& button, std::function<void()> onHold) {
  longPresses_.push_back(std::make_unique<ui::ClickLongPress>(button, std::move(onHold)));
  return *longPresses_.back();
}

ui::FoldoutMenu& GameScreen::Foldout(ui::Element& menu, ui::Element& opener) {
  foldouts_.push_back(std::make_unique<ui::FoldoutMenu>(menu, opener));
  return *foldouts_.back();
}

void GameScreen::Pulse(ui::Element& marker) { pulses_.push_back(std::make_unique<ui::PulsingHighlight>(marker)); }

void GameScreen::StepWidgets(float deltaTime) {
  for (const auto& r : repeaters_) r->Update(deltaTime);
  for (const auto& l : longPresses_) l->Update(deltaTime);
  for (const auto& f : foldouts_) f->Update(deltaTime);
  widgetTime_ += static_cast<double>(deltaTime);
  for (const auto& p : pulses_) p->Update(widgetTime_);
}

bool GameScreen::OpenTab(std::string_view feature) {
  const TabInfo* wanted = FindTab(feature);
  if (wanted == nullptr) return false;
  if (onShowTab) {
    onShowTab(feature);
    return true;
  }
  for (std::size_t i = 0; i < Tabs().size(); ++i) {
    shown_[i] = Tabs()[i].feature == feature;
    SetShown(*parts_.tabs[i], Tabs()[i].hiding, shown_[i]);
  }
  NoteOpenTab();
  // Opening a tab also closes the settings overlay.
  parts_.settings->Group().Close();
  ShowBottomMenu(wanted->menu);
  return true;
}

void GameScreen::MarkWindowSize(int size) {
  // Drawn as the settings' other choices are: the size the window has bright, the others dimmed (all of them
  // while it has none of the sizes).
  SettingButtonGroup group;
  for (ui::Button* button : parts_.windowSizes) group.Buttons.push_back(button->Ref());
  group.Recolor(size);
}

bool GameScreen::ClickTab(std::string_view feature) {
  const TabInfo* wanted = FindTab(feature);
  if (wanted == nullptr) return false;
  // A tab of a bottom menu is reached through the main-bar button that shows the menu, then its own button.
  if (!wanted->menu.empty()) {
    for (const MainBarEntry& entry : MainBar()) {
      const TabInfo* first = FindTab(entry.feature);
      if (first != nullptr && first->menu == wanted->menu && entry.feature != feature) Request(entry.feature);
    }
  }
  Request(feature);
  return true;
}

bool GameScreen::SetTabShown(std::string_view feature, bool shown) {
  const TabInfo* tab = FindTab(feature);
  if (tab == nullptr) return false;
  const auto i = static_cast<std::size_t>(tab - Tabs().data());
  if (shown_[i] == shown) return true;
  shown_[i] = shown;
  NoteOpenTab();
  SetShown(*parts_.tabs[i], tab->hiding, shown);
  MarkButtons();
  return true;
}

void GameScreen::NoteOpenTab() {
  openTab_ = {};
  for (std::size_t i = 0; i < Tabs().size(); ++i)
    if (shown_[i]) {
      openTab_ = Tabs()[i].feature;
      return;
    }
}

bool GameScreen::ShowBottomMenu(std::string_view menu) {
  bool known = menu.empty();
  for (std::string_view m : BottomMenus()) known = known || m == menu;
  if (!known) return false;
  for (std::size_t i = 0; i < BottomMenus().size(); ++i) parts_.menus[i]->active = BottomMenus()[i] == menu;
  shownMenu_ = std::string(menu);
  MarkButtons();
  return true;
}

// A tab's button is marked while its tab shows; a main-bar button while its menu shows, or with no menu,
// the one that opens the open tab.
void GameScreen::MarkButtons() {
  for (std::size_t i = 0; i < Tabs().size(); ++i)
    if (ui::Button* b = parts_.tabButtons.empty() ? nullptr : parts_.tabButtons[i]) b->selected = shown_[i];
  const std::string_view open = OpenTabName();
  for (std::size_t i = 0; i < parts_.mainButtons.size(); ++i) {
    const TabInfo* tab = FindTab(MainBar()[i].feature);
    parts_.mainButtons[i]->selected = shownMenu_.empty() ? tab->feature == open : tab->menu == shownMenu_;
  }
}

void GameScreen::ToggleSettings() { parts_.settings->Group().SetOpen(!parts_.settings->Group().IsOpen()); }

void GameScreen::SetSettingsShown(bool shown) { parts_.settings->Group().SetOpen(shown); }

bool GameScreen::SettingsShown() const { return parts_.settings->GroupIfAny()->IsOpen(); }

void GameScreen::ToggleExitBox() { parts_.exitBox->Group().SetOpen(!parts_.exitBox->Group().IsOpen()); }

bool GameScreen::ExitBoxShown() const { return parts_.exitBox->GroupIfAny()->IsOpen(); }

}  // namespace vork::screen
