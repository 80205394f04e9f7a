#pragma once
// What one soap piece pays at each bar level, before the Income upgrade's factor.
#include <vector>

#include "platform/resources.h"

namespace Game::Morvane::Soap::PiecesParent {

class MVPiecesPriceData {
  public:
    std::vector<float> _piecesPrice;  // by bar level minus one

    // The price at `index`; 1 outside the table.
    float GetPrice(int index) const;
};

// {"_piecesPrice": [0.25, 1.5, ...]}
void ReadAsset(const engine::AssetReader& reader, MVPiecesPriceData& out);

}  // namespace Game::Morvane::Soap::PiecesParent
