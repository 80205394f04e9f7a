/*
 * Looks up an object's members by name and keeps a flag for each one handed out, so that
 * CheckAllTaken, called last, can find those nobody asked for.
 */
#include "foundation/saves/codec/member_table.h"

#include "foundation/nrbf/nrbf_error.h"

namespace Core {

// Needs an object with a layout, and keeps a reference to it, so the object must outlive the
// table.
MemberTable::MemberTable(const nrbf::ReadObject& object)
    : _object(object), _taken(object.layout->memberNames.size(), false) {}

// Returns the first match. If a layout repeats a name, the later entry is never marked and
// CheckAllTaken reports it.
int MemberTable::IndexOf(std::string_view name) const {
    const auto& names = _object.layout->memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Marks the member as taken, so asking for the same name again throws; an absent name changes
// nothing.
const nrbf::ReadValue* MemberTable::Find(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        return nullptr;
    }
    if (_taken[index]) {
        throw nrbf::NrbfError("class '" + className() + "' names member '" + std::string(name) +
                              "' twice");
    }
    _taken[index] = true;
    return &_object.values[index];
}

const nrbf::ReadValue& MemberTable::Take(std::string_view name) {
    const nrbf::ReadValue* value = Find(name);
    if (!value) {
        throw nrbf::NrbfError("class '" + className() + "' has no member '" + std::string(name) +
                              "'");
    }
    return *value;
}

const nrbf::MemberType& MemberTable::TypeOf(std::string_view name) const {
    return _object.layout->memberTypes.at(static_cast<std::size_t>(IndexOf(name)));
}

void MemberTable::CheckAllTaken() const {
    for (std::size_t i = 0; i < _taken.size(); ++i) {
        if (!_taken[i]) {
            throw nrbf::NrbfError("class '" + className() + "' has unexpected member '" +
                                  _object.layout->memberNames[i] + "'");
        }
    }
}

}  // namespace Core
