/*
 * Creates the book's elements by name, finds them again by the same names and copies a
 * StoryDisplay onto them. Build lays the elements out, Binding's constructor looks them up and
 * keeps references, and TryBind joins a Binding to a Story by wiring the clicks. Renaming an
 * element therefore means changing Build, Bind and the constructor together. Chapters are held by
 * position, index 0 being chapter I, so numerals, buttons and highlights share one order.
 */
#include "core/StoryPanel.h"

#include <array>
#include <string>

#include "core/Story.h"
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

namespace vork::StoryPanel {
namespace {

// Each numeral is part of an element name as well as a caption, and its index plus one is the
// chapter number passed to Story.
constexpr std::array<std::string_view, 16> kNumerals{"I",  "II", "III", "IV",  "V",    "VI",  "VII", "VIII",
                                                     "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV",  "XVI"};

// One half of the open book: a scrolling text on parchment.
void AddHalf(ui::Element& content, const std::string& name, float x) {
  // The label gets the bare name because that is the one bound later; the sheet and the scroll
  // view take suffixes to stay distinct from it.
  auto& sheet = content.Add<ui::Panel>(name + "Sheet", ui::Rect::At(x, 0, 420, 470), ui::PanelStyle::Inset);
  sheet.fill = ui::Color::Rgb(0x1C1610);
  auto& view = sheet.Add<ui::ScrollView>(name + "Scroll", ui::Rect::Fill(14, 12, 10, 12));
  auto& text = view.Content().Add<ui::Label>(name, ui::Rect::Sized(0, 20), "", 14);
  text.autoHeight = true;
  text.vAlign = ui::VAlign::Top;
  text.color = ui::Color::Rgb(0xE9DCC0);
}

// A new page starts at its top.
void SetPage(const ui::ElementRef& ref, const std::string& text) {
  // The scroll position is reset only when SetText returns true, so a Write that gets false here
  // leaves the reader's place alone.
  if (ui::SetText(ref, text)) {
    // The label sits inside the scroll view's content, not directly under the view, so the search
    // climbs the parents and stops at the nearest scroll view.
    for (ui::Element* e = ref.get()->Parent(); e != nullptr; e = e->Parent()) {
      if (auto* view = dynamic_cast<ui::ScrollView*>(e)) {
        view->Scroll().SetVerticalNormalized(1);
        break;
      }
    }
  }
}

}  // namespace

void Build(ui::Element& content) {
  for (std::size_t i = 0; i < kNumerals.size(); ++i) {
    const std::string numeral(kNumerals[i]);
    // Tabs are 28 high at a step of 32, leaving gaps of 4; chapter XVI (i = 15) starts at 480 and
    // ends at 508.
    auto& b = content.Add<ui::Button>("Chapter" + numeral, ui::Rect::At(0, 32.0f * static_cast<float>(i), 132, 28),
                                      "Chapter " + numeral, ui::ButtonStyle::Tab);
    b.Caption().SetFontSize(13);
    auto& on = b.Add<ui::Panel>("Chapter" + numeral + "On", ui::Rect::At(0, 4, 4, 20), ui::PanelStyle::Clear);
    on.fill = screen::kGold;
    on.pointerTarget = false;
    on.active = false;
    if (i > 0) b.active = false;  // shown once its chapter is reached
  }
  // Each half is 420 wide: the left one spans 148 to 568, the right one 588 to 1008, where the
  // close button also ends.
  AddHalf(content, "StoryLeftText", 148);
  AddHalf(content, "StoryRightText", 588);
  auto& prev = content.Add<ui::Button>("PrevPageOn", ui::Rect::At(148, 482, 150, 36), "Previous page",
                                       ui::ButtonStyle::Secondary);
  // Both page-turn buttons start inactive and appear once Write gets a display that has their
  // flags set.
  prev.active = false;
  auto& counter = content.Add<ui::Label>("StoryPage", ui::Rect::At(308, 482, 120, 36), "", 16);
  counter.hAlign = ui::HAlign::Center;
  counter.color = screen::kGoldText;
  content.Add<ui::Button>("NextPageOn", ui::Rect::At(438, 482, 150, 36), "Next page", ui::ButtonStyle::Secondary)
      .active = false;
  content.Add<ui::Button>("CloseStoryButton", ui::Rect::At(858, 482, 150, 36), "Close");
}

// Two binders are needed because the window, the story button and its marker lie in the frame,
// while the rest lies in the book.
Binding::Binding(const ui::Binder& book, const ui::Binder& frame) {
  window_ = frame.Bind<ui::Panel>("StoryBook").Ref();
  open = frame.Bind<ui::Button>("StoryButton").Ref();
  marker_ = frame.Bind<ui::Panel>("StoryButtonOn").Ref();
  left_ = book.Bind<ui::Label>("StoryLeftText").Ref();
  right_ = book.Bind<ui::Label>("StoryRightText").Ref();
  counter_ = book.Bind<ui::Label>("StoryPage").Ref();
  previous = book.Bind<ui::Button>("PrevPageOn").Ref();
  next = book.Bind<ui::Button>("NextPageOn").Ref();
  close = book.Bind<ui::Button>("CloseStoryButton").Ref();
  // One pass fills both lists, so chapters[i] and highlights_[i] belong to the same chapter; Write
  // and TryBind rely on this.
  for (std::string_view numeral : kNumerals) {
    const std::string name = "Chapter" + std::string(numeral);
    chapters.push_back(book.Bind<ui::Button>(name).Ref());
    highlights_.push_back(book.Bind<ui::Panel>(name + "On").Ref());
  }
}

void Binding::Write(const StoryDisplay& d) const {
  SetPage(left_, d.StoryLeftText);
  SetPage(right_, d.StoryRightText);
  SetText(counter_, d.StoryPage);
  Show(marker_, d.StoryButtonOn);
  if (ui::Element* w = window_.get()) w->Group().SetOpen(d.StoryBook);
  Show(previous, d.PrevPageOn);
  Show(next, d.NextPageOn);
  // ChapterButtons starts at chapter II, hence the shift by one: entry 0 drives chapters[1] and
  // entry 14 drives chapters[15]. Chapter I's button is never switched here.
  for (std::size_t i = 0; i < d.ChapterButtons.size(); ++i) Show(chapters[i + 1], d.ChapterButtons[i]);
  // ChapterOn starts at chapter I, so here the index is used unshifted.
  for (std::size_t i = 0; i < d.ChapterOn.size(); ++i) {
    Show(highlights_[i], d.ChapterOn[i]);
    // The chapter being read is drawn as the chosen tab.
    if (i < chapters.size())
      if (auto* b = ui::As<ui::Button>(chapters[i])) b->selected = d.ChapterOn[i];
  }
}

void Bind(const ui::Binder& book) {
  // The window and the story button belong to the frame; the book's own elements are all bound here.
  for (std::string_view name : {"StoryLeftText", "StoryRightText", "StoryPage", "CloseStoryButton"})
    book.Bind<ui::Element>(name);
  book.Bind<ui::Button>("PrevPageOn");
  book.Bind<ui::Button>("NextPageOn");
  for (std::string_view numeral : kNumerals) {
    book.Bind<ui::Button>("Chapter" + std::string(numeral));
    book.Bind<ui::Panel>("Chapter" + std::string(numeral) + "On");
  }
}

// Returns null when there is no game screen, which the free Write below accepts, so a Story can
// run without one.
std::shared_ptr<const Binding> TryBind(Story& story) {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(story.runtime());
  if (s == nullptr) return nullptr;
  auto binding = std::make_shared<const Binding>(s->TabBinder("StoryBook"), s->FrameBinder("Story"));
  // The buttons outlive a scene change; the book may not.
  ui::OnClick(binding->open, platform::WeakCall(&story, &Story::OpenStoryBook));
  ui::OnClick(binding->close, platform::WeakCall(&story, &Story::CloseStoryBook));
  ui::OnClick(binding->previous, platform::WeakCall(&story, &Story::StoryPreviousPage));
  ui::OnClick(binding->next, platform::WeakCall(&story, &Story::StoryNextPage));
  for (std::size_t i = 0; i < binding->chapters.size(); ++i) {
    // The list index becomes the 1-based chapter number: a click on chapters[0] calls
    // StoryChapter(1).
    ui::OnClick(binding->chapters[i], platform::WeakCall(&story, &Story::StoryChapter, static_cast<int>(i) + 1));
  }
  return binding;
}

void Write(const std::shared_ptr<const Binding>& binding, const StoryDisplay& d) {
  if (binding) binding->Write(d);
}

}  // namespace vork::StoryPanel
