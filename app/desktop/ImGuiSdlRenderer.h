// Draws Dear ImGui's draw lists with SDL_Renderer (SDL_RenderGeometryRaw), and owns the font texture.
#pragma once

#include <imgui.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace vork::desktop {

// Draws one command's triangles (`count` indices). A shape that samples only the atlas's white pixel (a fill, a
// line, a frame: all but the glyphs) goes without the texture: SDL's software rasteriser fills a plain triangle
// several times faster than it samples one. The calls are split only between shapes (triangles in a row sharing
// two corners), so the rasteriser still sees each shape's rectangles as it would in one call.
void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const ImDrawVert* vertices, int vertexCount,
                   const ImDrawIdx* indices, int count);

class ImGuiSdlRenderer {
 public:
  explicit ImGuiSdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ImGuiSdlRenderer();
  ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
  ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

  // Uploads the font atlas of the current ImGui context. False when the texture cannot be made.
  bool CreateFontTexture();
  // Renders in logical (canvas) coordinates; the SDL render scale maps them to the window.
  void Render(const ImDrawData& data);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace vork::desktop
