/*
 * Fills the feedback settings from an asset reader, section by section, and checks the values that
 * the moments depend on. Nested sections get readers of their own, and the four particle looks are
 * handed on to reader.Read. Apart from a colour's alpha, the keys read here have no fallback, so
 * the defaults in the structs do not stand in for them.
 */
#include "content/feedback/feedback_settings.h"

#include "content/geometry/asset_values.h"
#include "platform/resources.h"

namespace content::feedback {

namespace {

// Keeps the order and any repeats of the authored list; an empty list gives an empty vector.
std::vector<std::string> Words(const engine::AssetReader& reader, std::string_view key) {
    std::vector<std::string> words;
    for (const engine::AssetReader& word : reader.Array(key)) {
        words.push_back(word.AsString());
    }
    return words;
}

void ReadMoments(const engine::AssetReader& reader, MomentSettings& out) {
    out.tapRunLength = reader.Int("tapRunLength");
    out.tapRunGapSeconds = reader.Float("tapRunGapSeconds");
    out.captionSpacingSeconds = reader.Float("captionSpacingSeconds");
    out.heartMinSeconds = reader.Float("heartMinSeconds");
    out.heartMaxSeconds = reader.Float("heartMaxSeconds");
    // With a length of 1, the first tap after any pause would already complete a run and ask for a
    // caption. Either bad value is reported under tapRunLength.
    if (out.tapRunLength < 2 || out.tapRunGapSeconds <= 0) {
        reader.Fail("tapRunLength", "a run is two taps or more, a gap longer than 0");
    }
    // Equal bounds are allowed and leave no spread between hearts. The caption spacing is not
    // limited here; 0 lets each caption through.
    if (out.heartMinSeconds <= 0 || out.heartMaxSeconds < out.heartMinSeconds) {
        reader.Fail("heartMinSeconds", "0 < heartMinSeconds <= heartMaxSeconds");
    }
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, FeedbackSettings& out) {
    out.goodFeedbacks = Words(reader, "goodFeedbacks");
    out.badFeedbacks = Words(reader, "badFeedbacks");
    out.overlaySortingOrder = reader.Int("overlaySortingOrder");
    engine::AssetReader caption = reader.Object("caption");
    out.caption.fontSize = caption.Float("fontSize");
    out.caption.y = caption.Float("y");
    out.caption.color = geometry::ReadColor(caption, "color");
    out.caption.popSeconds = caption.Float("popSeconds");
    engine::AssetReader praise = reader.Object("praiseText");
    out.praiseText.fontSize = praise.Float("fontSize");
    out.praiseText.y = praise.Float("y");
    std::string pool = praise.String("pool");
    auto type = Core::FeedbackSystem::FeedbackTypeFromName(pool);
    // Fail must not return here, since the pool is dereferenced right after.
    if (!type) {
        praise.Fail("pool", "'" + pool + "' is not a FeedbackType");
    }
    out.praiseText.pool = *type;
    ReadMoments(reader.Object("moments"), out.moments);
    out.confetti = reader.Read<ParticleLook>("confetti");
    out.sparkle = reader.Read<ParticleLook>("sparkle");
    out.barSparkle = reader.Read<ParticleLook>("barSparkle");
    out.hearts = reader.Read<ParticleLook>("hearts");
}

}  // namespace content::feedback
