// Which watched transforms the watch reports after writes, re-parenting and destruction.
#include "platform/transform_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine.h"

namespace {

using engine::GameObject;
using engine::Transform;
using Ids = std::vector<std::uint32_t>;

// Builds the tree and its watches anew for each test, so the ids and the parents in the drawing
// below hold at the start of every one.
class TransformWatchTest : public ::testing::Test {
  protected:
    // root ─ arm ─ hand (id 1), hand's finger (id 2); root ─ leg (id 3); loose (not watched).
    TransformWatchTest() {
        root = game.CreateObject("root")->transform();
        arm = game.CreateObject("arm", root)->transform();
        hand = game.CreateObject("hand", arm)->transform();
        finger = game.CreateObject("finger", hand)->transform();
        leg = game.CreateObject("leg", root)->transform();
        loose = game.CreateObject("loose")->transform();
        watch().Watch(*hand, 1);
        watch().Watch(*finger, 2);
        watch().Watch(*leg, 3);
        // Empties the report, so that nothing from the setup shows up in a test's first check.
        Taken();
    }
    engine::TransformWatch& watch() { return game.transformWatch(); }
    // The ids reported since the last call, each once, in order.
    Ids Taken() {
        Ids ids;
        // Taking the ids also clears them, so each call covers just the writes made since the one
        // before.
        watch().TakeMoved(ids);
        // Sorting comes first because std::unique removes only neighbouring repeats. It also means
        // that these checks say nothing about the order of reporting.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    engine::Engine game;
    Transform* root = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
    Transform* finger = nullptr;
    Transform* leg = nullptr;
    Transform* loose = nullptr;
};

TEST_F(TransformWatchTest, AWriteReportsTheWatchedTransformsAtAndBelowIt) {
    struct Case {
        const char* what;
        std::function<void()> write;
        Ids expected;
    };
    // Each case expects the ids on the written transform and on those below it: turning the arm
    // gives 1 and 2, but not the leg's 3. The cases run in sequence on one tree, each starting
    // from the positions the last one left.
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"root moved",
         [&] {
             root->set_localPosition({1, 0, 0});
         },
         {1, 2, 3}},
        {"arm turned",
         [&] {
             arm->set_localEulerAngles({0, 90, 0});
         },
         {1, 2}},
        {"hand scaled",
         [&] {
             hand->set_localScale({2, 2, 2});
         },
         {1, 2}},
        {"finger set in world space",
         [&] {
             finger->set_position({0, 1, 0});
         },
         {2}},
        {"leg turned in world space",
         [&] { leg->set_rotation(engine::Quat::Euler(0, 0, 9)); },
         {3}},
        {"an unwatched object moved",
         [&] {
             loose->set_localPosition({5, 0, 0});
         },
         {}},
        {"arm and finger written twice",
         [&] {
             arm->set_localPosition({0, 1, 0});
             finger->set_localPosition({0, 2, 0});
             arm->set_localPosition({0, 3, 0});
         },
         {1, 2}},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(Taken(), c.expected) << c.what;
    }
}

TEST_F(TransformWatchTest, ReparentingCarriesTheWatchesToTheNewAncestors) {
    hand->SetParent(loose);
    // The change of parent counts as a move of the hand and of the finger below it. The extra
    // parentheses keep the macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(Taken(), (Ids{1, 2}));
    arm->set_localPosition({1, 0, 0});
    EXPECT_EQ(Taken(), Ids{}) << "the old parent no longer carries the hand";
    loose->set_localPosition({1, 0, 0});
    EXPECT_EQ(Taken(), (Ids{1, 2}));
    root->set_localPosition({1, 0, 0});
    // Only the leg is still below the root, since the hand took the finger along.
    EXPECT_EQ(Taken(), Ids{3});
    // Back under the arm without keeping the world placement.
    hand->SetParent(arm, false);
    arm->set_localPosition({2, 0, 0});
    EXPECT_EQ(Taken(), (Ids{1, 2}));
}

TEST_F(TransformWatchTest, UnwatchedIdsAndDestroyedTransformsAreNoLongerReported) {
    // Unwatching works by id on one transform: the finger below the hand goes on being reported.
    watch().Unwatch(*hand, 1);
    watch().Unwatch(*hand, 7);  // never watched: no effect
    root->set_localPosition({1, 0, 0});
    EXPECT_EQ(Taken(), (Ids{2, 3}));
    watch().Unwatch(*finger, 2);
    watch().Unwatch(*leg, 3);
    root->set_localPosition({2, 0, 0});
    EXPECT_EQ(Taken(), Ids{});

    // A transform set and then freed within the frame leaves nothing behind to report.
    watch().Watch(*leg, 4);
    leg->set_localPosition({0, 1, 0});
    // The write has already put id 4 up for reporting, so Unwatch must withdraw that as well,
    // before the transform is freed.
    watch().Unwatch(*leg, 4);
    game.Destroy(leg->gameObject());
    // The destruction asked for above is carried out during this step.
    game.Step(1.0f / 60.0f);
    EXPECT_EQ(Taken(), Ids{});
    // A watch put on again reports as before.
    watch().Watch(*hand, 5);
    arm->set_localPosition({0, 0, 1});
    // Ids 1 and 2 were removed earlier, so 5 is the only watch left under the arm.
    EXPECT_EQ(Taken(), Ids{5});
}

TEST_F(TransformWatchTest, SeveralIdsOnOneTransformKeepTheOrderTheyWereWatchedIn) {
    watch().Watch(*hand, 10);
    watch().Watch(*hand, 11);
    watch().Watch(*hand, 12);
    // Asks for the watched ids directly, because Taken sorts its result and would hide their
    // order.
    auto below = [&] {
        Ids ids;
        watch().CollectWatchedBelow(*arm, ids);
        return ids;
    };
    // The listing follows the tree first and the time of watching second: 2 was watched before 10,
    // yet comes last because the finger lies below the hand.
    EXPECT_EQ(below(), (Ids{1, 10, 11, 12, 2}));
    watch().Unwatch(*hand, 1);  // the first: the next takes its place
    EXPECT_EQ(below(), (Ids{10, 11, 12, 2}));
    // Removes an id from the middle, so 10 and 12 must stay linked in their order.
    watch().Unwatch(*hand, 11);
    watch().Unwatch(*hand, 1);  // already gone: no effect
    EXPECT_EQ(below(), (Ids{10, 12, 2}));
    watch().Unwatch(*hand, 10);
    // Takes the hand's last id away; the next line checks that a transform left without watches
    // can be watched again.
    watch().Unwatch(*hand, 12);
    watch().Watch(*hand, 13);
    EXPECT_EQ(below(), (Ids{13, 2}));
    watch().Unwatch(*hand, 13);
    watch().Unwatch(*finger, 2);
    EXPECT_EQ(below(), Ids{});
    // The leg's watch was never touched, which shows that the removals under the arm did not
    // disturb its neighbour.
    root->set_localPosition({1, 0, 0});
    EXPECT_EQ(Taken(), Ids{3}) << "nothing is left watched under the arm";
}

}  // namespace
