/*
 * Reads the authored game data once per engine and hands out references into that one cached copy.
 * The first accessor call builds the holder, whose ReadAsset call fills the asset object by
 * object; a change made through one reference is therefore seen by every later caller. Saved
 * purchase counts are no part of the asset: each upgrade's own Load brings them in afterwards.
 */
#include "economy/morvane_data.h"

#include "platform/engine.h"

namespace Game::Morvane {

// Needs the asset read first: each upgrade finds its save record by its type and limits the count
// by its maximum, and ReadAsset sets both. The layer masks have nothing saved, so they take no
// part.
void MorvaneData::Load() {
    speed.Load();
    incomeUpgradeData.Load();
    mergeData.Load();
    addData.Load();
}

namespace {

std::uint32_t MaskOfLayer(const engine::AssetReader& reader, std::string_view key) {
    int layer = reader.Int(key);
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so the range is
    // checked before the shift.
    if (layer < 0 || layer > 31) {
        reader.Fail(key, "a layer is a number from 0 to 31");
    }
    // Layer 8 becomes 256 and layer 0 becomes 1. The unsigned 1 lets layer 31 reach the top bit
    // without signed overflow.
    return 1u << layer;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, LayerMaskData& out) {
    out.pieceLayerMask = MaskOfLayer(reader, "pieceLayer");
    out.defaultLayerMask = MaskOfLayer(reader, "defaultLayer");
}

void ReadAsset(const engine::AssetReader& reader, MorvaneData& out) {
    ReadAsset(reader.Object("speed"), out.speed);
    ReadAsset(reader.Object("incomeUpgradeData"), out.incomeUpgradeData);
    ReadAsset(reader.Object("mergeData"), out.mergeData);
    ReadAsset(reader.Object("addData"), out.addData);
    ReadAsset(reader.Object("layerMaskData"), out.layerMaskData);
}

}  // namespace Game::Morvane

namespace {

// The resources cache their assets per engine; the mutable game data lives there too.
struct MorvaneDataHolder {
    explicit MorvaneDataHolder(engine::Engine& game) {
        ReadAsset(game.resources().Open("MorvaneData"), asset);
    }
    MorvaneDataSo asset;
};

}  // namespace

MorvaneDataSo& MorvaneDataSo::MorvanesData() {
    return engine::Engine::Current().Subsystem<MorvaneDataHolder>().asset;
}

// The pointer leads into the cached asset, so the caller does not own it and must not delete it.
// Quantity is the type whose data is kept in addData.
Game::Morvane::UpgradableData* MorvaneDataSo::GetUpgradeDataByType(Morvane::UpgradeType type) {
    Game::Morvane::MorvaneData& data = MorvanesData().morvaneData;
    switch (type) {
        case Morvane::UpgradeType::Speed:
            return &data.speed;
        case Morvane::UpgradeType::Income:
            return &data.incomeUpgradeData;
        case Morvane::UpgradeType::Quantity:
            return &data.addData;
        case Morvane::UpgradeType::Merge:
            return &data.mergeData;
    }
    return nullptr;
}

Game::Morvane::LayerMaskData& MorvaneDataSo::LayerMaskData() {
    return MorvanesData().morvaneData.layerMaskData;
}

Game::Morvane::MaterialChanger::MVMaterialChangerDataSO& MorvaneDataSo::MaterialChangerData() {
    return MorvanesData().materialClonesData;
}

const Game::Morvane::Soap::PiecesParent::MVPiecesPriceData& MorvaneDataSo::MVPiecesPriceData() {
    return MorvanesData().piecesPriceData;
}

namespace {

// A member given in place, or as the resource name of an asset of its own.
template <class T>
void ReadInPlaceOrNamed(const engine::AssetReader& reader, std::string_view key, T& out) {
    engine::AssetReader member = reader.At(key);
    // A string is opened as an asset of its own, and any other value goes through Object(). The
    // ReadAsset overload is picked by T, so both ways fill the same fields.
    if (member.json().is_string()) {
        ReadAsset(engine::Engine::Current().resources().Open(member.AsString()), out);
    } else {
        ReadAsset(reader.Object(key), out);
    }
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, MorvaneDataSo& out) {
    ReadAsset(reader.Object("morvaneData"), out.morvaneData);
    ReadInPlaceOrNamed(reader, "materialClonesData", out.materialClonesData);
    ReadInPlaceOrNamed(reader, "piecesPriceData", out.piecesPriceData);
}
