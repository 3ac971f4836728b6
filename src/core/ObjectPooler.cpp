// Pools of display items by template path.
#include "core/ObjectPooler.h"

#include <algorithm>
#include <map>

#include "core/DebugWindowManager.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

std::map<std::string, ObjectPooler::Template, std::less<>>& Templates() {
  static std::map<std::string, ObjectPooler::Template, std::less<>> templates;
  return templates;
}

std::map<std::string, ObjectPooler::Pool, std::less<>>& objectPools() {
  static std::map<std::string, ObjectPooler::Pool, std::less<>> pools;
  return pools;
}

}  // namespace

void ObjectPooler::RegisterTemplate(std::string path, Template make) { Templates()[std::move(path)] = std::move(make); }

// A path registered with an empty maker counts as having no template, the same test MakeItem
// applies before it calls the maker.
bool ObjectPooler::HasTemplate(std::string_view path) {
  const auto it = Templates().find(path);
  return it != Templates().end() && it->second;
}

// Tries three sources in order: a new pool when the path has none, then a free item, then growth.
// With poolSize 3, the first request makes three inactive items and returns the first of them.
ui::Element* ObjectPooler::GetPooledObject(std::string_view path, ui::Element& parent, int poolSize) {
  Pool* pool = FindPool(path);
  if (pool == nullptr) return CreateAndRetrieveFromPool(path, parent, poolSize);
  if (ui::Element* item = FindFirstAvailablePooledObject(*pool, parent)) return item;
  return ExpandPoolAndGetObject(path, *pool, parent);
}

bool ObjectPooler::PoolExistsForPath(std::string_view path) { return FindPool(path) != nullptr; }

// Tests the item's own flag, so a caller that takes an item and leaves it inactive can be handed
// the same one again on the next request.
bool ObjectPooler::IsAvailableForReuse(const ui::ElementRef& item) {
  const ui::Element* e = item.get();
  return e != nullptr && !e->active;
}

ui::Element* ObjectPooler::CreateAndRetrieveFromPool(std::string_view path, ui::Element& parent, int poolSize) {
  if (CreateObjectPool(path, poolSize, parent) == nullptr) return nullptr;
  return GetPooledObject(path, parent, defaultPoolSize);  // the pool exists now: the size no longer matters
}

ui::Element* ObjectPooler::FindFirstAvailablePooledObject(Pool& pool, ui::Element& parent) {
  for (std::size_t k = 0; k < pool.size();) {
    if (!pool[k]) {
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));  // destroyed elsewhere; later items shift forward
      continue;
    }
    // Returning the first free item from the front keeps reusing the oldest ones, and reparenting
    // is skipped when the item already sits under the requested parent.
    if (IsAvailableForReuse(pool[k])) {
      ui::Element* item = pool[k].get();
      if (item->Parent() != &parent) item->MoveTo(parent);
      return item;
    }
    ++k;
  }
  return nullptr;
}

ui::Element* ObjectPooler::ExpandPoolAndGetObject(std::string_view path, Pool& pool, ui::Element& parent) {
  if (!expandWhenNecessary) return nullptr;
  return MakeItem(path, pool, parent);
}

// Calling this for a path that already has a pool replaces the list: the earlier items are no
// longer found for reuse.
ObjectPooler::Pool* ObjectPooler::CreateObjectPool(std::string_view path, int count, ui::Element& parent) {
  if (!HasTemplate(path)) {
    // Every caller names a template it registered; say which one is missing instead of failing silently.
    if (platform::Runtime::Current() != nullptr) {
      if (DebugWindowManager* log = DebugWindowManager::i()) {
        log->LogError("ObjectPooler: no template registered for \"" + std::string(path) + "\"");
      }
    }
    return nullptr;
  }
  Pool made;
  // MakeItem returns null when the maker yields nothing, so the pool can end up shorter than
  // count, even empty.
  for (int k = 0; k < std::max(count, 1); ++k) {
    if (ui::Element* item = MakeItem(path, made, parent)) item->SetActive(false);
  }
  // The returned pointer stays valid while other paths gain pools, because a std::map does not
  // move its entries.
  const auto it = objectPools().insert_or_assign(std::string(path), std::move(made)).first;
  return &it->second;
}

ObjectPooler::Pool* ObjectPooler::FindPool(std::string_view path) {
  auto it = objectPools().find(path);
  return it != objectPools().end() ? &it->second : nullptr;
}

// The parent takes ownership and the pool keeps a reference, which is how an item can vanish from
// a pool when it is destroyed elsewhere. The number in the name is the pool's length: the third
// item gets "2 ". After dropped items a number can occur twice.
ui::Element* ObjectPooler::MakeItem(std::string_view path, Pool& pool, ui::Element& parent) {
  const auto it = Templates().find(path);
  if (it == Templates().end() || !it->second) return nullptr;
  std::unique_ptr<ui::Element> made = it->second();
  if (!made) return nullptr;
  made->Rename(std::to_string(pool.size()) + " " + std::string(path));
  ui::Element& item = parent.Adopt(std::move(made));
  pool.push_back(item.Ref());
  return &item;
}

}  // namespace vork
