/*
 * Splits a fill's percent into its floor and remainder to round it, and hands the string to the
 * text.
 */
#include "ui/bars/progress_bar_text.h"

#include <cmath>

#include "ui/bars/progress_bar.h"
#include "ui/generic_text.h"

namespace Core::UISystem {

std::string PercentHalfToEven(float percent) {
    // Ties to the even neighbour whatever the process's rounding mode.
    double whole = std::floor(percent);
    double rest = percent - whole;
    // The test is against non-zero because fmod keeps the sign: -2.5 floors to -3, fmod gives -1,
    // and the result is -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) {
        whole += 1;
    }
    return std::to_string(static_cast<long long>(whole)) + "%";
}

void VN_UIComponents_ProgressBarText::Update() {
    if (!progressBar || !text) {
        return;
    }
    text->SetText(PercentHalfToEven(progressBar->GetRatio(index) * 100));
}

}  // namespace Core::UISystem
