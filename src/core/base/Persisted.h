// Shapes of the saved manager fields that can be null: managers hold strings and arrays in the save record's
// own types, so the snapshot copies them as they are and an array shared with the record stays shared.
//   NetString   std::optional<std::string>, nullopt = null (a new object's string field)
//   NetArray<T> std::shared_ptr<std::vector<T>>, nullptr = null array; MakeNetArray builds one
// Plain numbers use double, std::int32_t, float, bool and BigValue, zero as a new object's fields are.
#pragma once

#include "save/format/NetTypes.h"
