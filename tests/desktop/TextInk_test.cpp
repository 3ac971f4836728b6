// A figure's point and comma stay apart as the painter draws them with the software renderer: the point's ink, a
// shadow included, ends where the digits' own ink does, while the comma's tail reaches lower than the point. At the
// sizes the screens set texts in below the headings, plain and bold, on a card and on a gold button, in the smallest
// window and in the one "Fit screen" gives on a 1920 x 1080 display (the canvas drawn at the window's scale).
#include <gtest/gtest.h>

#include <imgui.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ImGuiSdlRenderer.h"
#include "TextLayout.h"
#include "UiPainter.h"
#include "WindowSizes.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Panel.h"

namespace vork::desktop {
namespace {

constexpr float kCanvasW = 80, kCanvasH = 40;  // the canvas the text is painted on, in reference pixels

// One painted text: the luminance of each window pixel.
struct Picture {
  int w = 0, h = 0;
  std::vector<float> luma;
  float At(int x, int y) const { return luma[static_cast<std::size_t>(y * w + x)]; }
};

// Rows of a picture's ink, in window pixels (-1: none).
struct Rows {
  int top = -1, bottom = -1;
  int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

class TextInk : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the desktop samples the glyphs
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    fonts_ = LoadFonts(*ImGui::GetIO().Fonts);
    ASSERT_TRUE(BuildAtlas(*ImGui::GetIO().Fonts));
    painter_ = std::make_unique<UiPainter>(fonts_);
  }
  void TearDown() override {
    painter_.reset();
    ImGui::DestroyContext();
  }

  // `text` painted at `size` on `fill`, `top` canvas pixels down, in a window of `scale` pixels per canvas pixel.
  Picture Paint(const std::string& text, float size, bool bold, ui::Color fill, ui::Color ink, float scale, float top) {
    Picture out;
    out.w = static_cast<int>(std::ceil(kCanvasW * scale));
    out.h = static_cast<int>(std::ceil(kCanvasH * scale));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      ImGuiSdlRenderer fonts(renderer);
      EXPECT_TRUE(fonts.CreateFontTexture());
      ui::Canvas canvas;
      canvas.Resize({kCanvasW, kCanvasH});
      // Short of the canvas's edges: a fill over the whole canvas is a cover, left to the renderer's clear.
      auto& card = canvas.Add<ui::Panel>("Card", ui::Rect::Fill(4, 4, 4, 4), ui::PanelStyle::Clear);
      card.fill = fill;
      auto& label = card.Add<ui::Label>("Figure", ui::Rect::At(10, top, 60, 28), text, size);
      label.bold = bold;
      label.color = ink;
      ImGui::GetIO().DisplaySize = {kCanvasW, kCanvasH};
      ImGui::NewFrame();
      painter_->SetWindowScale(scale);
      painter_->Paint(canvas, *ImGui::GetBackgroundDrawList(), 0);
      ImGui::Render();
      SDL_RenderSetScale(renderer, scale, scale);
      SDL_RenderClear(renderer);
      fonts.Render(*ImGui::GetDrawData());
      SDL_RenderFlush(renderer);
    }
    for (int y = 0; y < out.h; ++y) {
      for (int x = 0; x < out.w; ++x) {
        Uint32 p = 0;
        std::memcpy(&p, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        out.luma.push_back((0.2126f * r + 0.7152f * g + 0.0722f * b) / 255);
      }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
  }

  FontSet fonts_;
  std::unique_ptr<UiPainter> painter_;
};

constexpr float kInk = 0.02f;  // a luminance step a player sees on these dark surfaces

// The rows the digit's own ink takes (lighter than the fill: a shadow is darker).
Rows DigitRows(const Picture& digit) {
  const float fill = digit.At(digit.w / 8, digit.h / 2);
  Rows rows;
  for (int y = 0; y < digit.h; ++y)
    for (int x = 0; x < digit.w; ++x)
      if (digit.At(x, y) - fill > kInk) {
        if (rows.top < 0) rows.top = y;
        rows.bottom = y;
      }
  return rows;
}

// The rows of what the mark adds to the digit alone: its light ink and its shadow.
Rows MarkRows(const Picture& digit, const Picture& withMark) {
  Rows rows;
  for (int y = 0; y < digit.h; ++y)
    for (int x = 0; x < digit.w; ++x)
      if (std::abs(withMark.At(x, y) - digit.At(x, y)) > kInk) {
        if (rows.top < 0) rows.top = y;
        rows.bottom = y;
      }
  return rows;
}

TEST_F(TextInk, APointEndsWithTheDigitsAndACommaReachesLower) {
  // A blue figure on a card, a caption on a gold button.
  const std::pair<ui::Color, ui::Color> looks[] = {
      {ui::palette::kCardFill, ui::Color::Rgb(0x4FA3FF)},
      {ui::palette::kButtonLooks[0].top, ui::palette::kButtonLooks[0].text}};
  // The smallest window (the canvas 1:1), and "Fit screen" on a 1920 x 1080 display.
  const float scales[] = {kMinWindowScale, 1824.0f / 1400};
  for (const auto& [fill, ink] : looks) {
    for (const float scale : scales) {
      for (const float top : {4.0f, 5.0f, 6.0f, 7.0f}) {  // a line starts at each phase of the window's rows
        for (const float size : {9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 18.0f, 20.0f}) {
          for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::to_string(size) + (bold ? " px bold" : " px") + " at " + std::to_string(top) +
                         ", scale " + std::to_string(scale) +
                         (fill == ui::palette::kCardFill ? " on a card" : " on a button"));
            const Picture digit = Paint("0", size, bold, fill, ink, scale, top);
            const Rows digits = DigitRows(digit);
            const Rows point = MarkRows(digit, Paint("0.", size, bold, fill, ink, scale, top));
            const Rows comma = MarkRows(digit, Paint("0,", size, bold, fill, ink, scale, top));
            ASSERT_GT(point.Height(), 0);
            EXPECT_LE(point.bottom, digits.bottom);
            EXPECT_GT(comma.bottom, point.bottom);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vork::desktop
