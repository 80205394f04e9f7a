/*
 * Checks how ListenerList orders, matches and drops its listeners, and what happens when the list
 * or a receiver changes around an Invoke. The receivers append their name and operation to the
 * shared g_calls, so comparing one vector shows who ran, how often and in what order. g_calls
 * outlives each test, so the tests that read it clear it first and again before each later Invoke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/listener_list.h"

namespace {

using engine::Listener;
using engine::ListenerList;

std::vector<std::string> g_calls;

class Base {
  public:
    explicit Base(std::string name) : _name(std::move(name)) {}
    void Ping() { g_calls.push_back(_name + ".Ping"); }
    void Pong() { g_calls.push_back(_name + ".Pong"); }
    void Peek() const { g_calls.push_back(_name + ".Peek"); }

  private:
    std::string _name;
};
// Adds nothing to Base; it exists so that a test can bind a Derived pointer to a member declared
// in Base.
class Derived : public Base {
  public:
    using Base::Base;
};

class Receiver : public engine::Component {
  public:
    void Ping() { g_calls.push_back("component.Ping"); }
};

TEST(ListenerList, RunsInOrderAndRemovesByReceiverAndOperation) {
    g_calls.clear();
    Base a("a"), b("b");
    ListenerList<> list;
    list.AddListener(&a, &Base::Ping);
    list.AddListener(&a, &Base::Pong);
    list.AddListener(&b, &Base::Ping);
    list.AddListener(&a, &Base::Ping);
    list.AddListener(&a, &Base::Peek);
    list.Invoke();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.Ping", "a.Pong", "b.Ping", "a.Ping", "a.Peek"}));

    // A fresh listener equals the added ones: both copies of a.Ping go, b.Ping stays.
    list.RemoveListener(Listener<>(&a, &Base::Ping));
    list.RemoveListener(&a, &Base::Peek);
    g_calls.clear();
    list.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Pong", "b.Ping"}));

    list.RemoveAllListeners();
    EXPECT_EQ(list.GetListenerCount(), 0);
    g_calls.clear();
    list.Invoke();
    EXPECT_TRUE(g_calls.empty());
}

TEST(ListenerList, EqualityOfListeners) {
    Base a("a"), b("b");
    Derived d("d");
    auto lambda = [] {};
    Listener<> fromLambda(lambda);
    const Listener<> copy = fromLambda;

    EXPECT_EQ(Listener<>(&a, &Base::Ping), Listener<>(&a, &Base::Ping));
    EXPECT_NE(Listener<>(&a, &Base::Ping), Listener<>(&a, &Base::Pong));
    EXPECT_NE(Listener<>(&a, &Base::Ping), Listener<>(&b, &Base::Ping));
    // The same object through its derived type is the same receiver.
    EXPECT_EQ(Listener<>(&d, &Base::Ping), Listener<>(static_cast<Base*>(&d), &Base::Ping));
    // A function object equals only its own copies, even with the same code.
    EXPECT_EQ(fromLambda, copy);
    EXPECT_NE(fromLambda, Listener<>(lambda));
    EXPECT_NE(fromLambda, Listener<>(&a, &Base::Ping));
}

TEST(ListenerList, ChangesDuringInvokeApplyFromTheNextInvoke) {
    ListenerList<int> list;
    std::vector<int> seen;
    // Kept as a named Listener because a function object equals only its own copies; a fresh
    // wrapper of the same lambda would match nothing on removal.
    Listener<int> second([&](int v) { seen.push_back(v * 10); });
    list.AddListener([&](int v) {
        seen.push_back(v);
        list.RemoveListener(second);
        list.AddListener([&](int w) { seen.push_back(w * 100); });
    });
    list.AddListener(second);
    // The first listener pushes 1, then removes second and adds a new one, yet second still runs
    // and pushes 10. Invoke(2) pushes 2 and then 200 from the added listener; the one added during
    // that call has to wait for a third.
    list.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    seen.clear();
    list.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 200}));
}

TEST(ListenerList, ADestroyedReceiverIsNotCalled) {
    g_calls.clear();
    engine::Engine game;
    auto* receiver = game.CreateObject("r")->AddComponent<Receiver>();
    ListenerList<> list;
    list.AddListener(receiver, &Receiver::Ping);
    game.Destroy(receiver->gameObject());
    game.RunFrames(1);
    list.Invoke();
    EXPECT_TRUE(g_calls.empty());
    // The dead receiver's entry is skipped but not removed, so the count can exceed the number of
    // calls made.
    EXPECT_EQ(list.GetListenerCount(), 1);
}

}  // namespace
