// The kept frame: tile keys, the changed tiles as rectangles, and their redraw.
#include "RetainedFrame.h"

#include "ImGuiSdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vork::desktop {
namespace {

std::uint64_t Mix(std::uint64_t key, std::uint64_t word) {
  key = (key ^ word) * 0xFF51AFD7ED558CCDull;
  return key ^ (key >> 33);
}

// In order: the same triangles drawn in another order give another key.
std::uint64_t Then(std::uint64_t tile, std::uint64_t triangle) { return tile * 0x9E3779B97F4A7C15ull + triangle; }

std::uint64_t MixVertex(std::uint64_t key, const ImDrawVert& v) {
  std::uint64_t pos = 0, uv = 0;
  std::memcpy(&pos, &v.pos, sizeof pos);
  std::memcpy(&uv, &v.uv, sizeof uv);
  return Mix(Mix(Mix(key, pos), uv), v.col);
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

// The kept frame's pixel format: the window's where the renderer draws into it, so a tile drawn into the
// texture blends exactly as it would in the window.
Uint32 TargetFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
    const Uint32 wanted = SDL_GetWindowPixelFormat(window);
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      if (info.texture_formats[i] == wanted) return wanted;
    }
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

RetainedFrame::~RetainedFrame() {
  if (target_ != nullptr) SDL_DestroyTexture(target_);
}

bool RetainedFrame::EnsureTarget(int width, int height) {
  if ((inPlace_ || target_ != nullptr) && width == width_ && height == height_) return true;
  if (!inPlace_) {
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, TargetFormat(renderer_), SDL_TEXTUREACCESS_TARGET, width, height);
    if (target_ == nullptr) return false;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  }
  width_ = width;
  height_ = height;
  tilesX_ = (width + kTile - 1) / kTile;
  tilesY_ = (height + kTile - 1) / kTile;
  lastKeys_.assign(static_cast<std::size_t>(tilesX_) * tilesY_, 0);
  whole_ = true;
  return true;
}

void RetainedFrame::Collect(const ImDrawData& data, int width, int height) {
  commands_.clear();
  spans_.clear();
  chains_.clear();
  scaledCopies_.clear();
  boxes_.clear();
  keys_.assign(static_cast<std::size_t>(tilesX_) * tilesY_, 0x2545F4914F6CDD1Dull);
  const ImVec2 origin = data.DisplayPos;
  const float sx = data.DisplaySize.x > 0 ? static_cast<float>(width) / data.DisplaySize.x : 1;
  const float sy = data.DisplaySize.y > 0 ? static_cast<float>(height) / data.DisplaySize.y : 1;
  const bool oneToOne = sx == 1 && sy == 1 && origin.x == 0 && origin.y == 0;
  scaled_.resize(static_cast<std::size_t>(std::max(data.CmdListsCount, 0)));
  const SDL_Rect screen{0, 0, width, height};
  constexpr Span kNone{1, 1, 0, 0};

  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    if (!oneToOne) {
      // In output pixels, so that a tile's clip is exact (SDL's own scaling rounds each clip side apart).
      std::vector<ImDrawVert>& copy = scaled_[static_cast<std::size_t>(n)];
      copy.assign(list->VtxBuffer.begin(), list->VtxBuffer.end());
      for (ImDrawVert& v : copy) v.pos = {(v.pos.x - origin.x) * sx, (v.pos.y - origin.y) * sy};
      vertices = copy.data();
    }
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback != nullptr) continue;  // the painter sets none
      const int x0 = static_cast<int>(std::floor((cmd.ClipRect.x - origin.x) * sx));
      const int y0 = static_cast<int>(std::floor((cmd.ClipRect.y - origin.y) * sy));
      const int x1 = static_cast<int>(std::ceil((cmd.ClipRect.z - origin.x) * sx));
      const int y1 = static_cast<int>(std::ceil((cmd.ClipRect.w - origin.y) * sy));
      Command c{static_cast<SDL_Texture*>(cmd.GetTexID()),
                {0, 0, 0, 0},
                vertices + cmd.VtxOffset,
                list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                list->IdxBuffer.Data + cmd.IdxOffset,
                static_cast<std::uint32_t>(spans_.size()),
                cmd.ElemCount / 3};
      const bool shown = x1 > x0 && y1 > y0 && Intersect({x0, y0, x1 - x0, y1 - y0}, screen, c.clip);
      const std::uint64_t commandKey =
          Mix(Mix(0, reinterpret_cast<std::uintptr_t>(c.texture)),
              static_cast<std::uint64_t>(c.clip.x) << 48 ^ static_cast<std::uint64_t>(c.clip.y) << 32 ^
                  static_cast<std::uint64_t>(c.clip.w) << 16 ^ static_cast<std::uint64_t>(c.clip.h));
      const float cx0 = static_cast<float>(c.clip.x), cy0 = static_cast<float>(c.clip.y);
      const float cx1 = static_cast<float>(c.clip.x + c.clip.w), cy1 = static_cast<float>(c.clip.y + c.clip.h);
      const auto command = static_cast<std::uint32_t>(commands_.size());
      Box lastBox{0, 0, -1, -1};
      for (std::uint32_t t = 0; t < c.triangles; ++t) {
        const ImDrawIdx* k = c.indices + 3 * t;
        // Two corners shared with the triangle before: the same shape.
        int shared = 0;
        if (t > 0) {
          for (int j = 0; j < 3; ++j) shared += k[j] == k[-3] || k[j] == k[-2] || k[j] == k[-1];
        }
        if (shared != 2) chains_.push_back({command, c.firstTriangle + t, 0, kNone});
        Chain& chain = chains_.back();
        ++chain.count;
        const ImDrawVert& a = c.vertices[k[0]];
        const ImDrawVert& b = c.vertices[k[1]];
        const ImDrawVert& d = c.vertices[k[2]];
        // The box's pixels, a pixel wider each way: the rasteriser's rounding stays inside.
        const float minX = std::max(std::min({a.pos.x, b.pos.x, d.pos.x}) - 1, cx0);
        const float maxX = std::min(std::max({a.pos.x, b.pos.x, d.pos.x}) + 1, cx1 - 1);
        const float minY = std::max(std::min({a.pos.y, b.pos.y, d.pos.y}) - 1, cy0);
        const float maxY = std::min(std::max({a.pos.y, b.pos.y, d.pos.y}) + 1, cy1 - 1);
        if (!shown || !(minX <= maxX && minY <= maxY)) {  // outside its clip (NaN too)
          spans_.push_back(kNone);
          lastBox = {0, 0, -1, -1};
          continue;
        }
        const Box box{static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX), static_cast<int>(maxY)};
        const Span s{static_cast<std::uint16_t>(box.x0 / kTile), static_cast<std::uint16_t>(box.y0 / kTile),
                     static_cast<std::uint16_t>(box.x1 / kTile), static_cast<std::uint16_t>(box.y1 / kTile)};
        const std::uint64_t key = MixVertex(MixVertex(MixVertex(commandKey, a), b), d);
        for (int ty = s.y0; ty <= s.y1; ++ty) {
          std::uint64_t* row = keys_.data() + static_cast<std::size_t>(ty) * tilesX_;
          for (int tx = s.x0; tx <= s.x1; ++tx) row[tx] = Then(row[tx], key);
        }
        spans_.push_back(s);
        if (chain.span.x0 > chain.span.x1) {
          chain.span = s;
        } else {
          chain.span = {std::min(chain.span.x0, s.x0), std::min(chain.span.y0, s.y0), std::max(chain.span.x1, s.x1),
                        std::max(chain.span.y1, s.y1)};
        }
        // With the one before, an upright rectangle with a texture's area on it: a scaled copy (taken for one
        // wherever it may be: a needless whole redraw costs a little, a cut copy a wrong pixel).
        if (shared == 2 && lastBox.x0 <= lastBox.x1) {
          const ImDrawVert* q[6] = {&c.vertices[k[-3]], &c.vertices[k[-2]], &c.vertices[k[-1]], &a, &b, &d};
          float loX = q[0]->pos.x, hiX = loX, loY = q[0]->pos.y, hiY = loY;
          float loU = q[0]->uv.x, hiU = loU, loV = q[0]->uv.y, hiV = loV;
          for (const ImDrawVert* v : q) {
            loX = std::min(loX, v->pos.x), hiX = std::max(hiX, v->pos.x);
            loY = std::min(loY, v->pos.y), hiY = std::max(hiY, v->pos.y);
            loU = std::min(loU, v->uv.x), hiU = std::max(hiU, v->uv.x);
            loV = std::min(loV, v->uv.y), hiV = std::max(hiV, v->uv.y);
          }
          bool upright = true;
          for (const ImDrawVert* v : q) {
            upright = upright && (v->pos.x == loX || v->pos.x == hiX) && (v->pos.y == loY || v->pos.y == hiY);
          }
          if (upright && loU != hiU && loV != hiV) {
            const std::uint32_t before = c.firstTriangle + t - 1;
            if (scaledCopies_.empty() || scaledCopies_.back() != before) {
              scaledCopies_.push_back(before);
              boxes_.push_back(lastBox);
            }
            scaledCopies_.push_back(c.firstTriangle + t);
            boxes_.push_back(box);
          }
        }
        lastBox = box;
      }
      commands_.push_back(c);
    }
  }
}

bool RetainedFrame::Touches(const Span& s) const {
  for (int ty = s.y0; ty <= s.y1; ++ty) {
    const std::uint8_t* row = changed_.data() + static_cast<std::size_t>(ty) * tilesX_;
    for (int tx = s.x0; tx <= s.x1; ++tx) {
      if (row[tx] != 0) return true;
    }
  }
  return false;
}

bool RetainedFrame::Draw(const ImDrawData& data, SDL_Color clear) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  if (width > 65535 || height > 65535 || !EnsureTarget(width, height)) return false;
  Collect(data, width, height);
  if (clear.r != clear_.r || clear.g != clear_.g || clear.b != clear_.b || clear.a != clear_.a) whole_ = true;
  clear_ = clear;

  changed_.assign(keys_.size(), 0);
  bool any = false;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    changed_[i] = whole_ || keys_[i] != lastKeys_[i];
    any = any || changed_[i] != 0;
  }
  keys_.swap(lastKeys_);
  whole_ = false;
  changedTiles_ = 0;
  if (!any) return false;

  // The areas drawn again: the changed tiles as rectangles, each grown over the scaled copies it cuts. A grown
  // rectangle may reach tiles that did not change (the corner between it and a copy below or beside it): those
  // are cleared too, so they change, and so on until every area lies on changed tiles alone.
  for (bool grew = true; grew;) {
    SpreadOverCopies();
    liveCopies_.clear();
    for (std::uint32_t k = 0; k < scaledCopies_.size(); ++k) {
      if (Touches(spans_[scaledCopies_[k]])) liveCopies_.push_back(k);
    }
    ChangedRectangles();
    grew = false;
    for (Box& area : areas_) {
      Grow(area);
      for (int ty = area.y0 / kTile; ty <= area.y1 / kTile; ++ty) {
        for (int tx = area.x0 / kTile; tx <= area.x1 / kTile; ++tx) {
          std::uint8_t& tile = changed_[static_cast<std::size_t>(ty) * tilesX_ + tx];
          grew = grew || tile == 0;
          tile = 1;
        }
      }
    }
  }
  for (const std::uint8_t tile : changed_) changedTiles_ += tile;

  candidates_.clear();
  for (std::uint32_t i = 0; i < chains_.size(); ++i) {
    if (Touches(chains_[i].span)) candidates_.push_back(i);
  }

  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  if (!inPlace_) SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetScale(renderer_, 1, 1);
  for (const Box& area : areas_) DrawArea(area, clear);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!inPlace_) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  return true;
}

// A scaled copy on a changed tile changes all its tiles, until none is left cut.
void RetainedFrame::SpreadOverCopies() {
  for (bool grew = true; grew;) {
    grew = false;
    for (const std::uint32_t i : scaledCopies_) {
      const Span& s = spans_[i];
      if (!Touches(s)) continue;
      for (int ty = s.y0; ty <= s.y1; ++ty) {
        for (int tx = s.x0; tx <= s.x1; ++tx) {
          std::uint8_t& tile = changed_[static_cast<std::size_t>(ty) * tilesX_ + tx];
          grew = grew || tile == 0;
          tile = 1;
        }
      }
    }
  }
}

// The changed tiles as rectangles, in pixels: runs along each row, a run below one of the same columns joining it.
void RetainedFrame::ChangedRectangles() {
  areas_.clear();
  open_.clear();
  const auto finish = [this](const SDL_Rect& r) {
    areas_.push_back({r.x * kTile, r.y * kTile, std::min((r.x + r.w) * kTile, width_) - 1,
                      std::min((r.y + r.h) * kTile, height_) - 1});
  };
  for (int ty = 0; ty < tilesY_; ++ty) {
    next_.clear();
    for (int tx = 0; tx < tilesX_;) {
      if (changed_[static_cast<std::size_t>(ty) * tilesX_ + tx] == 0) {
        ++tx;
        continue;
      }
      const int start = tx;
      while (tx < tilesX_ && changed_[static_cast<std::size_t>(ty) * tilesX_ + tx] != 0) ++tx;
      SDL_Rect run{start, ty, tx - start, 1};
      const auto above =
          std::find_if(open_.begin(), open_.end(), [&](const SDL_Rect& r) { return r.x == run.x && r.w == run.w; });
      if (above != open_.end()) {
        run = *above;
        ++run.h;
        open_.erase(above);
      }
      next_.push_back(run);
    }
    for (const SDL_Rect& r : open_) finish(r);
    open_.swap(next_);
  }
  for (const SDL_Rect& r : open_) finish(r);
}

// The area grows over every scaled copy it cuts (those lie on changed tiles: SpreadOverCopies).
void RetainedFrame::Grow(Box& area) const {
  for (bool grew = true; grew;) {
    grew = false;
    for (const std::uint32_t k : liveCopies_) {
      const Box& b = boxes_[k];
      const bool meets = b.x0 <= area.x1 && b.x1 >= area.x0 && b.y0 <= area.y1 && b.y1 >= area.y0;
      if (!meets || (b.x0 >= area.x0 && b.x1 <= area.x1 && b.y0 >= area.y0 && b.y1 <= area.y1)) continue;
      area = {std::min(area.x0, b.x0), std::min(area.y0, b.y0), std::max(area.x1, b.x1), std::max(area.y1, b.y1)};
      grew = true;
    }
  }
}

void RetainedFrame::DrawArea(const Box& area, SDL_Color clear) {
  const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0 + 1, area.y1 - area.y0 + 1};
  SDL_RenderSetClipRect(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderFillRect(renderer_, &rect);

  const Span tiles{static_cast<std::uint16_t>(area.x0 / kTile), static_cast<std::uint16_t>(area.y0 / kTile),
                   static_cast<std::uint16_t>(area.x1 / kTile), static_cast<std::uint16_t>(area.y1 / kTile)};
  std::uint32_t command = 0;
  const auto flush = [&] {
    if (indices_.empty()) return;
    const Command& c = commands_[command];
    SDL_Rect clip;
    if (Intersect(c.clip, rect, clip)) {
      SDL_RenderSetClipRect(renderer_, &clip);
      DrawTriangles(renderer_, c.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                    static_cast<int>(indices_.size()));
    }
    indices_.clear();
    vertices_.clear();
  };
  for (const std::uint32_t i : candidates_) {
    const Chain& chain = chains_[i];
    const Span& s = chain.span;
    if (s.x0 > s.x1 || s.x0 > tiles.x1 || s.x1 < tiles.x0 || s.y0 > tiles.y1 || s.y1 < tiles.y0) continue;
    if (chain.command != command) {
      flush();
      command = chain.command;
    }
    // The chain's vertices, copied after the call's others: the call names only the vertices it draws.
    const Command& c = commands_[command];
    const ImDrawIdx* first = c.indices + 3 * (chain.first - c.firstTriangle);
    const auto [lo, hi] = std::minmax_element(first, first + 3 * chain.count);
    if (*hi >= c.vertexCount || vertices_.size() + (*hi - *lo) >= std::numeric_limits<ImDrawIdx>::max()) {
      flush();
      if (*hi >= c.vertexCount) continue;
    }
    const auto base = static_cast<int>(vertices_.size()) - *lo;
    vertices_.insert(vertices_.end(), c.vertices + *lo, c.vertices + *hi + 1);
    for (const ImDrawIdx* k = first; k != first + 3 * chain.count; ++k) {
      indices_.push_back(static_cast<ImDrawIdx>(*k + base));
    }
  }
  flush();
}

void RetainedFrame::Show() {
  if (inPlace_ || target_ == nullptr) return;
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}

}  // namespace vork::desktop
