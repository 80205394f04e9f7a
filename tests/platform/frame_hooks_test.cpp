/*
 * Checks which per-frame hooks the engine calls for components that inherit, hide or lack an
 * override. The hooks write words to the journal behind g_journal, which the fixture points at its
 * own vector. Frame() clears that vector, steps the engine once and returns what this one frame
 * wrote.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"

namespace {

// Components are visited each frame only for the hooks their class overrides, found from
// the type they were added as; these are the ways a class can have them.
std::vector<std::string>* g_journal = nullptr;

class Ticks : public engine::Component {
  public:
    void Update() override { g_journal->push_back("tick"); }
};
class InheritsTicks : public Ticks {};
// The override is private, so code outside the class cannot name it, but a virtual call through
// Component still reaches it. Detection of overrides has to cope with that.
class HidesItsTick : public engine::Component {
  private:
    void Update() override { g_journal->push_back("hidden"); }
};
class StartsOnly : public engine::Component {
  public:
    void Start() override { g_journal->push_back("start"); }
};
class LateOnly : public engine::Component {
  public:
    void LateUpdate() override { g_journal->push_back("late"); }
};
class Quiet : public engine::Component {};

class FrameHooks : public ::testing::Test {
  protected:
    // The hooks write through this pointer without a null check, so it must be set before the
    // first frame is stepped.
    FrameHooks() { g_journal = &journal; }
    ~FrameHooks() override { g_journal = nullptr; }
    std::vector<std::string> Frame() {
        journal.clear();
        game.Step(1.0f / 60);
        return journal;
    }
    std::vector<std::string> journal;
    engine::Engine game;
};

TEST_F(FrameHooks, EveryOverriddenHookRunsHoweverItWasDeclared) {
    engine::GameObject* object = game.CreateObject("o");
    object->AddComponent<InheritsTicks>();
    object->AddComponent<HidesItsTick>();
    object->AddComponent<LateOnly>();
    object->AddComponent<Quiet>();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"tick", "hidden", "late"}));
    // The second frame must match the first, so the hooks stay registered after one pass.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"tick", "hidden", "late"}));
}

TEST_F(FrameHooks, AStartOnlyComponentStartsOnceAcrossSwitchingOffAndOn) {
    engine::GameObject* object = game.CreateObject("o");
    object->SetActive(false);
    object->AddComponent<StartsOnly>();
    EXPECT_TRUE(Frame().empty()) << "not before it is on";
    object->SetActive(true);
    EXPECT_EQ(Frame(), std::vector<std::string>{"start"});
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(Frame().empty());
    // The Start-only component has nothing left to run by now, and the object must still take on
    // new frame work.
    object->AddComponent<Ticks>();
    EXPECT_EQ(Frame(), std::vector<std::string>{"tick"}) << "a later component still updates";
}

}  // namespace
