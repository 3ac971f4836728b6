/*
 * Lays out the crafting tab and connects it to its owner without holding any crafting state. Build
 * creates the elements under fixed names, and a Binding later finds them by the same names and
 * keeps references. SetHandlers turns pointer events into an Action with a gem number, and Write
 * copies a Display, a full picture of the state, onto the elements. Build therefore has to run
 * before a Binding is made, and a name changed in one must change in the other.
 */
#include "crafting/CraftingPanel.h"

#include <optional>
#include <string_view>

#include "core/screen/ScreenStyle.h"
#include "items/ItemCatalogue.h"
#include "items/Quality.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::CraftingPanel {
namespace {

// In the order of the Requirement enum, because Write pairs texts and labels by index.
constexpr std::array<const char*, 5> kRequirementNames = {"Void", "Astral", "Divine", "Voas", "Asdi"};
constexpr std::array<const char*, 3> kSkillNames = {"VoidSkill", "AstralSkill", "DivineSkill"};

std::string Name(std::string_view part) { return "Crafting" + std::string(part); }

const std::string kSelectTip = "Queue the transfer amount of crafts of the gem pointed at last";
const std::string kNothingToSelect = "Point at a gem first: Craft queues the gem pointed at last";
const std::string kGemLocked = "Locked: the description says what it needs";

constexpr float kGemW = 44, kGemH = 40, kGemStep = 47, kRowStep = 44, kCaptionW = 100;
// The gem rows have room for 14 columns: 100 + 14 x 47 + 12 puts the details card at 770 and
// leaves it 582 wide.
constexpr float kRightX = kCaptionW + 14 * kGemStep + 12, kRightW = 1352 - kRightX;

// The gem's item of the catalogue, whose picture and quality colour the bag shows too.
const Item* GemItem(const gems::Gem& gem) {
  // Searches the authored catalogue, not the player's inventory, so the panel needs no inventory
  // to be built. Callers leave out the picture on null.
  for (const auto& item : AuthoredCatalogue().items)
    if (item->itemID == gem.itemId) return item.get();
  return nullptr;
}

// A quality colour that does not parse falls back to the default Color.
ui::Color QualityTint(const Item& item) {
  return ui::ParseColor(QualityColor(static_cast<std::int32_t>(item.quality))).value_or(ui::Color{});
}

void BuildGem(ui::Element& content, const gems::Gem& gem, float x, float y) {
  auto& b = content.Add<ui::Button>(GemButtonName(gem.number), ui::Rect::At(x, y, kGemW, kGemH),
                                    std::to_string(gem.member), ui::ButtonStyle::Secondary);
  // A gem without a catalogue item keeps its button and number; only then does the caption keep
  // the whole width.
  if (const Item* item = GemItem(gem)) {
    b.Add<ui::Image>(GemButtonName(gem.number) + "Icon", ui::Rect::At(2, 7, 26, 26), item->icon, QualityTint(*item))
        .pointerTarget = false;
    b.Caption().rect = ui::Rect::Fill(26, 0, 3, 0);
    b.Caption().hAlign = ui::HAlign::Right;
  }
  // The name's colour (the renderer keeps it readable on the button).
  if (const std::optional<ui::Color> colour = ui::ParseColor(gem.colour)) b.Caption().color = *colour;
  b.Caption().bold = true;
  b.SetTooltip(gem.name);
  const std::string lockName = GemLockName(gem.number);
  if (lockName.empty()) return;
  // The lock only covers the gem: the pointer reaches the button, whose hover says what the gate asks.
  screen::LockCover(b, lockName, ui::Rect::Fill(), 9).active = true;
}

ui::Label& Marker(ui::Button& toggle, const std::string& name) {
  // Placed from the toggle's right edge: on a button 160 wide it runs from 116 to 152. It starts
  // hidden and Write shows it while the toggle is off.
  auto& off = toggle.Add<ui::Label>(name, ui::Rect::At(toggle.rect.size.x - 44, 4, 36, 24), "OFF", 12);
  off.color = screen::kDemonRed;
  off.bold = true;
  off.hAlign = ui::HAlign::Right;
  off.pointerTarget = false;
  off.active = false;
  return off;
}

}  // namespace

std::string GemButtonName(int number) { return "Crafting" + gems::ButtonName(number); }

std::string GemLockName(int number) {
  const std::string lock = gems::LockName(number);
  // The empty name must stay empty and not become the bare prefix, because BuildGem and the
  // Binding take it to mean that the gem has no lock.
  return lock.empty() ? std::string() : "Crafting" + lock;
}

void Build(ui::Element& content) {
  // The gems, one row per family, by member.
  for (std::size_t f = 0; f < gems::kFamilies.size(); ++f) {
    const gems::FamilyRow& row = gems::kFamilies[f];
    const float y = static_cast<float>(f) * kRowStep;
    auto& caption =
        content.Add<ui::Label>(Name(std::string(row.name) + "Caption"), ui::Rect::At(0, y, kCaptionW - 6, kGemH),
                               std::string(row.name) + "\n" + gems::Of(row.first).name, 12);
    caption.color = screen::kDimText;
    caption.wrap = false;
    // A family's gems have consecutive numbers from row.first, so k gives both the gem and its
    // column: k = 2 stands at x = 100 + 2 x 47 = 194.
    for (int k = 0; k < row.count; ++k)
      BuildGem(content, gems::Of(row.first + k), kCaptionW + static_cast<float>(k) * kGemStep, y);
  }

  // The toggles, the skills and the crafting toggle's tooltip below the gems.
  constexpr float kBelow = 7 * kRowStep + 6;
  auto& craft = content.Add<ui::Button>(Name("CraftOnOffButton"), ui::Rect::At(0, kBelow, 160, 32), "Crafting",
                                        ui::ButtonStyle::Secondary);
  Marker(craft, Name("CraftOnOffLock"));
  auto& gemMax = content.Add<ui::Button>(Name("GemMaxOnOffButton"), ui::Rect::At(168, kBelow, 160, 32), "Hide maxed",
                                         ui::ButtonStyle::Secondary);
  Marker(gemMax, Name("GemMaxOnOffLock"));
  // The third label ends at 340 + 2 x 140 + 136 = 756, just short of the details card at 770.
  for (std::size_t k = 0; k < kSkillNames.size(); ++k) {
    auto& skill = screen::LineLabel(content, Name(kSkillNames[k]),
                                    ui::Rect::At(340 + static_cast<float>(k) * 140, kBelow, 136, 32), "", 13, true);
    skill.color = screen::kGoldText;
  }
  auto& box = content.Add<ui::Panel>(Name("TooltipBox"), ui::Rect::At(0, kBelow + 38, 328, 34), ui::PanelStyle::Window);
  box.pointerTarget = false;
  auto& tip = box.Add<ui::Label>(Name("TooltipText"), ui::Rect::Fill(8, 2, 8, 2), "", 13);
  tip.pointerTarget = false;
  box.active = false;

  // The details of the gem hovered last, what a craft of it costs, and the gem being crafted.
  auto& right =
      content.Add<ui::Panel>(Name("DetailsCard"), ui::Rect::At(kRightX, 0, kRightW, 380), ui::PanelStyle::Card);
  // Its name stays while no gem has been pointed at yet and the description is empty.
  screen::LineLabel(right, Name("DetailsTitle"), ui::Rect::At(10, 6, kRightW - 20, 20), "Gem Crafting", 14, true)
      .color = screen::kGoldText;
  auto& description =
      right.Add<ui::Label>(Name("ItemDescription"), ui::Rect::At(10, 30, kRightW - 20, 214), "", screen::kBodyTextSize);
  description.vAlign = ui::VAlign::Top;
  // The whole block is one flat button; its lines take no pointer, so a click on a text still
  // reaches it.
  auto& area = right.Add<ui::Button>(Name("ItemRequierement"), ui::Rect::At(8, 250, kRightW - 16, 64), "",
                                     ui::ButtonStyle::Flat);
  area.SetTooltip("The resources owned / the cost of one craft");
  // Void shares its place with Voas, and Astral with Asdi. They do not overprint because a hover
  // empties all five texts before it fills those of one family.
  for (std::size_t k = 0; k < kRequirementNames.size(); ++k) {
    // Void, Astral, Divine on three lines; the pair lines on the first two, when those three are empty.
    const float y = 2 + static_cast<float>(k < 3 ? k : k - 3) * 20;
    auto& line = screen::LineLabel(area, Name(std::string("ItemRequierement") + kRequirementNames[k]),
                                   ui::Rect::At(8, y, kRightW - 32, 20), "", 13);
    line.pointerTarget = false;
  }
  // Has no picture yet: it stays hidden until Write is given a gem under way.
  auto& currentIcon = right.Add<ui::Image>(Name("CurrentCraftIcon"), ui::Rect::At(10, 322, 26, 26));
  currentIcon.pointerTarget = false;
  currentIcon.active = false;
  auto& current =
      screen::LineLabel(right, Name("CurrentCraftText"), ui::Rect::At(40, 324, kRightW - 220, 24), "Empty", 14, true);
  current.color = screen::kGoldText;
  ui::AddBar(right, Name("Slider"), ui::Rect::At(10, 352, kRightW - 190, 10), screen::kSpiritViolet);
  right.Add<ui::Button>(Name("SelectButton"), ui::Rect::At(kRightW - 168, 324, 158, 40), "Craft")
      .SetTooltip(kSelectTip);
}

// Runs all the lookups of the constructor and drops the result; no handler is attached.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

// Looks each element up once and keeps its reference, so that Write, which runs every frame while
// the tab shows, need not search by name.
Binding::Binding(const ui::Binder& tab) {
  for (int g = 1; g <= gems::kGemCount; ++g) {
    const auto i = static_cast<std::size_t>(g - 1);
    gems_[i] = tab.Bind<ui::Button>(GemButtonName(g)).Ref();
    const std::string lock = GemLockName(g);
    // A gem without a lock leaves its reference empty, which Write tests before showing a lock.
    if (!lock.empty()) locks_[i] = tab.Bind<ui::Panel>(lock).Ref();
  }
  for (std::size_t k = 0; k < kSkillNames.size(); ++k) skills_[k] = tab.Bind<ui::Label>(Name(kSkillNames[k])).Ref();
  for (std::size_t k = 0; k < kRequirementNames.size(); ++k)
    requirements_[k] = tab.Bind<ui::Label>(Name(std::string("ItemRequierement") + kRequirementNames[k])).Ref();
  description_ = tab.Bind<ui::Label>(Name("ItemDescription")).Ref();
  requirementArea_ = tab.Bind<ui::Button>(Name("ItemRequierement")).Ref();
  currentCraft_ = tab.Bind<ui::Label>(Name("CurrentCraftText")).Ref();
  currentIcon_ = tab.Bind<ui::Image>(Name("CurrentCraftIcon")).Ref();
  slider_ = tab.Bind<ui::Slider>(Name("Slider")).Ref();
  select_ = tab.Bind<ui::Button>(Name("SelectButton")).Ref();
  craftOnOff_ = tab.Bind<ui::Button>(Name("CraftOnOffButton")).Ref();
  craftOnOffLock_ = tab.Bind<ui::Label>(Name("CraftOnOffLock")).Ref();
  gemMaxOnOff_ = tab.Bind<ui::Button>(Name("GemMaxOnOffButton")).Ref();
  gemMaxOnOffLock_ = tab.Bind<ui::Label>(Name("GemMaxOnOffLock")).Ref();
  tooltip_ = tab.Bind<ui::Panel>(Name("TooltipBox")).Ref();
  tooltipText_ = tab.Bind<ui::Label>(Name("TooltipText")).Ref();
}

// Each callback holds its own copy of the handler, so the caller's function object need not
// outlive this call. Attach once per Binding.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto on = [&](const ui::ElementRef& ref, ui::PointerEventType type, Action action, int gem) {
    if (ui::Element* e = ref.get())
      e->On(type, [handler, action, gem](const ui::PointerEvent&) { handler(action, gem); });
  };
  // The gem number is 0 here because these actions concern no particular gem or, like Select, the
  // one the owner remembers.
  auto click = [&](const ui::ElementRef& ref, Action action) {
    ui::OnClick(ref, [handler, action] { handler(action, 0); });
  };
  for (int g = 1; g <= gems::kGemCount; ++g) {
    const ui::ElementRef& gem = gems_[static_cast<std::size_t>(g - 1)];
    on(gem, ui::PointerEventType::Enter, Action::GemEnter, g);
    on(gem, ui::PointerEventType::Exit, Action::GemExit, g);
    // A click selects the gem itself: what the pointer's arrival recorded when its gate holds, and nothing
    // when it does not (the arrival recorded nothing: the gem pointed at before must not be queued).
    ui::OnClick(gem, [handler, g] { handler(Action::SelectGem, g); });
  }
  click(select_, Action::Select);
  click(craftOnOff_, Action::CraftOnOff);
  on(craftOnOff_, ui::PointerEventType::Enter, Action::CraftOnOffEnter, 0);
  on(craftOnOff_, ui::PointerEventType::Exit, Action::CraftOnOffExit, 0);
  click(gemMaxOnOff_, Action::GemMaxOnOff);
  // There is no exit action for this toggle: its text goes to the description, which stays, and
  // not to the tooltip box.
  on(gemMaxOnOff_, ui::PointerEventType::Enter, Action::GemMaxOnOffEnter, 0);
  click(requirementArea_, Action::Requirement);
}

void Binding::Write(const Display& d) const {
  for (std::size_t i = 0; i < gems_.size(); ++i) {
    // Buttons, locks and liveness are separate inputs: a button may be hidden as maxed while its
    // gem can still be selected.
    ui::Show(gems_[i], d.buttons[i]);
    if (locks_[i]) ui::Show(locks_[i], d.locks[i]);
    // A gem whose gate fails cannot be chosen; pointing at it shows what the gate asks.
    ui::SetLive(gems_[i], d.gemSelectable[i], kGemLocked);
  }
  for (std::size_t k = 0; k < skills_.size(); ++k) ui::SetText(skills_[k], d.skills[k]);
  // Each line has a label of its own: the line break the kept text ends with would be an empty second line.
  for (std::size_t k = 0; k < requirements_.size(); ++k) {
    std::string_view line = d.requirements[k];
    // Only the view is shortened; the text in the Display keeps its line break.
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    ui::SetText(requirements_[k], line);
  }
  ui::SetText(description_, d.description);
  ui::SetText(currentCraft_, d.currentCraft);
  // While nothing can be selected the button gives the reason instead of its usual tip.
  ui::SetLive(select_, d.selectable, kNothingToSelect, kSelectTip);
  // A currentGem of 0 means nothing is being crafted, so the catalogue is not asked and the icon
  // is hidden.
  const Item* crafted = d.currentGem >= 1 ? GemItem(gems::Of(d.currentGem)) : nullptr;
  ui::Show(currentIcon_, crafted != nullptr);
  if (auto* icon = ui::As<ui::Image>(currentIcon_); icon != nullptr && crafted != nullptr) {
    // Write repeats every frame the tab shows, so the picture is set only when it differs.
    if (icon->Sprite() != crafted->icon) icon->SetSprite(crafted->icon);
    icon->color = QualityTint(*crafted);
  }
  ui::SetBar(slider_, d.slider);
  // The selected look marks the toggle as on, while the OFF marker below follows its own flag in
  // the Display.
  if (auto* b = ui::As<ui::Button>(craftOnOff_)) b->selected = d.craftOn;
  if (auto* b = ui::As<ui::Button>(gemMaxOnOff_)) b->selected = d.gemMaxOn;
  ui::Show(craftOnOffLock_, d.craftOnOffLock);
  ui::Show(gemMaxOnOffLock_, d.gemMaxOnOffLock);
  ui::Show(tooltip_, d.tooltipShown);
  ui::SetText(tooltipText_, d.tooltipText);
}

}  // namespace vork::CraftingPanel
