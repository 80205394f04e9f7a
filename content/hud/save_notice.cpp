/*
 * Builds the save-trouble line from the "SaveNotice" asset as three nested objects: a holder over
 * the whole canvas, a line with the backdrop, and the words inside it. The file-local ReadAsset
 * turns the asset into a SaveNoticeAsset, failing on lists of the wrong length. The notice
 * component is added last and is handed the text to write and the object to show.
 */
#include "content/hud/save_notice.h"

#include <string>

#include "platform/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {

namespace {

struct SaveNoticeAsset {
    float fontSize = 30;
    engine::Vec2 anchor;
    engine::Vec2 size;
    engine::Color color;
    engine::Color backdrop;
};

// The length is checked before the items are indexed, so the code counts on Fail not returning.
engine::Vec2 ReadVec2(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

engine::Color ReadColor(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    if (items.size() != 4) {
        reader.Fail(key, "must hold four numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

// Found by argument-dependent lookup from Resources::Load.
[[maybe_unused]] void ReadAsset(const engine::AssetReader& reader, SaveNoticeAsset& out) {
    out.fontSize = reader.Float("fontSize");
    out.anchor = ReadVec2(reader, "anchor");
    out.size = ReadVec2(reader, "size");
    out.color = ReadColor(reader, "color");
    out.backdrop = ReadColor(reader, "backdrop");
}

}  // namespace

Core::SaveTroubleNotice* BuildSaveNotice(engine::Engine& engine, engine::RectTransform& canvas) {
    const SaveNoticeAsset& asset = engine.resources().Load<SaveNoticeAsset>("SaveNotice");
    // The holder spans the canvas, so the line's anchors are fractions of the screen.
    engine::GameObject* holder =
        engine.CreateObjectWith<engine::RectTransform>("SaveNotice", &canvas);
    auto* area = static_cast<engine::RectTransform*>(holder->transform());
    area->set_anchorMin({0, 0});
    area->set_anchorMax({1, 1});
    area->set_sizeDelta({0, 0});
    engine::GameObject* line =
        engine.CreateObjectWith<engine::RectTransform>("SaveNoticeLine", holder->transform());
    auto* rect = static_cast<engine::RectTransform*>(line->transform());
    // With both anchors on one point, sizeDelta is the line's whole size. On the holder and the
    // words, whose anchors span the parent, zero means filling it exactly.
    rect->set_anchorMin(asset.anchor);
    rect->set_anchorMax(asset.anchor);
    rect->set_sizeDelta(asset.size);
    auto* backdrop = line->AddComponent<engine::Image>();
    backdrop->set_color(asset.backdrop);
    // Neither the backdrop nor the text catches pointer events, so buttons beneath the line still
    // get their presses.
    backdrop->set_raycastTarget(false);
    engine::GameObject* words =
        engine.CreateObjectWith<engine::RectTransform>("SaveNoticeText", line->transform());
    auto* wordsRect = static_cast<engine::RectTransform*>(words->transform());
    wordsRect->set_anchorMin({0, 0});
    wordsRect->set_anchorMax({1, 1});
    wordsRect->set_sizeDelta({0, 0});
    auto* text = words->AddComponent<engine::Text>();
    text->set_fontSize(asset.fontSize);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    text->set_color(asset.color);
    text->set_raycastTarget(false);
    // The line starts hidden, while the holder stays active. The component sits on the holder, so
    // switching the line off does not switch off the component that has to show it again.
    line->SetActive(false);
    auto* notice = holder->AddComponent<Core::SaveTroubleNotice>();
    notice->label = text;
    notice->shown = line;
    return notice;
}

}  // namespace content
