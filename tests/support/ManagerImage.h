// The bytes of every manager object of a game scene (and of its runtime, which holds the timers and flows),
// end to end: every plain field, saved or not, read without knowing the classes' fields. Two images of the
// same game compare field for field; two images of games that share one address space (a game and a fork of
// it) compare too, once the words that point into the heap are set aside (where an allocation landed is not
// the game's state). What a field holds on the heap (a vector's items, a long string's letters) is not in the
// image: the record and the screen show those.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "game/AllManagers.h"
#include "platform/Runtime.h"
#include "save/snapshot/SnapshotCopies.h"

namespace vork::test {

class ManagerImage {
 public:
  ManagerImage(const GameSceneManagers& m, const platform::Runtime& runtime) {
#define VORK_MANAGER(Class, Folder) \
  if (const Class* o = m.Get<Class>()) Add(#Class, o, sizeof(Class));
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
    Add("Runtime", &runtime, sizeof(platform::Runtime));
    // The saved fields by their place, to name a change.
    for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
      const snapshot::OwnerField field = snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), m);
      const std::string_view name = snapshot::kMemberFields[k];
      if (auto* d = std::get_if<double*>(&field)) saved_.push_back({Bytes(*d), sizeof(double), name, 'd'});
      if (auto* i = std::get_if<std::int32_t*>(&field)) saved_.push_back({Bytes(*i), sizeof(std::int32_t), name, 'i'});
      if (auto* f = std::get_if<float*>(&field)) saved_.push_back({Bytes(*f), sizeof(float), name, 'f'});
      if (auto* v = std::get_if<BigValue*>(&field)) saved_.push_back({Bytes(*v), sizeof(BigValue), name, 'B'});
      if (auto* t = std::get_if<NetString*>(&field)) saved_.push_back({Bytes(*t), sizeof(NetString), name, 's'});
      if (auto* b = std::get_if<bool*>(&field)) saved_.push_back({Bytes(*b), sizeof(bool), name, 'b'});
    }
    std::sort(saved_.begin(), saved_.end(), [](const Saved& a, const Saved& b) { return a.at < b.at; });
  }

  // The bytes as they are now.
  std::string Take() const {
    std::string out(size_, '\0');
    for (const Block& b : blocks_) std::memcpy(out.data() + b.offset, b.at, b.size);
    return out;
  }

  // What differs between two images taken of this game, one line per run of changed bytes that names the
  // manager and, where it is one, the saved field. `heap` (the address ranges of the heap) sets aside words
  // that point into it in both images.
  std::vector<std::string> Differences(const std::string& a, const std::string& b,
                                       const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>* heap) const {
    std::vector<std::string> out;
    for (const Block& block : blocks_) {
      const auto differs = [&](std::size_t k) {
        return a[block.offset + k] != b[block.offset + k] && !(heap && InPointer(a, b, block, k, *heap));
      };
      for (std::size_t k = 0; k < block.size;) {
        if (!differs(k)) {
          ++k;
          continue;
        }
        // One line for changed bytes less than a word apart.
        std::size_t last = k;
        for (std::size_t n = k + 1; n < block.size && n - last < 8; ++n)
          if (differs(n)) last = n;
        out.push_back(Describe(block, k, last + 1, a, b));
        k = last + 1;
      }
    }
    return out;
  }

  // The address ranges of this process's heap (its writable anonymous mappings, short of a terabyte).
  static std::vector<std::pair<std::uintptr_t, std::uintptr_t>> HeapRanges() {
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> out;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      std::istringstream in(line);
      std::string range, perms, offset, dev, inode, path;
      in >> range >> perms >> offset >> dev >> inode;
      std::getline(in, path);
      path.erase(0, path.find_first_not_of(' '));
      if (perms.size() < 2 || perms[1] != 'w' || (!path.empty() && path != "[heap]")) continue;
      const std::size_t dash = range.find('-');
      const std::uintptr_t from = std::stoull(range.substr(0, dash), nullptr, 16);
      const std::uintptr_t to = std::stoull(range.substr(dash + 1), nullptr, 16);
      // A sanitizer's shadow memory spans terabytes: as "heap" it would take most numbers for addresses.
      if (to - from > (std::uintptr_t{1} << 40)) continue;
      out.emplace_back(from, to);
    }
    return out;
  }

 private:
  struct Block {
    std::string_view name;
    const std::byte* at;
    std::size_t size;
    std::size_t offset;  // where it starts in the image
  };

  struct Saved {
    const std::byte* at;
    std::size_t size;
    std::string_view field;
    char type;  // d double, i int32, f float, B BigValue, s string, b flag
  };

  template <class T>
  static const std::byte* Bytes(const T* p) {
    return reinterpret_cast<const std::byte*>(p);
  }

  void Add(std::string_view name, const void* at, std::size_t size) {
    blocks_.push_back({name, static_cast<const std::byte*>(at), size, size_});
    size_ += size;
  }

  static bool InHeap(std::uint64_t v, const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>& heap) {
    return std::any_of(heap.begin(), heap.end(), [v](const auto& r) { return v >= r.first && v < r.second; });
  }
  // Whether byte `k` of `block` lies in an aligned word that points into the heap in both images.
  static bool InPointer(const std::string& a, const std::string& b, const Block& block, std::size_t k,
                        const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>& heap) {
    const std::size_t word = (reinterpret_cast<std::uintptr_t>(block.at) + k) % 8;
    const std::size_t start = k - std::min(k, word);
    if (start + 8 > block.size) return false;
    std::uint64_t va = 0, vb = 0;
    std::memcpy(&va, a.data() + block.offset + start, 8);
    std::memcpy(&vb, b.data() + block.offset + start, 8);
    return InHeap(va, heap) && InHeap(vb, heap);
  }

  std::string Describe(const Block& block, std::size_t from, std::size_t to, const std::string& a,
                       const std::string& b) const {
    const std::byte* at = block.at + from;
    const std::string name(block.name);
    // The saved field holding the first changed byte, else the last saved field before it in this manager.
    const auto after =
        std::upper_bound(saved_.begin(), saved_.end(), at, [](const std::byte* p, const Saved& s) { return p < s.at; });
    std::string where = name + " (unsaved)";
    if (after != saved_.begin() && std::prev(after)->at >= block.at) {
      const Saved& s = *std::prev(after);
      const std::size_t field = block.offset + static_cast<std::size_t>(s.at - block.at);
      if (at < s.at + s.size && block.at + to <= s.at + s.size)
        return name + "." + std::string(s.field) + " (saved): " + Value(a, field, s) + " -> " + Value(b, field, s);
      if (at >= s.at + s.size)
        where = name + " (unsaved, " + std::to_string(at - (s.at + s.size)) + " bytes past saved " +
                std::string(s.field) + ")";
    }
    char head[64];
    std::snprintf(head, sizeof head, " +%zu, %zu bytes: ", from, to - from);
    return where + head + Hex(a, block.offset + from, to - from) + " -> " + Hex(b, block.offset + from, to - from);
  }
  static std::string Value(const std::string& image, std::size_t at, const Saved& s) {
    char out[64];
    if (s.type == 'd') {
      double v;
      std::memcpy(&v, image.data() + at, sizeof v);
      std::snprintf(out, sizeof out, "%.17g", v);
    } else if (s.type == 'B') {
      static_assert(std::is_trivially_copyable_v<BigValue>);
      BigValue v;
      std::memcpy(static_cast<void*>(&v), image.data() + at, sizeof v);
      std::snprintf(out, sizeof out, "%.17ge%lld", v.mantissa, static_cast<long long>(v.exponent));
    } else if (s.type == 'f') {
      float v;
      std::memcpy(&v, image.data() + at, sizeof v);
      std::snprintf(out, sizeof out, "%.9g", static_cast<double>(v));
    } else if (s.type == 'i') {
      std::int32_t v;
      std::memcpy(&v, image.data() + at, sizeof v);
      std::snprintf(out, sizeof out, "%d", v);
    } else if (s.type == 'b') {
      return image[at] != 0 ? "true" : "false";
    } else {
      return Hex(image, at, s.size);
    }
    return out;
  }
  // The bytes in hex, or as a quoted text when they read as one (a short string's letters).
  static std::string Hex(const std::string& s, std::size_t from, std::size_t n) {
    std::size_t letters = n;
    while (letters > 0 && s[from + letters - 1] == '\0') --letters;
    if (letters >= 3 && std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from),
                                    s.begin() + static_cast<std::ptrdiff_t>(from + letters),
                                    [](char c) { return c >= 0x20 && c < 0x7f; }))
      return "\"" + s.substr(from, letters) + "\"";
    std::string out;
    char two[3];
    for (std::size_t k = 0; k < std::min<std::size_t>(n, 16); ++k) {
      std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(s[from + k]));
      out += two;
    }
    return n > 16 ? out + "..." : out;
  }

  std::vector<Block> blocks_;
  std::vector<Saved> saved_;
  std::size_t size_ = 0;
};

}  // namespace vork::test
