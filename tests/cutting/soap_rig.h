/*
 * Builds soap in code for tests that derive from its fixture. AddPieces makes the row of pieces
 * that the other builders share: MakeSlice wraps it as one loose slice, BarTemplate as a prefab of
 * a whole bar, and MakeSlot gives such a prefab to a controller. Free slices, pooled slices and
 * slots are put together while switched off, so that enabling finds them complete. Components hold
 * raw pointers to the data assets, so the fixture and the prefab closures own them.
 */
#pragma once
// Small soap for the tests: a bar template of a few slices of a few pieces at chosen heights,
// its pooled slice, a slot with its soap controller, and the pool, on a running game. Pieces
// are real kinematic bodies with box colliders on the cuttable layer.
#include <memory>
#include <string>
#include <vector>

#include "cutting/materials/material_changer.h"
#include "cutting/pool/mv_objects_pool.h"
#include "cutting/soap/mv_reuseable_soap_pieces_parent.h"
#include "cutting/soap/mv_soap.h"
#include "cutting/soap/mv_soap_controller.h"
#include "cutting/soap/mv_soap_controller_data.h"
#include "cutting/soap/mv_soap_pieces_parent_base.h"
#include "cutting/soap/mv_soap_pieces_position_data.h"
#include "economy/morvane_data.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/game_fixture.h"

namespace cutting_test {

using Game::Morvane::Soap::MVSoapController;
using Morvane::Morvane::Soap::MvReuseableSoapPiecesParent;
using Morvane::Morvane::Soap::MVSingleUseSoapPiecesParentBase;
using Morvane::Morvane::Soap::MVSoap;
using Morvane::Morvane::Soap::MVSoapPiecesParentBase;

// The prefab builders capture this fixture and create objects through its `game`, so a template
// can be instantiated only while the fixture lives.
class SoapRigTest : public test_support::GameFixture {
  protected:
    // One step of the game clock, sixty to the second; tests state their time tolerances in it.
    static constexpr float kFrame = 1.0f / 60.0f;
    // Both the edge of a piece's box and the distance between pieces, so neighbours touch without
    // a gap.
    static constexpr float kPiece = 0.1f;

    SoapRigTest() { Reset(); }

    // After Restart(): the game data's materials copied, as the add-and-merge manager does.
    void Reset() { MorvaneDataSo::MaterialChangerData().CloneMaterials(); }

    // `count` pieces in a row along x under `slice`, each with a body, a collider and a
    // renderer, on the cuttable layer.
    void AddPieces(engine::GameObject& slice, MVSoapPiecesParentBase& parent, int count,
                   std::vector<engine::Ref<engine::Renderer>>* renderers = nullptr) {
        // Body and collider are appended in the same pass, so index i means the same piece in both
        // lists. Slices depend on this pairing.
        for (int i = 0; i < count; ++i) {
            engine::GameObject* piece = game->CreateObject("Piece", slice.transform());
            MVSoapPiecesParentBase::SetLayerMask(*piece, true);
            piece->transform()->set_localPosition({kPiece * static_cast<float>(i), 0, 0});
            auto* body = piece->AddComponent<engine::Rigidbody>();
            // Kinematic bodies hold their place in the row until a cut or the finish of the slice
            // frees them.
            body->set_isKinematic(true);
            auto* box = piece->AddComponent<engine::BoxCollider>();
            box->set_size({kPiece, kPiece, kPiece});
            auto* renderer = piece->AddComponent<engine::MeshRenderer>();
            renderer->set_sharedMaterials({std::make_shared<engine::Material>("skin"),
                                           std::make_shared<engine::Material>("inside")});
            parent.soapPiecesRigidbodies.emplace_back(body);
            parent.soapPiecesColliders.emplace_back(box);
            // Only reusable slices pass a list here; single-use ones leave it null and their
            // renderers are not recorded.
            if (renderers) {
                renderers->emplace_back(renderer);
            }
        }
    }
    // A free-standing slice of `count` pieces (switched on at once).
    template <class TParent = MVSingleUseSoapPiecesParentBase>
    TParent& MakeSlice(int count, bool open = true) {
        engine::GameObject* slice = game->CreateObject("Slice");
        // Off before the component is added: an active slice would be enabled with empty lists and
        // the wrong `canCut`.
        slice->SetActive(false);
        auto* parent = slice->AddComponent<TParent>();
        AddPieces(*slice, *parent, count);
        parent->canCut = open;
        slice->SetActive(true);
        return *parent;
    }
    // Cuts every piece of the slice that is still uncut.
    static void CutAll(MVSoapPiecesParentBase& slice) {
        // Cut pieces are skipped by CutPiece itself. The loop runs on past the finish, so the last
        // two pieces are cut and paid as well; on a closed slice nothing is cut.
        for (const auto& collider : slice.soapPiecesColliders) {
            slice.CutPiece(*collider);
        }
    }

    // A bar template: own slices at `heights` (bar space, top first) and the perfect slice at
    // `perfect`, `pieces` pieces each, with its pooled slice.
    engine::PrefabPtr BarTemplate(std::vector<float> heights, float perfect, int pieces = 4) {
        // The recorded places must match the row laid by AddPieces, here 0, 0.1, 0.2 and so on
        // along x, or a reset would move the pieces elsewhere.
        recorded = std::make_shared<Morvane::Morvane::Soap::MVSoapPiecesPositionDataSO>();
        for (int i = 0; i < pieces; ++i) {
            recorded->positions.push_back({{kPiece * static_cast<float>(i), 0, 0}, {}, {1, 1, 1}});
        }
        // The closures copy this owner, so slices of an earlier template keep valid data after
        // another BarTemplate call replaces `recorded`.
        auto positions = recorded;
        reusable =
            engine::MakePrefab("TestSlice", [this, pieces, positions](engine::GameObject& root) {
                root.SetActive(false);
                auto* parent = root.AddComponent<MvReuseableSoapPiecesParent>();
                parent->piecesPositionData = positions.get();
                // Freshly built pieces are already in place, so the first enabling may leave them
                // alone; later ones reset the slice.
                parent->_willWorkFirstTime = true;
                AddPieces(root, *parent, pieces, &parent->renderers);
            });
        engine::PrefabPtr slice = reusable;
        return engine::MakePrefab("TestBar", [this, heights, perfect, pieces, positions,
                                              slice](engine::GameObject& root) {
            auto* soap = root.AddComponent<MVSoap>();
            auto* changer = root.AddComponent<Game::Morvane::Soap::MaterialChanger>();
            soap->reusableSliceTemplate = slice;
            // The order of `heights` becomes the order of `singleUseSlices`, hence top first.
            for (float h : heights) {
                engine::GameObject* s = game->CreateObject("Own", root.transform());
                s->transform()->set_localPosition({0, h, 0});
                auto* parent = s->AddComponent<MVSingleUseSoapPiecesParentBase>();
                AddPieces(*s, *parent, pieces);
                soap->singleUseSlices.emplace_back(parent);
            }
            engine::GameObject* p = game->CreateObject("Perfect", root.transform());
            p->transform()->set_localPosition({0, perfect, 0});
            auto* perfectParent = p->AddComponent<MvReuseableSoapPiecesParent>();
            perfectParent->piecesPositionData = positions.get();
            perfectParent->_willWorkFirstTime = true;
            AddPieces(*p, *perfectParent, pieces, &perfectParent->renderers);
            // The perfect slice has a field of its own and is not among `singleUseSlices`, so a
            // bar has one slice more than `heights` has entries.
            soap->perfectSlice = perfectParent;
            engine::GameObject* body = game->CreateObject("Body", root.transform());
            // The rest of the bar hangs one unit below the perfect slice, with the up and down
            // marks 0.1 apart, a piece's height. For a perfect slice at 0.5 the body and lower
            // mark are at -0.5 and the upper mark at -0.4.
            body->transform()->set_localPosition({0, perfect - 1, 0});
            auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
            skin->set_sharedMaterials({std::make_shared<engine::Material>("skin"),
                                       std::make_shared<engine::Material>("inside")});
            soap->soapRenderer = skin;
            soap->bottomSoapTransform = body->transform();
            engine::GameObject* up = game->CreateObject("Up", root.transform());
            up->transform()->set_localPosition({0, perfect - 0.9f, 0});
            engine::GameObject* down = game->CreateObject("Down", root.transform());
            down->transform()->set_localPosition({0, perfect - 1, 0});
            soap->soapUpTransform = up->transform();
            soap->soapDownTransform = down->transform();
            soap->materialChanger = changer;
            // Comes last, when the renderers of the slices and of the body all exist.
            changer->GatherRenderers();
        });
    }

    // The pool and one slot (switched off, as an empty slot is) for bars of `templ`.
    MVSoapController& MakeSlot(engine::PrefabPtr templ, int index = 0,
                               engine::Vec3 at = engine::Vec3{}) {
        // The pool is shared, so only the first slot of a game creates it.
        if (PoolSystem::MVObjectsPool::IsNull()) {
            game->CreateObject("Pool")->AddComponent<PoolSystem::MVObjectsPool>();
        }
        auto data = std::make_shared<Game::Morvane::Soap::MvSoapControllerDataSo>();
        data->soapControllerData.soapTemplate.direct = std::move(templ);
        data->soapControllerData.firstSoapSpawnPosition = {0, 0, 0};
        data->soapControllerData.level = 1;
        // Keeps the data alive for the controller, which gets a bare pointer below. Growing the
        // vector moves the owners, not the data they point to.
        assets.push_back(data);
        engine::GameObject* slot = game->CreateObject("Slot" + std::to_string(index));
        slot->transform()->set_position(at);
        // The controller is added to an inactive object and returned that way; a test switches the
        // slot on when it wants the soap.
        slot->SetActive(false);
        auto* controller = slot->AddComponent<MVSoapController>();
        controller->controllerIndex = index;
        controller->soapControllerData = data.get();
        return *controller;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Step(kFrame);
        }
    }
    // Rounds to the nearest whole frame: 0.12 s is 7.2 frames and runs 7, while less than half a
    // frame runs none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The piece places of the latest BarTemplate call.
    std::shared_ptr<Morvane::Morvane::Soap::MVSoapPiecesPositionDataSO> recorded;
    engine::PrefabPtr reusable;
    std::vector<std::shared_ptr<Game::Morvane::Soap::MvSoapControllerDataSo>> assets;
};

}  // namespace cutting_test
