/*
 * Manages the slices and the material of one bar. Finished slices are moved from the bar to a
 * holder, and their old places are kept so that GetRiseGap() can still measure from them. Because
 * they no longer hang under the bar, OnDisable() and OnDestroy() have to reach them separately.
 * Pooled slices are only borrowed and go back through SendSlicesToPool().
 */
#include "cutting/soap/mv_soap.h"

#include <algorithm>

#include "cutting/materials/material_changer.h"
#include "cutting/pool/mv_objects_pool.h"
#include "cutting/soap/mv_reuseable_soap_pieces_parent.h"
#include "cutting/soap/mv_soap_pieces_parent_base.h"
#include "platform/engine.h"

namespace Morvane::Morvane::Soap {

void MVSoap::SetSoapLevel(int i) {
    if (perfectSlice) {
        perfectSlice->SetSoapLevel(i);
    }
    for (const auto& slice : singleUseSlices) {
        if (slice) {
            slice->SetSoapLevel(i);
        }
    }
}

void MVSoap::SetNewMaterial() {
    soapMaterial = soapRenderer ? soapRenderer->sharedMaterial() : nullptr;
}

// Each call adds one step to the vertical offset: from 0 with the default step it goes to -0.12,
// then -0.24. The horizontal offset is set to 0.
void MVSoap::ChangeMaterialTiling() {
    if (!soapMaterial) {
        return;
    }
    float y = soapMaterial->mainTextureOffset().y;
    soapMaterial->SetTextureOffset(engine::Material::kBaseMap, {0, y + materialChangeValue});
}

// Slices at heights 1.0, 0.8 and 0.6 over a perfect slice at 0.4 give a gap of 0.2 for rise counts
// 0, 1 and 2. Count 3 has nothing below it and gives zero.
engine::Vec3 MVSoap::GetRiseGap(int riseCount) const {
    if (riseCount < 0) {
        return {};
    }
    std::vector<float> heights;
    heights.reserve(singleUseSlices.size() + 1);
    for (std::size_t i = 0; i < singleUseSlices.size(); ++i) {
        const MVSoapPiecesParentBase* slice = singleUseSlices[i].get();
        if (!slice) {
            heights.push_back(0);
        } else if (OnTheBar(*slice) || i >= _letGoPlaces.size()) {
            heights.push_back(slice->transform()->position().y);
        } else {
            // The kept place is local to the bar, so it is turned into a world height at the bar's
            // present position, to match the others.
            heights.push_back(transform()->TransformPoint(_letGoPlaces[i]).y);
        }
    }
    heights.push_back(perfectSlice ? perfectSlice->transform()->position().y : 0);
    auto index = static_cast<std::size_t>(riseCount);
    if (index + 1 >= heights.size()) {
        return {};
    }
    return {0, heights[index] - heights[index + 1], 0};
}

bool MVSoap::OnTheBar(const MVSoapPiecesParentBase& slice) const {
    return slice.transform()->parent() == transform();
}

void MVSoap::LetGoOfFinishedSlices(engine::Transform& holder) {
    _letGoPlaces.resize(singleUseSlices.size());
    for (std::size_t i = 0; i < singleUseSlices.size(); ++i) {
        MVSoapPiecesParentBase* slice = singleUseSlices[i].get();
        if (slice && slice->cleaned && OnTheBar(*slice)) {
            _letGoPlaces[i] = slice->transform()->localPosition();
            slice->transform()->SetParent(&holder, true);
        }
    }
}

void MVSoap::OnDisable() {
    // Switched off with the bar, as if it still hung under it.
    for (const auto& slice : singleUseSlices) {
        if (slice && !OnTheBar(*slice)) {
            slice->gameObject()->SetActive(false);
        }
    }
}

void MVSoap::OnDestroy() {
    for (const auto& slice : singleUseSlices) {
        if (slice && !OnTheBar(*slice)) {
            engine().Destroy(slice->gameObject());
        }
    }
}

void MVSoap::AddPoolsReusableSlice(engine::GameObject* slice) {
    if (std::find(_poolsReusableSlices.begin(), _poolsReusableSlices.end(),
                  engine::Ref<engine::GameObject>(slice)) == _poolsReusableSlices.end()) {
        _poolsReusableSlices.emplace_back(slice);
    }
}

void MVSoap::SendSlicesToPool() {
    engine::Transform* pool = PoolSystem::MVObjectsPool::Instance()->transform();
    for (const auto& ref : _poolsReusableSlices) {
        engine::GameObject* slice = ref.get();
        if (!slice || !slice->transform()->IsChildOf(transform())) {
            continue;
        }
        slice->SetActive(false);
        slice->transform()->SetParent(pool, true);
    }
    _poolsReusableSlices.clear();
}

// The pooled slices must leave first, or they would be destroyed along with the bar they hang
// under.
void MVSoap::DestroySoap() {
    SendSlicesToPool();
    engine().Destroy(gameObject());
}

}  // namespace Morvane::Morvane::Soap
