#pragma once
// The base of an analytics integration: it turns the manager's four calls into one outside
// service's vocabulary.

#include <string>

#include "foundation/events/design_event_type.h"

namespace BaseProject::SDK {

class VN_Analytics_BaseIntegration {
  public:
    virtual ~VN_Analytics_BaseIntegration() = default;
    virtual void StartLevel(int CurrentLevel) = 0;
    virtual void EndLevel(int CurrentLevel) = 0;
    virtual void LevelUp(int nextLevelIndex) = 0;
    virtual void SetDesignEvent(DesignEventType type, const std::string& name, float value) = 0;
};

}  // namespace BaseProject::SDK
