#pragma once
// A component that must hear when the A/B test configuration has been applied, to reselect or
// to drop what it read from the previously selected funnel.

namespace BaseProject::ABTest {

class VN_ABTest_IABTestConfigUser {
  public:
    virtual ~VN_ABTest_IABTestConfigUser() = default;
    virtual void UpdateConfigData() = 0;
};

}  // namespace BaseProject::ABTest
