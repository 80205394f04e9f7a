#include "content/hud/save_notice.h"

#include <string>

#include "platform/resources.h"
#include "platform/ui/text.h"

namespace content {

namespace {

struct SaveNoticeAsset {
    float fontSize = 30;
    engine::Vec2 anchor;
    engine::Vec2 size;
    engine::Color color;
};

engine::Vec2 ReadVec2(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

// Found by argument-dependent lookup from Resources::Load.
[[maybe_unused]] void ReadAsset(const engine::AssetReader& reader, SaveNoticeAsset& out) {
    out.fontSize = reader.Float("fontSize");
    out.anchor = ReadVec2(reader, "anchor");
    out.size = ReadVec2(reader, "size");
    std::vector<engine::AssetReader> color = reader.Array("color");
    if (color.size() != 4) {
        reader.Fail("color", "must hold four numbers");
    }
    out.color = {color[0].AsFloat(), color[1].AsFloat(), color[2].AsFloat(), color[3].AsFloat()};
}

}  // namespace

Core::SaveTroubleNotice* BuildSaveNotice(engine::Engine& engine, engine::RectTransform& canvas) {
    const SaveNoticeAsset& asset = engine.resources().Load<SaveNoticeAsset>("SaveNotice");
    engine::GameObject* holder =
        engine.CreateObjectWith<engine::RectTransform>("SaveNotice", &canvas);
    engine::GameObject* line =
        engine.CreateObjectWith<engine::RectTransform>("SaveNoticeText", holder->transform());
    auto* rect = static_cast<engine::RectTransform*>(line->transform());
    rect->set_anchorMin(asset.anchor);
    rect->set_anchorMax(asset.anchor);
    rect->set_sizeDelta(asset.size);
    auto* text = line->AddComponent<engine::Text>();
    text->set_fontSize(asset.fontSize);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    text->set_color(asset.color);
    text->set_raycastTarget(false);
    line->SetActive(false);
    auto* notice = holder->AddComponent<Core::SaveTroubleNotice>();
    notice->label = text;
    return notice;
}

}  // namespace content
