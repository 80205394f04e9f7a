/*
 * Drives engine::CallbackList with receivers that append a line to the shared g_calls vector, so
 * one comparison shows which callbacks ran, in what order and with which value. Tests register a
 * pointer with a member function, or a lambda with a key, then invoke, remove or copy the list.
 * Since g_calls is global, each test clears it before use. The allocation test counts in a local
 * struct instead, because pushing strings could itself allocate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/callback_list.h"
#include "platform/engine.h"
#include "saves/allocation_probe.h"

namespace {

std::vector<std::string> g_calls;

struct Listener {
    std::string name;
    void Hear(int value) { g_calls.push_back(name + std::to_string(value)); }
    void Other(int value) { g_calls.push_back(name + "other" + std::to_string(value)); }
};

class ListeningComponent : public engine::Component {
  public:
    void Hear(int) { g_calls.push_back("component"); }
};

TEST(CallbackList, OrderDuplicatesAndRemovalByEquality) {
    g_calls.clear();
    engine::CallbackList<int> list;
    list.Invoke(0);  // empty: nothing happens
    Listener a{"a"}, b{"b"};
    list.AddListener(&a, &Listener::Hear);
    list.AddListener(&b, &Listener::Hear);
    list.AddListener(&a, &Listener::Hear);
    list.AddListener(&a, &Listener::Other);
    list.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "b1", "a1", "aother1"}));

    g_calls.clear();
    list.RemoveListener(&a, &Listener::Hear);   // the first of the two
    list.RemoveListener(&b, &Listener::Other);  // not there: nothing
    list.Invoke(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b2", "a2", "aother2"}));
    list.RemoveAllListeners();
    EXPECT_TRUE(list.empty());
}

TEST(CallbackList, ChangesDuringInvokeApplyNextTime) {
    g_calls.clear();
    engine::CallbackList<int> list;
    Listener late{"late"};
    // A lambda cannot be compared for equality, so the second argument, the address of g_calls, is
    // the key that RemoveListener is given later.
    list.AddListener(
        [&](int) {
            g_calls.push_back("first");
            list.AddListener(&late, &Listener::Hear);
            list.RemoveListener(&g_calls);
        },
        &g_calls);
    // The lambda adds late and removes itself, yet this round still writes just "first". In the
    // next round late hears 2 and the lambda is gone.
    list.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first"}));
    list.Invoke(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "late2"}));
}

TEST(CallbackList, ACopyKeepsItsCallbacksWhileTheOriginalChanges) {
    g_calls.clear();
    engine::CallbackList<int> list;
    Listener a{"a"}, b{"b"};
    list.AddListener(&a, &Listener::Hear);
    // The copy holds a alone, since b joins the original afterwards. Invoke(4) finds the original
    // emptied and Invoke(5) finds the copy emptied, so neither adds a line.
    engine::CallbackList<int> copy = list;
    list.AddListener(&b, &Listener::Hear);
    copy.Invoke(1);
    list.Invoke(2);
    list.RemoveAllListeners();
    copy.Invoke(3);
    list.Invoke(4);
    copy.RemoveListener(&a, &Listener::Hear);
    copy.Invoke(5);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "a2", "b2", "a3"}));
}

// Pooled objects listen again each time they are switched on, and lists are invoked in play.
TEST(CallbackList, InvokingAndListeningAgainAllocateNothing) {
    g_calls.clear();
    engine::CallbackList<> list;
    struct Counter {
        int heard = 0;
        void Hear() { ++heard; }
        void Twice() { heard += 2; }
    } counter;
    // This unmeasured round lets the list get its storage, and the measured round fills it again
    // after it was emptied.
    list.AddListener(&counter, &Counter::Hear);
    list.AddListener(&counter, &Counter::Twice);
    list.RemoveAllListeners();
    std::size_t largest = saves_test::LargestAllocationDuring([&] {
        list.AddListener(&counter, &Counter::Hear);
        list.AddListener(&counter, &Counter::Twice);
        list.Invoke();
        list.RemoveListener(&counter, &Counter::Hear);
        list.Invoke();
    });
    EXPECT_EQ(largest, 0u);
    // The first Invoke adds 1 + 2, and the second, with Hear removed, adds 2.
    EXPECT_EQ(counter.heard, 5);
}

TEST(CallbackList, DestroyedReceiversAreSkipped) {
    g_calls.clear();
    engine::Engine game;
    auto* object = game.CreateObject("listener");
    auto* component = object->AddComponent<ListeningComponent>();
    engine::CallbackList<int> list;
    list.AddListener(component, &ListeningComponent::Hear);
    game.Destroy(object);
    // Destroy only queues the object, so a frame has to pass before the component is really gone
    // while its registration stays in the list.
    game.Step(0.016f);
    list.Invoke(1);
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
