/*
 * Checks how the feedback manager finds feedbacks by id and plays them, and how two particle
 * feedbacks respond. Enabled feedbacks are registered with the manager, and a play call reaches
 * those whose id matches, narrowed by kind when one is given. A call with a transform picks a
 * single match and moves it there first. The mesh tests go on to check that a feedback takes its
 * emission shape from its parent.
 */
#include <gtest/gtest.h>

#include "feedback/feedback_system/feedback_manager.h"
#include "feedback/feedback_system/feedback_particle.h"
#include "feedback/vibration.h"
#include "feedback_fixture.h"
#include "platform/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/transform.h"

namespace {

using Core::FeedbackSystem::VN_FeedbackSystem_FeedBackManager;
using Core::FeedbackSystem::VN_FeedbackSystem_FeedbackParticle;
using Core::FeedbackSystem::VN_FeedbackSystem_FeedbackParticleWithMeshShape;
using feedback_test::CountingFeedback;
using Manager = VN_FeedbackSystem_FeedBackManager;

// Adds no behaviour. It exists as a separate type, so that asking for one kind can leave plain
// CountingFeedback objects out.
class OtherKind : public CountingFeedback {};

class FeedbackManagerTest : public feedback_test::FeedbackFixture {};

TEST_F(FeedbackManagerTest, PlaysEveryEnabledFeedbackOfTheIdAndOnlyTheAskedKind) {
    CountingFeedback* first = Feedback("heart");
    OtherKind* second = Feedback<OtherKind>("heart");
    CountingFeedback* other = Feedback("Heart");
    CountingFeedback* off = Feedback("heart");
    // Switching the object off after it was set up has to take its registration away again.
    off->gameObject()->SetActive(false);

    Manager::Instance()->PlayFeedback("heart");
    EXPECT_EQ(first->plays, 1);
    EXPECT_EQ(second->plays, 1);
    EXPECT_EQ(other->plays, 0) << "ids are case-sensitive";
    EXPECT_EQ(off->plays, 0) << "a disabled feedback is not registered";

    Manager::Instance()->PlayFeedback<OtherKind>("heart");
    // The call with a text goes to the other Play overload, so it adds to texts and not to plays.
    // That is why plays is 2 after these two calls and not 3.
    Manager::Instance()->PlayFeedback<OtherKind>("heart", "wow");
    EXPECT_EQ(first->plays, 1);
    EXPECT_EQ(second->plays, 2);
    EXPECT_TRUE(first->texts.empty());
    EXPECT_EQ(second->texts, std::vector<std::string>{"wow"});

    // Registered twice, played twice; one unsubscribe takes one registration away.
    Manager::Instance()->Subscribe(first);
    Manager::Instance()->PlayFeedback("heart");
    // Being enabled registered it once and Subscribe added a second entry, so one call takes plays
    // from 1 to 3. After one Unsubscribe, the next call adds only 1.
    EXPECT_EQ(first->plays, 3);
    Manager::Instance()->Unsubscribe(first);
    Manager::Instance()->PlayFeedback("heart");
    EXPECT_EQ(first->plays, 4);
}

// Here the matches are alternatives, not a group. The heart feedback has another id and is never
// counted, so the sum growing by one each time shows that the pick stays among the two.
TEST_F(FeedbackManagerTest, APositionedPlayMovesOneOfTheMatchingFeedbacksThereAndPlaysIt) {
    CountingFeedback* a = Feedback("goodEmoji");
    CountingFeedback* b = Feedback("goodEmoji");
    Feedback("heart");
    engine::Transform* at = game->CreateObject("Tip")->transform();
    at->set_position({1, 2, 3});
    at->set_eulerAngles({0, 90, 0});

    for (int i = 0; i < 40; ++i) {
        Manager::Instance()->PlayFeedback("goodEmoji", *at);
        ASSERT_EQ(a->plays + b->plays, i + 1) << "exactly one plays each time";
    }
    // With an even pick each would play about 20 times out of 40, so 5 or fewer would mean that
    // one is strongly favoured. It also ensures that both were moved before their positions are
    // checked.
    EXPECT_GT(a->plays, 5);
    EXPECT_GT(b->plays, 5);
    for (CountingFeedback* f : {a, b}) {
        EXPECT_LT((f->transform()->position() - engine::Vec3{1, 2, 3}).Length(), 1e-4f);
        EXPECT_NEAR(f->transform()->eulerAngles().y, 90, 1e-2f);
    }
    Manager::Instance()->PlayFeedback("nobody", *at);  // nothing to pick: nothing happens
}

TEST_F(FeedbackManagerTest, AParticleFeedbackPlaysItsSystemWithAHapticWhenAsked) {
    auto* feedback = Feedback<VN_FeedbackSystem_FeedbackParticle>("confetti");
    // The system is added after the feedback and never assigned to it, so the feedback has to look
    // for it on its own object when played.
    auto* system = feedback->gameObject()->AddComponent<engine::ParticleSystem>();
    feedback->withHaptics = true;
    Manager::Instance()->PlayFeedback("confetti");
    EXPECT_TRUE(system->isPlaying()) << "found on its own object";
    EXPECT_EQ(haptics().played().size(), 1u);
}

// Gives each test an owner with a box mesh, placed away from the origin so that local and world
// positions differ.
class MeshShapeTest : public feedback_test::FeedbackFixture {
  protected:
    MeshShapeTest() {
        owner = game->CreateObject("Bar");
        owner->transform()->set_position({2, 0, 0});
        owner->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::MakeBox({1, 1, 1}));
    }
    VN_FeedbackSystem_FeedbackParticleWithMeshShape* MakeUnder(engine::Transform* parent) {
        auto* f = Feedback<VN_FeedbackSystem_FeedbackParticleWithMeshShape>("foam", parent);
        f->gameObject()->AddComponent<engine::ParticleSystem>();
        f->withHaptics = true;
        // The offset of 5 and the scale of 3 are deliberately wrong for sitting on the parent, so
        // that a later zero position and unit scale prove the feedback reset them.
        f->transform()->set_localPosition({0, 5, 0});
        f->transform()->set_localScale({3, 3, 3});
        return f;
    }
    engine::GameObject* owner;
};

// Playing makes the parent's mesh the emission shape and puts the feedback at its parent's origin
// with unit scale. It must stay a child of the same parent and still be active at the end.
TEST_F(MeshShapeTest, EmitsFromTheParentsMeshSittingOnItWithoutAHaptic) {
    auto* feedback = MakeUnder(owner->transform());
    Manager::Instance()->PlayFeedback("foam");
    auto* system = feedback->gameObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(system->shape.shapeType, engine::ParticleShapeType::Mesh);
    EXPECT_EQ(system->shape.mesh, owner->GetComponent<engine::MeshFilter>()->sharedMesh());
    EXPECT_EQ(feedback->transform()->parent(), owner->transform());
    EXPECT_EQ(feedback->transform()->localPosition(), engine::Vec3::Zero());
    EXPECT_EQ(feedback->transform()->localScale(), engine::Vec3::One());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(feedback->gameObject()->activeSelf());
    EXPECT_TRUE(haptics().played().empty()) << "never a haptic, whatever withHaptics says";
    // Off and on again re-registered it: it still answers.
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Manager::Instance()->PlayFeedback("foam");
    EXPECT_TRUE(system->isPlaying());
    // Stepping the system by hand shows that the mesh shape really yields particles and not just a
    // playing state.
    system->Simulate(0.2f);
    EXPECT_GT(system->particleCount(), 0);
}

// The parent has no mesh filter, so there is no shape to emit from. The feedback logs this and
// returns before the system is started, still under the same parent.
TEST_F(MeshShapeTest, WithoutAMeshItLogsAndStopsThere) {
    engine::GameObject* bare = game->CreateObject("NoMesh");
    auto* feedback = MakeUnder(bare->transform());
    engine::log::Capture log;
    Manager::Instance()->PlayFeedback("foam");
    EXPECT_TRUE(log.Contains("There is no mesh in this particles parent!!!"));
    EXPECT_FALSE(feedback->gameObject()->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(feedback->transform()->parent(), bare->transform());
}

}  // namespace
