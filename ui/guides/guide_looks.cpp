/*
 * Turns guide and instruction enum values into animator states and lines of text by using the
 * value as an index into a fixed table. The order of the rows therefore has to match the numbering
 * of the enums, and a new enum value needs its row at the same place. The returned views point at
 * string literals, so they stay valid for the whole run.
 */
#include "ui/guides/guide_looks.h"

#include <array>

namespace Core::Guides {

namespace {

struct GuideLook {
    GuideAnimator animator;
    std::string_view state;
};

// By TypeOfGuide value.
constexpr std::array<GuideLook, 14> kGuideLooks{{
    {GuideAnimator::Hand, "HandDown"},
    {GuideAnimator::Hand, "HandInfinityIdle"},
    {GuideAnimator::Hand, "HandLefttoRight"},
    {GuideAnimator::Hand, "HandRighttoLeft"},
    {GuideAnimator::Hand, "HandTap"},
    {GuideAnimator::Hand, "HandTap"},
    {GuideAnimator::Hand, "HandTapandHold"},
    {GuideAnimator::Dots, "DotsHandSwipeLeft"},
    {GuideAnimator::Dots, "DotsHandSwipeRight"},
    {GuideAnimator::Dots, "DotsHandTap"},
    {GuideAnimator::None, ""},
    {GuideAnimator::Hand, "HandCarving"},
    {GuideAnimator::Hand, "HandSandDrag"},
    {GuideAnimator::Hand, "HandUp"},
}};

// By InstructionType value.
constexpr std::array<std::string_view, 15> kInstructionTexts{
    "Tap To Start",
    "Push The Object To The Sand",
    "Choose The Wax Color",
    "Tap & Hold To Roll",
    "Tap & Hold To Dip Candle",
    "TAP & HOLD TO MOLD",
    "Tap & Hold To Burn",
    "Tap To Finish Decorate",
    "Pull to the right",
    "Paint the lashes",
    "Brush the lashes",
    "Clean the skin",
    "Apply extension",
    "Spread The Glue",
    "Curl The Lashes",
};

// The bounds check shared by the lookups: with 14 rows, 0 to 13 give a pointer into the table,
// while -1 or 14 give null, which the callers turn into None or an empty view. An enum can hold a
// number that has no row, for instance one cast from stored data.
template <class Table>
const auto* Entry(const Table& table, int value) {
    return value >= 0 && value < static_cast<int>(table.size()) ? &table[value] : nullptr;
}

}  // namespace

GuideAnimator AnimatorOf(TypeOfGuide type) {
    const GuideLook* look = Entry(kGuideLooks, static_cast<int>(type));
    return look ? look->animator : GuideAnimator::None;
}

std::string_view GuideStateName(TypeOfGuide type) {
    const GuideLook* look = Entry(kGuideLooks, static_cast<int>(type));
    return look ? look->state : std::string_view{};
}

std::string_view InstructionText(InstructionType type) {
    const std::string_view* text = Entry(kInstructionTexts, static_cast<int>(type));
    return text ? *text : std::string_view{};
}

}  // namespace Core::Guides
