#include "core/HubScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "platform/Runtime.h"
#include "ui/GameScreen.h"
#include "ui/GameScreenDriver.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork::HubScreen {
namespace {

std::string_view TabName(HubTab tab) {
  switch (tab) {
    case HubTab::SpellFeature: return "SpellFeature";
    case HubTab::ConjuringFeature: return "ConjuringFeature";
    case HubTab::DemonFeature: return "DemonFeature";
    case HubTab::BabyDemonFeature: return "BabyDemonFeature";
    case HubTab::DungeonFeature: return "DungeonFeature";
    case HubTab::GeneratorFeature: return "GeneratorFeature";
    case HubTab::GeneratorV2Feature: return "GeneratorV2Feature";
  }
  return {};
}

// The screen's elements, looked up once; an element that goes away reads as empty and is skipped.
struct Elements {
  std::vector<ui::ElementRef> labels;   // in HubDisplay::ForEachText order
  std::vector<ui::ElementRef> sliders;  // in HubDisplay::ForEachSlider order
  ui::ElementRef ratePanel, rateText, savePanel, saveText, gold, exp;

  static void SetText(const ui::ElementRef& ref, const std::string& text) {
    if (auto* label = static_cast<ui::Label*>(ref.get()); label != nullptr && label->Text() != text)
      label->SetText(text);
  }

  void Write(const HubDisplay& d) const {
    std::size_t k = 0;
    d.ForEachText([&](std::string_view, const std::string& text) {
      auto* label = static_cast<ui::Label*>(labels[k++].get());
      if (label != nullptr && label->Text() != text) label->SetText(text);
    });
    k = 0;
    d.ForEachSlider([&](std::string_view, float value) {
      if (auto* slider = static_cast<ui::Slider*>(sliders[k++].get())) slider->SetValueWithoutNotify(value);
    });
    if (ui::Element* panel = ratePanel.get()) panel->SetActive(d.RateTheDamnGame);
    if (auto* label = static_cast<ui::Label*>(rateText.get());
        label != nullptr && label->Text() != d.RateTheDamnGameText)
      label->SetText(d.RateTheDamnGameText);
    if (ui::Element* panel = savePanel.get()) panel->SetActive(d.GameSave);
    if (auto* label = static_cast<ui::Label*>(saveText.get()); label != nullptr && label->Text() != d.GameSaveText)
      label->SetText(d.GameSaveText);
  }
};

ui::ElementRef RefOf(ui::Element* e) { return e != nullptr ? e->Ref() : ui::ElementRef(); }

}  // namespace

void Bind(GameManager& gm, ui::GameScreen& screen) {
  ui::Element& root = screen.GetCanvas();
  auto elements = std::make_shared<Elements>();
  gm.Display.ForEachText([&](std::string_view name, const std::string&) {
    elements->labels.push_back(RefOf(root.FindAs<ui::Label>(name)));
  });
  gm.Display.ForEachSlider(
      [&](std::string_view name, float) { elements->sliders.push_back(RefOf(root.FindAs<ui::Slider>(name))); });
  elements->ratePanel = RefOf(root.Find("RateTheDamnGame"));
  elements->rateText = RefOf(root.FindAs<ui::Label>("RateTheDamnGameText"));
  elements->savePanel = RefOf(root.Find("GameSave"));
  elements->saveText = RefOf(root.FindAs<ui::Label>("GameSaveText"));
  elements->gold = RefOf(root.FindAs<ui::Label>("GoldHeader"));
  elements->exp = RefOf(root.FindAs<ui::Label>("ExpHeader"));
  screen.StopPlaceholders();
  gm.TabShown = [&screen](HubTab tab) { return screen.OpenTabName() == TabName(tab); };
  gm.DisplayWritten = [elements, &gm](const HubDisplay& d) {
    elements->Write(d);
    // The screen's gold and experience chips sit outside the hub's own display references.
    elements->SetText(elements->gold, StringUtils::ToShortString(gm.GoldCurrentBD, 9, 3, gm.NumberFormat));
    elements->SetText(elements->exp, StringUtils::ToShortString(gm.CurrentExpBD, 9, 3, gm.NumberFormat));
  };
}

void TryBind(GameManager& gm) {
  auto* driver = gm.runtime().FindFirst<ui::GameScreenDriver>();
  if (driver != nullptr) Bind(gm, driver->Screen());
}

}  // namespace vork::HubScreen
