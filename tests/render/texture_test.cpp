#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace {

using engine::Color;
using engine::Texture;

Color Gradient(int x, int y) {
    return {static_cast<float>(x) / 4, static_cast<float>(y) / 4, 0.5f, 1};
}

// A texture made on first use runs its generator once, when something first reads or writes
// its pixels, and then reads as the one made at once.
TEST(Texture, AGeneratorOnFirstUseRunsOnceWhenThePixelsAreFirstNeeded) {
    auto eager = Texture::Generate("eager", 4, 4, Gradient);
    int runs = 0;
    auto lazy = Texture::GenerateOnFirstUse("lazy", 4, 4, [&runs](int x, int y) {
        ++runs;
        return Gradient(x, y);
    });
    EXPECT_EQ(lazy->width(), 4);
    EXPECT_FALSE(lazy->generated());
    EXPECT_EQ(runs, 0) << "its size is known without painting";

    EXPECT_EQ(lazy->pixels(), eager->pixels());
    EXPECT_EQ(runs, 16);
    EXPECT_TRUE(lazy->generated());
    std::uint64_t revision = lazy->revision();
    EXPECT_GT(revision, 0u) << "an upload made before the first use is out of date";
    lazy->Sample({0.5f, 0.5f});
    EXPECT_EQ(runs, 16);

    int writes = 0;
    auto written = Texture::GenerateOnFirstUse("written", 2, 2, [&writes](int, int) {
        ++writes;
        return Color{1, 0, 0, 1};
    });
    written->SetPixel(0, 0, Color{0, 0, 1, 1});
    EXPECT_EQ(writes, 4) << "painted before the write, which then stays";
    EXPECT_EQ(written->GetPixel(0, 0).b, 1.0f);
    EXPECT_EQ(written->GetPixel(1, 1).r, 1.0f);
}

}  // namespace
