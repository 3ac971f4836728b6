// ObjectPooler: pools of reusable display items keyed by the path of the template they are made from, so
// screens that show many short-lived items (fighters, reward popups, party rows) reuse them instead of
// making new ones. An item is free while it is inactive: a caller takes one, activates it, and
// deactivates it when done, which returns it to its pool. Pools live for the whole run and only grow.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Element.h"

namespace vork {

class ObjectPooler {
 public:
  using Template = std::function<std::unique_ptr<ui::Element>()>;
  using Pool = std::vector<ui::ElementRef>;  // items in creation order

  // The game's resources: the maker of each template, by path. Registering a path again replaces it.
  static void RegisterTemplate(std::string path, Template make);
  static bool HasTemplate(std::string_view path);

  // A free item of the path's pool, moved under `parent` (still inactive: the caller activates it). The
  // first request makes the pool with max(poolSize, 1) inactive items; a request when every item is in
  // use adds one (active) item. nullptr for a path with no template, or a full pool that may not grow.
  static ui::Element* GetPooledObject(std::string_view path, ui::Element& parent, int poolSize);
  static bool PoolExistsForPath(std::string_view path);
  // The item still exists and is inactive.
  static bool IsAvailableForReuse(const ui::ElementRef& item);

  // The steps of GetPooledObject, also usable alone.
  static ui::Element* CreateAndRetrieveFromPool(std::string_view path, ui::Element& parent, int poolSize);
  // Walks the pool from the front, dropping items destroyed elsewhere; the first free one is returned.
  static ui::Element* FindFirstAvailablePooledObject(Pool& pool, ui::Element& parent);
  static ui::Element* ExpandPoolAndGetObject(std::string_view path, Pool& pool, ui::Element& parent);
  // Makes and registers a pool of max(count, 1) inactive items; nullptr (nothing registered) when the
  // path has no template.
  static Pool* CreateObjectPool(std::string_view path, int count, ui::Element& parent);

  // The path's pool, or nullptr.
  static Pool* FindPool(std::string_view path);

  inline static bool expandWhenNecessary = true;  // false: a full pool yields nothing instead of growing
  static constexpr int defaultPoolSize = 20;

 private:
  // One new item under `parent`, named "<n> <path>" with n the pool's length before it joins.
  static ui::Element* MakeItem(std::string_view path, Pool& pool, ui::Element& parent);
};

}  // namespace vork
