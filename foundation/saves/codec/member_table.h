#pragma once
// The members of one class object of a read graph, looked up by name, with a check that every
// member was asked for: a class that carries a member its reader does not know is refused.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/nrbf/read_graph.h"

namespace Core {

class MemberTable {
  public:
    explicit MemberTable(const nrbf::ReadObject& object);

    // The member's value, or nullptr when the class has no such member.
    const nrbf::ReadValue* Find(std::string_view name);
    // The member's value; throws when the class has no such member.
    const nrbf::ReadValue& Take(std::string_view name);
    // The declared type of a member taken before.
    const nrbf::MemberType& TypeOf(std::string_view name) const;
    // Throws naming the first member nobody took.
    void CheckAllTaken() const;

    const std::string& className() const { return _object.layout->name; }

  private:
    int IndexOf(std::string_view name) const;

    const nrbf::ReadObject& _object;
    std::vector<bool> _taken;
};

}  // namespace Core
