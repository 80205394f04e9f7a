#pragma once
// What the screenshot suites share: a run of the binary under Xvfb with its last frame and the
// rects it says it drew, the suite's folder for those runs, and the colour and rect checks the
// pictures are read with.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/run_binary.h"
#include "desktop/png_picture.h"
#include "desktop/screen_rects.h"
#include "support/temp_folder.h"

namespace test_support {

// One run of the binary: its last frame and where that frame put each object.
struct Shot {
    testing_support::RunResult run;
    PngPicture picture;
    ScreenRects rects;
    bool loaded = false;

    // The object drawn at `path`; throws where there is none, as the test cannot go on.
    const ScreenObject& Get(const std::string& path) const;
    // The share of `rect`'s pixels (every second one) that stand off `ground` by more than `by`.
    float Inked(const engine::Rect& rect, engine::Color ground, float by = 0.25f) const;
};

// The binary under Xvfb with `arguments`, writing its picture and rects into `folder` (made if
// missing) and keeping its saves in `folder`/data.
Shot TakeShot(const std::filesystem::path& folder, const std::string& arguments);

// For a suite's SetUpTestSuite: a fresh folder for its shots, or none where this machine cannot
// run the binary under Xvfb (the suite is then skipped, saying why).
std::unique_ptr<TempFolder> FolderForShots();

// For a test's SetUp: skips the test where there is no folder or no GL ES 3 under Xvfb here,
// and fails it with the run's output unless each of `shots` was taken and read back. A SetUp
// with more to do returns when IsSkipped() or HasFatalFailure().
void RequireShots(const TempFolder* folder, std::initializer_list<const Shot*> shots);

// How far apart two colours are, their red, green and blue taken as a point.
float Distance(engine::Color a, engine::Color b);

// `inner` lies within `outer`, give or take a point of rounding.
bool Inside(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace test_support
