#pragma once
// The short money form for tight spaces: 1.23k, 1M 500k, 2B 147M 483.64k.

#include <map>
#include <string>

namespace Core {

class VN_Coinsystem_AbbreviationUtility {
  public:
    // 1000 "k", 1000000 "M", 1000000000 "B".
    static const std::map<int, std::string>& Abbreviations();

    // Below 1000 the number as it is (999, -5000). Otherwise its billions and millions, each
    // followed by its letter and a blank, then the thousands with two decimals when the
    // hundredths are 2 or more (truncated, not rounded) and "k"; nothing for thousands when
    // less than one coin is left, so "2M " ends in a blank. Numbers beyond the largest money
    // read as the largest money.
    static std::string AbbreviateNumber(float number);
};

}  // namespace Core
