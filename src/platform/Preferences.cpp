// In-memory preferences and their JSON file form.
#include "platform/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace vork::platform {

std::int32_t MemoryPreferences::GetInt(std::string_view key, std::int32_t fallback) const {
  // The map's std::less<> comparator allows lookup by string_view without building a std::string.
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : fallback;
}

float MemoryPreferences::GetFloat(std::string_view key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* value = std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

void MemoryPreferences::SetInt(std::string_view key, std::int32_t value) {
  // Replaces the stored type along with the value, so a key set as a float before holds only the
  // integer now.
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_ = true;
}

void MemoryPreferences::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_ = true;
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  dirty_ = true;
}

bool MemoryPreferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferences::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Deleting an absent key leaves dirty_ alone and so causes no file write.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void MemoryPreferences::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

FilePreferences::FilePreferences(IFileSystem& files, std::string path, ILog& log)
    : files_(&files), path_(std::move(path)), log_(&log) {
  Load();
}

bool FilePreferences::Load() {
  // Starts from nothing, so calling Load again discards changes that were not saved.
  values_.clear();
  dirty_ = false;
  // A missing file is a normal start with no values, not a failure.
  if (!files_->Exists(path_)) return true;
  const FileText file = files_->ReadText(path_);
  if (!file.status) {
    log_->Error("Preferences not loaded: " + file.status.error);
    return false;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  const nlohmann::json root = nlohmann::json::parse(file.text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    log_->Error("Preferences file " + files_->Resolve(path_) +
                " is damaged; starting with default preferences (the file is kept as .damaged on the next save).");
    damagedText_ = file.text;
    return false;
  }
  for (const auto& [key, entry] : root.items()) {
    if (!entry.is_object() || entry.size() != 1) continue;
    const auto first = entry.begin();
    const std::string& type = first.key();
    const nlohmann::json& value = first.value();
    if (type == "int" && value.is_number_integer()) {
      const auto n = value.get<std::int64_t>();
      // Read as 64 bits first so the range can be checked before narrowing: 3000000000 fails here
      // and falls through to the warning below.
      if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
        values_.emplace(key, Value(static_cast<std::int32_t>(n)));
        continue;
      }
    } else if (type == "float" && value.is_number()) {
      values_.emplace(key, Value(static_cast<float>(value.get<double>())));
      continue;
    } else if (type == "string" && value.is_string()) {
      values_.emplace(key, Value(value.get<std::string>()));
      continue;
    }
    log_->Warning("Preference \"" + key + "\" has an unreadable value and was dropped.");
  }
  return true;
}

void FilePreferences::Save() {
  if (!dirty_) return;
  // The damaged content must be written aside before path_ is overwritten. If that fails, Save
  // returns with damagedText_ and dirty_ unchanged, so the next call tries again.
  if (!damagedText_.empty()) {
    const FileStatus kept = files_->WriteText(path_ + ".damaged", damagedText_);
    if (!kept) {
      log_->Error("Preferences not saved: the damaged file could not be kept aside: " + kept.error);
      return;
    }
    // Cleared once the copy exists, so later saves do not write it again.
    damagedText_.clear();
  }
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) root[key] = {{"int", *i}};
    if (const auto* f = std::get_if<float>(&value)) {
      // JSON has no form for NaN or infinity, so such a value is left out of the file and its key
      // is absent after the next load.
      if (std::isfinite(*f)) root[key] = {{"float", static_cast<double>(*f)}};
    }
    if (const auto* s = std::get_if<std::string>(&value)) root[key] = {{"string", *s}};
  }
  // The replace handler substitutes bytes that are not UTF-8; the default handler would throw on
  // them.
  const FileStatus status =
      files_->WriteText(path_, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  if (!status) {
    log_->Error("Preferences not saved: " + status.error);
    return;
  }
  // Reset only after a successful write, so a failed save is repeated by the next call.
  dirty_ = false;
}

}  // namespace vork::platform
