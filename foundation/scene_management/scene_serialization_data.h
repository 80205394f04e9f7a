#pragma once
// A reference to one scene by name, as the authored scene tables hold them.

#include <string>

namespace Core {

class VN_SceneManagement_SceneSerializationData {
  public:
    std::string sceneName;

    const std::string& Name() const { return sceneName; }
    friend bool operator==(const VN_SceneManagement_SceneSerializationData& a,
                           const VN_SceneManagement_SceneSerializationData& b) {
        return a.Name() == b.Name();
    }
};

}  // namespace Core
