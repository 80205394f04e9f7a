/*
 * Registers two templates for each bar level: a whole bar and a loose slice for the pool. A
 * level's shape, meshes and materials are gathered once in a LevelParts, and both build functions
 * capture it by shared pointer, so it lives as long as either template and the copies only add
 * objects and components. BuildBar puts together the single-use slices, the perfect slice and the
 * body; BuildPieces fills every kind of slice. The bar also carries the loose slice's template, so
 * that one has to be made first.
 */
#include "content/scenes/cutting/soap_prefabs.h"

#include <memory>
#include <string>
#include <vector>

#include "content/geometry/soap_bar.h"
#include "content/geometry/soap_shape.h"
#include "content/geometry/soap_slice.h"
#include "cutting/materials/material_changer.h"
#include "cutting/materials/mv_material_changer_data.h"
#include "cutting/soap/mv_reuseable_soap_pieces_parent.h"
#include "cutting/soap/mv_soap.h"
#include "cutting/soap/mv_soap_pieces_parent_base.h"
#include "cutting/soap/mv_soap_pieces_position_data.h"
#include "economy/morvane_data.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace content::cutting_scene {

namespace {

using geometry::SliceKind;
using geometry::SlicePiece;
using geometry::SoapBarShape;
using Morvane::Morvane::Soap::MvReuseableSoapPiecesParent;
using Morvane::Morvane::Soap::MVSingleUseSoapPiecesParentBase;
using Morvane::Morvane::Soap::MVSoap;
using Morvane::Morvane::Soap::MVSoapPiecesParentBase;
using Morvane::Morvane::Soap::MVSoapPiecesPositionDataSO;

// The pieces' body settings of the authoring tool.
constexpr float kPieceMass = 0.25f;
constexpr float kPieceDrag = 0.02f;
constexpr float kPieceAngularDrag = 0.05f;

// The name is the registry key as well as the check for an earlier registration, so both uses go
// through this function.
std::string BarName(int level) {
    return "SoapBar" + std::to_string(level);
}
std::string SliceName(int level) {
    return "ReusableSlice" + std::to_string(level);
}

// Everything a level's copies share, made once.
struct LevelParts {
    SoapBarShape shape;
    std::vector<SlicePiece> top, middle, perfect;
    std::shared_ptr<engine::Mesh> body;
    // Borrowed from the engine's resources, while the meshes are held by shared pointer.
    const MVSoapPiecesPositionDataSO* positions = nullptr;
    engine::Renderer::MaterialList twoSided;  // skin, inside
    engine::Renderer::MaterialList inside;
};

// Does the costly work for one level. The result is const because all copies of both templates
// read the same parts.
std::shared_ptr<const LevelParts> MakeParts(engine::Engine& engine, int level) {
    auto parts = std::make_shared<LevelParts>();
    parts->shape =
        engine.resources().Load<geometry::SoapShapes>(geometry::kSoapShapesAsset).ForLevel(level);
    parts->top = geometry::MakeSlice(parts->shape, SliceKind::Top);
    parts->middle = geometry::MakeSlice(parts->shape, SliceKind::Middle);
    parts->perfect = geometry::MakePerfectSlice(parts->shape);
    parts->body = geometry::MakeSoapBody(parts->shape);
    parts->positions = &engine.resources().Load<MVSoapPiecesPositionDataSO>(
        "Cutting/SoapPiecesPositions/Level" + std::to_string(level));
    // The loop does not stop at a match: of two entries for one level the later wins, and with
    // none both lists stay empty.
    for (const auto& entry : MorvaneDataSo::MaterialChangerData().materialChangerDataList) {
        if (entry.level == level) {
            parts->twoSided = {entry.soapMaterials.skinMaterial,
                               entry.soapMaterials.insideMaterial};
            parts->inside = {entry.soapMaterials.insideMaterial};
        }
    }
    return parts;
}

// Fills a slice root with its pieces and gives its pieces parent the authored lists.
void BuildPieces(engine::GameObject& slice, const std::vector<SlicePiece>& pieces,
                 const LevelParts& parts, MVSoapPiecesParentBase& parent,
                 std::vector<engine::Ref<engine::Renderer>>* renderers) {
    engine::Engine& engine = slice.engine();
    for (const SlicePiece& piece : pieces) {
        engine::GameObject* object = engine.CreateObject("Piece", slice.transform());
        MVSoapPiecesParentBase::SetLayerMask(*object, true);
        object->transform()->set_localPosition(piece.layout.localPosition);
        object->AddComponent<engine::MeshFilter>()->set_sharedMesh(piece.mesh);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        // Two submeshes mean that the piece has some outer skin, so it takes skin and inside in
        // that order. A piece from within the bar has one submesh and takes the inside material
        // alone.
        renderer->set_sharedMaterials(piece.mesh->subMeshCount() == 2 ? parts.twoSided
                                                                      : parts.inside);
        // The collider before the body: a slice switched off then lets go of its collider
        // while the body still holds it, so for no moment is it static ground that the fallen
        // pieces around it would wake up from.
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->set_size(piece.layout.size);
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Kinematic pieces hold their place in the slice. The mass and drags set below matter only
        // once a body is made dynamic.
        body->set_isKinematic(true);
        body->set_mass(kPieceMass);
        body->set_drag(kPieceDrag);
        body->set_angularDrag(kPieceAngularDrag);
        // The lists grow in step, so index i names the same piece in each; a piece must never be
        // added to just one of them.
        parent.soapPiecesRigidbodies.emplace_back(body);
        parent.soapPiecesColliders.emplace_back(box);
        // Single-use slices pass null here; reusable ones collect their renderers.
        if (renderers) {
            renderers->emplace_back(renderer);
        }
    }
    // Runs after the loop, when the parent's lists are complete.
    parent.PreparePieces();
}

// Makes only an empty root in the bar's local space; the meshes come from geometry::MakeSlice, and
// BuildPieces adds them as children.
engine::GameObject* MakeSlice(engine::GameObject& bar, const std::string& name, engine::Vec3 at) {
    engine::GameObject* slice = bar.engine().CreateObject(name, bar.transform());
    slice->transform()->set_localPosition(at);
    return slice;
}

// Serves both the perfect slice inside a bar and the root of a pooled slice. The position data and
// the first-time flag are set before BuildPieces because that call ends in PreparePieces.
void BuildReusableSlice(engine::GameObject& root, const LevelParts& parts,
                        const std::vector<SlicePiece>& pieces) {
    auto* parent = root.AddComponent<MvReuseableSoapPiecesParent>();
    parent->piecesPositionData = parts.positions;
    parent->_willWorkFirstTime = true;
    BuildPieces(root, pieces, parts, *parent, &parent->renderers);
}

// The body starts at the down position, the same place as the SoapDown mark. Both marks are
// children of the bar and not of the body, so they stay fixed in the bar while the body slides.
void BuildBody(engine::GameObject& bar, MVSoap& soap, const LevelParts& parts) {
    engine::Engine& engine = bar.engine();
    engine::GameObject* body = engine.CreateObject("Body", bar.transform());
    body->transform()->set_localPosition(parts.shape.BodyDownPosition());
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->set_sharedMesh(parts.body);
    skin->set_sharedMaterials(parts.twoSided);
    engine::GameObject* up = engine.CreateObject("SoapUp", bar.transform());
    up->transform()->set_localPosition(parts.shape.BodyUpPosition());
    engine::GameObject* down = engine.CreateObject("SoapDown", bar.transform());
    down->transform()->set_localPosition(parts.shape.BodyDownPosition());
    soap.soapRenderer = skin;
    soap.bottomSoapTransform = body->transform();
    soap.soapUpTransform = up->transform();
    soap.soapDownTransform = down->transform();
}

void BuildBar(engine::GameObject& bar, const LevelParts& parts, engine::PrefabPtr reusable) {
    auto* soap = bar.AddComponent<MVSoap>();
    auto* changer = bar.AddComponent<Game::Morvane::Soap::MaterialChanger>();
    soap->reusableSliceTemplate = std::move(reusable);
    soap->materialChangeValue = parts.shape.materialChangeValue;
    // Only slice 0 has the top shape. With a sliceCount of 5, slices 1 to 4 share the middle
    // meshes.
    for (int i = 0; i < parts.shape.sliceCount; ++i) {
        engine::GameObject* slice =
            MakeSlice(bar, "Slice" + std::to_string(i), parts.shape.SliceCentre(i));
        auto* parent = slice->AddComponent<MVSingleUseSoapPiecesParentBase>();
        BuildPieces(*slice, i == 0 ? parts.top : parts.middle, parts, *parent, nullptr);
        soap->singleUseSlices.emplace_back(parent);
    }
    engine::GameObject* perfect = MakeSlice(bar, "PerfectSlice", parts.shape.PerfectSliceCentre());
    BuildReusableSlice(*perfect, parts, parts.perfect);
    soap->perfectSlice = perfect->GetComponent<MvReuseableSoapPiecesParent>();
    BuildBody(bar, *soap, parts);
    soap->materialChanger = changer;
    changer->goodSliceTransform = perfect->transform();
    // Comes last, when the slices and the body exist and goodSliceTransform is set. Add any new
    // renderer of the bar above this call.
    changer->GatherRenderers();
}

}  // namespace

void RegisterSoapPrefabs(engine::Engine& engine) {
    engine::PrefabRegistry& prefabs = engine.prefabs();
    for (int level = 1; level <= kBarLevels; ++level) {
        // The bar's name stands for both templates, since one pass registers the two together. A
        // level found here keeps its parts and its template identity.
        if (prefabs.Find(BarName(level))) {
            continue;
        }
        std::shared_ptr<const LevelParts> parts = MakeParts(engine, level);
        // Pooled copies are made switched off and wake only when a bar first takes them.
        engine::PrefabPtr slice =
            engine::MakePrefab(SliceName(level), [parts](engine::GameObject& root) {
                root.SetActive(false);
                // A pooled slice has the middle shape; the top and perfect shapes exist only
                // inside a bar.
                BuildReusableSlice(root, *parts, parts->middle);
            });
        // The bar's build function captures this same pointer, so all bars of a level hand out one
        // slice template and can draw on one pool.
        prefabs.Register(slice);
        prefabs.Register(engine::MakePrefab(
            BarName(level),
            [parts, slice](engine::GameObject& root) { BuildBar(root, *parts, slice); }));
    }
}

}  // namespace content::cutting_scene
