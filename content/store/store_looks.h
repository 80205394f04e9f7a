#pragma once
// How the store looks, from the data asset "Store/StoreRooms": the rooms in their order with the
// day each opens and the three lines it sells, the colours of every couch, decor set and finish
// they offer, where the rooms' cameras stand, and where the bought items stand beside the
// cutting table.

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/resources.h"
#include "platform/scene_environment.h"

namespace content::store {

struct CouchLook {
    engine::Color fabric, cushion, wood;
};

struct DecorLook {
    engine::Color leaf, pot, shade, frame, picture, rug;
};

struct FinishLook {
    engine::Color wall, floor, trim;
};

struct RoomLook {
    std::string name;  // shown on the rooms bar
    int openAtDay = 1;
    std::string couchLine, decorLine, wallsAndFloorLine;
    std::vector<CouchLook> couches;    // one per item of the couch line
    std::vector<DecorLook> decor;      // one per item of the decor line
    std::vector<FinishLook> finishes;  // one per item of the walls-and-floor line
};

// The store's screen on a portrait phone, in reference pixels.
struct StoreHudLook {
    // The rooms bar's rows, measured down from the top of the screen.
    float nameFromTop = 0, dotsFromTop = 0, backFromTop = 0;
    float topBarHeight = 0, panelHeight = 0, buttonSpacing = 0, iconSize = 0, dotSize = 0,
          dotSpacing = 0;
    engine::Vec2 buttonSize, arrowSize, closeSize, openerSize;
    engine::Color topBarColor, panelColor, buttonColor, disabledColor, textColor, lightText,
        priceColor, arrowColor, closeColor, lockedColor, openerColor;
};

struct StoreLooks {
    float roomSpacing = 12;
    engine::Vec3 cameraOffset, cameraRotation;
    float fieldOfView = 60;
    float blendTime = 1;
    // The room before anything is bought.
    FinishLook bare;
    engine::Color boxes;
    engine::SceneEnvironment light;
    // Beside the cutting table: where the first room's couch and decor stand, their scale, and
    // where its finish covers the wall.
    engine::Vec3 tableCouchPosition, tableDecorPosition, tableWallsPosition, tableWallsScale;
    float tableScale = 0.3f;
    float tableCouchYaw = 0;
    std::vector<RoomLook> rooms;
    StoreHudLook hud;
    // The store's core and the scenes of its set, as the scene tables name them.
    std::string coreScene, uiScene, environmentScene, levelScene;
};

// Each room's colour lists must be as long as its lines in "Store/StoreUpgradeRelationHolder";
// the store's tests check that.
void ReadAsset(const engine::AssetReader& reader, StoreLooks& out);
void ReadAsset(const engine::AssetReader& reader, CouchLook& out);
void ReadAsset(const engine::AssetReader& reader, DecorLook& out);
void ReadAsset(const engine::AssetReader& reader, FinishLook& out);
void ReadAsset(const engine::AssetReader& reader, RoomLook& out);

inline constexpr const char* kStoreLooksAsset = "Store/StoreRooms";

}  // namespace content::store
