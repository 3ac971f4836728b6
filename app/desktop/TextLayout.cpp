// The painter's text setting: faces, line breaks, line heights and the shrink of a label that must fit.
#include "TextLayout.h"

#include <imgui.h>

#include <sys/stat.h>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace vork::desktop {
namespace {

bool FileExists(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0;
}

ImFont* AddFace(ImFontAtlas& atlas, const char* path, float size, const ImWchar* ranges) {
  if (!FileExists(path)) return nullptr;
  ImFontConfig config;
  config.OversampleH = 2;
  config.OversampleV = 1;
  return atlas.AddFontFromFileTTF(path, size, &config, ranges);
}

}  // namespace

FontSet LoadFonts(ImFontAtlas& atlas) {
  static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
  constexpr const char* kDir = "/usr/share/fonts/truetype/dejavu/";
  const std::string regular = std::string(kDir) + "DejaVuSans.ttf";
  const std::string bold = std::string(kDir) + "DejaVuSans-Bold.ttf";
  const std::string italic = std::string(kDir) + "DejaVuSans-Oblique.ttf";
  FontSet set;
  for (int i = 0; i < 2; ++i) {
    const float size = set.smallSize * static_cast<float>(i + 1);
    set.regular[i] = AddFace(atlas, regular.c_str(), size, kRanges);
    set.bold[i] = AddFace(atlas, bold.c_str(), size, kRanges);
    set.italic[i] = AddFace(atlas, italic.c_str(), size, kRanges);
  }
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;  // the small rasterisations would double a 2048-high atlas
  atlas.TexGlyphPadding = 2;  // BuildAtlas grows each copy by one texel: the other keeps a filter off the next glyph
  if (set.regular[0] == nullptr) {
    // No system faces: ImGui's built-in font, bold drawn twice.
    ImFont* fallback = atlas.AddFontDefault();
    for (int i = 0; i < 2; ++i) set.regular[i] = fallback;
    set.smallSize = 13;
  }
  for (std::size_t k = 0; k < FontSet::kSmallPixels.size() && set.regular[0] != nullptr; ++k) {
    set.smallRegular[k] = AddFace(atlas, regular.c_str(), FontSet::kSmallPixels[k], kRanges);
    set.smallBold[k] = AddFace(atlas, bold.c_str(), FontSet::kSmallPixels[k], kRanges);
  }
  set.hasBold = set.bold[0] != nullptr;
  for (int i = 0; i < 2; ++i) {
    if (set.bold[i] == nullptr) set.bold[i] = set.regular[i];
    if (set.italic[i] == nullptr) set.italic[i] = set.regular[i];
  }
  return set;
}

bool BuildAtlas(ImFontAtlas& atlas) {
  // SDL's software renderer cuts a copy's texture coordinates down to whole texels: a corner a rounding error short
  // of its texel would start the copy a row early. A sixty-fourth of a texel in keeps each on its own.
  constexpr float kTexelNudge = 1.0f / 64;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the atlas and its RGBA copy
  if (pixels == nullptr || width <= 0 || height <= 0) return false;
  // The texel past each glyph is the packing's empty padding: the copy grows by it, its ink stays as it was.
  for (ImFont* font : atlas.Fonts) {
    for (ImFontGlyph& glyph : font->Glyphs) {
      if (glyph.Visible == 0 || glyph.U1 <= glyph.U0 || glyph.V1 <= glyph.V0) continue;
      const float perTexelX = (glyph.X1 - glyph.X0) / ((glyph.U1 - glyph.U0) * static_cast<float>(width));
      const float perTexelY = (glyph.Y1 - glyph.Y0) / ((glyph.V1 - glyph.V0) * static_cast<float>(height));
      glyph.X1 += perTexelX, glyph.U1 += 1.0f / static_cast<float>(width);
      glyph.Y1 += perTexelY, glyph.V1 += 1.0f / static_cast<float>(height);
      glyph.U0 += kTexelNudge / static_cast<float>(width), glyph.U1 += kTexelNudge / static_cast<float>(width);
      glyph.V0 += kTexelNudge / static_cast<float>(height), glyph.V1 += kTexelNudge / static_cast<float>(height);
    }
  }
  return true;
}

FontSet::Raster FontSet::ForPixels(ImFont* font, float pixels) const {
  const bool isBold = font == bold[0] && hasBold;
  if (font != regular[0] && !isBold) return {font, pixels};
  // Near its own size the [0] rasterisation is drawn at it, a copy pixel for pixel as the small ones are.
  if (pixels > smallSize - 0.5f && pixels <= smallSize * 1.1f) return {font, smallSize};
  if (pixels > smallSize * 1.3f) return {isBold ? bold[1] : regular[1], pixels};  // as Pick chooses in the canvas
  if (pixels > kSmallPixels.back() + 0.25f) return {font, pixels};
  const auto& small = isBold ? smallBold : smallRegular;
  Raster best = small[0] != nullptr ? Raster{small[0], kSmallPixels[0]} : Raster{font, pixels};
  const auto consider = [&](ImFont* f, float size) {
    if (f != nullptr && size <= pixels + 0.25f && size > best.pixels) best = {f, size};
  };
  for (std::size_t k = 0; k < kSmallPixels.size(); ++k) consider(small[k], kSmallPixels[k]);
  return best;
}

ImFont* TextLayouter::Pick(bool bold, bool italic, float size, bool& fakeBold) const {
  const int i = size > fonts_.smallSize * 1.3f ? 1 : 0;
  fakeBold = bold && !fonts_.hasBold;
  if (bold && fonts_.hasBold) return fonts_.bold[i];
  if (italic) return fonts_.italic[i];
  return fonts_.regular[i];
}

float TextLayouter::Width(const std::string& text, bool bold, bool italic, float size) const {
  bool fakeBold = false;
  return Pick(bold, italic, size, fakeBold)->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
}

void TextLayouter::Build(const ui::Label& label, float wrapWidth, float scale, LaidOutText& out) const {
  out.lines.clear();
  out.lines.emplace_back();
  out.scale = scale;
  const ui::RichText& rt = label.Runs();
  const float limit = label.wrap && wrapWidth > 0 ? wrapWidth : FLT_MAX;
  for (const ui::TextRun& styled : rt.runs) {
    ui::TextRun scaled;
    if (scale != 1) {
      scaled = styled;
      scaled.size = styled.size * scale;
    }
    const ui::TextRun& run = scale != 1 ? scaled : styled;
    // A run that starts a new line ends the one before, also the first: a text that begins with a line
    // break begins with an empty line (two hover columns stay in step when one begins "\n\n").
    if (run.newLine) out.lines.emplace_back();
    bool fakeBold = false;
    ImFont* font = Pick(run.bold || label.bold, run.italic, run.size, fakeBold);
    TextLine* line = &out.lines.back();
    line->align = run.align.value_or(label.hAlign);
    line->height = std::max(line->height, LineHeight(run.size));
    // Tokens: a word and the spaces after it.
    std::size_t pos = 0;
    while (pos < run.text.size()) {
      std::size_t end = run.text.find(' ', pos);
      end = end == std::string::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
      if (end == std::string::npos) end = run.text.size();
      const std::string_view token(run.text.data() + pos, end - pos);
      pos = end;
      const float w = font->CalcTextSizeA(run.size, FLT_MAX, 0, token.data(), token.data() + token.size()).x;
      if (line->width > 0 && line->width + w > limit) {
        out.lines.emplace_back();
        line = &out.lines.back();
        line->align = run.align.value_or(label.hAlign);
        line->height = LineHeight(run.size);
      }
      TextFragment* last = line->fragments.empty() ? nullptr : &line->fragments.back();
      if (last != nullptr && last->font == font && last->size == run.size && last->color == run.color &&
          last->fakeBold == fakeBold) {
        last->text.append(token);
        last->width += w;
      } else {
        line->fragments.push_back({font, run.size, run.color, fakeBold, std::string(token), line->width, w});
      }
      line->width += w;
    }
  }
  out.width = 0;
  out.height = 0;
  for (TextLine& line : out.lines) {
    if (line.height <= 0) line.height = LineHeight(label.FontSize() * scale);
    out.width = std::max(out.width, line.width);
    out.height += line.height;
  }
}

void TextLayouter::Fit(const ui::Label& label, float wrapWidth, float fitHeight, LaidOutText& out) const {
  const float fit = label.shrinkToFit ? fitHeight : 0;
  Build(label, wrapWidth, 1, out);
  // Smaller in steps of a tenth, down to half size; below that the text is cut as any other. A label that
  // stays on one line shrinks when it is wider than its box too (a level in the billions beside its figure).
  const auto tooBig = [&] { return out.height > fit || (!label.wrap && wrapWidth > 0 && out.width > wrapWidth); };
  float smallest = label.FontSize();
  for (const ui::TextRun& run : label.Runs().runs) smallest = std::min(smallest, run.size);
  for (int tenths = 9; fit > 0 && tooBig() && tenths >= 5; --tenths) {
    const float scale = static_cast<float>(tenths) / 10;
    if (smallest * scale < kSmallestTextSize - 0.001f) break;  // smaller would not be read
    Build(label, wrapWidth, scale, out);
  }
}

ui::Label::Measure LineHeightsMeasure(const TextLayouter& text) {
  struct Kept {
    std::uint32_t revision;
    float width, height;
  };
  auto kept = std::make_shared<std::unordered_map<std::uint64_t, Kept>>();
  return [&text, kept](const ui::Label& label, float width) {
    if (kept->size() > 8192) kept->clear();  // destroyed labels leave entries behind
    const auto it = kept->find(label.Id());
    if (it != kept->end() && it->second.revision == label.Revision() && it->second.width == width)
      return it->second.height;
    LaidOutText laid;
    text.Build(label, width, 1, laid);
    (*kept)[label.Id()] = {label.Revision(), width, laid.height};
    return laid.height;
  };
}

}  // namespace vork::desktop
