#pragma once
// A record's fields as JSON, in declaration order: numbers, booleans, arrays for lists,
// objects for dictionaries (integer keys written as decimal strings) and nested classes, and
// byte arrays as base64 strings (null when absent).

#include <nlohmann/json.hpp>

#include "foundation/saves/records/serializable.h"

namespace Core {

nlohmann::ordered_json RecordToJson(const Serializable& record);

}  // namespace Core
