/*
 * Checks that the decimal money controller pays fractional incomes as whole coins and carries the
 * rest, at least 0 and below 1, into the next piece. The tests follow short sequences piece by
 * piece, then thousands of pieces where rounding could add up, then incomes outside the int range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "economy/decimal_money_controller.h"
#include "platform/engine.h"

namespace {

TEST(DecimalMoney, FractionIsCarriedFromPieceToPiece) {
    struct Case {
        const char* name;
        std::vector<float> incomes;
        std::vector<int> coins;
        float left;
    };
    // Ten quarters pay a coin on each fourth piece and leave 0.5. A negative income rounds down:
    // -0.25 pays -1 and leaves 0.75, so the next 0.5 makes 1.25, which pays 1 and leaves 0.25.
    const std::vector<Case> cases = {
        {"quarters", std::vector<float>(10, 0.25f), {0, 0, 0, 1, 0, 0, 0, 1, 0, 0}, 0.5f},
        {"0.4 a piece", std::vector<float>(10, 0.4f), {0, 0, 1, 0, 1, 0, 0, 1, 0, 1}, 0},
        {"0.7 then 0.45", {0.7f, 0.45f}, {0, 1}, 0.15f},
        {"more than a coin a piece", {2.5f, 2.5f, 2.5f}, {2, 3, 2}, 0.5f},
        {"whole incomes", {3, 0, 7}, {3, 0, 7}, 0},
        {"a negative income borrows from the next coin", {-0.25f, 0.5f}, {-1, 1}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts the carried fraction at zero.
        engine::Engine game;
        MVDecimalMoneyController* money = MVDecimalMoneyController::Instance();
        std::vector<int> paid;
        for (float income : c.incomes) {
            paid.push_back(money->AddMoney(income));
            ASSERT_GE(money->decimalMoney(), 0);
            ASSERT_LT(money->decimalMoney(), 1);
        }
        EXPECT_EQ(paid, c.coins);
        EXPECT_NEAR(money->decimalMoney(), c.left, 1e-5f);
    }
}

TEST(DecimalMoney, ManyPiecesPayWhatTheyEarnedLessThanOneCoin) {
    engine::Engine game;
    MVDecimalMoneyController* money = MVDecimalMoneyController::Instance();
    for (float income : {0.1f, 0.37f, 1.3f}) {
        long long paid = 0;
        for (int i = 0; i < 10000; ++i) {
            paid += money->AddMoney(income);
        }
        double earned = 10000.0 * income;
        // The unpaid fraction is counted in, so the tolerance, 0.1 coin for 1000 earned, is there
        // for float rounding.
        EXPECT_NEAR(static_cast<double>(paid) + money->decimalMoney(), earned, earned * 1e-4)
            << income;
    }
}

TEST(DecimalMoney, IncomesBeyondTheMoneyRangeSaturate) {
    struct Case {
        const char* name;
        float income;
        int coins;
        float left;
    };
    for (const Case& c :
         {Case{"above the range", 1e10f, INT_MAX, 0}, Case{"below the range", -1e10f, INT_MIN, 0},
          Case{"endless", INFINITY, INT_MAX, 0}, Case{"not a number", NAN, 0, 0.5f}}) {
        SCOPED_TRACE(c.name);
        engine::Engine game;
        MVDecimalMoneyController* money = MVDecimalMoneyController::Instance();
        // The waiting half coin tells the cases apart: a saturated income clears it, while NaN
        // pays nothing and keeps it.
        money->AddMoney(0.5f);
        EXPECT_EQ(money->AddMoney(c.income), c.coins);
        EXPECT_FLOAT_EQ(money->decimalMoney(), c.left);
        // Two halves pay one coin from either rest: 0 then 1 when starting at 0, 1 then 0 when
        // starting at 0.5.
        EXPECT_EQ(money->AddMoney(0.5f) + money->AddMoney(0.5f), 1) << "later pieces pay as usual";
    }
}

}  // namespace
