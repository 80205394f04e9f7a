#pragma once
// The game data: the four upgrades, the cutting layers, the soap materials and the piece
// prices, authored in the "MorvaneData"
// asset and reached by any code through MorvaneDataSo's static accessors.
#include <cstdint>

#include "cutting/materials/mv_material_changer_data.h"
#include "cutting/soap/mv_pieces_price_data.h"
#include "economy/upgradable_data.h"
#include "platform/resources.h"

namespace Game::Morvane {

// Layer masks of pieces that can be cut and of pieces already cut; each holds one layer.
struct LayerMaskData {
    std::uint32_t pieceLayerMask = 0;
    std::uint32_t defaultLayerMask = 0;
};

class MorvaneData {
  public:
    SpeedData speed;
    IncomeUpgradeData incomeUpgradeData;
    MergeData mergeData;
    AddData addData;
    LayerMaskData layerMaskData;

    // Reads every upgrade's saved count.
    void Load();
};

// Masks are authored as layer numbers: {"pieceLayer": 8, "defaultLayer": 0}.
void ReadAsset(const engine::AssetReader& reader, LayerMaskData& out);
void ReadAsset(const engine::AssetReader& reader, MorvaneData& out);

}  // namespace Game::Morvane

class MorvaneDataSo {
  public:
    Game::Morvane::MorvaneData morvaneData;
    Game::Morvane::MaterialChanger::MVMaterialChangerDataSO materialClonesData;
    Game::Morvane::Soap::PiecesParent::MVPiecesPriceData piecesPriceData;

    // The asset, loaded from the resources on first use and cached for the run (per engine,
    // so a new run in the same process reads its own).
    static MorvaneDataSo& MorvanesData();
    // The upgrade of that type; nullptr for a value outside the four.
    static Game::Morvane::UpgradableData* GetUpgradeDataByType(Morvane::UpgradeType type);
    static Game::Morvane::LayerMaskData& LayerMaskData();
    static Game::Morvane::MaterialChanger::MVMaterialChangerDataSO& MaterialChangerData();
    static const Game::Morvane::Soap::PiecesParent::MVPiecesPriceData& MVPiecesPriceData();
};

// "materialClonesData" and "piecesPriceData" are given in place or as the resource name of
// their own asset ("Cutting/MaterialChangerData", "Cutting/PiecesPrice").
void ReadAsset(const engine::AssetReader& reader, MorvaneDataSo& out);
