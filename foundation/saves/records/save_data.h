#pragma once
// The base of every save record: a serialisable class without fields of its own. A record is
// written and read whole, one file per record (see saving_manager.h).

#include "foundation/saves/records/serializable.h"

namespace Core {

class VN_SavingSystem_SaveData : public Serializable {
  public:
    bool operator==(const VN_SavingSystem_SaveData&) const = default;
};

// The base for a record class T (see SerializableClass for what T declares).
template <class T>
using SaveRecord = SerializableClass<T, VN_SavingSystem_SaveData>;

}  // namespace Core
