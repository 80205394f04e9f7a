#pragma once
// One upgrade line of the store (a room's couch, its decor, its walls and floor). The name is
// the line's key in the save record; in memory a line is the one object the relation holder
// owns, so lines compare by address.

#include <string>

namespace BaseProject::StoreSystem {

class VN_StoreSystem_StoreUpgradeType {
  public:
    explicit VN_StoreSystem_StoreUpgradeType(std::string name) : _name(std::move(name)) {}
    const std::string& ID() const { return _name; }

  private:
    std::string _name;
};

}  // namespace BaseProject::StoreSystem
