#include "ui/Binder.h"

#include <array>

namespace vork::ui {

std::string_view KindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Container: return "Container";
    case ElementKind::Panel: return "Panel";
    case ElementKind::Label: return "Label";
    case ElementKind::Button: return "Button";
    case ElementKind::Image: return "Image";
    case ElementKind::Slider: return "Slider";
    case ElementKind::Toggle: return "Toggle";
    case ElementKind::ToggleGroup: return "ToggleGroup";
    case ElementKind::Dropdown: return "Dropdown";
    case ElementKind::InputField: return "InputField";
    case ElementKind::LayoutGroup: return "LayoutGroup";
    case ElementKind::ScrollView: return "ScrollView";
    case ElementKind::RecyclingList: return "RecyclingList";
  }
  return "element";
}

namespace {

// Depth-first, this element first; stops at the second match, which is all a binder needs to know.
void FindTwice(Element& e, std::string_view name, Element*& first, bool& twice) {
  if (e.Name() == name) {
    if (first != nullptr) {
      twice = true;
      return;
    }
    first = &e;
  }
  for (const auto& child : e.Children()) {
    if (twice) return;
    FindTwice(*child, name, first, twice);
  }
}

}  // namespace

// Depth-first, this element first: the order a name's first element is found in.
void Binder::Collect(Element& e, std::unordered_map<std::string_view, Found>& names) {
  Found& f = names[e.Name()];
  if (f.first == nullptr)
    f.first = &e;
  else
    f.twice = true;
  for (const auto& child : e.Children()) Collect(*child, names);
}

// The indexes built lately, by root: the game's start binds one root (the whole canvas, a tab) from many
// binders in a row, and an index depends only on its root and the tree's state. An entry whose index no longer
// matches the tree is let go at the next lookup, so that no index outlives the state it describes for long.
std::shared_ptr<Binder::Index> Binder::Shared(const Element* root, std::uint64_t edits,
                                              const std::shared_ptr<Index>& built) {
  struct Entry {
    const Element* root = nullptr;
    std::shared_ptr<Index> index;
  };
  thread_local std::array<Entry, 4> recent;
  thread_local std::size_t next = 0;
  std::shared_ptr<Index> found;
  for (Entry& entry : recent) {
    if (entry.index == nullptr) continue;
    if (entry.index->edits != edits || entry.index->names.empty()) {
      entry = Entry{};
    } else if (entry.root == root) {
      found = entry.index;
    }
  }
  if (built != nullptr && found == nullptr) {
    recent[next] = Entry{root, built};
    next = (next + 1) % recent.size();
  }
  return found;
}

// By value: an answer never changes under its caller when the next name is asked.
Binder::Found Binder::Lookup(std::string_view name) const {
  const std::uint64_t edits = Element::TreeEdits();
  if (index_ == nullptr || index_->edits != edits) {
    if (auto shared = Shared(root_, edits, nullptr)) index_ = std::move(shared);
  }
  if (index_ == nullptr || index_->edits != edits) {
    // The first name asked since the tree changed is walked for alone: code that binds one element after
    // each change (a row added, then bound) would pay a whole index per name. A second name at the same
    // state builds the index. An index with no names is this mark (a built one holds the root's name).
    if (index_ == nullptr) index_ = std::make_shared<Index>();
    index_->edits = edits;
    index_->names.clear();
    Found one;
    FindTwice(*root_, name, one.first, one.twice);
    return one;
  }
  if (index_->names.empty()) {
    Collect(*root_, index_->names);
    Shared(root_, edits, index_);
  }
  const auto it = index_->names.find(name);
  return it == index_->names.end() ? Found{} : it->second;
}

Element& Binder::Unique(std::string_view name, std::string_view wanted) const {
  const auto [first, twice] = Lookup(name);
  if (twice) {
    throw BindError(screen_ + ": more than one element named \"" + std::string(name) + "\"; the " +
                    std::string(wanted) + " to bind is ambiguous");
  }
  if (first == nullptr) Fail(name, wanted, nullptr);
  return *first;
}

void Binder::Fail(std::string_view name, std::string_view wanted, const Element* found) const {
  std::string text = screen_ + ": no " + std::string(wanted) + " named \"" + std::string(name) + "\"";
  if (found != nullptr) text += " (the element of that name is a " + std::string(KindName(found->Kind())) + ")";
  throw BindError(text);
}

void Binder::ExpectAbsent(std::string_view name, std::string_view why) const {
  if (Lookup(name).first != nullptr) {
    throw BindError(screen_ + ": \"" + std::string(name) + "\" is on the screen but left unbound (" + std::string(why) +
                    "): bind it");
  }
}

}  // namespace vork::ui
