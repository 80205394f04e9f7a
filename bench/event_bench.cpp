// One typed-event send to 1 and to 8 subscribers, against a signal of the same shape from the
// peer library doing the same work in the same run: deliver (int, bool) to member handlers
// of distinct receivers, in connection order.

#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <vector>

#include "foundation/events/coin_events.h"
#include "platform/engine.h"

namespace {

using Core::Events::VN_Events_Coin_AddCoinEvent;

// The handler both sides call: bank the coins, count the saves.
class Bank {
  public:
    void AddCoins(int coins, bool save) {
        _total += coins;
        _saves += save ? 1 : 0;
    }
    long long total() const { return _total; }

  private:
    long long _total = 0;
    int _saves = 0;
};

void BM_TypedEventSend(benchmark::State& state) {
    engine::Engine game;
    std::vector<Bank> banks(static_cast<std::size_t>(state.range(0)));
    for (Bank& bank : banks) {
        VN_Events_Coin_AddCoinEvent::Subscribe(&bank, &Bank::AddCoins);
    }
    for (auto _ : state) {
        VN_Events_Coin_AddCoinEvent::Send(1, true);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(banks.front().total());
    if (banks.front().total() != static_cast<long long>(state.iterations())) {
        state.SkipWithError("a send was lost");
    }
}
BENCHMARK(BM_TypedEventSend)->Arg(1)->Arg(8);

template <class Signal>
void RunSignal(benchmark::State& state) {
    Signal signal;
    std::vector<Bank> banks(static_cast<std::size_t>(state.range(0)));
    for (Bank& bank : banks) {
        signal.connect(
            [receiver = &bank](int coins, bool save) { receiver->AddCoins(coins, save); });
    }
    for (auto _ : state) {
        signal(1, true);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(banks.front().total());
    if (banks.front().total() != static_cast<long long>(state.iterations())) {
        state.SkipWithError("a send was lost");
    }
}

// The peer's default signal, thread-safe as it ships.
void BM_Signals2Send(benchmark::State& state) {
    RunSignal<boost::signals2::signal<void(int, bool)>>(state);
}
BENCHMARK(BM_Signals2Send)->Arg(1)->Arg(8);

// The peer without locking, closer to our single-threaded bus.
void BM_Signals2SendNoLocking(benchmark::State& state) {
    using Unlocked = boost::signals2::signal_type<
        void(int, bool), boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;
    RunSignal<Unlocked>(state);
}
BENCHMARK(BM_Signals2SendNoLocking)->Arg(1)->Arg(8);

}  // namespace
