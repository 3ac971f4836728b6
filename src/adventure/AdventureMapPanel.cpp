/*
 * Builds the adventure tab's map area and connects it to its owner. Build creates the elements
 * under fixed names, Binding finds them again by those names, SetHandlers attaches the owner's
 * callbacks, and Write copies a Display into them. Build must therefore run before a Binding is
 * made, and a name changed on one side must change on the other. The panel keeps no page or
 * selection of its own: both come in through Display and the handlers.
 */
#include "adventure/AdventureMapPanel.h"

#include <string_view>
#include <vector>

#include "adventure/ZoneTable.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::AdventureMapPanel {
namespace {

// Six columns fill 6 + 6 × 108 + 5 × 4 = 674 of the 682 units of width, so a wider cell or gap
// soon runs over the edge.
constexpr float kW = 682, kH = 380;
constexpr int kColumns = 6;
constexpr float kCellW = 108, kCellH = 40, kGap = 4, kGridY = 34;

// The places that are not adventure locations, on every page.
struct Place {
  // The hover text serves twice: it forms the button's element name and is the argument handed to
  // the hover handler.
  std::string_view hover, caption;
};
constexpr std::array<Place, 5> kPlaces = {{{"MouseOverGatheringZone", "Gathering"},
                                           {"MouseOverCraftingZone", "Crafting"},
                                           {"MouseOverCooking", "Kitchen"},
                                           {"MouseOverFishing", "Lake"},
                                           {"MouseOverComingSoon", "???"}}};

// A location's button: its code over its name without tags.
std::string Caption(const Zones::Location& l) {
  // A location with a portal of its own is captioned by its frame name, the others by their plain
  // name.
  std::string name(l.ownPortal != 0 ? l.frameName : l.name);
  // Cuts one tag per round and searches again from the start: "<b>Lake</b>" becomes "Lake</b>",
  // then "Lake".
  for (std::size_t open = name.find('<'); open != std::string::npos; open = name.find('<')) {
    const std::size_t close = name.find('>', open);
    // An opening bracket with no closing one stays in the text; without this exit the loop would
    // find it again forever.
    if (close == std::string::npos) break;
    name.erase(open, close - open + 1);
  }
  return (l.code.empty() ? std::string("END") : std::string(l.code)) + "\n" + name;
}

// Build and Binding both take the name from here, so they agree: "MouseOverFishing" gives
// "AdventureMapMouseOverFishing".
std::string ButtonName(std::string_view hover) { return "AdventureMap" + std::string(hover); }

}  // namespace

// Labels created with empty text get their content from Binding::Write.
void Build(ui::Element& area) {
  auto& title = area.Add<ui::Label>("AdventureMapName", ui::Rect::At(8, 4, 470, 30), "", 20);
  title.bold = true;
  title.color = screen::kGoldText;
  title.wrap = false;
  auto& open = area.Add<ui::Button>("AdventureMapOpen", ui::Rect::At(kW - 140, 4, 132, 30), "World Map",
                                    ui::ButtonStyle::Primary);
  open.SetTooltip("Pick the place your minion fights in");

  // The spawn chances of the four tiers, rarest first.
  auto& chances = area.Add<ui::Panel>("AdventureDropChances", ui::Rect::At(8, 44, 260, 120), ui::PanelStyle::Inset);
  auto& head = chances.Add<ui::Label>("AdventureDropChancesTitle", ui::Rect::At(8, 4, 244, 20), "Spawn chances", 13);
  head.color = screen::kDimText;
  // This order, rarest first, must match tiers_ in Binding and tierTexts in Display, which are
  // paired by index.
  constexpr std::array<std::string_view, 4> kTierNames = {"AdventureDropLegendary", "AdventureDropEpic",
                                                          "AdventureDropRare", "AdventureDropCommon"};
  // Each chance beside its tier's name: the figures' colours follow the map's band, not the tier.
  constexpr std::array<std::string_view, 4> kTierWords = {"Legendary", "Epic", "Rare", "Common"};
  for (int k = 0; k < 4; ++k) {
    // The rows start at 26, 48, 70 and 92, so the last ends at 112 within the panel's 120.
    const float y = 26 + static_cast<float>(k) * 22;
    // The tier's word never changes, so its label has a name of its own and Binding does not look
    // it up.
    auto& word = screen::LineLabel(chances, std::string(kTierNames[k]) + "Caption", ui::Rect::At(8, y, 100, 20),
                                   std::string(kTierWords[k]), 13);
    word.color = screen::kDimText;
    auto& l = chances.Add<ui::Label>(std::string(kTierNames[k]), ui::Rect::At(112, y, 140, 20), "", 15);
    l.wrap = false;
  }

  // The world map, over the whole area while open.
  auto& main = area.Add<ui::Panel>("AdventureMapMain", ui::Rect::At(0, 0, kW, kH), ui::PanelStyle::Window);
  // The map starts closed; Write shows or hides it from mainMapShown.
  main.active = false;
  main.Add<ui::Button>("AdventureMapPrevious", ui::Rect::At(6, 4, 36, 26), "<", ui::ButtonStyle::Secondary);
  auto& pageTitle = main.Add<ui::Label>("AdventureMapPageTitle", ui::Rect::At(48, 4, 300, 26), "", 15);
  pageTitle.color = screen::kGoldText;
  main.Add<ui::Button>("AdventureMapNext", ui::Rect::At(354, 4, 36, 26), ">", ui::ButtonStyle::Secondary);
  main.Add<ui::Button>("AdventureMapClose", ui::Rect::At(kW - 86, 4, 80, 26), "Close", ui::ButtonStyle::Secondary);
  // The three pages occupy the same rectangle, so only one may be active at a time.
  for (int page = 0; page < 3; ++page) {
    auto& p = main.Add<ui::Panel>("AdventureMapPage" + std::to_string(page + 1),
                                  ui::Rect::At(0, kGridY, kW, 3 * (kCellH + kGap)), ui::PanelStyle::Clear);
    p.active = page == 0;  // the world map opens on its first page until another is turned to
    int cell = 0;
    for (int map = 0; map < Zones::kLocations; ++map) {
      const Zones::Location& l = Zones::At(map);
      // Groups count from 1 and pages from 0. A location of another group is skipped without using
      // up a cell.
      if (l.group != page + 1) continue;
      // Cells fill row by row: the eighth location of a page has cell 7, column 1 and row 1, which
      // puts it at x 118 and y 44. The page is three rows high, so it holds 18 locations; a
      // nineteenth would land on the row of places below.
      const float x = 6 + static_cast<float>(cell % kColumns) * (kCellW + kGap);
      const float y = static_cast<float>(cell / kColumns) * (kCellH + kGap);
      auto& b = p.Add<ui::Button>(ButtonName(l.hover), ui::Rect::At(x, y, kCellW, kCellH), Caption(l),
                                  ui::ButtonStyle::Secondary);
      b.Caption().SetFontSize(11);
      b.Caption().shrinkToFit = true;  // a long zone name takes a third line
      ++cell;
    }
  }
  // The places sit under the three rows, at 34 + 3 × 44 = 166, outside the pages, so they stay
  // when the page turns.
  const float placesY = kGridY + 3 * (kCellH + kGap);
  for (std::size_t k = 0; k < kPlaces.size(); ++k) {
    auto& b = main.Add<ui::Button>(ButtonName(kPlaces[k].hover),
                                   ui::Rect::At(6 + static_cast<float>(k) * (kCellW + kGap), placesY, kCellW, 26),
                                   std::string(kPlaces[k].caption), ui::ButtonStyle::Flat);
    b.Caption().SetFontSize(11);
  }
  // The box runs from 198 to 342, which leaves a gap of 4 above the Join button at 346.
  auto& description = main.Add<ui::Panel>(
      "AdventureMapDescriptionBox", ui::Rect::At(6, placesY + 32, kW - 12, kH - placesY - 70), ui::PanelStyle::Inset);
  auto& text =
      description.Add<ui::Label>("AdventureMapDescription", ui::Rect::At(8, 4, kW - 28, kH - placesY - 78), "", 14);
  text.vAlign = ui::VAlign::Top;
  main.Add<ui::Button>("AdventureMapJoin", ui::Rect::At(kW - 126, kH - 34, 120, 30), "Join", ui::ButtonStyle::Primary);
}

// Looks each element up once and keeps references, so later writes need no search by name.
Binding::Binding(const ui::Binder& tab) {
  name_ = tab.Bind<ui::Label>("AdventureMapName").Ref();
  open_ = tab.Bind<ui::Button>("AdventureMapOpen").Ref();
  tiers_ = {tab.Bind<ui::Label>("AdventureDropLegendary").Ref(), tab.Bind<ui::Label>("AdventureDropEpic").Ref(),
            tab.Bind<ui::Label>("AdventureDropRare").Ref(), tab.Bind<ui::Label>("AdventureDropCommon").Ref()};
  main_ = tab.Bind<ui::Panel>("AdventureMapMain").Ref();
  previous_ = tab.Bind<ui::Button>("AdventureMapPrevious").Ref();
  next_ = tab.Bind<ui::Button>("AdventureMapNext").Ref();
  close_ = tab.Bind<ui::Button>("AdventureMapClose").Ref();
  pageTitle_ = tab.Bind<ui::Label>("AdventureMapPageTitle").Ref();
  for (int page = 0; page < 3; ++page)
    pages_[static_cast<std::size_t>(page)] = tab.Bind<ui::Panel>("AdventureMapPage" + std::to_string(page + 1)).Ref();
  // Locations and fixed places go into one list, so SetHandlers treats them alike.
  for (const Zones::Location& l : Zones::All())
    places_.emplace_back(tab.Bind<ui::Button>(ButtonName(l.hover)).Ref(), std::string(l.hover));
  for (const Place& p : kPlaces)
    places_.emplace_back(tab.Bind<ui::Button>(ButtonName(p.hover)).Ref(), std::string(p.hover));
  description_ = tab.Bind<ui::Label>("AdventureMapDescription").Ref();
  join_ = tab.Bind<ui::Button>("AdventureMapJoin").Ref();
}

void Binding::SetHandlers(const Handlers& h) const {
  for (const auto& [ref, hover] : places_) {
    auto* b = ui::As<ui::Button>(ref);
    // A reference that no longer yields a button is passed over, and the rest are still connected.
    if (b == nullptr) continue;
    // The callbacks run long after this call, so they hold their own copies of the handler and the
    // name instead of referring to h or places_.
    const auto call = h.hover;
    const std::string name = hover;
    b->On(ui::PointerEventType::Enter, [call, name](const ui::PointerEvent&) { call(name); });
    // A click reports the place just as the pointer's entry does, so it can also be picked without
    // hovering.
    b->SetOnClick([call, name] { call(name); });
  }
  ui::OnClick(join_, h.join);
  ui::OnClick(open_, h.open);
  ui::OnClick(close_, h.close);
  ui::OnClick(previous_, h.previous);
  ui::OnClick(next_, h.next);
}

void Binding::Write(const Display& d) const {
  SetText(name_, d.mapName);
  for (std::size_t k = 0; k < 4; ++k) SetText(tiers_[k], d.tierTexts[k]);
  ui::Show(main_, d.mainMapShown);
  // Pages count from 0 here; a page outside 0 to 2 hides all three.
  for (int page = 0; page < 3; ++page) ui::Show(pages_[static_cast<std::size_t>(page)], page == d.page);
  // Page 1 reads "World Map - page 2 / 3"; outside the range the title carries no number.
  SetText(pageTitle_, d.page >= 0 && d.page <= 2 ? "World Map - page " + std::to_string(d.page + 1) + " / 3"
                                                 : std::string("World Map"));
  SetText(description_, d.description);
}

// The binding is dropped at once, so this call performs the lookups by name and keeps nothing.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::AdventureMapPanel
