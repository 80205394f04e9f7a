/*
 * Checks when trigger enters are reported, to whom and in what order. Most tests put a kinematic
 * knife trigger and some pieces apart, step once so that the world knows them there, then move the
 * knife and step again. Listening components write lines such as "ear:knife<piece" (label, own
 * object, object touched) to a shared journal, and Take hands these over and empties it, so each
 * check covers only what happened since the last one. A component's onEnter hook runs besides the
 * journal line and lets a test act in the middle of the reporting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "physics/physics_fixture.h"
#include "platform/tween/transform_tweens.h"

namespace physics_test {
namespace {

using engine::CollisionDetectionMode;

const Vec3 kPieceSize{0.08f, 0.08f, 0.08f};
// The 0.3 depth matters: a knife at the origin spans z from -0.15 to 0.15 and so also reaches
// pieces placed at z = 0.1 or -0.1.
const Vec3 kKnifeSize{0.02f, 0.2f, 0.3f};

class TriggerTest : public PhysicsTest {
  protected:
    // A kinematic knife trigger on the far left of a row of resting kinematic pieces.
    GameObject* MakeKnife(Vec3 at = {-1, 0, 0}) {
        GameObject* knife = Make("knife", at, kKnifeSize, Body::Kinematic, true);
        Listen(knife);
        return knife;
    }
    void MoveTo(GameObject* object, Vec3 position) { object->transform()->set_position(position); }
};

TEST_F(TriggerTest, FiresOncePerOverlapStartAndAgainAfterLeaving) {
    GameObject* knife = MakeKnife();
    Make("piece", {0, 0, 0}, kPieceSize, Body::Kinematic);
    Steps(1);
    EXPECT_EQ(Take(), Lines{});

    // The knife and piece overlap while their centres are less than 0.05 apart in x (0.01 + 0.04),
    // so both 0.02 and -0.02 are inside.
    MoveTo(knife, {0.02f, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), Lines{"ear:knife<piece"});

    // Still inside, whether it keeps moving or stands still.
    MoveTo(knife, {-0.02f, 0, 0});
    Steps(3);
    EXPECT_EQ(Take(), Lines{});

    MoveTo(knife, {1, 0, 0});
    // This step sees the knife outside. Without it the world would only find the knife inside
    // before and after, and no new enter would be due.
    Steps(1);
    MoveTo(knife, {0, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), Lines{"ear:knife<piece"});
}

TEST_F(TriggerTest, EveryComponentOfBothObjectsHearsIt) {
    GameObject* knife = MakeKnife();
    Listen(knife, "second");
    GameObject* piece = Make("piece", {0, 0, 0}, kPieceSize, Body::Kinematic);
    Listen(piece, "first");
    Listen(piece, "second");
    // A child object of the piece is not part of the contact.
    Listen(game.CreateObject("child", piece->transform()), "child");
    MoveTo(knife, {0, 0, 0});
    Steps(1);
    // The order is part of the check: the knife's components first, then the piece's, each in the
    // order they were added.
    EXPECT_EQ(Take(), (Lines{"ear:knife<piece", "second:knife<piece", "first:piece<knife",
                             "second:piece<knife"}));
}

// Physics leaves out components whose class keeps the empty OnTriggerEnter; however a class
// overrides it (out of reach, or through a base), it must still be told.
class PrivateEar : public engine::Component {
  public:
    explicit PrivateEar(std::vector<std::string>* journal) : _journal(journal) {}

  private:
    // Private here, yet reachable through a call on the base class, since access is checked
    // against the type the call is made through.
    void OnTriggerEnter(Collider& other) override {
        _journal->push_back("private:" + other.gameObject()->name());
    }
    std::vector<std::string>* _journal;
};
// Declares no OnTriggerEnter of its own, so a check that looked only at the class itself would
// miss the one it gets from Ear.
class InheritedEar : public Ear {
    using Ear::Ear;
};
class Quiet : public engine::Component {};

TEST_F(TriggerTest, EveryClassThatOverridesTheEnterHearsItHoweverItDoes) {
    GameObject* knife = MakeKnife();
    GameObject* piece = Make("piece", {0, 0, 0}, kPieceSize, Body::Kinematic);
    auto* quiet = piece->AddComponent<Quiet>();
    piece->AddComponent<PrivateEar>(&journal);
    piece->AddComponent<InheritedEar>(&journal, "inherited");
    // The flag must be false for a plain component and for the collider itself, which are the ones
    // physics may leave out.
    EXPECT_FALSE(quiet->hearsTriggerEnter());
    EXPECT_FALSE(BoxOf(piece)->hearsTriggerEnter());
    EXPECT_TRUE(piece->GetComponent<PrivateEar>()->hearsTriggerEnter());
    MoveTo(knife, {0, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"ear:knife<piece", "private:knife", "inherited:piece<knife"}));
}

TEST_F(TriggerTest, ABodysObjectHearsWhatItsChildCollidersTouch) {
    // A knife whose blade is a child object; the body and the knife's logic sit on the root.
    GameObject* knife = game.CreateObject("knife");
    knife->transform()->set_localPosition({-1, 0, 0});
    knife->AddComponent<Rigidbody>()->set_isKinematic(true);
    Listen(knife, "root");
    // The blade has a collider but no body of its own; the root has the body but no collider. The
    // contact therefore belongs to two objects on the knife's side.
    GameObject* blade =
        Make("blade", {0, 0.05f, 0}, kKnifeSize, Body::None, true, knife->transform());
    Listen(blade, "blade");
    GameObject* piece = Make("piece", {0, 0, 0}, kPieceSize, Body::Kinematic);
    Listen(piece);
    Steps(1);
    knife->transform()->set_position({0, 0, 0});
    Steps(1);
    // The blade hears first, then the root through its body. The piece is told of the collider it
    // touched, so it names the blade and not the knife.
    EXPECT_EQ(Take(), (Lines{"blade:blade<piece", "root:knife<piece", "ear:piece<blade"}));
}

TEST_F(TriggerTest, NeedsABodyOnEitherSideAndATriggerOnEither) {
    struct Case {
        Body mover;
        bool moverTrigger;
        Body other;
        bool otherTrigger;
        bool fires;
    };
    // An enter needs a trigger on at least one side and a body on at least one side. Two triggers
    // without a body stay silent, as do two kinematic bodies without a trigger.
    const Case cases[] = {
        {Body::None, true, Body::None, false, false},
        {Body::None, true, Body::None, true, false},
        {Body::None, true, Body::Kinematic, false, true},
        {Body::Kinematic, true, Body::None, false, true},
        {Body::Kinematic, false, Body::None, true, true},
        {Body::Kinematic, false, Body::Kinematic, false, false},
        {Body::Kinematic, true, Body::Kinematic, true, true},
        // The knife passing a slot's pass trigger.
        {Body::Kinematic, true, Body::None, true, true},
        {Body::Dynamic, true, Body::None, false, true},
    };
    for (const Case& c : cases) {
        GameObject* mover = Make("mover", {-1, 0, 0}, kKnifeSize, c.mover, c.moverTrigger);
        // Movers without a body give null here. Gravity is turned off so that the dynamic mover
        // stays level with the other object until it is moved.
        if (Rigidbody* rb = BodyOf(mover)) {
            rb->set_useGravity(false);
        }
        GameObject* other = Make("other", {0, 0, 0}, kPieceSize, c.other, c.otherTrigger);
        Listen(other);
        Steps(1);
        MoveTo(mover, {0, 0, 0});
        Steps(1);
        // Only the other object listens, so a contact gives exactly one line however the trigger
        // and body are shared out.
        EXPECT_EQ(Take().size(), c.fires ? 1u : 0u)
            << "mover body " << static_cast<int>(c.mover) << " trigger " << c.moverTrigger
            << ", other body " << static_cast<int>(c.other) << " trigger " << c.otherTrigger;
        game.Destroy(mover);
        game.Destroy(other);
        // Destroying is deferred to the end of a frame. A frame of zero length clears both objects
        // away, so they can't touch those of the next case.
        game.RunFrames(1, 0);
    }
}

TEST_F(TriggerTest, CollidersOfOneBodyNeverTriggerEachOther) {
    GameObject* root = Make("root", {0, 0, 0}, kPieceSize, Body::Kinematic);
    Listen(root);
    // The part is offset by only 0.02, so the two 0.08 boxes overlap from the start. Having no
    // body of its own, it belongs to the root's.
    GameObject* part = Make("part", {0.02f, 0, 0}, kPieceSize, Body::None, true, root->transform());
    Listen(part);
    Steps(2);
    EXPECT_EQ(BoxOf(part)->attachedRigidbody(), BodyOf(root));
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerTest, KnifeMovedByATweenCutsEveryRestingPieceOnceEachWay) {
    GameObject* knife = MakeKnife({-1, 0.5f, 0});
    std::vector<std::string> cuts;
    knife->GetComponent<Ear>()->onEnter = [&](Collider& other) {
        cuts.push_back(other.gameObject()->name());
    };
    GameObject* slice = game.CreateObject("slice");
    slice->transform()->set_localPosition({0, 0.5f, 0});
    // The pieces stand at x from -0.45 to 0.45, 0.1 apart and level with the knife, so the order
    // of the cuts shows the direction of travel.
    for (int i = 0; i < 10; ++i) {
        Make("p" + std::to_string(i), {-0.45f + 0.1f * static_cast<float>(i), 0, 0}, kPieceSize,
             Body::Kinematic, false, slice->transform());
    }
    // Across in one second and back in the next, as the knife's loop moves it.
    engine::TweenLocalPosition(*knife->transform(), {1, 0.5f, 0}, 1)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
    // The frames end with the knife near x = 1, clear of p9, whose right edge is at 0.49. Every
    // piece has been left by then, so the way back starts ten new overlaps.
    game.RunFrames(61);
    EXPECT_EQ(cuts, (Lines{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"}));
    cuts.clear();
    game.RunFrames(62);
    EXPECT_EQ(cuts, (Lines{"p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2", "p1", "p0"}));
    EXPECT_EQ(knife->transform()->position(), (Vec3{-1, 0.5f, 0}));
}

TEST_F(TriggerTest, APieceCutFreeByTheKnifeFallsWithoutBeingReportedAgain) {
    Make("table", {0, -0.5f, 0}, {2, 0.1f, 2});
    GameObject* knife = MakeKnife({-0.5f, 0, 0});
    GameObject* piece = Make("piece", {0, 0, 0}, kPieceSize, Body::Kinematic);
    // As the pieces parent does: the piece touched drops out of its slice.
    knife->GetComponent<Ear>()->onEnter = [&](Collider& other) {
        // The body turns dynamic while its own contact is being reported, and the knife stays in
        // reach over the following steps. The change must not make the same overlap count as a new
        // one.
        other.attachedRigidbody()->set_isKinematic(false);
    };
    Steps(1);
    for (int i = 0; i < 10; ++i) {
        MoveTo(knife, {-0.05f + 0.01f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_EQ(Take(), Lines{"ear:knife<piece"});
    Steps(100);
    EXPECT_TRUE(BodyOf(piece)->IsSleeping());
    // The table's top is at -0.5 + 0.05 = -0.45, and the cube's centre rests 0.04 above it.
    EXPECT_NEAR(piece->transform()->position().y, -0.45f + 0.04f, 1e-3f);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerTest, OnlyContinuousDetectionCatchesAMoveThatJumpsOverAThinPiece) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        GameObject* knife = MakeKnife({-0.5f, 0, 0});
        BodyOf(knife)->set_collisionDetectionMode(mode);
        GameObject* piece = Make("piece", {0, 0, 0}, {0.01f, 0.08f, 0.08f}, Body::Kinematic);
        Steps(1);
        // One step takes the knife from -0.5 to 0.5. The piece is only 0.01 thick at x = 0, so
        // neither end position touches it, and only a check of the path between them can.
        BodyOf(knife)->MovePosition({0.5f, 0, 0});
        Steps(1);
        Lines expected;
        if (mode == CollisionDetectionMode::Continuous) {
            expected.push_back("ear:knife<piece");
        }
        EXPECT_EQ(Take(), expected) << "mode " << static_cast<int>(mode);
        // Moving on does not count as a second enter.
        BodyOf(knife)->MovePosition({1.5f, 0, 0});
        Steps(1);
        EXPECT_EQ(Take(), Lines{});
        game.Destroy(knife);
        game.Destroy(piece);
        game.RunFrames(1, 0);
    }
}

TEST_F(TriggerTest, DisabledCollidersNeitherTriggerNorShowInQueries) {
    GameObject* knife = MakeKnife();
    GameObject* off = Make("off", {0, 0, 0}, kPieceSize, Body::Kinematic);
    GameObject* inactive = Make("inactive", {0, 0, 0.1f}, kPieceSize, Body::Kinematic);
    // Two ways of being off are covered: a disabled collider on an active object, and an enabled
    // collider on an inactive object. Either must be left out of triggers and queries.
    BoxOf(off)->set_enabled(false);
    inactive->SetActive(false);
    Steps(1);
    MoveTo(knife, {0, 0, 0});
    Steps(2);
    EXPECT_EQ(Take(), Lines{});
    auto found = engine::Physics::OverlapBox({0, 0, 0.05f}, {0.5f, 0.5f, 0.5f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), knife);

    // Switched back on inside the knife: that is an overlap beginning.
    BoxOf(off)->set_enabled(true);
    inactive->SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"ear:knife<off", "ear:knife<inactive"}));
    // The knife and both pieces.
    EXPECT_EQ(engine::Physics::OverlapBox({0, 0, 0.05f}, {0.5f, 0.5f, 0.5f}).size(), 3u);
}

TEST_F(TriggerTest, IgnoredLayerPairsDoNotTrigger) {
    GameObject* knife = MakeKnife();
    knife->set_layer(8);
    GameObject* cut = Make("cut", {0, 0, 0}, kPieceSize, Body::Kinematic);
    cut->set_layer(9);
    GameObject* uncut = Make("uncut", {0, 0, 0.1f}, kPieceSize, Body::Kinematic);
    uncut->set_layer(10);
    world().IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers doesn't matter.
    EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 8));
    Steps(1);
    MoveTo(knife, {0, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), Lines{"ear:knife<uncut"});
}

// A falling body whose layer meets no trigger is passed over by the trigger search; once its
// layer meets one, it counts from where the last step left it, not from where it was last seen.
TEST_F(TriggerTest, ABodyFallingPastIgnoredTriggersCountsFromWhereItIsOnceItsLayerMeetsThem) {
    world().IgnoreLayerCollision(1, 2);
    // The piece falls from y = 2 through the high trigger while their layers ignore each other,
    // and changes layer between the two triggers.
    for (auto [name, y] : {std::pair{"high", 1.0f}, std::pair{"low", 0.0f}}) {
        GameObject* trigger = Make(name, {0, y, 0}, {1, 0.02f, 1}, Body::None, true);
        trigger->set_layer(2);
        Listen(trigger);
    }
    GameObject* piece = Make("piece", {0, 2, 0}, kPieceSize, Body::Dynamic);
    piece->set_layer(1);
    BodyOf(piece)->set_collisionDetectionMode(CollisionDetectionMode::Continuous);
    BodyOf(piece)->set_velocity({0, -5, 0});
    while (BodyOf(piece)->position().y > 0.5f) {
        Steps(1);
    }
    EXPECT_EQ(Take(), Lines{});
    // The piece is now at or just below 0.5. A continuous sweep that began where the search last
    // saw it, further up, would cross the high trigger at y = 1 and report it wrongly.
    piece->set_layer(3);
    Steps(10);
    // Makes sure the piece really went through the low trigger, so that a single line means the
    // high one was left out and not that the fall was too short.
    EXPECT_LT(BodyOf(piece)->position().y, -0.1f);
    EXPECT_EQ(Take(), Lines{"ear:low<piece"});
}

TEST_F(TriggerTest, HandlersMayDestroyOrDisableWhatIsStillToBeTold) {
    GameObject* knife = MakeKnife();
    GameObject* a = Make("a", {0, 0, -0.1f}, kPieceSize, Body::Kinematic);
    GameObject* b = Make("b", {0, 0, 0}, kPieceSize, Body::Kinematic);
    GameObject* c = Make("c", {0, 0, 0.1f}, kPieceSize, Body::Kinematic);
    for (GameObject* piece : {a, b, c}) {
        Listen(piece);
    }
    // The first piece told destroys the second and switches off the third's collider.
    a->GetComponent<Ear>()->onEnter = [&](Collider&) {
        game.Destroy(b);
        BoxOf(c)->set_enabled(false);
    };
    Steps(1);
    MoveTo(knife, {0, 0, 0});
    game.RunFrames(1, kStep);  // the frame's fixed step, then the deferred destroy
    // The contacts with b and c were found in the same step, but each is dropped because its
    // object or collider is gone by the time its turn comes. The destroy counts at once here,
    // though b itself leaves only at the end of the frame.
    EXPECT_EQ(Take(), (Lines{"ear:knife<a", "ear:a<knife"}));
    // The ears left are those of the knife, a and c.
    EXPECT_EQ(game.FindObjectsOfType<Ear>().size(), 3u);  // b is gone

    // The knife destroys itself on the first piece: the rest are not reported.
    BoxOf(c)->set_enabled(true);
    knife->GetComponent<Ear>()->onEnter = [&](Collider&) { game.Destroy(knife); };
    // Ends the overlap with a, so that coming back counts as a new enter. Lines written meanwhile
    // are thrown away by the Take below.
    MoveTo(knife, {5, 0, 0});
    game.RunFrames(2, kStep);
    Take();
    MoveTo(knife, {0, 0, 0});
    game.RunFrames(2, kStep);
    // Even a, the other side of the contact being reported, isn't told once the knife has
    // destroyed itself.
    EXPECT_EQ(Take(), Lines{"ear:knife<a"});
    // The colliders of a and c; those of b and the knife have left the world.
    EXPECT_EQ(world().colliderCount(), 2);
    game.RunFrames(5);
}

TEST_F(TriggerTest, StepsOnScaledGameTime) {
    MakeKnife({0, 0, 0});
    GameObject* piece = Make("piece", {0, 2, 0}, kPieceSize, Body::Dynamic);
    game.clock().timeScale = 0;
    game.RunFrames(30);
    // Compared exactly: with time stopped no step may run, so not even a tiny fall is allowed.
    EXPECT_EQ(piece->transform()->position().y, 2);
    game.clock().timeScale = 1;
    game.RunFrames(60);
    EXPECT_LT(piece->transform()->position().y, 0);
    // Here the trigger stands still and the piece falls into it, which counts as an enter just the
    // same.
    EXPECT_EQ(Take(), Lines{"ear:knife<piece"});
}

}  // namespace
}  // namespace physics_test
