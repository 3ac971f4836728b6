// Draws Dear ImGui's draw lists with SDL_Renderer (SDL_RenderGeometryRaw), and owns the font texture.
#pragma once

struct ImDrawData;
struct SDL_Renderer;
struct SDL_Texture;

namespace vork::desktop {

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
