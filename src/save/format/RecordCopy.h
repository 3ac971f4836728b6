// A copy of a save record that shares nothing with the game: every array, list and nested record is copied,
// so the copy keeps the values of the moment it was made while the game moves on. Objects the record holds
// twice are copied once and held twice again, so the copy writes the same stream as the record.
#pragma once

#include <memory>

#include "save/format/GameData.h"

namespace vork {

std::shared_ptr<GameData> DetachedCopy(const GameData& record);

}  // namespace vork
