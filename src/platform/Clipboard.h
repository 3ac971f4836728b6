// The system clipboard as text. The desktop front-end plugs its window library's clipboard in here.
#pragma once

#include <string>
#include <string_view>

namespace vork::platform {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

class MemoryClipboard final : public IClipboard {
 public:
  std::string GetText() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace vork::platform
