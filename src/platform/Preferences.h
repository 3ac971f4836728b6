// Small key-value settings kept between runs (display options, last account): integer, float and text values.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vork::platform {

class IFileSystem;
class ILog;

class IPreferences {
 public:
  virtual ~IPreferences() = default;
  // A key holds one value of one type; reading it as another type gives the fallback.
  virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes the values last: a no-op in memory, a file write on the desktop. The runtime calls it on shutdown.
  virtual void Save() = 0;
};

class MemoryPreferences : public IPreferences {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}

 protected:
  using Value = std::variant<std::int32_t, float, std::string>;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

// Preferences in one JSON file ({"key": {"int": 5}}, {"float": 0.5} or {"string": "x"}), read when
// constructed and written by Save when something changed. A damaged file is logged and read as empty.
class FilePreferences final : public MemoryPreferences {
 public:
  FilePreferences(IFileSystem& files, std::string path, ILog& log);
  void Save() override;
  bool Load();  // false when the file exists but cannot be read (values are then empty)

 private:
  IFileSystem* files_;
  std::string path_;
  ILog* log_;
  std::string damagedText_;  // a damaged file's content, kept aside before it is first overwritten
};

}  // namespace vork::platform
