/*
 * Builds the help tab's elements, finds them again by name and connects their clicks to
 * InfosPanel. The kButtons table drives all three steps, so a button's place, name and action come
 * from one row. Build has to run on the tab's content before a Binding is made, because the
 * constructor looks up the names Build gave. Text goes the other way: InfosPanel fills an
 * InfoDisplay and Write copies it into the title and the body.
 */
#include "core/InfoPanel.h"

#include <array>
#include <string>

#include "core/InfosPanel.h"
#include "core/PatchNote.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "core/screen/ScreenStyle.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork::InfoPanel {
namespace {

// The handler is both part of the element's name and the key the click is dispatched on; the
// caption is only shown.
struct HelpButton {
  std::string_view handler, caption;
};
// The three general texts first, then the features in InfosPanel::FeatureHandlers() order.
constexpr std::array<HelpButton, 24> kButtons{{
    {"GeneralInfos", "General"},
    {"AchievementInfos", "Achievements"},
    {"ManaCapLimit", "Mana Cap Rate"},
    {"TrainingInfos", "Spells"},
    {"QuestInfos", "Quests"},
    {"ConjuringInfos", "Conjuring"},
    {"SlavesworkInfos", "Demons"},
    {"TownInfos", "Town & Plaza"},
    {"MinionInfos", "Minion"},
    {"MinionLabInfos", "Minion Lab"},
    {"AdventureInfos", "Adventure"},
    {"GatheringInfos", "Gathering"},
    {"CraftingInfos", "Crafting"},
    {"GeneratorInfos", "Generator"},
    {"DungeonInfos", "Dungeon"},
    {"BattlefieldInfos", "Battlefield"},
    {"ClassesInfos", "Classes"},
    {"AlchemyLabInfos", "Alchemy Lab"},
    {"SlimeAdventureInfos", "Slime Adventure"},
    {"WaifuInfos", "Slimes"},
    {"SynergyInfos", "Synergy"},
    {"ReincarnateInfos", "Reincarnation"},
    {"ShopInfos", "Shops"},
    {"TipsInfos", "Tips"},
}};

// "QuestInfos" becomes "InfoQuestInfosButton". Build and Binding both take the name from here, so
// they cannot drift apart.
std::string ButtonName(std::string_view handler) { return "Info" + std::string(handler) + "Button"; }

}  // namespace

void Build(ui::Element& content) {
  constexpr float kW = 150, kH = 32, kGap = 6;
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    // Three columns, filled row by row: index 4 is column 1 of row 1, at x 156 and y 38.
    const float x = static_cast<float>(i % 3) * (kW + kGap);
    const float y = static_cast<float>(i / 3) * (kH + kGap);
    auto& b = content.Add<ui::Button>(ButtonName(kButtons[i].handler), ui::Rect::At(x, y, kW, kH),
                                      std::string(kButtons[i].caption), ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(14);
  }
  // The 8 is the row count of 24 buttons in three columns, which puts the links at 8 * 38 + 18 =
  // 322. It does not follow the table: a 25th button would open a ninth row from 304 to 336,
  // across the caption.
  const float linksTop = 8 * (kH + kGap) + 18;
  content.Add<ui::Label>("InfoLinksCaption", ui::Rect::At(0, linksTop, 462, 20), "Elsewhere", 13).color =
      screen::kDimText;
  content.Add<ui::Button>("InfoDiscordButton", ui::Rect::At(0, linksTop + 24, kW, 34), "Community chat",
                          ui::ButtonStyle::Secondary);
  content.Add<ui::Button>("InfoWikiButton", ui::Rect::At(kW + kGap, linksTop + 24, kW, 34), "Fan wiki",
                          ui::ButtonStyle::Secondary);
  content.Add<ui::Button>("PatchNotesButton", ui::Rect::At(2 * (kW + kGap), linksTop + 24, kW, 34), "Patch notes",
                          ui::ButtonStyle::Primary);

  // The button grid is 3 * 150 + 2 * 6 = 462 wide; the page starts at 484, clear of it.
  auto& page = content.Add<ui::Panel>("InfoPage", ui::Rect::Fill(484, 0, 0, 0), ui::PanelStyle::Inset);
  auto& title = page.Add<ui::Label>("InfoTitleText", ui::Rect::At(18, 10, 700, 30), "", 20);
  title.bold = true;
  title.color = screen::kGoldText;
  auto& view = page.Add<ui::ScrollView>("InfoScroll", ui::Rect::Fill(18, 48, 12, 12));
  auto& body = view.Content().Add<ui::Label>("InfoDisplayText", ui::Rect::Sized(0, 20), "", 15);
  body.autoHeight = true;
  body.vAlign = ui::VAlign::Top;
}

Binding::Binding(const ui::Binder& tab) {
  // Keeps the table's order, which TryBind relies on when it pairs buttons[i] with kButtons[i].
  for (const HelpButton& b : kButtons) buttons.push_back(tab.Bind<ui::Button>(ButtonName(b.handler)).Ref());
  chat = tab.Bind<ui::Button>("InfoDiscordButton").Ref();
  wiki = tab.Bind<ui::Button>("InfoWikiButton").Ref();
  patchNotes = tab.Bind<ui::Button>("PatchNotesButton").Ref();
  title_ = tab.Bind<ui::Label>("InfoTitleText").Ref();
  body_ = tab.Bind<ui::Label>("InfoDisplayText").Ref();
  scroll_ = tab.Bind<ui::ScrollView>("InfoScroll").Ref();
}

void Binding::Write(const InfoDisplay& d) const {
  ui::SetText(title_, d.TitleText);
  auto* body = ui::As<ui::Label>(body_);
  // Unchanged text returns before the scroll is touched, so clicking the same help again keeps the
  // reader's place.
  if (body == nullptr || body->Text() == d.DisplayText) return;
  body->SetText(d.DisplayText);
  if (auto* view = ui::As<ui::ScrollView>(scroll_)) view->Scroll().SetVerticalNormalized(1);
}

// The binding is dropped at once and connects no click; what remains is the lookup itself, which
// fails if the tab lacks one of the names.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

// Gives null when the runtime has no screen; the caller may keep that null, as the free Write
// below accepts it.
std::shared_ptr<const Binding> TryBind(InfosPanel& panel) {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(panel.runtime());
  if (s == nullptr) return nullptr;
  auto binding = std::make_shared<const Binding>(s->TabBinder("InfoFeature"));
  // The buttons outlive a scene change; the panel may not.
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    // Capturing the string_view is enough, since it points at a literal of the table. The three
    // general texts are put together in code and have methods of their own; any other handler goes
    // to FeatureInfos, so a new feature row needs no branch here but does need a help section of
    // that name.
    ui::OnClick(binding->buttons[i], platform::WeakCall(&panel, [handler = kButtons[i].handler](InfosPanel& ip) {
                  if (handler == "GeneralInfos")
                    ip.GeneralInfos();
                  else if (handler == "AchievementInfos")
                    ip.AchievementInfos();
                  else if (handler == "ManaCapLimit")
                    ip.ManaCapLimit();
                  else
                    ip.FeatureInfos(handler);
                }));
  }
  ui::OnClick(binding->chat, platform::WeakCall(&panel, &InfosPanel::DiscordLink));
  ui::OnClick(binding->wiki, platform::WeakCall(&panel, &InfosPanel::WikiLink));
  ui::OnClick(binding->patchNotes, platform::WeakCall(&panel, [](InfosPanel& ip) {
                // PN is read at the click, not while binding, so it may be set later.
                if (ip.PN != nullptr) ip.PN->CheckPatchNote();
              }));
  return binding;
}

void Write(const std::shared_ptr<const Binding>& binding, const InfoDisplay& d) {
  if (binding) binding->Write(d);
}

}  // namespace vork::InfoPanel
