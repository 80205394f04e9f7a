// The write listeners are how the browser build learns that its saves need flushing, so they
// must hear every write that landed, and none that failed.

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

// Keeps one listener registered for the length of each test. Its lambda captures this, so TearDown
// must remove it before the fixture is destroyed, or a later write would call into a dead object.
class FileWriteListenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _id = engine::AddFileWriteListener(
            [this](const std::filesystem::path& path) { heard.push_back(path); });
    }
    void TearDown() override { engine::RemoveFileWriteListener(_id); }

    test_support::TempFolder folder;
    std::vector<std::filesystem::path> heard;

  private:
    int _id = 0;
};

TEST_F(FileWriteListenerTest, HearsEachWriteOnceTheFileIsInPlace) {
    std::filesystem::path file = folder.path() / "a.save";
    int sizeWhenHeard = -1;
    int id = engine::AddFileWriteListener([&](const std::filesystem::path& path) {
        // The size is read inside the callback, so the file must already be under its final name.
        // The second write replaces the first, which leaves 3 bytes and not 5 or 8.
        sizeWhenHeard = static_cast<int>(std::filesystem::file_size(path));
    });
    ASSERT_TRUE(engine::WriteFileAtomically(file, "12345"));
    ASSERT_TRUE(engine::WriteFileAtomically(file, "123"));
    engine::RemoveFileWriteListener(id);

    EXPECT_EQ(heard, (std::vector<std::filesystem::path>{file, file}));
    EXPECT_EQ(sizeWhenHeard, 3);
}

TEST_F(FileWriteListenerTest, FailedWritesAndRemovedListenersHearNothing) {
    engine::log::Capture capture;
    // The folder "missing" was never created, so this write cannot land.
    EXPECT_FALSE(engine::WriteFileAtomically(folder.path() / "missing" / "a.save", "x"));
    EXPECT_TRUE(heard.empty());

    int calls = 0;
    int id = engine::AddFileWriteListener([&](const std::filesystem::path&) { ++calls; });
    engine::RemoveFileWriteListener(id);
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "b.save", "x"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FileWriteListenerTest, AListenerMayRemoveItselfWhileItRuns) {
    int calls = 0;
    // The lambda captures id by reference because the real number is known only after
    // AddFileWriteListener returns. It is assigned before the first write triggers the callback.
    int id = 0;
    id = engine::AddFileWriteListener([&](const std::filesystem::path&) {
        ++calls;
        engine::RemoveFileWriteListener(id);
    });
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "c.save", "x"));
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "c.save", "y"));
    EXPECT_EQ(calls, 1);
    // The fixture's listener still hears both writes, so a removal during notification must not
    // disturb the others.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
