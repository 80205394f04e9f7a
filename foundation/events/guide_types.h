#pragma once
// What the guide shows: a hand or dotted gesture (TypeOfGuide) or an instruction line
// (InstructionType). The guide's instruction component names the latter as its nested
// VN_Guide_Instructions::InstructionType, an alias of this one.

namespace Core::Guides {

enum class TypeOfGuide : int {
    HandDown = 0,
    HandInfinity = 1,
    HandLeftToRight = 2,
    HandRightToLeft = 3,
    HandTap = 4,
    HandTapAndHold = 5,
    HandTapAndHoldMold = 6,
    DotsHandSwipeLeft = 7,
    DotsHandSwipeRight = 8,
    DotsHandTap = 9,
    NoAds = 10,
    HandCarving = 11,
    HandSandDrag = 12,
    HandUp = 13,
};

enum class InstructionType : int {
    TapToStart = 0,
    PushTheObjectToTheSand = 1,
    ChooseTheWaxColor = 2,
    TapAndHoldToRoll = 3,
    TapAndHoldToDipCandle = 4,
    TAPAndHOLDTOMOLD = 5,
    TapAndHoldToBurn = 6,
    TapFinishDecorations = 7,
    RemoveTheEyelash = 8,
    PaintTheEyelash = 9,
    BrushTheEyelash = 10,
    CleanTheEyelash = 11,
    PickNewEyelash = 12,
    SpreadTheGlue = 13,
    CurlTheLashes = 14,
};

}  // namespace Core::Guides
