// A visibility group on a panel: opacity, interactivity and pointer blocking for the whole subtree.
// Tabs shown this way are "open" at opacity 1 and "closed" at opacity 0 (passing the pointer through).
#pragma once

namespace vork::ui {

struct VisibilityGroup {
  float alpha = 1;            // 0..1, multiplies down the subtree
  bool interactable = true;   // false makes every control below inert
  bool blocksPointer = true;  // false lets the pointer through to what lies behind

  void Open() { alpha = 1, interactable = true, blocksPointer = true; }
  void Close() { alpha = 0, interactable = false, blocksPointer = false; }
  void SetOpen(bool open) { open ? Open() : Close(); }
  bool IsOpen() const { return alpha > 0; }
};

}  // namespace vork::ui
