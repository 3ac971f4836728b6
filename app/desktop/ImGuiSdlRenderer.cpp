// ImGui draw data through SDL_RenderGeometryRaw: one call per draw command, clipped by its rectangle.
#include "ImGuiSdlRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <cstddef>

namespace vork::desktop {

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

      const ImDrawVert* first = vertices + cmd.VtxOffset;
      constexpr int stride = static_cast<int>(sizeof(ImDrawVert));
      // ImU32 colours are R, G, B, A in memory: the layout of SDL_Color.
      SDL_RenderGeometryRaw(
          renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
          reinterpret_cast<const float*>(reinterpret_cast<const char*>(first) + offsetof(ImDrawVert, pos)), stride,
          reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(first) + offsetof(ImDrawVert, col)), stride,
          reinterpret_cast<const float*>(reinterpret_cast<const char*>(first) + offsetof(ImDrawVert, uv)), stride,
          list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices + cmd.IdxOffset,
          static_cast<int>(cmd.ElemCount), static_cast<int>(sizeof(ImDrawIdx)));
    }
  }
  SDL_RenderSetClipRect(renderer_, hadClip ? &oldClip : nullptr);
}

}  // namespace vork::desktop
