// RetainedFrame: the drawn frame kept in a texture, and only what changed drawn again. On a machine without a
// GPU the rasteriser is the frame's whole cost, and most of the screen is the same from one frame to the next.
//
// The frame is cut into tiles; each tile's key sums, in drawing order, every shape (its vertices and corners,
// texture and clip) whose box touches it. A tile whose key differs from the last frame's is cleared and drawn
// again from the shapes that touch it, clipped to it, so its pixels are what a whole redraw would give; the
// others keep their pixels. A frame that changed nothing changes no tile, and need not be presented at all.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

namespace vork::desktop {

class RetainedFrame {
 public:
  static constexpr int kTile = 8;  // pixels a side

  // `inPlace`: the renderer's own output keeps its pixels from frame to frame (SDL's software renderer draws
  // into the window's surface, which a present only sends to the screen), so the kept frame is the output itself
  // and showing it copies nothing. Otherwise (a GPU's buffers are swapped) it is a texture copied to the output.
  RetainedFrame(SDL_Renderer* renderer, bool inPlace) : renderer_(renderer), inPlace_(inPlace) {}
  ~RetainedFrame();
  RetainedFrame(const RetainedFrame&) = delete;
  RetainedFrame& operator=(const RetainedFrame&) = delete;

  // False when the renderer cannot draw into a texture: the caller then draws every frame whole.
  bool Available() const { return inPlace_ || SDL_RenderTargetSupported(renderer_) == SDL_TRUE; }
  // Draws this frame's changes into the kept frame, `clear` under everything (the renderer draws to the window
  // when called, and does so again after). Draw data in canvas units; the output is the renderer's whole size.
  // Returns whether any pixel may have changed.
  bool Draw(const ImDrawData& data, SDL_Color clear);
  // Copies the kept frame to the window's back buffer; the caller presents it.
  void Show();
  // The next Draw draws everything (the kept pixels were lost).
  void Invalidate() { whole_ = true; }
  bool InPlace() const { return inPlace_; }

  // The last Draw's changed area, in tiles, and the frame's.
  int ChangedTiles() const { return changedTiles_; }
  int Tiles() const { return tilesX_ * tilesY_; }

 private:
  struct Command {
    SDL_Texture* texture;
    SDL_Rect clip;               // output pixels
    const ImDrawVert* vertices;  // from the command's vertex offset, positions in output pixels
    int vertexCount;
    const ImDrawIdx* indices;     // the command's
    std::uint32_t firstTriangle;  // in frame order
    std::uint32_t triangles;
  };
  struct Span {  // the tiles a triangle's box touches; x1 < x0 for none
    std::uint16_t x0, y0, x1, y1;
  };
  struct Box {  // pixels, inclusive
    int x0, y0, x1, y1;
  };
  // Triangles in a row that each share two corners with the one before: one shape (a glyph, a rounded fill, a
  // line). The rasteriser decides, walking a call's triangles, which two make a rectangle it copies at once;
  // a shape passed whole is decided as in a whole frame.
  struct Chain {
    std::uint32_t command;
    std::uint32_t first, count;  // triangles, frame order
    Span span;                   // of all its triangles; none when it is not drawn
  };

  struct Copy {
    Box box;
    Span span;
  };

  bool EnsureTarget(int width, int height);
  void Collect(const ImDrawData& data, int width, int height);
  void CountChanged();                // counts_ from changed_
  bool Touches(const Span& s) const;  // a changed tile (by counts_)
  void Mark(int tx, int ty);          // a tile changes; new ones wait in pending_
  void SpreadOverCopies();
  void ChangedRectangles();  // into areas_
  void Grow(Box& area) const;
  void DrawArea(const Box& area, SDL_Color clear);

  SDL_Renderer* renderer_;
  bool inPlace_;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  int tilesX_ = 0, tilesY_ = 0;
  bool whole_ = true;
  SDL_Color clear_{0, 0, 0, 0};
  int changedTiles_ = 0;

  std::vector<std::uint64_t> keys_, lastKeys_;  // per tile
  std::vector<std::uint8_t> changed_;           // per tile
  std::vector<std::uint32_t> counts_;           // changed tiles above and left of each tile corner
  std::vector<std::uint32_t> pending_;          // tiles changed whose copies have not spread yet
  std::vector<Command> commands_;
  std::vector<Chain> chains_;  // frame order
  // The rectangles the rasteriser copies scaled from a texture (glyphs, straight pieces of lines): such a copy cut
  // by a clip samples its texture from another origin, so no area drawn again may cut one; it lies in the area
  // whole, or not at all.
  std::vector<Copy> copies_;
  std::vector<std::uint32_t> copiesAt_, copyList_, fill_;  // the copies on each tile: copyList_[copiesAt_[tile]...]
  std::vector<std::uint8_t> spread_;                       // per copy
  std::vector<std::uint32_t> liveCopies_;                  // the copies on changed tiles
  std::vector<std::vector<ImDrawVert>> scaled_;            // per draw list, when the output is not 1:1
  std::vector<std::uint32_t> candidates_;                  // chains that touch a changed tile
  std::vector<ImDrawIdx> indices_;                         // one draw call's
  std::vector<ImDrawVert> vertices_;                       // the vertices its indices name
  std::vector<Box> areas_;                                 // drawn again this frame, pixels
  std::vector<SDL_Rect> open_, next_;                      // runs of changed tiles, while the areas are found
};

}  // namespace vork::desktop
