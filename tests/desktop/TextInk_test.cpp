// A figure's point and comma stay apart as the painter draws them with the software renderer: the point's ink, a
// shadow included, ends where the digits' own ink does, while the comma's tail reaches lower than the point. At the
// sizes the screens set texts in below the headings, plain and bold, on a card and on a gold button, in every window
// from a small laptop's to four times the canvas (the canvas drawn at the window's scale).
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

  // A window of `scale` pixels per canvas pixel, its renderer and the font texture, kept for the paints at that scale.
  class Window {
   public:
    explicit Window(float scale) : scale_(scale) {
      w_ = static_cast<int>(std::ceil(kCanvasW * scale));
      h_ = static_cast<int>(std::ceil(kCanvasH * scale));
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
      fonts_ = std::make_unique<ImGuiSdlRenderer>(renderer_);
      EXPECT_TRUE(fonts_->CreateFontTexture());
      SDL_RenderSetScale(renderer_, scale, scale);
    }
    ~Window() {
      fonts_.reset();
      SDL_DestroyRenderer(renderer_);
      SDL_FreeSurface(surface_);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    float Scale() const { return scale_; }

    // Renders the frame ImGui holds and reads the window back.
    Picture Render() {
      SDL_RenderClear(renderer_);
      fonts_->Render(*ImGui::GetDrawData());
      SDL_RenderFlush(renderer_);
      Picture out;
      out.w = w_;
      out.h = h_;
      for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
          Uint32 p = 0;
          std::memcpy(&p, static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
          Uint8 r = 0, g = 0, b = 0;
          SDL_GetRGB(p, surface_->format, &r, &g, &b);
          out.luma.push_back((0.2126f * r + 0.7152f * g + 0.0722f * b) / 255);
        }
      }
      return out;
    }

   private:
    float scale_;
    int w_ = 0, h_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<ImGuiSdlRenderer> fonts_;
  };

  // `text` painted at `size` on `fill`, `top` canvas pixels down, in `window`.
  Picture Paint(Window& window, const std::string& text, float size, bool bold, ui::Color fill, ui::Color ink,
                float top) {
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
    painter_->SetWindowScale(window.Scale());
    painter_->Paint(canvas, *ImGui::GetBackgroundDrawList(), 0);
    ImGui::Render();
    return window.Render();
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
  // The window on displays smaller than the smallest window (1024 x 768, 1280 x 720, 1366 x 768), the smallest
  // window, "Fit screen" on 1920 x 1080 and 2560 x 1440 displays, and the steps between up to four times the canvas.
  const float scales[] = {972.0f / 1400,
                          1216.0f / 1400,
                          1297.0f / 1400,
                          kMinWindowScale,
                          1.25f,
                          1824.0f / 1400,
                          1.5f,
                          2432.0f / 1400,
                          2,
                          2.5f,
                          3,
                          3.5f,
                          4};
  for (const auto& [fill, ink] : looks) {
    for (const float scale : scales) {
      Window window(scale);
      for (const float top : {4.0f, 5.0f, 6.0f, 7.0f}) {  // a line starts at each phase of the window's rows
        for (const float size : {9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 18.0f, 20.0f}) {
          for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::to_string(size) + (bold ? " px bold" : " px") + " at " + std::to_string(top) +
                         ", scale " + std::to_string(scale) +
                         (fill == ui::palette::kCardFill ? " on a card" : " on a button"));
            const Picture digit = Paint(window, "0", size, bold, fill, ink, top);
            const Rows digits = DigitRows(digit);
            const Rows point = MarkRows(digit, Paint(window, "0.", size, bold, fill, ink, top));
            const Rows comma = MarkRows(digit, Paint(window, "0,", size, bold, fill, ink, top));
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
