/*
 * Runs the binary once per shot and gathers its result, picture and rects into one value that
 * tests then query. A suite makes its folder first, takes its shots into it, and has each test's
 * SetUp decide from them whether to skip, fail or go on.
 */
#include "desktop/screenshot_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "desktop/xvfb_run.h"

namespace test_support {

const ScreenObject& Shot::Get(const std::string& path) const {
    const ScreenObject* found = rects.Find(path);
    if (!found) {
        throw std::runtime_error("nothing drawn at " + path);
    }
    return *found;
}

// Samples pixel centres two apart both ways, so a 4 by 4 rect at the origin is judged by four
// points, at 0.5 and 2.5. An empty rect gives 0.
float Shot::Inked(const engine::Rect& rect, engine::Color ground, float by) const {
    int all = 0, inked = 0;
    for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 2) {
        for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 2) {
            ++all;
            inked += Distance(picture.At({x, y}), ground) > by ? 1 : 0;
        }
    }
    return all ? static_cast<float>(inked) / static_cast<float>(all) : 0;
}

Shot TakeShot(const std::filesystem::path& folder, const std::string& arguments) {
    Shot shot;
    std::filesystem::create_directories(folder);
    std::filesystem::path png = folder / "shot.png", json = folder / "rects.json";
    shot.run = RunUnderXvfb(arguments + " --screenshot '" + png.string() + "' --screen-rects '" +
                            json.string() + "' --data-dir '" + (folder / "data").string() + "'");
    // The order matters: the files are read only after a run that exited with 0.
    shot.loaded = shot.run.status == 0 && shot.picture.Load(png) && shot.rects.Load(json);
    return shot;
}

std::unique_ptr<TempFolder> FolderForShots() {
    std::string why;
    if (CanRunUnderXvfb(why)) {
        return std::make_unique<TempFolder>();
    }
    // GTEST_SKIP returns without a value, so it needs a void lambda inside a function that returns
    // a pointer.
    [&why] { GTEST_SKIP() << why; }();
    return nullptr;
}

void RequireShots(const TempFolder* folder, std::initializer_list<const Shot*> shots) {
    if (!folder) {
        GTEST_SKIP();
    }
    // Every shot is checked for missing GL before any is asserted, so such a machine skips rather
    // than fails.
    for (const Shot* shot : shots) {
        if (HadNoGlEs3(shot->run)) {
            GTEST_SKIP() << "no OpenGL ES 3 under Xvfb here: " << shot->run.output;
        }
    }
    for (const Shot* shot : shots) {
        ASSERT_TRUE(shot->loaded) << shot->run.output;
    }
}

float Distance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
           inner.x + inner.width <= outer.x + outer.width + 1 &&
           inner.y + inner.height <= outer.y + outer.height + 1;
}

}  // namespace test_support
