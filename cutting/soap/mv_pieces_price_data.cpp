/*
 * Holds the piece prices read from an asset and answers lookups with a fallback of 1.
 */
#include "cutting/soap/mv_pieces_price_data.h"

namespace Game::Morvane::Soap::PiecesParent {

// With prices {0.25, 1.5}, index 1 gives 1.5, while 2 and -1 give 1.
float MVPiecesPriceData::GetPrice(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < _piecesPrice.size()) {
        return _piecesPrice[static_cast<std::size_t>(index)];
    }
    return 1;
}

void ReadAsset(const engine::AssetReader& reader, MVPiecesPriceData& out) {
    out._piecesPrice.clear();
    for (const engine::AssetReader& price : reader.Array("_piecesPrice")) {
        out._piecesPrice.push_back(price.AsFloat());
    }
}

}  // namespace Game::Morvane::Soap::PiecesParent
