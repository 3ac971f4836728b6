#include "RetainedFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ImGuiSdlRenderer.h"

namespace vork::desktop {
namespace {

constexpr int kWidth = 320, kHeight = 200;

// An off-screen software renderer: what the desktop draws with where there is no GPU.
struct Screen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Screen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::string Pixels() {
    SDL_RenderFlush(renderer);
    return {static_cast<const char*>(surface->pixels), static_cast<std::size_t>(surface->pitch) * kHeight};
  }
};

// "none", or how many pixels differ and where the first is.
std::string Differences(const std::string& a, const std::string& b) {
  int count = 0, first = -1;
  for (std::size_t i = 0; i + 4 <= a.size(); i += 4) {
    if (a.compare(i, 4, b, i, 4) == 0) continue;
    if (count++ == 0) first = static_cast<int>(i / 4);
  }
  if (count == 0) return "none";
  char v[64];
  std::uint32_t pa, pb;
  std::memcpy(&pa, a.data() + first * 4, 4);
  std::memcpy(&pb, b.data() + first * 4, 4);
  int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
  for (std::size_t i = 0; i + 4 <= a.size(); i += 4) {
    if (a.compare(i, 4, b, i, 4) == 0) continue;
    const int x = static_cast<int>(i / 4) % kWidth, y = static_cast<int>(i / 4) / kWidth;
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  std::snprintf(v, sizeof v, " %08x vs %08x box %d,%d-%d,%d", pa, pb, x0, y0, x1, y1);
  return std::to_string(count) + " pixels, the first at " + std::to_string(first % kWidth) + "," +
         std::to_string(first / kWidth) + v;
}

using Scene = std::function<void(ImDrawList&)>;

// The kept frame's forms: kept in a texture or in the software renderer's own output, and the canvas drawn 1:1
// or scaled to the window (a window larger or smaller than the canvas's reference size).
struct Form {
  bool inPlace;
  float scale;  // output pixels per canvas unit
  const char* name;
};
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

// Draws the same picture twice: once kept (only its changes drawn), once whole, and compares every pixel.
class KeptAgainstWhole : public ::testing::TestWithParam<Form> {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = canvas_;
    io.DeltaTime = 1.0f / 30;
    // Rasterised twice as wide, as the game's faces are: every glyph is a scaled copy.
    ImFontConfig config;
    config.OversampleH = 2;
    io.Fonts->AddFontDefault(&config);
    ASSERT_TRUE(keptFonts_.CreateFontTexture());
    keptTexture_ = io.Fonts->TexID;
    ASSERT_TRUE(wholeFonts_.CreateFontTexture());
    wholeTexture_ = io.Fonts->TexID;
  }
  void TearDown() override { ImGui::DestroyContext(); }

  const ImDrawData& Build(const Scene& scene, ImTextureID fonts) {
    ImGui::GetIO().Fonts->SetTexID(fonts);
    ImGui::NewFrame();
    scene(*ImGui::GetBackgroundDrawList());
    ImGui::Render();
    return *ImGui::GetDrawData();
  }

  // Returns whether the kept frame changed; the two pictures must be equal either way. Drawn 1:1, the whole
  // frame is the plain renderer's; scaled, it is the kept frame's own path drawn whole every time (the picture a
  // screenshot takes).
  bool Frame(const Scene& scene) {
    const bool changed = frame_.Draw(Build(scene, keptTexture_), kClear);
    frame_.Show();
    SDL_SetRenderDrawColor(whole_.renderer, kClear.r, kClear.g, kClear.b, kClear.a);
    SDL_RenderClear(whole_.renderer);
    if (GetParam().scale == 1) {
      wholeFonts_.Render(Build(scene, wholeTexture_));
    } else {
      wholeFrame_.Invalidate();
      wholeFrame_.Draw(Build(scene, wholeTexture_), kClear);
      wholeFrame_.Show();
    }
    EXPECT_EQ(Differences(kept_.Pixels(), whole_.Pixels()), "none");
    return changed;
  }

  static constexpr SDL_Color kClear{8, 6, 11, 255};
  const ImVec2 canvas_{kWidth / GetParam().scale, kHeight / GetParam().scale};
  Screen kept_, whole_;
  ImGuiSdlRenderer keptFonts_{kept_.renderer}, wholeFonts_{whole_.renderer};
  ImTextureID keptTexture_ = nullptr, wholeTexture_ = nullptr;
  RetainedFrame frame_{kept_.renderer, GetParam().inPlace};
  RetainedFrame wholeFrame_{whole_.renderer, true};
};

// A small screen of the painter's shapes: a shaded background, a window, a translucent card over it, a
// framed bar, a figure in text, a round marker and a clipped list.
struct Look {
  float cardX = 40;
  ImU32 barColor = IM_COL32(201, 162, 39, 255);
  std::string figure = "1.234e9";
  bool marker = true;
  bool cardOnTop = true;
  float listScroll = 0;
};

Scene Draw(const Look& look) {
  return [look](ImDrawList& dl) {
    dl.AddRectFilledMultiColor({0, 0}, {kWidth, kHeight}, IM_COL32(24, 18, 32, 255), IM_COL32(24, 18, 32, 255),
                               IM_COL32(10, 8, 14, 255), IM_COL32(10, 8, 14, 255));
    const auto card = [&] {
      dl.AddRectFilled({look.cardX, 30}, {look.cardX + 120, 110}, IM_COL32(60, 40, 80, 170), 8);
      dl.AddRect({look.cardX, 30}, {look.cardX + 120, 110}, IM_COL32(201, 162, 39, 255), 8, 0, 1.5f);
    };
    if (!look.cardOnTop) card();
    dl.AddRectFilled({20, 20}, {200, 150}, IM_COL32(34, 27, 43, 230), 6);
    dl.AddRect({20, 20}, {200, 150}, IM_COL32(58, 46, 72, 255), 6);
    if (look.cardOnTop) card();
    dl.AddRectFilled({30, 120}, {180, 132}, IM_COL32(7, 5, 10, 255), 6);
    dl.AddRectFilled({30, 120}, {130, 132}, look.barColor, 6);
    dl.AddText(nullptr, 15, {34, 60}, IM_COL32(232, 224, 208, 255), look.figure.c_str());
    // Glyphs across a tile's edge (80) right under the figure.
    dl.AddText(nullptr, 15, {34, 74}, IM_COL32(232, 195, 106, 255), "Souls 194,812");
    dl.AddText(nullptr, 13, {50, 94}, IM_COL32(140, 129, 153, 200), "Mana per second");
    if (look.marker) dl.AddCircleFilled({170, 70}, 9, IM_COL32(232, 195, 106, 255));
    dl.PushClipRect({210, 20}, {310, 150}, true);
    for (int row = 0; row < 12; ++row) {
      const float y = 22 + row * 18 - look.listScroll;
      dl.AddRectFilled({212, y}, {308, y + 16}, IM_COL32(46, 37, 57, 255), 4);
      dl.AddText(nullptr, 14, {216, y + 1}, IM_COL32(232, 224, 208, 255), ("Row " + std::to_string(row)).c_str());
    }
    dl.PopClipRect();
  };
}

TEST_P(KeptAgainstWhole, EveryChangeDrawsThePixelsAWholeFrameWould) {
  Look look;
  EXPECT_TRUE(Frame(Draw(look)));  // the first frame is drawn whole
  // Each of the painter's kinds of change, one frame each, then some at once.
  const std::function<void(Look&)> changes[] = {
      [](Look& l) { l.figure = "1.235e9"; },                     // a figure's text
      [](Look& l) { l.barColor = IM_COL32(90, 160, 60, 255); },  // a colour
      [](Look& l) { l.cardX = 47.5f; },                          // a translucent card moved over text
      [](Look& l) { l.marker = false; },                         // a shape hidden
      [](Look& l) { l.cardOnTop = false; },                      // the same shapes in another order
      [](Look& l) { l.listScroll = 7.25f; },                     // a clipped list scrolled
      [](Look& l) {
        l.marker = true;
        l.figure = "987.6e12";
        l.cardX = 130;
        l.cardOnTop = true;
      },
  };
  for (const auto& change : changes) {
    change(look);
    EXPECT_TRUE(Frame(Draw(look)));
  }
}

TEST_P(KeptAgainstWhole, AnUnchangedFrameDrawsNothingAndASmallChangeASmallArea) {
  Look look;
  Frame(Draw(look));
  EXPECT_EQ(frame_.ChangedTiles(), frame_.Tiles());
  EXPECT_FALSE(Frame(Draw(look)));
  EXPECT_EQ(frame_.ChangedTiles(), 0);
  look.figure = "1.235e9";
  EXPECT_TRUE(Frame(Draw(look)));
  EXPECT_GT(frame_.ChangedTiles(), 0);
  // The text's tiles and the glyphs they cut; scaled, glyphs at fractional places straddle more tiles, and the
  // area spreads to the lines beside the figure.
  EXPECT_LE(frame_.ChangedTiles(), frame_.Tiles() / (GetParam().scale == 1 ? 20 : 8));
  frame_.Invalidate();  // the kept pixels lost: the next frame is drawn whole, changed or not
  EXPECT_TRUE(Frame(Draw(look)));
  EXPECT_EQ(frame_.ChangedTiles(), frame_.Tiles());
}

// Many frames of random shapes, a few changed each frame: lines at any angle and thickness, frames, circles,
// text at fractional places, clips. A redrawn area grown over a glyph once reached the corner of a tile that had
// not changed, cleared it and drew there only the changed tiles' shapes: every pixel is checked.
TEST_P(KeptAgainstWhole, RandomScenesDrawThePixelsAWholeFrameWould) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  const auto real = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() % 10000) / 10000; };
  const ImVec2 canvas = canvas_;
  struct Item {
    int kind;
    ImVec2 a, b;
    ImU32 colour;
    float thickness, rounding;
    bool clipped;
  };
  std::vector<Item> items(40);
  const auto random = [&](Item& it) {
    it.kind = static_cast<int>(next() % 7);
    it.a = {real(-10, canvas.x), real(-10, canvas.y)};
    it.b = {it.a.x + real(1, 90), it.a.y + real(1, 60)};
    it.colour = IM_COL32(next() % 256, next() % 256, next() % 256, next() % 2 ? 255 : next() % 256);
    it.thickness = next() % 2 ? 1.0f : real(1, 4);
    it.rounding = next() % 2 ? 0.0f : real(0, 10);
    it.clipped = next() % 3 == 0;
  };
  for (Item& it : items) random(it);
  for (int frame = 0; frame < 150; ++frame) {
    SCOPED_TRACE(frame);
    const Scene scene = [&items](ImDrawList& dl) {
      for (const Item& it : items) {
        if (it.clipped) dl.PushClipRect({it.a.x + 3.5f, it.a.y + 2.25f}, {it.b.x - 4.75f, it.b.y - 1.5f}, true);
        switch (it.kind) {
          case 0: dl.AddRectFilled(it.a, it.b, it.colour, it.rounding); break;
          case 1: dl.AddRect(it.a, it.b, it.colour, it.rounding, 0, it.thickness); break;
          case 2: dl.AddLine(it.a, it.b, it.colour, it.thickness); break;
          case 3: dl.AddCircleFilled(it.a, it.rounding + 2, it.colour); break;
          case 4: dl.AddCircle(it.a, it.rounding + 3, it.colour, 0, it.thickness); break;
          case 5: dl.AddText(nullptr, 13 + it.rounding, it.a, it.colour, "Mana 1,234.5e6 / s"); break;
          default:
            dl.AddRectFilledMultiColor(it.a, it.b, it.colour, IM_COL32(20, 30, 40, 255), it.colour,
                                       IM_COL32(90, 20, 40, 200));
            break;
        }
        if (it.clipped) dl.PopClipRect();
      }
    };
    Frame(scene);
    if (HasFailure()) break;
    // A few items change: moved by a fraction, recoloured, or replaced.
    for (int n = static_cast<int>(next() % 4); n >= 0; --n) {
      Item& it = items[next() % items.size()];
      switch (next() % 3) {
        case 0: {
          const ImVec2 d{real(-3, 3), real(-2, 2)};
          it.a = {it.a.x + d.x, it.a.y + d.y};
          it.b = {it.b.x + d.x, it.b.y + d.y};
          break;
        }
        case 1: it.colour ^= 0x00203040u; break;
        default: random(it); break;
      }
    }
  }
}

// Scaled: the settings' larger window (1.25), a window narrower than the canvas (0.914) and the smallest (0.5).
INSTANTIATE_TEST_SUITE_P(Forms, KeptAgainstWhole,
                         ::testing::Values(Form{false, 1, "InATexture"}, Form{true, 1, "InPlace"},
                                           Form{false, 1.25f, "InATextureScaledUp"},
                                           Form{true, 1.25f, "InPlaceScaledUp"},
                                           Form{true, 1280.0f / 1400, "InPlaceScaledDown"},
                                           Form{true, 0.5f, "InPlaceAtHalf"}),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vork::desktop
