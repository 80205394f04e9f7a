// Tween handle calls: each finds its tween (or does nothing when it is gone) and forwards.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/tween/tween_manager.h"

namespace engine {

using tween_detail::kNoSlot;
using tween_detail::Slot;
using tween_detail::SlotKind;

bool TweenHandle::IsActive() const {
    std::uint32_t i;
    return TweenManager::Owner(*this, &i) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return false;
    }
    // A tween inside a sequence plays when its outermost sequence does.
    while (m->SlotAt(i).parent != kNoSlot) {
        i = m->SlotAt(i).parent;
    }
    const Slot& s = m->SlotAt(i);
    return s.playing && !s.complete;
}

bool TweenHandle::IsComplete() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    return m && m->SlotAt(i).complete;
}

float TweenHandle::Duration(bool includeLoops) const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return 0;
    }
    const Slot& s = m->SlotAt(i);
    if (!includeLoops) {
        return s.duration;
    }
    return s.loops < 0 ? INFINITY : s.duration * static_cast<float>(s.loops);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return 0;
    }
    const Slot& s = m->SlotAt(i);
    if (!includeLoops) {
        return s.position;
    }
    int loops = s.complete ? s.completedLoops - 1 : s.completedLoops;
    return static_cast<float>(loops) * s.duration + s.position;
}

int TweenHandle::CompletedLoops() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    return m ? m->SlotAt(i).completedLoops : 0;
}

float TweenHandle::timeScale() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    return m ? m->SlotAt(i).timeScale : 1.0f;
}

void TweenHandle::Restart(bool includeDelay) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i);
        m && !m->RefuseNested(m->SlotAt(i), "Restart")) {
        TweenManager::Busy busy(*m);
        m->RestartSlot(i, includeDelay);
    }
}

void TweenHandle::Rewind(bool includeDelay) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i);
        m && !m->RefuseNested(m->SlotAt(i), "Rewind")) {
        TweenManager::Busy busy(*m);
        m->RewindSlot(i, includeDelay);
    }
}

void TweenHandle::Complete(bool withCallbacks) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i);
        m && !m->RefuseNested(m->SlotAt(i), "Complete")) {
        TweenManager::Busy busy(*m);
        m->CompleteSlot(i, withCallbacks);
    }
}

void TweenHandle::Kill(bool complete) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i);
        m && !m->RefuseNested(m->SlotAt(i), "Kill")) {
        TweenManager::Busy busy(*m);
        m->KillSlot(i, complete);
    }
}

void TweenHandle::PlayNow() {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i);
        m && !m->RefuseNested(m->SlotAt(i), "Play")) {
        m->PlaySlot(i);
    }
}

void TweenHandle::PauseNow() {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i);
        m && !m->RefuseNested(m->SlotAt(i), "Pause")) {
        m->SlotAt(i).playing = false;
    }
}

void TweenHandle::WriteEase(Ease ease) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        m->SlotAt(i).ease = ease;
        m->SlotAt(i).easeFunction = EaseFunctionOf(ease);
        m->SlotAt(i).customEase = false;
    }
}

void TweenHandle::WriteEase(const KeyframedCurve& curve) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        m->SlotAt(i).curve = curve;
        m->SlotAt(i).customEase = true;
        m->SlotAt(i).steady = false;
    }
}

void TweenHandle::WriteLoops(int loops, const LoopType* type) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        Slot& s = m->SlotAt(i);
        s.loops = loops < 0 ? (s.nested ? 1 : -1) : std::max(loops, 1);
        if (type) {
            s.loopType = *type;
        }
    }
}

void TweenHandle::WriteDelay(float seconds) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i); m && !m->SlotAt(i).started) {
        m->SlotAt(i).delay = std::max(seconds, 0.0f);
    }
}

void TweenHandle::WriteSpeedBased(bool speedBased) {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return;
    }
    Slot& s = m->SlotAt(i);
    if (s.started || s.kind == SlotKind::Sequence) {
        return;
    }
    s.speedBased = speedBased;
    // Unknown until the tween starts and measures its distance.
    s.duration = speedBased ? 0 : std::max(s.amount, 0.0f);
}

void TweenHandle::WriteRelative(bool relative) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i); m && !m->SlotAt(i).started) {
        m->SlotAt(i).relative = relative;
    }
}

void TweenHandle::WriteAutoKill(bool autoKill) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        m->SlotAt(i).autoKill = autoKill;
    }
}

void TweenHandle::WriteId(int id) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        m->SlotAt(i).hasId = true;
        m->SlotAt(i).id = id;
    }
}

void TweenHandle::WriteTag(std::string tag) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        Slot& s = m->SlotAt(i);
        s.tagHash = std::hash<std::string_view>{}(tag);
        s.tag = std::move(tag);
    }
}

void TweenHandle::WriteTarget(const Object* target) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        m->SetTarget(m->SlotAt(i), target);
    }
}

void TweenHandle::WriteUpdate(const UpdateMode* mode, bool realTime) {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return;
    }
    Slot& s = m->SlotAt(i);
    s.realTime = realTime;
    if (mode && *mode != s.updateMode) {
        if (!s.nested) {
            --m->_modeCount[static_cast<int>(s.updateMode)];
            ++m->_modeCount[static_cast<int>(*mode)];
        }
        s.updateMode = *mode;
    }
}

void TweenHandle::WriteTimeScale(float scale) {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        m->SlotAt(i).timeScale = std::max(scale, 0.0f);
    }
}

void TweenHandle::WriteCallback(int kind, Callback callback) {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return;
    }
    Slot& s = m->SlotAt(i);
    if (kind == tween_detail::kOnUpdate) {
        s.hasOnUpdate = static_cast<bool>(callback);
    }
    ++s.callbackEpoch;
    s.callbacks[static_cast<std::size_t>(kind)] = std::move(callback);
}

}  // namespace engine
