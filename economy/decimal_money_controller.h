#pragma once
// Turns the fractional income of each soap piece into whole coins: the coins now due are paid
// out, the fraction waits for the next piece. The fraction lives only in memory.

#include <cstdint>
#include <string_view>

#include "foundation/singleton.h"

class MVDecimalMoneyController : public Core::VN_Patterns_SingletonMono<MVDecimalMoneyController> {
  public:
    static constexpr std::string_view kFullTypeName = "MVDecimalMoneyController";

    // Adds the income and returns the whole coins now due (held to the 32-bit range); the
    // fraction left stays in [0, 1). An income that is not a number pays nothing.
    std::int32_t AddMoney(float addMoney);
    // The fraction of a coin earned but not yet paid out.
    float decimalMoney() const { return _decimalMoney; }

  private:
    float _decimalMoney = 0;
};
