// A session drawn in the (offscreen) window, recorded and played back there: the last frame's
// picture and the saves come out the same, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/xvfb_run.h"
#include "support/temp_folder.h"

namespace {

// A file that cannot be opened reads as an empty string, so two missing files would compare equal;
// the test checks the played run's files for content first.
std::string Read(const std::filesystem::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(ReplayScreenshot, TheReplayedSessionLooksAndSavesTheSame) {
    std::string why;
    if (!test_support::CanRunUnderXvfb(why)) {
        GTEST_SKIP() << why;
    }
    test_support::TempFolder folder;
    const auto& f = folder.path();
    auto played = test_support::RunUnderXvfb(
        "--screenshot " + Quoted(f / "played.png") + " --frames 420 --taps-per-second 6 --record " +
        Quoted(f / "session.rec") + " --data-dir " + Quoted(f / "played"));
    if (test_support::HadNoGlEs3(played)) {
        GTEST_SKIP() << "no OpenGL ES 3 under Xvfb here: " << played.output;
    }
    ASSERT_EQ(played.status, 0) << played.output;
    // The replay gets no frame count or tap rate, only the recording, and its own data folder
    // keeps the first run's saves out of its result.
    auto replayed = test_support::RunUnderXvfb("--replay " + Quoted(f / "session.rec") +
                                               " --screenshot " + Quoted(f / "replayed.png") +
                                               " --data-dir " + Quoted(f / "replayed"));
    ASSERT_EQ(replayed.status, 0) << replayed.output;

    std::string picture = Read(f / "played.png");
    ASSERT_GT(picture.size(), 1000u);
    // Comparing inside EXPECT_TRUE keeps the raw PNG bytes out of the failure message, which
    // EXPECT_EQ would print.
    EXPECT_TRUE(picture == Read(f / "replayed.png")) << "the last frames differ";
    const char* coins = "data/Core.VN_Coinsystem_CoinSaveData.save";
    std::string saved = Read(f / "played" / coins);
    // Without this check, a save missing from both runs would pass as a match.
    ASSERT_FALSE(saved.empty()) << "the taps earned nothing";
    EXPECT_EQ(saved, Read(f / "replayed" / coins));
}

}  // namespace
