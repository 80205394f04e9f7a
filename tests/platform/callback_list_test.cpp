#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/callback_list.h"
#include "platform/engine.h"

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
    list.AddListener(
        [&](int) {
            g_calls.push_back("first");
            list.AddListener(&late, &Listener::Hear);
            list.RemoveListener(&g_calls);
        },
        &g_calls);
    list.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first"}));
    list.Invoke(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "late2"}));
}

TEST(CallbackList, DestroyedReceiversAreSkipped) {
    g_calls.clear();
    engine::Engine game;
    auto* object = game.CreateObject("listener");
    auto* component = object->AddComponent<ListeningComponent>();
    engine::CallbackList<int> list;
    list.AddListener(component, &ListeningComponent::Hear);
    game.Destroy(object);
    game.Step(0.016f);
    list.Invoke(1);
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
