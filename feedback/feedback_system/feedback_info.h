#pragma once
// The praise texts a fading feedback text picks from: pools of coloured texts, one pool per
// FeedbackType, read from the data asset "FeedbackInfo".

#include <string>
#include <vector>

#include "feedback/feedback_system/feedback_type.h"
#include "platform/math.h"

namespace engine {
class AssetReader;
}

namespace Core::FeedbackSystem {

struct VN_FeedbackSystem_FeedbackData {
    std::string feedback;
    engine::Color color = engine::Color::White();
};

struct VN_FeedbackSystem_FeedbackTextData {
    FeedbackType feedbackType = FeedbackType::None;
    std::vector<VN_FeedbackSystem_FeedbackData> feedBackPool;
};

class VN_FeedbackSystem_FeedbackInfo {
  public:
    static constexpr const char* kResourceName = "FeedbackInfo";

    std::vector<VN_FeedbackSystem_FeedbackTextData> feedBacks;

    // The first pool authored for the type; nullptr when there is none.
    const VN_FeedbackSystem_FeedbackTextData* Find(FeedbackType type) const;
};

void ReadAsset(const engine::AssetReader& reader, VN_FeedbackSystem_FeedbackData& out);
void ReadAsset(const engine::AssetReader& reader, VN_FeedbackSystem_FeedbackTextData& out);
void ReadAsset(const engine::AssetReader& reader, VN_FeedbackSystem_FeedbackInfo& out);

}  // namespace Core::FeedbackSystem
