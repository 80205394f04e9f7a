#pragma once
// A sequence: tweens, intervals and callbacks laid out on one timeline that plays, loops and
// is controlled as a single tween. Make one with TweenManager::NewSequence():
//
//   Sequence loop = tweens.NewSequence();
//   loop.Append(TweenPosition(*knife, end, 3).SetSpeedBased().OnComplete(onCutEnd))
//       .Append(TweenPosition(*knife, start, 3.3f).SetSpeedBased().OnComplete(onCutStart))
//       .SetLoops(-1);
//
// As established tween libraries do:
// - Append places at the sequence's current end, Join at the start of the item added last,
//   Insert at a time from the start; PrependInterval moves everything later.
// - A tween inside a sequence follows the sequence's clock: its own time scale, update mode and
//   auto-kill are ignored, and controls on it are refused with a warning. Its delay counts as
//   part of its place; an endless tween plays one loop.
// - A tween inside reads its start value when the playhead first reaches it; a speed-based one
//   then takes its duration, and the items placed after it move later.
// - A sequence cannot change once it has started; additions then are refused with a warning.
// - A restart loop puts the tweens back at their start values (last ones first) silently;
//   a tween's OnStart runs again each time the playhead enters it after that.
// - Callbacks fire each time the playhead passes them, backwards too in yoyo loops.
// - Killing a sequence kills the tweens inside; their OnKill runs as well.

#include "platform/tween/tween.h"

namespace engine {

class Sequence final : public BasicTween<Sequence> {
  public:
    Sequence() = default;
    operator Tween() const { return Tween(engineSerial(), slot(), generation()); }

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

  private:
    friend class TweenManager;
    using BasicTween::BasicTween;
};

}  // namespace engine
