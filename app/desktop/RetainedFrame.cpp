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

// A run of bytes into the key, eight at a time in two lanes; any one word changed changes the key.
std::uint64_t MixBytes(std::uint64_t key, const void* bytes, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::uint64_t a = key, b = key ^ 0x9E3779B97F4A7C15ull;
  for (; size >= 16; p += 16, size -= 16) {
    std::uint64_t w0, w1;
    std::memcpy(&w0, p, 8);
    std::memcpy(&w1, p + 8, 8);
    a = (a ^ w0) * 0xFF51AFD7ED558CCDull;
    b = (b ^ w1) * 0xC4CEB9FE1A85EC53ull;
    a ^= a >> 32;
    b ^= b >> 29;
  }
  std::uint64_t tail = size;
  for (std::size_t i = 0; i < size; ++i) tail = tail << 8 ^ p[i];
  return Mix(Mix(Mix(key, a), b), tail);
}

// A shape's corners, counted from its first vertex.
std::uint64_t MixIndices(std::uint64_t key, const ImDrawIdx* indices, std::uint32_t count, ImDrawIdx base) {
  std::uint64_t word = 0;
  std::uint32_t i = 0;
  for (; i + 2 <= count; i += 2) {
    word = static_cast<std::uint64_t>(indices[i] - base) << 32 | static_cast<std::uint32_t>(indices[i + 1] - base);
    key = Mix(key, word);
  }
  if (i < count) key = Mix(key, static_cast<std::uint64_t>(indices[i] - base) | 1ull << 63);
  return key;
}

// In order: the same shapes drawn in another order give another key.
std::uint64_t Then(std::uint64_t tile, std::uint64_t shape) { return tile * 0x9E3779B97F4A7C15ull + shape; }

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

// Whether SDL's software renderer draws two triangles in a row (`a` before `b`) as one rectangle, as its walk of a
// call's triangles decides it: exactly two corners shared, the corners of an upright rectangle, one colour.
bool RasterisedAsRectangle(const ImDrawVert* v, const ImDrawIdx* a, const ImDrawIdx* b) {
  int shared = 0;
  for (int j = 0; j < 3; ++j) shared += a[j] == b[0] || a[j] == b[1] || a[j] == b[2];
  if (shared != 2) return false;
  const auto x = [&](ImDrawIdx k) { return v[k].pos.x; };
  const auto y = [&](ImDrawIdx k) { return v[k].pos.y; };
  const ImDrawIdx k0 = b[0], k1 = b[1], k2 = b[2];
  ImDrawIdx top, bottom;
  if (x(k0) <= x(k1) && y(k0) <= y(k1)) {
    top = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
  } else {
    top = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
  }
  if (x(k0) >= x(k1) && y(k0) >= y(k1)) {
    bottom = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
  } else {
    bottom = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
  }
  const auto third = [&](const ImDrawIdx* t) {
    if (t[0] != top && t[0] != bottom) return t[0];
    if (t[1] != top && t[1] != bottom) return t[1];
    return t[2];
  };
  const ImDrawIdx c = third(b), c2 = third(a);
  const auto corner = [&](ImDrawIdx k) {
    return (x(top) == x(k) && y(bottom) == y(k)) || (y(top) == y(k) && x(bottom) == x(k));
  };
  if (!corner(c) || !corner(c2)) return false;
  return v[top].col == v[bottom].col && v[top].col == v[c].col && v[top].col == v[c2].col;
}

// Whether a triangle may cover a pixel of the area (inclusive pixels): false only when the area, two pixels wider
// each way (the rasteriser rounds the corners to whole pixels), lies beyond its box or outside one of its edges.
bool Meets(const ImDrawVert* v, const ImDrawIdx* k, int left, int top, int right, int bottom) {
  const ImVec2 p[3] = {v[k[0]].pos, v[k[1]].pos, v[k[2]].pos};
  const float x0 = static_cast<float>(left) - 2, y0 = static_cast<float>(top) - 2;
  const float x1 = static_cast<float>(right) + 3, y1 = static_cast<float>(bottom) + 3;
  if ((p[0].x < x0 && p[1].x < x0 && p[2].x < x0) || (p[0].x > x1 && p[1].x > x1 && p[2].x > x1) ||
      (p[0].y < y0 && p[1].y < y0 && p[2].y < y0) || (p[0].y > y1 && p[1].y > y1 && p[2].y > y1)) {
    return false;
  }
  for (int e = 0; e < 3; ++e) {
    const ImVec2 a = p[e], b = p[(e + 1) % 3], r = p[(e + 2) % 3];
    const float nx = a.y - b.y, ny = b.x - a.x;
    const float side = nx * (r.x - a.x) + ny * (r.y - a.y);
    if (!(side != 0)) return true;  // flat (or NaN): not worth the question
    const auto outside = [&](float cx, float cy) { return (nx * (cx - a.x) + ny * (cy - a.y)) * side < 0; };
    if (outside(x0, y0) && outside(x1, y0) && outside(x0, y1) && outside(x1, y1)) return false;
  }
  return true;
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
  chains_.clear();
  copies_.clear();
  keys_.assign(static_cast<std::size_t>(tilesX_) * tilesY_, 0x2545F4914F6CDD1Dull);
  const ImVec2 origin = data.DisplayPos;
  const float sx = data.DisplaySize.x > 0 ? static_cast<float>(width) / data.DisplaySize.x : 1;
  const float sy = data.DisplaySize.y > 0 ? static_cast<float>(height) / data.DisplaySize.y : 1;
  const bool oneToOne = sx == 1 && sy == 1 && origin.x == 0 && origin.y == 0;
  scaled_.resize(static_cast<std::size_t>(std::max(data.CmdListsCount, 0)));
  const SDL_Rect screen{0, 0, width, height};
  constexpr Span kNone{1, 1, 0, 0};
  std::uint32_t triangles = 0;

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
                triangles,
                cmd.ElemCount / 3};
      triangles += c.triangles;
      const bool shown = x1 > x0 && y1 > y0 && Intersect({x0, y0, x1 - x0, y1 - y0}, screen, c.clip);
      const std::uint64_t commandKey =
          Mix(Mix(0, reinterpret_cast<std::uintptr_t>(c.texture)),
              static_cast<std::uint64_t>(c.clip.x) << 48 ^ static_cast<std::uint64_t>(c.clip.y) << 32 ^
                  static_cast<std::uint64_t>(c.clip.w) << 16 ^ static_cast<std::uint64_t>(c.clip.h));
      const float cx0 = static_cast<float>(c.clip.x), cy0 = static_cast<float>(c.clip.y);
      const float cx1 = static_cast<float>(c.clip.x + c.clip.w), cy1 = static_cast<float>(c.clip.y + c.clip.h);
      // A triangle's box: its pixels, a pixel wider each way (the rasteriser's rounding stays inside), in its clip.
      const auto boxOf = [&](float minX, float minY, float maxX, float maxY, Box& box) {
        minX = std::max(minX - 1, cx0), maxX = std::min(maxX + 1, cx1 - 1);
        minY = std::max(minY - 1, cy0), maxY = std::min(maxY + 1, cy1 - 1);
        if (!shown || !(minX <= maxX && minY <= maxY)) return false;  // outside its clip (NaN too)
        box = {static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX), static_cast<int>(maxY)};
        return true;
      };
      const auto spanOf = [](const Box& b) {
        return Span{static_cast<std::uint16_t>(b.x0 / kTile), static_cast<std::uint16_t>(b.y0 / kTile),
                    static_cast<std::uint16_t>(b.x1 / kTile), static_cast<std::uint16_t>(b.y1 / kTile)};
      };
      const auto command = static_cast<std::uint32_t>(commands_.size());
      for (std::uint32_t t = 0; t < c.triangles;) {
        // The shape: the triangles after its first that each share two corners with the one before.
        std::uint32_t end = t + 1;
        for (; end < c.triangles; ++end) {
          const ImDrawIdx* k = c.indices + 3 * end;
          int shared = 0;
          for (int j = 0; j < 3; ++j) shared += k[j] == k[-3] || k[j] == k[-2] || k[j] == k[-1];
          if (shared != 2) break;
        }
        const ImDrawIdx* first = c.indices + 3 * t;
        const ImDrawIdx* last = c.indices + 3 * end;
        const std::uint32_t count = end - t;
        chains_.push_back({command, c.firstTriangle + t, count, kNone});
        t = end;
        const auto [lo, hi] = std::minmax_element(first, last);
        if (*hi >= c.vertexCount) continue;  // not drawn
        const ImDrawVert& v0 = c.vertices[*first];
        float minX = v0.pos.x, maxX = minX, minY = v0.pos.y, maxY = minY;
        float loU = v0.uv.x, hiU = loU, loV = v0.uv.y, hiV = loV;
        for (const ImDrawIdx* k = first; k != last; ++k) {
          const ImDrawVert& v = c.vertices[*k];
          minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
          minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
          loU = std::min(loU, v.uv.x), hiU = std::max(hiU, v.uv.x);
          loV = std::min(loV, v.uv.y), hiV = std::max(hiV, v.uv.y);
        }
        Box box;
        if (!boxOf(minX, minY, maxX, maxY, box)) continue;
        const Span span = spanOf(box);
        chains_.back().span = span;
        // The shape's key: its vertices and its corners (counted from its first vertex, so that the same shape
        // later in a longer list keeps its key).
        std::uint64_t key = MixBytes(commandKey, c.vertices + *lo, sizeof(ImDrawVert) * (*hi - *lo + 1u));
        key = MixIndices(key, first, 3 * count, *lo);
        for (int ty = span.y0; ty <= span.y1; ++ty) {
          std::uint64_t* row = keys_.data() + static_cast<std::size_t>(ty) * tilesX_;
          for (int tx = span.x0; tx <= span.x1; ++tx) row[tx] = Then(row[tx], key);
        }
        // Two triangles in a row that make an upright rectangle with a texture's area on it: a scaled copy (taken
        // for one wherever it may be: a needless whole redraw costs a little, a cut copy a wrong pixel).
        if (loU == hiU || loV == hiV) continue;
        for (const ImDrawIdx* k = first + 3; k != last; k += 3) {
          const ImDrawVert* q[6] = {&c.vertices[k[-3]], &c.vertices[k[-2]], &c.vertices[k[-1]],
                                    &c.vertices[k[0]],  &c.vertices[k[1]],  &c.vertices[k[2]]};
          float qx0 = q[0]->pos.x, qx1 = qx0, qy0 = q[0]->pos.y, qy1 = qy0;
          float qu0 = q[0]->uv.x, qu1 = qu0, qv0 = q[0]->uv.y, qv1 = qv0;
          for (const ImDrawVert* v : q) {
            qx0 = std::min(qx0, v->pos.x), qx1 = std::max(qx1, v->pos.x);
            qy0 = std::min(qy0, v->pos.y), qy1 = std::max(qy1, v->pos.y);
            qu0 = std::min(qu0, v->uv.x), qu1 = std::max(qu1, v->uv.x);
            qv0 = std::min(qv0, v->uv.y), qv1 = std::max(qv1, v->uv.y);
          }
          bool upright = qu0 != qu1 && qv0 != qv1;
          for (const ImDrawVert* v : q) {
            upright = upright && (v->pos.x == qx0 || v->pos.x == qx1) && (v->pos.y == qy0 || v->pos.y == qy1);
          }
          Box copy;
          if (upright && boxOf(qx0, qy0, qx1, qy1, copy)) copies_.push_back({copy, spanOf(copy)});
        }
      }
      commands_.push_back(c);
    }
  }
}

// Whether a span holds a changed tile, from the table of changed tiles above and left of each corner.
bool RetainedFrame::Touches(const Span& s) const {
  if (s.x0 > s.x1) return false;
  const std::size_t w = static_cast<std::size_t>(tilesX_) + 1;
  const auto at = [&](std::size_t x, std::size_t y) { return counts_[y * w + x]; };
  return at(s.x1 + 1u, s.y1 + 1u) - at(s.x0, s.y1 + 1u) - at(s.x1 + 1u, s.y0) + at(s.x0, s.y0) != 0;
}

void RetainedFrame::CountChanged() {
  const std::size_t w = static_cast<std::size_t>(tilesX_) + 1;
  counts_.assign(w * (static_cast<std::size_t>(tilesY_) + 1), 0);
  for (int ty = 0; ty < tilesY_; ++ty) {
    std::uint32_t row = 0;
    for (int tx = 0; tx < tilesX_; ++tx) {
      const std::size_t i = static_cast<std::size_t>(ty) * tilesX_ + tx;
      row += changed_[i];
      counts_[(ty + 1) * w + tx + 1] = counts_[ty * w + tx + 1] + row;
    }
  }
}

void RetainedFrame::Mark(int tx, int ty) {
  const std::size_t i = static_cast<std::size_t>(ty) * tilesX_ + tx;
  if (changed_[i] != 0) return;
  changed_[i] = 1;
  pending_.push_back(static_cast<std::uint32_t>(i));
}

bool RetainedFrame::Draw(const ImDrawData& data, SDL_Color clear) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  if (width > 65535 || height > 65535 || !EnsureTarget(width, height)) return false;
  Collect(data, width, height);
  if (clear.r != clear_.r || clear.g != clear_.g || clear.b != clear_.b || clear.a != clear_.a) whole_ = true;
  clear_ = clear;

  changed_.assign(keys_.size(), 0);
  pending_.clear();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (!whole_ && keys_[i] == lastKeys_[i]) continue;
    changed_[i] = 1;
    pending_.push_back(static_cast<std::uint32_t>(i));
  }
  keys_.swap(lastKeys_);
  whole_ = false;
  changedTiles_ = 0;
  if (pending_.empty()) return false;

  // The scaled copies on each tile.
  copiesAt_.assign(keys_.size() + 1, 0);
  for (const Copy& copy : copies_) {
    for (int ty = copy.span.y0; ty <= copy.span.y1; ++ty) {
      for (int tx = copy.span.x0; tx <= copy.span.x1; ++tx)
        ++copiesAt_[static_cast<std::size_t>(ty) * tilesX_ + tx + 1];
    }
  }
  for (std::size_t i = 1; i < copiesAt_.size(); ++i) copiesAt_[i] += copiesAt_[i - 1];
  copyList_.resize(copiesAt_.back());
  fill_.assign(copiesAt_.begin(), copiesAt_.end() - 1);
  for (std::uint32_t k = 0; k < copies_.size(); ++k) {
    const Span& s = copies_[k].span;
    for (int ty = s.y0; ty <= s.y1; ++ty) {
      for (int tx = s.x0; tx <= s.x1; ++tx) copyList_[fill_[static_cast<std::size_t>(ty) * tilesX_ + tx]++] = k;
    }
  }
  spread_.assign(copies_.size(), 0);
  liveCopies_.clear();

  // The areas drawn again: the changed tiles as rectangles, each grown over the scaled copies it cuts. A grown
  // rectangle may reach tiles that did not change (the corner between it and a copy below or beside it): those
  // are cleared too, so they change, and so on until every area lies on changed tiles alone.
  for (bool grew = true; grew;) {
    SpreadOverCopies();
    ChangedRectangles();
    for (Box& area : areas_) {
      Grow(area);
      for (int ty = area.y0 / kTile; ty <= area.y1 / kTile; ++ty) {
        for (int tx = area.x0 / kTile; tx <= area.x1 / kTile; ++tx) Mark(tx, ty);
      }
    }
    grew = !pending_.empty();
  }
  for (const std::uint8_t tile : changed_) changedTiles_ += tile;

  CountChanged();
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

// A scaled copy on a changed tile changes all its tiles, until none is left cut; those copies are the live ones.
void RetainedFrame::SpreadOverCopies() {
  while (!pending_.empty()) {
    const std::uint32_t tile = pending_.back();
    pending_.pop_back();
    for (std::uint32_t j = copiesAt_[tile]; j < copiesAt_[tile + 1]; ++j) {
      const std::uint32_t k = copyList_[j];
      if (spread_[k] != 0) continue;
      spread_[k] = 1;
      liveCopies_.push_back(k);
      const Span& s = copies_[k].span;
      for (int ty = s.y0; ty <= s.y1; ++ty) {
        for (int tx = s.x0; tx <= s.x1; ++tx) Mark(tx, ty);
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
      const Box& b = copies_[k].box;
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
  // Each of the rasteriser's pieces gets vertices of its own, so that it sees the same pieces however many are
  // left out.
  const auto emit = [&](const Command& c, const ImDrawIdx* k, int corners) {
    if (vertices_.size() + 6 >= std::numeric_limits<ImDrawIdx>::max()) flush();
    const auto base = static_cast<ImDrawIdx>(vertices_.size());
    ImDrawIdx seen[6];
    int unique = 0;
    for (int j = 0; j < corners; ++j) {
      int at = 0;
      while (at < unique && seen[at] != k[j]) ++at;
      if (at == unique) {
        seen[unique++] = k[j];
        vertices_.push_back(c.vertices[k[j]]);
      }
      indices_.push_back(static_cast<ImDrawIdx>(base + at));
    }
  };
  for (const std::uint32_t i : candidates_) {
    const Chain& chain = chains_[i];
    const Span& s = chain.span;
    if (s.x0 > s.x1 || s.x0 > tiles.x1 || s.x1 < tiles.x0 || s.y0 > tiles.y1 || s.y1 < tiles.y0) continue;
    if (chain.command != command) {
      flush();
      command = chain.command;
    }
    const Command& c = commands_[command];
    const ImDrawIdx* first = c.indices + 3 * (chain.first - c.firstTriangle);
    if (*std::max_element(first, first + 3 * chain.count) >= c.vertexCount) continue;
    // The shape in the rasteriser's pieces: rectangles of two triangles and lone triangles. A lone triangle that
    // misses the area is left out (a fan's triangles from one corner of a rounded panel: most boxes meet a small
    // area, few triangles do).
    const ImDrawIdx* prev = nullptr;
    for (std::uint32_t t = 0; t < chain.count; ++t) {
      const ImDrawIdx* k = first + 3 * t;
      if (prev == nullptr) {
        prev = k;
        continue;
      }
      if (RasterisedAsRectangle(c.vertices, prev, k)) {
        emit(c, prev, 6);
        prev = nullptr;
        continue;
      }
      if (Meets(c.vertices, prev, area.x0, area.y0, area.x1, area.y1)) emit(c, prev, 3);
      prev = k;
    }
    if (prev != nullptr && Meets(c.vertices, prev, area.x0, area.y0, area.x1, area.y1)) emit(c, prev, 3);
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
