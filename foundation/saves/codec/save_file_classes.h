#pragma once
// The classes a save file may contain: the catalogue's records, the classes they nest and the
// collection shapes of their fields. The save reader accepts nothing else.

#include <string_view>

namespace Core {

// Given a comparable class name (nrbf::ComparableTypeName): may a save file hold it?
bool IsSaveFileClass(std::string_view comparableName);

}  // namespace Core
