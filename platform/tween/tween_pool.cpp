// The manager's pool: slots in fixed blocks (so a slot never moves while a callback runs),
// reuse through a free list, deferred recycling, and the engine hooks.
#include <algorithm>
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween_manager.h"

namespace engine {

using tween_detail::kNoSlot;
using tween_detail::SlotState;

namespace {
// Hands out slots and takes them back in two steps, so a kill from inside a callback frees nothing
// still in use. NewSlot pops a free index and fills in the playback fields; Retire marks the slot
// dead and changes its generation, which cuts off existing handles at once. The closures go later,
// when the outermost Busy ends and Flush trims the active list and recycles the dead. Owner is the
// way back from a handle to its slot, by engine serial, slot index and generation.
constexpr int kDefaultTweens = 200;
constexpr int kDefaultSequences = 50;
constexpr std::size_t kSequenceItemsReserved = 8;
}  // namespace

TweenManager::TweenManager(Engine& engine) : _engine(engine), _serial(engine.serial()) {
    SetCapacity(kDefaultTweens, kDefaultSequences);
    _hooks[0] = engine.AddFrameHook(FrameStage::Tweens, [this] {
        const Clock& clock = _engine.clock();
        Update(UpdateMode::Normal, clock.deltaTime, clock.unscaledDeltaTime);
    });
    _hooks[1] = engine.AddFrameHook(FrameStage::EndOfFrame, [this] {
        const Clock& clock = _engine.clock();
        Update(UpdateMode::Late, clock.deltaTime, clock.unscaledDeltaTime);
    });
    _hooks[2] = engine.AddFrameHook(FrameStage::FixedStep, [this] {
        const Clock& clock = _engine.clock();
        // The fixed delta is passed as both scaled and real time, so a realTime tween steps at the
        // same rate as any other here.
        Update(UpdateMode::Fixed, clock.fixedDeltaTime, clock.fixedDeltaTime);
    });
}

TweenManager::~TweenManager() {
    // Tweens go without callbacks: what their closures captured may be gone already. Handles
    // used by closures being destroyed find no manager.
    _destroying = true;
    // The hooks capture this, so they are removed before anything they would touch is torn down.
    for (int hook : _hooks) {
        _engine.RemoveFrameHook(hook);
    }
    // _slotCount keeps its value after the blocks go, so Owner relies on _destroying, not on its
    // range check, to turn away handles used from here on.
    _blocks.clear();
    _sequenceStore.clear();
}

TweenManager::Busy::~Busy() {
    if (--_manager._busy == 0) {
        _manager.Flush();
    }
}

TweenManager& Tweens() {
    return Engine::Current().Subsystem<TweenManager>();
}

// Tweens and sequences share one run of slots, rounded up to whole blocks: the default 200 + 50
// asks for 250 and gets 256, so tweenCapacity() then reports 206. Negative counts are taken as
// zero.
void TweenManager::SetCapacity(int tweens, int sequences) {
    std::size_t slots = static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0));
    if (slots > _slotCount) {
        GrowTo(slots);
    }
    while (_sequenceCapacity < sequences) {
        // Each record is allocated on its own, so the raw pointers in _freeSequences and in slots
        // stay valid when _sequenceStore grows.
        auto data = std::make_unique<SequenceData>();
        data->items.reserve(kSequenceItemsReserved);
        data->order.reserve(kSequenceItemsReserved);
        _freeSequences.push_back(data.get());
        _sequenceStore.push_back(std::move(data));
        ++_sequenceCapacity;
    }
}

void TweenManager::GrowTo(std::size_t slots) {
    std::size_t before = _slotCount;
    while (_slotCount < slots) {
        _blocks.push_back(std::make_unique<Slot[]>(kBlockSize));
        _slotCount += kBlockSize;
    }
    // Pushed high to low, so new slots are handed out in index order.
    _free.reserve(_slotCount);
    for (std::size_t i = _slotCount; i-- > before;) {
        _free.push_back(static_cast<std::uint32_t>(i));
    }
    // Room for every slot, so retiring many tweens at once need not allocate. _dead and _recycling
    // trade buffers in Flush, hence both are reserved.
    _active.reserve(_slotCount);
    _dead.reserve(_slotCount);
    _recycling.reserve(_slotCount);
}

// Resets a reused slot field by field but leaves generation, stamp and callbackEpoch running:
// restarting them could let an old handle match the new tween. The caller still has to put in the
// track.
std::uint32_t TweenManager::NewSlot(SlotKind kind, float amount, const Object* target) {
    if (_free.empty()) {
        std::size_t before = _slotCount;
        // Grows by half, and by at least one block: 256 slots become 512, while 768 ask for 1152
        // and get 1280.
        GrowTo(_slotCount + std::max<std::size_t>(kBlockSize, _slotCount / 2));
        log::Warning("TWEEN: [TweenManager] more than " + std::to_string(before) +
                     " tweens and sequences alive at once; capacity raised to " +
                     std::to_string(_slotCount) + " (see SetCapacity)");
    }
    std::uint32_t i = _free.back();
    _free.pop_back();
    Slot& s = SlotAt(i);
    s.state = SlotState::Live;
    s.steady = false;
    s.kind = kind;
    s.position = 0;
    s.amount = amount;
    s.duration = std::max(amount, 0.0f);
    s.timeScale = 1;
    s.delay = 0;
    s.delayElapsed = 0;
    s.loops = 1;
    s.completedLoops = 0;
    s.ease = _defaults.ease;
    s.easeFunction = EaseFunctionOf(s.ease);
    s.loopType = _defaults.loopType;
    s.updateMode = _defaults.updateMode;
    s.autoKill = _defaults.autoKill;
    s.realTime = _defaults.realTime;
    s.playing = true;
    s.playPending = true;
    s.started = s.startFired = s.complete = s.nested = false;
    s.speedBased = s.relative = s.customEase = s.hasOnUpdate = false;
    s.parent = kNoSlot;
    s.hasId = false;
    s.id = 0;
    SetTarget(s, target);
    if (kind == SlotKind::Sequence) {
        // This may grow the pool, yet s stays valid, because growth adds blocks and leaves the old
        // ones in place.
        s.sequence = TakeSequenceData();
        s.duration = 0;
    }
    _active.push_back(i);
    ++_modeCount[static_cast<int>(s.updateMode)];
    return i;
}

TweenManager::SequenceData* TweenManager::TakeSequenceData() {
    if (_freeSequences.empty()) {
        int before = _sequenceCapacity;
        // Passing the present tween capacity keeps the added sequences from eating into it: 206
        // tweens and 50 sequences become a request for 206 + 75 = 281 slots, which adds a block.
        SetCapacity(tweenCapacity(), before + std::max(8, before / 2));
        log::Warning("TWEEN: [TweenManager] more than " + std::to_string(before) +
                     " sequences alive at once; capacity raised to " +
                     std::to_string(_sequenceCapacity) + " (see SetCapacity)");
    }
    SequenceData* data = _freeSequences.back();
    _freeSequences.pop_back();
    // -1 lies before time 0, so the first forward pass also runs callbacks placed at 0.
    data->lastLocal = -1;
    return data;
}

void TweenManager::SetTarget(Slot& s, const Object* target) {
    s.target = target;
    // Shared ownership keeps the liveness record readable after the target is gone. Without a
    // target the pointer is null and TargetDead() stays false.
    s.targetLiveness = target ? target->liveness() : nullptr;
    s.targetAlive = s.targetLiveness.get();
}

// Kills a slot and, for a sequence, its children, whose OnKill callbacks run before its own. The
// state changes before any callback, so a second kill from inside one returns at the first test.
// Nested slots are left out of the mode count.
void TweenManager::Retire(std::uint32_t i, bool fireOnKill) {
    Slot& s = SlotAt(i);
    if (s.state != SlotState::Live) {
        return;
    }
    s.state = SlotState::Dead;
    s.steady = false;
    ++s.generation;
    ++s.stamp;
    _dead.push_back(i);
    if (!s.nested) {
        _activeDirty = true;
        --_modeCount[static_cast<int>(s.updateMode)];
    }
    if (s.sequence) {
        for (const SequenceItem& item : s.sequence->items) {
            if (item.kind == SequenceItem::Kind::Child) {
                Retire(item.child, fireOnKill);
            }
        }
    }
    if (fireOnKill && !s.TargetDead() && s.callbacks[tween_detail::kOnKill]) {
        s.callbacks[tween_detail::kOnKill]();
    }
}

void TweenManager::Recycle(std::uint32_t i) {
    Slot& s = SlotAt(i);
    s.track.Reset();
    for (Callback& callback : s.callbacks) {
        callback.Reset();
    }
    if (s.sequence) {
        s.sequence->items.clear();
        s.sequence->order.clear();
        _freeSequences.push_back(s.sequence);
        s.sequence = nullptr;
    }
    s.targetLiveness.reset();
    s.targetAlive = nullptr;
    s.target = nullptr;
    s.tag.clear();
    s.tagHash = 0;
    if (s.customEase) {
        s.curve = KeyframedCurve();
    }
    // Freed last: while the closures above are destroyed the slot is still Dead and off the free
    // list, so a tween made by one of their destructors cannot take it half cleared.
    s.state = SlotState::Free;
    _free.push_back(i);
}

void TweenManager::Flush() {
    if (_flushing) {
        return;
    }
    // Closures destroyed here may call into the manager again; those calls wait for this loop.
    _flushing = true;
    // Keeps a Busy that ends during this loop from bringing the count to zero.
    ++_busy;
    while (_activeDirty || !_dead.empty()) {
        if (_activeDirty) {
            _activeDirty = false;
            std::erase_if(_active, [this](std::uint32_t i) {
                const Slot& s = SlotAt(i);
                return s.state != SlotState::Live || s.nested;
            });
        }
        // Only slots already dropped from the active list may be reused.
        _recycling.swap(_dead);
        // Kills made while closures are destroyed land in _dead, now a separate vector, so this
        // iteration is undisturbed and the outer loop picks them up.
        for (std::uint32_t i : _recycling) {
            Recycle(i);
        }
        _recycling.clear();
    }
    --_busy;
    _flushing = false;
}

int TweenManager::activeCount() const {
    int count = 0;
    for (std::uint32_t i : _active) {
        // Retired and nested slots can linger in the list until the next Flush, so they are
        // filtered out here.
        const Slot& s = SlotAt(i);
        count += s.state == SlotState::Live && !s.nested ? 1 : 0;
    }
    return count;
}

TweenManager* TweenManager::Owner(const TweenHandle& handle, std::uint32_t* index) {
    if (handle._engine == 0) {
        return nullptr;
    }
    Engine* running = Engine::TryCurrent();
    if (!running || running->serial() != handle._engine) {
        return nullptr;
    }
    TweenManager* manager = running->FindSubsystem<TweenManager>();
    if (!manager || manager->_destroying || handle._slot >= manager->_slotCount) {
        return nullptr;
    }
    const Slot& s = manager->SlotAt(handle._slot);
    // Retire raised the generation, so a handle with generation 3 fails once its slot has moved on
    // to 4, even if a new tween lives there.
    if (s.state != SlotState::Live || s.generation != handle._generation) {
        return nullptr;
    }
    *index = handle._slot;
    return manager;
}

}  // namespace engine
