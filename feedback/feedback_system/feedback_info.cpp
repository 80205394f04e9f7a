/*
 * Reads the praise texts from an asset and looks up a pool by its type. There is one ReadAsset
 * overload per level: the info holds a list of pools, a pool holds a list of entries, and an entry
 * holds a text and a colour.
 */
#include "feedback/feedback_system/feedback_info.h"

#include "platform/resources.h"

namespace Core::FeedbackSystem {

const VN_FeedbackSystem_FeedbackTextData* VN_FeedbackSystem_FeedbackInfo::Find(
    FeedbackType type) const {
    // A second pool of the same type is never returned. The pointer leads into feedBacks and goes
    // stale when that vector is changed.
    for (const VN_FeedbackSystem_FeedbackTextData& data : feedBacks) {
        if (data.feedbackType == type) {
            return &data;
        }
    }
    return nullptr;
}

void ReadAsset(const engine::AssetReader& reader, VN_FeedbackSystem_FeedbackData& out) {
    out.feedback = reader.String("feedback");
    // Without a colour the entry keeps the one it had, white when fresh; without "a" it is opaque.
    if (reader.Has("color")) {
        engine::AssetReader c = reader.Object("color");
        out.color = {c.Float("r"), c.Float("g"), c.Float("b"), c.FloatOr("a", 1)};
        for (float channel : {out.color.r, out.color.g, out.color.b, out.color.a}) {
            // Both ends are allowed, so 0 and 1 pass while 128 fails.
            if (channel < 0 || channel > 1) {
                reader.Fail("color", "colour channels run from 0 to 1");
            }
        }
    }
}

void ReadAsset(const engine::AssetReader& reader, VN_FeedbackSystem_FeedbackTextData& out) {
    std::string name = reader.String("feedbackType");
    std::optional<FeedbackType> type = FeedbackTypeFromName(name);
    if (!type) {
        // Fail must not return here, because the next step reads the value of type.
        reader.Fail("feedbackType", "'" + name + "' is not a FeedbackType");
    }
    out.feedbackType = *type;
    out.feedBackPool = reader.ReadList<VN_FeedbackSystem_FeedbackData>("feedBackPool");
}

void ReadAsset(const engine::AssetReader& reader, VN_FeedbackSystem_FeedbackInfo& out) {
    out.feedBacks = reader.ReadList<VN_FeedbackSystem_FeedbackTextData>("feedBacks");
}

}  // namespace Core::FeedbackSystem
