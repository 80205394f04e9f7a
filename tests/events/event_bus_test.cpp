/*
 * Drives the event bus inside a small running engine and checks whom each Send reaches, in what
 * order, and what remains when a handler changes the list, throws, or the bus itself goes away.
 * The probes write their calls into one shared journal, so a test compares the order of calls
 * across receivers, and Take empties it between sends. Typed events subscribe and send through
 * static methods of their class, while VN_EventSystem_GameEventSender takes a string or number
 * key; both work on the bus in VN_EventSystem_Mediator's slot. Instance fills that slot when it is
 * empty, so tests about a missing bus ask IsNull first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/camera_events.h"
#include "foundation/events/coin_events.h"
#include "foundation/events/event_listener.h"
#include "foundation/events/game_event_sender.h"
#include "foundation/events/mediator.h"
#include "foundation/events/ui_events.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

using Core::EventCallback;
using Core::VN_EventSystem_Mediator;
using Core::Events::RequestCoinEventArgs;
using Core::Events::VN_Events_Camera_CameraChangeEvent;
using Core::Events::VN_Events_Coin_AddCoinEvent;
using Core::Events::VN_Events_Coin_RequestCoinEvent;
using Core::Events::VN_Events_Coin_UpdateCoinEvent;
using Journal = std::vector<std::string>;

// A receiver that notes every call as "<name>.<operation>(<arguments>)"; `during` runs inside
// AddCoins, to change the bus from within a send.
class Probe {
  public:
    // The journal is held by reference and shared between probes, so it must outlive them.
    Probe(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    std::function<void()> during;

    void AddCoins(int coins, bool save) {
        // 3 and true give "AddCoins(3,save)", 4 and false give "AddCoins(4)", so one entry shows
        // both arguments.
        Note("AddCoins(" + std::to_string(coins) + (save ? ",save)" : ")"));
        // The note is already written here, so calls caused by the hook appear after this one in
        // the journal. An empty std::function would throw when called, hence the test.
        if (during) {
            during();
        }
    }
    // Takes the same parameters as AddCoins, so callbacks to the two differ by operation alone.
    void OtherAddCoins(int coins, bool) { Note("OtherAddCoins(" + std::to_string(coins) + ")"); }
    // Notes itself before throwing, which lets the journal prove the handler was reached.
    void Fail(int, bool) {
        Note("Fail");
        throw std::runtime_error("handler failed");
    }
    void ByCode(Core::CameraCode code) { Note("ByCode(" + std::to_string(int(code)) + ")"); }
    void ByCodeAndTime(Core::CameraCode, float) { Note("ByCodeAndTime"); }
    void ByName(const std::string& code, float) { Note("ByName(" + code + ")"); }
    // Answers through the caller's record instead of the journal. Being const, it also covers
    // binding a const member function.
    void Answer(RequestCoinEventArgs& e) const { e.numberOfCoins = 42; }

  private:
    void Note(const std::string& what) { _journal.push_back(_name + "." + what); }
    Journal& _journal;
    std::string _name;
};

class EventBusTest : public ::testing::Test {
  protected:
    static engine::EngineOptions Options(const test_support::TempFolder& scratch) {
        engine::EngineOptions options;
        options.dataDir = scratch.path();
        return options;
    }
    // Calls Instance, so asking for the count on an empty slot builds a bus; check IsNull before
    // this, not after.
    static std::size_t Subscribers() {
        return VN_EventSystem_Mediator::Instance()->SubscriberCount(
            VN_Events_Coin_AddCoinEvent::type());
    }
    // Hands over the entries and leaves the journal empty, so each expectation covers just the
    // calls since the last Take.
    Journal Take() { return std::exchange(journal, {}); }

    // Member order matters: the folder must exist before the engine reads its path, and since
    // destruction runs backwards, the engine is gone before the folder is. The probes likewise go
    // before the journal they refer to.
    test_support::TempFolder scratch;
    engine::Engine game{Options(scratch)};
    engine::log::Capture log;
    Journal journal;
    Probe a{journal, "a"}, b{journal, "b"}, c{journal, "c"};
};

TEST_F(EventBusTest, SendBeforeAnySubscriberBuildsTheBusAndDoesNothingElse) {
    EXPECT_TRUE(VN_EventSystem_Mediator::IsNull());
    VN_Events_Coin_AddCoinEvent::Send(5, true);
    ASSERT_FALSE(VN_EventSystem_Mediator::IsNull());
    EXPECT_EQ(VN_EventSystem_Mediator::Instance()->gameObject()->name(), "VN_EventSystem_Mediator");
    // A send to nobody must not leave an entry that counts as a subscriber.
    EXPECT_EQ(Subscribers(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(EventBusTest, SubscribersRunInSubscriptionOrderAndOneUnsubscribeRemovesOneCopy) {
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Subscribe(&b, &Probe::AddCoins);
    // The same callback a second time is kept as a second entry, not merged, so a is called twice
    // per send.
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Send(3, true);
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(3,save)", "b.AddCoins(3,save)", "a.AddCoins(3,save)"}));

    // Of the list a, b, a the first a goes, which leaves b, a; the next send shows that order.
    VN_Events_Coin_AddCoinEvent::Unsubscribe(&a, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Send(4, false);
    EXPECT_EQ(Take(), (Journal{"b.AddCoins(4)", "a.AddCoins(4)"}));
}

TEST_F(EventBusTest, CallbacksAreEqualByReceiverAndOperation) {
    // The Probe* parameter gives nullptr a type, so a null receiver goes through the same Bind as
    // a real one.
    auto bind = [](Probe* p, auto op) { return EventCallback::Bind(p, op); };
    EXPECT_EQ(bind(&a, &Probe::AddCoins), bind(&a, &Probe::AddCoins));
    EXPECT_NE(bind(&a, &Probe::AddCoins), bind(&b, &Probe::AddCoins));
    EXPECT_NE(bind(&a, &Probe::AddCoins), bind(&a, &Probe::OtherAddCoins));
    // Binding to no receiver gives the empty callback, whatever the operation.
    EXPECT_EQ(bind(nullptr, &Probe::AddCoins), EventCallback());

    // Unsubscribing with a callback built anew finds the one registered earlier; callbacks of
    // another receiver or operation stay.
    VN_Events_Coin_AddCoinEvent::Subscribe(EventCallback::Bind(&a, &Probe::AddCoins));
    VN_Events_Coin_AddCoinEvent::Subscribe(&b, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::OtherAddCoins);
    VN_Events_Coin_AddCoinEvent::Unsubscribe(EventCallback::Bind(&a, &Probe::AddCoins));
    // c was never subscribed, and removing it must leave the list alone even though b has the same
    // operation in it.
    VN_Events_Coin_AddCoinEvent::Unsubscribe(&c, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Send(1, false);
    EXPECT_EQ(Take(), (Journal{"b.AddCoins(1)", "a.OtherAddCoins(1)"}));
}

TEST_F(EventBusTest, ChangesMadeDuringASendTakeEffectFromTheNextSend) {
    // During the first send a removes b and adds c, then clears the hook, so the second send
    // changes nothing more.
    a.during = [&] {
        VN_Events_Coin_AddCoinEvent::Unsubscribe(&b, &Probe::AddCoins);
        VN_Events_Coin_AddCoinEvent::Subscribe(&c, &Probe::AddCoins);
        a.during = nullptr;
    };
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Subscribe(&b, &Probe::AddCoins);

    // The list was copied as a, b before a ran, so b is still called although already
    // unsubscribed, and c has to wait. A receiver can therefore get one last call after
    // Unsubscribe when that happens inside a send.
    VN_Events_Coin_AddCoinEvent::Send(1, false);
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(1)", "b.AddCoins(1)"}));
    VN_Events_Coin_AddCoinEvent::Send(2, false);
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(2)", "c.AddCoins(2)"}));
}

TEST_F(EventBusTest, LongListsAreWalkedOverACopyToo) {
    // More subscribers than the copy keeps on the stack.
    std::vector<std::unique_ptr<Probe>> probes;
    // Each probe is held by pointer because the bus keeps its address: growing a vector of plain
    // probes would move them and leave the subscriptions dangling.
    for (int i = 0; i < 40; ++i) {
        probes.push_back(std::make_unique<Probe>(journal, std::to_string(i)));
        VN_Events_Coin_AddCoinEvent::Subscribe(probes.back().get(), &Probe::AddCoins);
    }
    // The first subscriber removes the last. A walk over the live list would miss probe 39 or run
    // past the end; over a copy all 40 are called.
    probes.front()->during = [&] {
        VN_Events_Coin_AddCoinEvent::Unsubscribe(probes.back().get(), &Probe::AddCoins);
    };
    VN_Events_Coin_AddCoinEvent::Send(1, false);
    ASSERT_EQ(journal.size(), 40u);
    EXPECT_EQ(journal.back(), "39.AddCoins(1)");
    Take();
    // The hook runs again but finds probe 39 already gone, so 39 calls remain and the last is from
    // probe 38.
    VN_Events_Coin_AddCoinEvent::Send(1, false);
    ASSERT_EQ(journal.size(), 39u);
    EXPECT_EQ(journal.back(), "38.AddCoins(1)");
}

TEST_F(EventBusTest, ANestedSendWalksItsOwnCopy) {
    int depth = 0;
    a.during = [&] {
        // True for the outer call alone. The inner send calls a again, and without this guard that
        // call would send once more, without end.
        if (depth++ == 0) {
            VN_Events_Coin_AddCoinEvent::Subscribe(&c, &Probe::AddCoins);
            VN_Events_Coin_AddCoinEvent::Send(9, false);
        }
    };
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Subscribe(&b, &Probe::AddCoins);
    // The outer send copies a, b and calls a, which adds c and sends 9 to a, b, c; then the outer
    // walk resumes with b.
    VN_Events_Coin_AddCoinEvent::Send(1, false);
    // The inner send already sees c; the outer one, copied before, does not.
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(1)", "a.AddCoins(9)", "b.AddCoins(9)", "c.AddCoins(9)",
                               "b.AddCoins(1)"}));
}

TEST_F(EventBusTest, EachFormReachesOnlyTheSubscribersOfThatForm) {
    VN_Events_Camera_CameraChangeEvent::Subscribe(&a, &Probe::ByCode);
    VN_Events_Camera_CameraChangeEvent::Subscribe(&a, &Probe::ByCodeAndTime);
    VN_Events_Camera_CameraChangeEvent::Subscribe(&a, &Probe::ByName);

    // The name form and the code-with-time form both end in a float, so the type of the first
    // argument decides which handler fits.
    VN_Events_Camera_CameraChangeEvent::Send("StoreRoom", 0.5f);
    EXPECT_EQ(Take(), (Journal{"a.ByName(StoreRoom)"}));
    VN_Events_Camera_CameraChangeEvent::Send(Core::CameraCode::Dual);
    EXPECT_EQ(Take(), (Journal{"a.ByCode(9)"}));
    VN_Events_Camera_CameraChangeEvent::Send(Core::CameraCode::Quad, 1.0f);
    EXPECT_EQ(Take(), (Journal{"a.ByCodeAndTime"}));
    // Passing over subscribers of other forms is normal and leaves no log line.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(EventBusTest, ACallbackOfAnotherFormIsSkippedSilently) {
    // Subscribe(EventCallback) takes any form; only the matching one is called.
    VN_Events_Coin_UpdateCoinEvent::Subscribe(EventCallback::Bind(&a, &Probe::AddCoins));
    // An empty callback may be registered as well; the send passes over it instead of calling
    // through null.
    VN_Events_Coin_UpdateCoinEvent::Subscribe(EventCallback());
    VN_Events_Coin_UpdateCoinEvent::Send(7);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.lines().empty());
}

// Handlers whose parameters are none of the event's forms are refused at compile time.
template <class E, class Op>
concept Subscribable = requires(Probe* p, Op op) {
    // Tests just whether the call compiles; nothing is subscribed.
    E::Subscribe(p, op);
};
static_assert(Subscribable<VN_Events_Coin_AddCoinEvent, decltype(&Probe::AddCoins)>);
static_assert(!Subscribable<VN_Events_Coin_AddCoinEvent, decltype(&Probe::ByCode)>);
// AddCoins takes an int and a bool, but this event carries a single int. The typed Subscribe
// refuses the pair, while Subscribe(EventCallback) would accept it and never call it.
static_assert(!Subscribable<VN_Events_Coin_UpdateCoinEvent, decltype(&Probe::AddCoins)>);
static_assert(Subscribable<VN_Events_Camera_CameraChangeEvent, decltype(&Probe::ByName)>);

TEST_F(EventBusTest, RequestRecordsComeBackAnsweredOrUntouched) {
    RequestCoinEventArgs unanswered;
    // With no subscriber the record keeps its default of 0, so a sender can't tell "nobody
    // answered" from an answer of 0.
    VN_Events_Coin_RequestCoinEvent::Send(unanswered);
    EXPECT_EQ(unanswered.numberOfCoins, 0);

    VN_Events_Coin_RequestCoinEvent::Subscribe(&a, &Probe::Answer);
    RequestCoinEventArgs answered;
    // The handler gets the sender's own record, not a copy; otherwise the 42 would be lost when
    // Send returns.
    VN_Events_Coin_RequestCoinEvent::Send(answered);
    EXPECT_EQ(answered.numberOfCoins, 42);

    using Core::Events::UIElementEventArgs;
    using Core::Events::UIEvents::VN_Events_GetUIElement;
    // This event builds the record itself and returns it, so a null uiElement is what the sender
    // sees when nobody answers.
    EXPECT_EQ(VN_Events_GetUIElement::Send("Shop").uiElement, nullptr);
    // Just an address to compare: the element is never dereferenced, so any non-null pointer
    // serves.
    auto* element = reinterpret_cast<Core::UISystem::VN_UISystem_UIElement*>(&a);
    std::string askedFor;
    struct Finder {
        Core::UISystem::VN_UISystem_UIElement* element;
        std::string* askedFor;
        void Find(const std::string& id, UIElementEventArgs& e) {
            *askedFor = id;
            e.uiElement = element;
        }
    } finder{element, &askedFor};
    VN_Events_GetUIElement::Subscribe(&finder, &Finder::Find);
    EXPECT_EQ(VN_Events_GetUIElement::Send("Shop").uiElement, element);
    EXPECT_EQ(askedFor, "Shop");
}

TEST_F(EventBusTest, AFailingHandlerIsLoggedByEventNameAndReachesTheSender) {
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Subscribe(&b, &Probe::Fail);
    VN_Events_Coin_AddCoinEvent::Subscribe(&c, &Probe::AddCoins);

    // The exception ends the walk: a has run, b throws, and c is not called. The bus logs the
    // event's name and lets the same exception go on to the sender.
    EXPECT_THROW(VN_Events_Coin_AddCoinEvent::Send(1, true), std::runtime_error);
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(1,save)", "b.Fail"}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::log::Level::Error);
    EXPECT_EQ(log.lines()[0].text, "Core.Events.VN_Events_Coin_AddCoinEvent");
    // The map is as it was: the next send walks the same list again.
    EXPECT_EQ(Subscribers(), 3u);
    // The failing handler stays subscribed, so the second send stops at the same place.
    EXPECT_THROW(VN_Events_Coin_AddCoinEvent::Send(2, true), std::runtime_error);
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(2,save)", "b.Fail"}));
}

TEST_F(EventBusTest, AFailureInANestedSendNamesBothEventsInnermostFirst) {
    // The camera event is sent from inside a's coin handler, so its exception has to pass through
    // two sends.
    a.during = [] { VN_Events_Camera_CameraChangeEvent::Send("Broken", 0.0f); };
    struct Thrower {
        void Change(const std::string&, float) { throw std::logic_error("no such camera"); }
    } thrower;
    VN_Events_Camera_CameraChangeEvent::Subscribe(&thrower, &Thrower::Change);
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);

    // The camera send logs first and rethrows; the exception leaves a's handler and reaches the
    // coin send, which logs second. The original std::logic_error still arrives at the sender.
    EXPECT_THROW(VN_Events_Coin_AddCoinEvent::Send(1, false), std::logic_error);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "Core.Events.VN_Events_Camera_CameraChangeEvent");
    EXPECT_EQ(log.lines()[1].text, "Core.Events.VN_Events_Coin_AddCoinEvent");
}

TEST_F(EventBusTest, WithoutABusUnsubscribingDoesNothingAndBuildsNone) {
    // Unsubscribe must look at the slot without filling it, or clean-up code would bring a bus to
    // life.
    VN_Events_Coin_AddCoinEvent::Unsubscribe(&a, &Probe::AddCoins);
    EXPECT_TRUE(VN_EventSystem_Mediator::IsNull());

    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);
    game.Destroy(VN_EventSystem_Mediator::Instance()->gameObject());
    // The slot is checked after a frame has run, once the destruction has been carried out.
    game.RunFrames(1);
    EXPECT_TRUE(VN_EventSystem_Mediator::IsNull());
    VN_Events_Coin_AddCoinEvent::Unsubscribe(&a, &Probe::AddCoins);
    EXPECT_TRUE(VN_EventSystem_Mediator::IsNull());
    // An empty slot alone would not prove it: this also rules out a bus object built but not put
    // in the slot.
    EXPECT_EQ(game.FindObjectOfType<VN_EventSystem_Mediator>(), nullptr);

    // A later send builds a new bus that knows nobody.
    VN_Events_Coin_AddCoinEvent::Send(1, false);
    // The subscription of a went with the old bus; nothing carries it over to the new one.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Subscribers(), 0u);
}

// The bus remembers the key it looked up last; sends that switch keys, and keys that gain
// their first subscriber after being sent to, still reach exactly their own subscribers.
TEST_F(EventBusTest, SendsThatSwitchKeysReachEachKeysOwnSubscribers) {
    using Core::VN_EventSystem_GameEventSender;
    VN_Events_Coin_AddCoinEvent::Subscribe(&a, &Probe::AddCoins);
    // Looks the key up while it has no subscribers. If the bus went on using that empty result
    // after the next line's Subscribe, b would miss the sends of 3 and 4.
    VN_EventSystem_GameEventSender::Send("later", 1, true);
    VN_EventSystem_GameEventSender::Subscribe("later", EventCallback::Bind(&b, &Probe::AddCoins));
    VN_Events_Coin_AddCoinEvent::Send(2, true);
    VN_EventSystem_GameEventSender::Send("later", 3, true);
    VN_EventSystem_GameEventSender::Send("later", 4, false);
    // Empties this event's list and refills it with c while "later" is the key last sent to, so a
    // remembered list must not bring a back or hide c.
    VN_Events_Coin_AddCoinEvent::Unsubscribe(&a, &Probe::AddCoins);
    VN_Events_Coin_AddCoinEvent::Subscribe(&c, &Probe::AddCoins);
    VN_EventSystem_GameEventSender::Send("later", 5, false);
    VN_Events_Coin_AddCoinEvent::Send(6, false);
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(2,save)", "b.AddCoins(3,save)", "b.AddCoins(4)",
                               "b.AddCoins(5)", "c.AddCoins(6)"}));
}

TEST_F(EventBusTest, DisablingTheBusEmptiesTheSlotButAnOldBusDoesNotEmptyItsSuccessor) {
    VN_EventSystem_Mediator* old = VN_EventSystem_Mediator::Instance();
    old->set_enabled(false);
    EXPECT_TRUE(VN_EventSystem_Mediator::IsNull());

    // The old component still exists but no longer holds the slot, so Instance builds another.
    VN_EventSystem_Mediator* successor = VN_EventSystem_Mediator::Instance();
    ASSERT_NE(successor, old);
    // Enabling the old bus must not take the slot back, and disabling it again may clear the slot
    // only if the slot holds that very bus. Otherwise the successor would be lost with its
    // subscribers.
    old->set_enabled(true);
    old->set_enabled(false);
    EXPECT_EQ(VN_EventSystem_Mediator::Instance(), successor);
    // Passing true counts disabled components too, so both buses are found.
    EXPECT_EQ(game.FindObjectsOfType<VN_EventSystem_Mediator>(true).size(), 2u);
}

TEST_F(EventBusTest, UntypedKeysByNameAndNumberAreDistinct) {
    using Core::VN_EventSystem_GameEventSender;
    VN_EventSystem_GameEventSender::Subscribe("7", EventCallback::Bind(&a, &Probe::AddCoins));
    VN_EventSystem_GameEventSender::Subscribe(7, EventCallback::Bind(&b, &Probe::AddCoins));
    // Key 7 now holds two forms: the int and bool send reaches b, and the record send below
    // reaches Answer.
    VN_EventSystem_GameEventSender::Subscribe(7, EventCallback::Bind(&a, &Probe::Answer));

    VN_EventSystem_GameEventSender::Send("7", 1, true);
    VN_EventSystem_GameEventSender::Send(7, 2, false);
    VN_EventSystem_GameEventSender::Send(7, 3);  // fits nobody
    EXPECT_EQ(Take(), (Journal{"a.AddCoins(1,save)", "b.AddCoins(2)"}));

    RequestCoinEventArgs record;
    // std::ref sends the record itself, which is how the 42 gets back to this variable.
    VN_EventSystem_GameEventSender::Send(7, std::ref(record));
    EXPECT_EQ(record.numberOfCoins, 42);

    VN_EventSystem_GameEventSender::Subscribe("Thrower", EventCallback::Bind(&a, &Probe::Fail));
    EXPECT_THROW(VN_EventSystem_GameEventSender::Send("Thrower", 0, false), std::runtime_error);
    // An untyped event has no class name to log, so its key stands in the message.
    EXPECT_TRUE(log.Contains("Thrower"));
}

// --- the listener base ----------------------------------------------------------------

class CoinListener : public Core::VN_EventSystem_EventListener {
  public:
    int received = 0;
    // This and UnsubscribeEvents must name the same receiver and operation, since a callback is
    // found by equality. A mismatch would leave the bus calling a component that is gone.
    void SubscribeEvents() override {
        VN_Events_Coin_UpdateCoinEvent::Subscribe(this, &CoinListener::OnUpdate);
    }
    void UnsubscribeEvents() override {
        VN_Events_Coin_UpdateCoinEvent::Unsubscribe(this, &CoinListener::OnUpdate);
    }

  private:
    void OnUpdate(int) { ++received; }
};

TEST_F(EventBusTest, AListenerReceivesExactlyWhileEnabled) {
    // The component is enabled as soon as it is added, so the very next send already counts; of
    // the three sends the middle one is missed.
    CoinListener* listener = game.CreateObject("counter")->AddComponent<CoinListener>();
    VN_Events_Coin_UpdateCoinEvent::Send(1);
    listener->set_enabled(false);
    VN_Events_Coin_UpdateCoinEvent::Send(1);
    listener->set_enabled(true);
    VN_Events_Coin_UpdateCoinEvent::Send(1);
    EXPECT_EQ(listener->received, 2);

    // Turns false once the component is destroyed, which shows the object is really gone before
    // the subscribers are counted.
    engine::Ref<CoinListener> ref = listener;
    game.Destroy(listener->gameObject());
    game.RunFrames(1);
    ASSERT_FALSE(ref);
    EXPECT_EQ(VN_EventSystem_Mediator::Instance()->SubscriberCount(
                  VN_Events_Coin_UpdateCoinEvent::type()),
              0u);
}

TEST_F(EventBusTest, TearingDownASceneWithTheBusBeforeItsListenersBuildsNoNewBus) {
    game.scenes().Register("Level", [](engine::Scene& scene) {
        // The bus is created first so that it goes before the listeners. Their unsubscribing then
        // meets an empty slot and must leave it empty.
        scene.CreateObject("bus")->AddComponent<VN_EventSystem_Mediator>();
        for (int i = 0; i < 3; ++i) {
            scene.CreateObject("listener")->AddComponent<CoinListener>();
        }
    });
    game.scenes().LoadScene("Level");
    game.RunFrames(1);
    EXPECT_EQ(VN_EventSystem_Mediator::Instance()->SubscriberCount(
                  VN_Events_Coin_UpdateCoinEvent::type()),
              3u);

    game.scenes().UnloadSceneAsync("Level");
    game.RunFrames(1);
    EXPECT_TRUE(VN_EventSystem_Mediator::IsNull());
    // Searches disabled objects as well, so a bus left behind in any state would be found.
    EXPECT_EQ(game.FindObjectOfType<VN_EventSystem_Mediator>(true), nullptr);
}

}  // namespace
