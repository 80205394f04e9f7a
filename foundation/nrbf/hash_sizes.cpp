/*
 * Turns a requested minimum into a prime size for a hash dictionary: the smallest sufficient table
 * entry, or beyond the table a prime found by trial division.
 */
#include "foundation/nrbf/hash_sizes.h"

#include <array>
#include <limits>

namespace nrbf {

namespace {

// Each roughly 1.2 times the one before, primes all.
constexpr std::array<std::int32_t, 72> kSizes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(std::int64_t candidate) {
    if (candidate < 2) {
        return false;
    }
    if (candidate % 2 == 0) {
        return candidate == 2;
    }
    // Odd divisors up to the square root suffice, as evens are already handled; the <= matters for
    // squares, so 9 is rejected by divisor 3.
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::int32_t DictionaryHashSize(std::int32_t minimum) {
    for (std::int32_t size : kSizes) {
        // The table ascends, so the first fit is the smallest: 8 gives 11, 7 stays 7, and zero or
        // a negative minimum gives 3.
        if (size >= minimum) {
            return size;
        }
    }
    // Past the table: the next prime p with (p - 1) not a multiple of 101.
    for (std::int64_t candidate = minimum | 1; candidate < std::numeric_limits<std::int32_t>::max();
         candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) {
            return static_cast<std::int32_t>(candidate);
        }
    }
    // Reached when no candidate below the int32 maximum qualifies; a minimum of 2147483647 skips
    // the loop and comes back unchanged.
    return minimum;
}

}  // namespace nrbf
