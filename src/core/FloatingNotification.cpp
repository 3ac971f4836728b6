// The rising, fading reward and damage popup.
#include "core/FloatingNotification.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork {

// Runs one popup from Setup, which sets the time left and activates it, to the Update that finds
// the time used up and deactivates it. AddDamage may change the amount shown in between without
// touching the time. UpdateAll drives the popups of a layer each frame.
FloatingNotification::FloatingNotification(std::string name, ui::Rect rect)
    : ui::Element(std::move(name), rect),
      ImageFilled(Add<ui::Image>("ImageFilled", ui::Rect::At(0, 0, 40, 40))),
      ImageNotFilled(Add<ui::Image>("ImageNotFilled", ui::Rect::At(0, 0, 40, 40))),
      AwardText(Add<ui::Label>("AwardText", ui::Rect::At(44, 0, 96, 40), "", 18)) {
  AwardText.bold = true;
  AwardText.wrap = false;
}

// Activation comes last, once sprites, text and colours are in place. The outline stays active
// even when the filled icon is hidden.
void FloatingNotification::Setup(ui::Color c, std::string_view fill, std::string_view notfill, std::string_view text,
                                 float fadeTimeIn) {
  fadeTime = fadeTimeIn;
  fillColor = c;
  ImageFilled.SetSprite(std::string(fill));
  ImageFilled.SetActive(!fill.empty());
  ImageNotFilled.SetSprite(std::string(notfill));
  AwardText.SetText(text);
  ImageFilled.color = fillColor;
  AwardText.color = ui::Color{1, 1, 1, 1};
  SetActive(true);
}

void FloatingNotification::AddDamage(double dam) {
  DamageCount += dam;
  // The player's number format, read from the hub when there is one (a new game's format otherwise).
  const GameManager* gm = GameManager::MyInstance();
  const int format = gm != nullptr ? gm->NumberFormat : StringUtils::DefaultNumberFormat;
  AwardText.SetText("+" + StringUtils::ToShortString(DamageCount, 4, 3, format));
}

void FloatingNotification::Update(float deltaTime) {
  if (!active) return;
  fadeTime -= deltaTime;
  rect.position.y -= kRiseSpeed * deltaTime;  // y grows downwards
  // The factor 4 makes the fade start at exactly 1 when 0.25 s are left; 0.1 s gives 0.4. The
  // clamp covers the last frame, where the time can drop below zero.
  cg().alpha = fadeTime < kFadeSeconds ? std::clamp(4 * fadeTime, 0.0f, 1.0f) : 1.0f;
  if (fadeTime <= 0) SetActive(false);
}

// Looks at direct children only; other element types in the layer are ignored.
void FloatingNotification::UpdateAll(ui::Element& layer, float deltaTime) {
  for (const auto& child : layer.Children()) {
    if (!child->active) continue;
    if (auto* popup = dynamic_cast<FloatingNotification*>(child.get())) popup->Update(deltaTime);
  }
}

}  // namespace vork
