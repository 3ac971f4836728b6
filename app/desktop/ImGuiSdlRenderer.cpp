// ImGui draw data through SDL_RenderGeometryRaw: one call per draw command, clipped by its rectangle.
#include "ImGuiSdlRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vork::desktop {

void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const ImDrawVert* vertices, int vertexCount,
                   const ImDrawIdx* indices, int count) {
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  // What a shape is drawn as: with the texture; plain and blended; plain and opaque at every corner, which
  // SDL then writes straight into the frame instead of blending a copy of the triangle's box in.
  enum Kind { kTextured, kBlended, kOpaque };
  const auto kind = [&](int t) {
    bool opaque = true;
    for (int j = 0; j < 3; ++j) {
      const ImDrawVert& v = vertices[indices[3 * t + j]];
      if (v.uv.x != white.x || v.uv.y != white.y) return kTextured;
      opaque = opaque && (v.col >> IM_COL32_A_SHIFT & 0xFF) == 0xFF;
    }
    return opaque ? kOpaque : kBlended;
  };
  // SDL checks every vertex it is given (a texture's coordinates, each call): a call gets only the vertices its
  // triangles use, not the whole list's.
  thread_local std::vector<ImDrawIdx> rebased;
  const auto submit = [&](int first, int end, Kind runKind) {
    if (end <= first) return;
    const ImDrawIdx* run = indices + 3 * first;
    const int n = 3 * (end - first);
    const auto [lo, hi] = std::minmax_element(run, run + n);
    if (*hi >= vertexCount) return;
    rebased.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) rebased[static_cast<std::size_t>(i)] = static_cast<ImDrawIdx>(run[i] - *lo);
    const bool withoutTexture = runKind != kTextured;
    // Plain, as the atlas blends: an opaque colour blended is the colour itself.
    if (withoutTexture)
      SDL_SetRenderDrawBlendMode(renderer, runKind == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    constexpr int stride = static_cast<int>(sizeof(ImDrawVert));
    const char* base = reinterpret_cast<const char*>(vertices + *lo);
    // ImU32 colours are R, G, B, A in memory: the layout of SDL_Color.
    SDL_RenderGeometryRaw(renderer, withoutTexture ? nullptr : texture,
                          reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)), stride,
                          reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)), stride,
                          reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)), stride, *hi - *lo + 1,
                          rebased.data(), n, static_cast<int>(sizeof(ImDrawIdx)));
  };
  const int triangles = count / 3;
  int runStart = 0;          // the current call's first triangle
  Kind runKind = kTextured;  // what its shapes are
  for (int shape = 0; shape < triangles;) {
    // The shape: the triangles after it that share two corners with the one before.
    int end = shape + 1;
    Kind shapeKind = kind(shape);
    for (; end < triangles; ++end) {
      const ImDrawIdx* k = indices + 3 * end;
      int shared = 0;
      for (int j = 0; j < 3; ++j) shared += k[j] == k[-3] || k[j] == k[-2] || k[j] == k[-1];
      if (shared != 2) break;
      const Kind next = kind(end);
      if (next != shapeKind) shapeKind = std::min(shapeKind, next);  // textured over blended over opaque
    }
    if (shape == 0) {
      runKind = shapeKind;
    } else if (shapeKind != runKind) {
      submit(runStart, shape, runKind);
      runStart = shape;
      runKind = shapeKind;
    }
    shape = end;
  }
  submit(runStart, triangles, runKind);
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
  if (fontTexture_ != nullptr) SDL_DestroyTexture(fontTexture_);
}

bool ImGuiSdlRenderer::CreateFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (fontTexture_ == nullptr) return false;
  SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
  io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
  return true;
}

void ImGuiSdlRenderer::Render(const ImDrawData& data) {
  SDL_Rect oldClip;
  SDL_RenderGetClipRect(renderer_, &oldClip);
  const bool hadClip = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  const ImVec2 origin = data.DisplayPos;

  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    const ImDrawIdx* indices = list->IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback != nullptr) {
        cmd.UserCallback(list, &cmd);
        continue;
      }
      const float x0 = std::floor(cmd.ClipRect.x - origin.x), y0 = std::floor(cmd.ClipRect.y - origin.y);
      const float x1 = std::ceil(cmd.ClipRect.z - origin.x), y1 = std::ceil(cmd.ClipRect.w - origin.y);
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
      SDL_RenderSetClipRect(renderer_, &clip);

      DrawTriangles(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()), vertices + cmd.VtxOffset,
                    list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices + cmd.IdxOffset,
                    static_cast<int>(cmd.ElemCount));
    }
  }
  SDL_RenderSetClipRect(renderer_, hadClip ? &oldClip : nullptr);
}

}  // namespace vork::desktop
