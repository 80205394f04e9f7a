/*
 * Builds the store from the looks asset: a core scene with managers, rooms, cameras and swipe
 * input, a UI scene with bars and buttons, an environment scene with the light, and a nearly empty
 * level scene. It also sets the first room's items beside the cutting table and adds the button
 * that opens the store. A room and its button bar are separate objects tied by a string made from
 * the room's index, so both sides must form it alike. World items and store buttons are made
 * inactive, filled in and then switched on, so that their components wake with their fields set.
 */
#include "content/store/store_scenes.h"

#include <string>

#include "content/hud/coin_hud.h"
#include "content/scenes/cutting/cutting_scene.h"
#include "content/store/store_furniture.h"
#include "content/store/store_icons.h"
#include "content/store/store_looks.h"
#include "content/ui_kit/ui_kit.h"
#include "cutting/camera/camera_manager.h"
#include "foundation/scene_management/environment_settings_setter.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/virtual_camera.h"
#include "store/room_locked_ui.h"
#include "store/rv_button_ads_ready_for_store.h"
#include "store/store_button_setter.h"
#include "store/store_input_handler.h"
#include "store/store_open_close.h"
#include "store/store_room_manager.h"
#include "store/store_rooms_bar.h"
#include "store/world_store_item.h"
#include "ui/ui_manager.h"

namespace content::store {

namespace {

using namespace BaseProject::StoreSystem;
using engine::Vec2;
using engine::Vec3;

const StoreLooks& Looks(engine::Engine& engine) {
    return engine.resources().Load<StoreLooks>(kStoreLooksAsset);
}

// Finds a line by the name the looks asset gives it. Missing relations and an unknown name both
// end in the exception, so a mistyped name stops the build instead of leaving an item without a
// line, and callers need no test for null.
const VN_StoreSystem_StoreUpgradeType* LineNamed(const std::string& id) {
    const auto* relations = VN_StoreSystem_StoreUpgradeManager::Instance()->Relations();
    const VN_StoreSystem_StoreUpgradeType* line =
        relations ? relations->FindUpgradeType(id) : nullptr;
    if (!line) {
        throw std::runtime_error("STORE: [" + id + "] no relation names the line");
    }
    return line;
}

std::string CameraCode(std::size_t room) {
    return "StoreRoom" + std::to_string(room + 1);
}

// Makes one item and leaves it inactive, so the caller can still add boxes or a scale; the caller
// must then switch it on. The sparkles are looked up by name here, so RegisterStoreFurniture has
// to run first.
template <class TItem>
TItem* AddWorldItem(engine::Engine& engine, engine::Transform& parent, const char* name, Vec3 at,
                    const std::string& line, bool environment) {
    engine::GameObject* object = engine.CreateObject(name, &parent);
    object->SetActive(false);  // complete before it wakes
    object->transform()->set_localPosition(at);
    auto* item = object->AddComponent<TItem>();
    item->upgradeType = LineNamed(line);
    item->isForEnvironmentScene = environment;
    item->particleTemplate = engine.prefabs().Find(kSparklesPrefab);
    return item;
}

// Puts the bare shell, three items and a camera inside one room object, so moving that object
// moves them together. BuildStoreCore hands the returned component to the room manager.
VN_StoreSystem_Room* BuildRoom(engine::Scene& scene, const StoreLooks& looks, std::size_t index) {
    engine::Engine& engine = scene.engine();
    const RoomLook& look = looks.rooms[index];
    engine::GameObject* object = scene.CreateObject(look.name);
    // The rooms stand in a row along x: with a spacing of 12 the third room, index 2, is at x 24.
    object->transform()->set_position({looks.roomSpacing * static_cast<float>(index), 0, 0});
    auto* room = object->AddComponent<VN_StoreSystem_Room>();
    room->openAtDay = look.openAtDay;
    // Must equal the id BuildRoomBar gives the bar of the same index, "storeButtonRoom1" for the
    // first room; otherwise the room asks for a bar that does not exist.
    room->targetBarUIElement = "storeButtonRoom" + std::to_string(index + 1);
    BuildBareRoom(engine, *object->transform(), looks);

    auto* walls = AddWorldItem<VN_StoreSystem_StoreWallsAndFloorUpgrader>(
        engine, *object->transform(), "WallsAndFloor", {}, look.wallsAndFloorLine, false);
    auto* couch = AddWorldItem<VN_StoreSystem_StoreCouchUpgrader>(
        engine, *object->transform(), "Couch", kCouchSpot, look.couchLine, false);
    // The boxes are the couch's current object from the start. As children of the couch they stand
    // at kCouchSpot, and they are set while the item is still asleep.
    couch->currentObject =
        engine::Ref<engine::GameObject>(BuildBoxes(engine, *couch->transform(), looks));
    auto* decor = AddWorldItem<VN_StoreSystem_StoreDecorUpgrader>(
        engine, *object->transform(), "Decor", {}, look.decorLine, false);
    // Wakes the items now that the boxes are in place too. The casts give three different types a
    // common one, which the braced list needs.
    for (engine::Component* item :
         {static_cast<engine::Component*>(walls), static_cast<engine::Component*>(couch),
          static_cast<engine::Component*>(decor)}) {
        item->gameObject()->SetActive(true);
    }

    engine::GameObject* framing = scene.CreateObject("Camera", object->transform());
    framing->SetActive(false);  // registers under its own code once set
    // Local to the room, so one offset and rotation frame each room alike.
    framing->transform()->set_localPosition(looks.cameraOffset);
    framing->transform()->set_localEulerAngles(looks.cameraRotation);
    auto* virtualCamera = framing->AddComponent<engine::VirtualCamera>();
    virtualCamera->lens.fieldOfView = looks.fieldOfView;
    // The rooms' cameras start at the same lowest priority, so the build itself favours none of
    // them.
    virtualCamera->priority = Core::VN_CameraSystem_CameraController::MinPriority;
    auto* controller = framing->AddComponent<Core::VN_CameraSystem_CameraController>();
    controller->useString = true;
    controller->cameraCodeAsString = CameraCode(index);
    framing->SetActive(true);
    room->cameraController = controller;
    return room;
}

void BuildView(engine::Scene& scene, const StoreLooks& looks) {
    engine::GameObject* view = scene.CreateObject("MainCamera");
    view->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->fieldOfView = looks.fieldOfView;
    // The offset is used without a room's position: room 0 stands at x 0, so this is the first
    // room's view.
    view->transform()->set_position(looks.cameraOffset);
    view->transform()->set_eulerAngles(looks.cameraRotation);
    view->AddComponent<engine::CameraBrain>()->defaultBlendTime = looks.blendTime;
}

// --- the UI ---

engine::RectTransform* RectOf(engine::GameObject& object) {
    // The cast is unchecked: the object must have been made with a RectTransform, as Rect and Band
    // do.
    return static_cast<engine::RectTransform*>(object.transform());
}

engine::GameObject* Rect(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                         Vec2 anchor, Vec2 position, Vec2 size) {
    engine::GameObject* object = engine.CreateObjectWith<engine::RectTransform>(name, &parent);
    engine::RectTransform* rect = RectOf(*object);
    // With both anchors at one point, sizeDelta is the full size and position is the offset from
    // that point of the parent.
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return object;
}

// A band across the screen at the top (y 1) or bottom (y 0).
engine::GameObject* Band(engine::Engine& engine, const char* name, engine::Transform& parent,
                         float anchorY, float height, engine::Color color) {
    engine::GameObject* object = engine.CreateObjectWith<engine::RectTransform>(name, &parent);
    engine::RectTransform* rect = RectOf(*object);
    // The anchors span the parent's width, so a sizeDelta x of 0 means full width. The pivot lies
    // on the same edge as the anchors, which makes the band grow inwards: at anchorY 1 it hangs
    // from the top, at 0 it stands on the bottom.
    rect->set_anchorMin({0, anchorY});
    rect->set_anchorMax({1, anchorY});
    rect->set_pivot({0.5f, anchorY});
    rect->set_sizeDelta({0, height});
    rect->set_anchoredPosition({0, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->set_color(color);
    image->set_raycastTarget(true);  // a press on the band is not a swipe
    return object;
}

engine::Text* Label(engine::Engine& engine, const char* name, engine::Transform& parent,
                    Vec2 position, Vec2 size, float fontSize, engine::Color color) {
    engine::GameObject* object = Rect(engine, name, parent, {0.5f, 0.5f}, position, size);
    auto* text = object->AddComponent<engine::Text>();
    text->set_fontSize(fontSize);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    text->set_color(color);
    // Lets presses through, so a label on a button does not take the press meant for the button
    // behind it.
    text->set_raycastTarget(false);
    return text;
}

engine::Image* Picture(engine::Engine& engine, const char* name, engine::Transform& parent,
                       Vec2 position, float side, const std::string& icon) {
    engine::GameObject* object = Rect(engine, name, parent, {0.5f, 0.5f}, position, {side, side});
    auto* image = object->AddComponent<engine::Image>();
    image->set_sprite(StoreIcon(icon));
    image->set_raycastTarget(false);
    return image;
}

engine::Button* Panel(engine::GameObject& object, engine::Color color, engine::Color disabled) {
    auto* background = object.AddComponent<engine::Image>();
    background->set_color(color);
    background->set_sprite(engine::MakeRoundedRectSprite("store_button", 28));
    // Slicing keeps the rounded corners unstretched, so one sprite serves buttons of different
    // sizes.
    background->set_type(engine::ImageType::Sliced);
    auto* control = object.AddComponent<engine::Button>();
    // This is a copy: the new disabled colour takes effect when set_colors hands it back, and the
    // other states keep theirs.
    engine::ColorSet colors = control->colors();
    colors.disabledColor = disabled;
    control->set_colors(colors);
    return control;
}

// Builds one of a room's three buttons; they differ in setter type, position, title and line.
// Parts are placed from the button's centre, so h / 2 - 36 lies 36 below the top edge and -h / 2 +
// 64 lies 64 above the bottom: at a height of 400 that is 164 and -136.
template <class TSetter>
void BuildStoreButton(engine::Engine& engine, engine::Transform& bar, const StoreHudLook& hud,
                      float x, const char* name, const std::string& line) {
    engine::GameObject* object = Rect(engine, name, bar, {0.5f, 0.5f}, {x, 0}, hud.buttonSize);
    // Asleep until the line is set at the end, so the components added below do not wake half
    // filled.
    object->SetActive(false);
    engine::Button* control = Panel(*object, hud.buttonColor, hud.disabledColor);
    engine::Transform& t = *object->transform();
    const float h = hud.buttonSize.y;
    Label(engine, "Name", t, {0, h / 2 - 36}, {hud.buttonSize.x, 44}, 34, hud.textColor)
        ->set_text(name);
    // "Couch1" is a starting picture for the decor and walls buttons too; the StoreButton gets
    // this image together with iconForName, which turns an icon name into a sprite.
    engine::Image* icon = Picture(engine, "Icon", t, {0, h / 2 - 150}, hud.iconSize, "Couch1");
    engine::Text* level =
        Label(engine, "Level", t, {0, -h / 2 + 132}, {hud.buttonSize.x, 40}, 30, hud.textColor);
    engine::Text* price = Label(engine, "Price", t, {30, -h / 2 + 64}, {hud.buttonSize.x - 90, 60},
                                40, hud.priceColor);
    // The coin mark and the ad mark share one spot left of the price. They go into separate lists,
    // coinItems and adsItems, so that they can be switched independently.
    engine::Image* coinMark =
        Picture(engine, "CoinMark", t, {-hud.buttonSize.x / 2 + 52, -h / 2 + 64}, 56, "Coin");
    engine::Image* adMark =
        Picture(engine, "AdMark", t, {-hud.buttonSize.x / 2 + 52, -h / 2 + 64}, 60, "Ad");
    engine::Image* fullMark =
        Picture(engine, "FullMark", t, {hud.buttonSize.x / 2 - 44, h / 2 - 44}, 64, "StoreFull");
    fullMark->gameObject()->SetActive(false);

    auto* button = object->AddComponent<StoreButton>();
    button->buttons.emplace_back(control);
    button->upgradeLevelText = level;
    button->coinText = price;
    button->purchaseShowImage = icon;
    button->adsAndCoinItems.coinItems.emplace_back(coinMark->gameObject());
    button->adsAndCoinItems.adsItems.emplace_back(adMark->gameObject());
    button->itemsToActivateOnFull.emplace_back(fullMark->gameObject());
    button->itemsToDeactivateOnFull.emplace_back(coinMark->gameObject());
    button->iconForName = [](const std::string& icon) { return StoreIcon(icon); };
    auto* ads = object->AddComponent<RvButtonAdsReadyForStore>();
    ads->storeButton = button;
    ads->rvButtons.emplace_back(control);
    object->AddComponent<TSetter>()->storeUpgradeType = LineNamed(line);
    object->SetActive(true);
}

void BuildRoomBar(engine::Engine& engine, engine::Transform& canvas, const StoreHudLook& hud,
                  const RoomLook& room, std::size_t index) {
    engine::GameObject* bar =
        Band(engine, "RoomButtons", canvas, 0, hud.panelHeight, hud.panelColor);
    auto* element = bar->AddComponent<Core::UISystem::VN_UISystem_UIElement>();
    element->id = "storeButtonRoom" + std::to_string(index + 1);
    // With buttons 300 wide and a spacing of 20 the centres lie at -320, 0 and 320, which leaves
    // 20 between neighbours.
    const float pitch = hud.buttonSize.x + hud.buttonSpacing;
    // A rect without size in the middle of the bar, so the buttons' x is counted from the bar's
    // centre.
    engine::GameObject* row = Rect(engine, "Row", *bar->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    BuildStoreButton<StoreButtonSetterCouch>(engine, *row->transform(), hud, -pitch, "COUCH",
                                             room.couchLine);
    BuildStoreButton<StoreButtonSetterDecor>(engine, *row->transform(), hud, 0, "DECOR",
                                             room.decorLine);
    BuildStoreButton<StoreButtonSetterWallsAndFloor>(engine, *row->transform(), hud, pitch, "WALLS",
                                                     room.wallsAndFloorLine);
    bar->SetActive(false);  // the room shows it once it is on screen
}

void BuildRoomsBar(engine::Engine& engine, engine::Transform& canvas, const StoreLooks& looks) {
    const StoreHudLook& hud = looks.hud;
    engine::GameObject* top =
        Band(engine, "RoomsBar", canvas, 1, hud.topBarHeight, hud.topBarColor);
    auto* bar = top->AddComponent<StoreRoomsBar>();
    bar->id = "StoreRoomsBar";
    bar->showing = true;
    engine::Transform& t = *top->transform();
    // The looks count rows down from the top, but children here are placed up from the band's
    // centre: in a bar 300 high a row at 60 gets y 150 - 60 = 90.
    const float nameY = hud.topBarHeight / 2 - hud.nameFromTop;
    const float dotsY = hud.topBarHeight / 2 - hud.dotsFromTop;
    bar->roomNameLabel = Label(engine, "RoomName", t, {0, nameY}, {640, 70}, 54, hud.lightText);
    const float count = static_cast<float>(looks.rooms.size());
    for (std::size_t i = 0; i < looks.rooms.size(); ++i) {
        // Centres the dots: three rooms give -1, 0 and 1 times the spacing, four give -1.5, -0.5,
        // 0.5 and 1.5.
        float x = (static_cast<float>(i) - (count - 1) / 2) * hud.dotSpacing;
        engine::GameObject* dotObject =
            Rect(engine, "Dot", t, {0.5f, 0.5f}, {x, dotsY}, {hud.dotSize, hud.dotSize});
        auto* image = dotObject->AddComponent<engine::Image>();
        image->set_sprite(engine::MakeCircleSprite("store_dot", 64));
        image->set_color({1, 1, 1, 0.35f});
        image->set_raycastTarget(false);
        // The full disc is a child of the faint one and has the same size, so it covers it while
        // active.
        engine::GameObject* fullObject = Rect(engine, "Full", *dotObject->transform(), {0.5f, 0.5f},
                                              {0, 0}, {hud.dotSize, hud.dotSize});
        auto* fill = fullObject->AddComponent<engine::Image>();
        fill->set_sprite(engine::MakeCircleSprite("store_dot", 64));
        fill->set_raycastTarget(false);
        auto* dot = dotObject->AddComponent<RoomsDot>();
        dot->full = engine::Ref<engine::GameObject>(fullObject);
        dot->SetDot(Core::UISystem::UiDotBarStep::NotStarted);
        // Dots follow the order of looks.rooms, as the manager's rooms do in BuildStoreCore, so
        // equal indices mean the same room.
        bar->roomsDots.emplace_back(dot);
    }
    bar->lockImage = Picture(engine, "Lock", t, {300, nameY}, 80, "Lock");
    bar->lockImage->gameObject()->SetActive(false);

    // The way back to the game.
    engine::GameObject* back =
        Rect(engine, "Back", t, {0, 0.5f},
             {hud.closeSize.x / 2 + 30, hud.topBarHeight / 2 - hud.backFromTop}, hud.closeSize);
    Panel(*back, hud.closeColor, hud.disabledColor);
    auto* closer = back->AddComponent<StoreCloser>();
    closer->id = "StoreClose";
    closer->showing = true;
    Label(engine, "Label", *back->transform(), {0, 0}, hud.closeSize, 40, hud.lightText)
        ->set_text("BACK");
}

void BuildArrow(engine::Engine& engine, engine::Transform& canvas, const StoreHudLook& hud,
                bool right, const std::string& id) {
    // The offset points inwards from the edge the arrow is anchored to: an arrow 100 wide gets 66
    // on the left and -66 on the right, which leaves 16 free beside it.
    float x = (right ? -1.0f : 1.0f) * (hud.arrowSize.x / 2 + 16);
    engine::GameObject* arrow = Rect(engine, right ? "RightArrow" : "LeftArrow", canvas,
                                     {right ? 1.0f : 0.0f, 0.55f}, {x, 0}, hud.arrowSize);
    Panel(*arrow, hud.topBarColor, hud.disabledColor);
    auto* button = arrow->AddComponent<Core::UISystem::VN_UIComponents_UIButton>();
    button->id = id;
    button->showing = true;
    Label(engine, "Label", *arrow->transform(), {0, 6}, hud.arrowSize, 110, hud.arrowColor)
        ->set_text(right ? ">" : "<");
}

void BuildLockedNotice(engine::Engine& engine, engine::Transform& canvas, const StoreHudLook& hud) {
    engine::GameObject* notice =
        Rect(engine, "RoomLockedUI", canvas, {0.5f, 0.5f}, {0, 60}, {760, 200});
    auto* background = notice->AddComponent<engine::Image>();
    background->set_color(hud.lockedColor);
    background->set_sprite(engine::MakeRoundedRectSprite("store_notice", 36));
    background->set_type(engine::ImageType::Sliced);
    background->set_raycastTarget(false);  // a swipe across the notice still moves the rooms
    auto* locked = notice->AddComponent<RoomLockedUI>();
    // Taken from the room class, so the notice and the rooms share one name for it.
    locked->id = VN_StoreSystem_Room::kLockedElementId;
    Picture(engine, "Lock", *notice->transform(), {-300, 0}, 110, "Lock");
    locked->text =
        Label(engine, "Text", *notice->transform(), {50, 0}, {620, 90}, 58, hud.lightText);
    notice->SetActive(false);
}

}  // namespace

// Ties scene names to builders. Four names come from the looks asset; kStoreScene puts
// environment, core and UI into a single scene and leaves out the level builder, which would add
// just an empty object.
void RegisterStoreScenes(engine::Engine& engine, engine::SceneManager& scenes) {
    const StoreLooks& looks = Looks(engine);
    scenes.Register(looks.coreScene, BuildStoreCore);
    scenes.Register(looks.uiScene, BuildStoreUi);
    scenes.Register(looks.environmentScene, BuildStoreEnvironment);
    scenes.Register(looks.levelScene, BuildStoreLevel);
    scenes.Register(kStoreScene, [](engine::Scene& scene) {
        BuildStoreEnvironment(scene);
        BuildStoreCore(scene);
        BuildStoreUi(scene);
    });
}

void BuildStoreCore(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    PrepareCuttingContent(engine);  // the generated textures the finishes use
    RegisterStoreFurniture(engine);
    const StoreLooks& looks = Looks(engine);
    engine::GameObject* managers = scene.CreateObject("StoreManagers");
    // Added before the rooms are built, because BuildRoom switches on camera controllers that
    // register under their codes.
    managers->AddComponent<Core::VN_CameraSystem_CameraManager>();
    auto* rooms = managers->AddComponent<VN_StoreSystem_StoreRoomManager>();
    BuildView(scene, looks);
    for (std::size_t i = 0; i < looks.rooms.size(); ++i) {
        rooms->rooms.emplace_back(BuildRoom(scene, looks, i));
    }
    // Swipes are measured on a plane facing the cameras: its x is the rooms' row.
    engine::GameObject* plane = scene.CreateObject("SwipePlane");
    // Level with the cameras. The turn is about x alone, so the plane's own x axis still runs
    // along the row of rooms, and a sideways swipe can be read as a distance along it.
    plane->transform()->set_position({0, looks.cameraOffset.y, 0});
    plane->transform()->set_eulerAngles({-90, 0, 0});
    auto* input =
        scene.CreateObject("StoreInput")->AddComponent<VN_StoreSystem_StoreInputHandler>();
    input->plane = engine::Ref<engine::Transform>(plane->transform());
}

void BuildStoreUi(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    const StoreLooks& looks = Looks(engine);
    engine::GameObject* canvasObject = engine.CreateObjectWith<engine::RectTransform>("StoreHUD");
    kit::AddCanvas(*canvasObject);
    engine.Subsystem<engine::EventSystem>();
    engine::Transform& canvas = *canvasObject->transform();
    // The rooms' bars are built up front in the same place at the bottom of the screen;
    // BuildRoomBar leaves them hidden so that they do not lie over one another.
    for (std::size_t i = 0; i < looks.rooms.size(); ++i) {
        BuildRoomBar(engine, canvas, looks.hud, looks.rooms[i], i);
    }
    BuildLockedNotice(engine, canvas, looks.hud);
    BuildRoomsBar(engine, canvas, looks);
    // The ids are read from a default-made input handler, the class BuildStoreCore adds, so arrows
    // and listener share one source. This holds while the core leaves the handler's ids at their
    // defaults.
    BuildArrow(engine, canvas, looks.hud, false,
               VN_StoreSystem_StoreInputHandler{}.leftArrowButtonId);
    BuildArrow(engine, canvas, looks.hud, true,
               VN_StoreSystem_StoreInputHandler{}.rightArrowButtonId);
    BuildCoinHud(engine, *RectOf(*canvasObject));
    // Last, so it finds every element above when it wakes.
    canvasObject->AddComponent<Core::UISystem::VN_UISystem_UIManager>();
}

void BuildStoreEnvironment(engine::Scene& scene) {
    scene.set_environment(Looks(scene.engine()).light);
    scene.CreateObject("EnvironmentSettings")
        ->AddComponent<Core::EnvironmentSettings::VN_SceneManagement_EnvironmentSettingsSetter>();
}

// The level scene's name still needs a builder, though the store's contents are made by the other
// three.
void BuildStoreLevel(engine::Scene& scene) {
    scene.CreateObject("StoreLevel");
}

// Shows the first room's items in another scene than the store's, marked by the true passed as
// environment. The furniture is registered here as well because AddWorldItem needs the sparkles;
// if the store's core has done so already, the call does nothing.
void BuildStoreItemsBesideTheTable(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterStoreFurniture(engine);
    const StoreLooks& looks = Looks(engine);
    const RoomLook& room = looks.rooms.front();
    engine::GameObject* items = scene.CreateObject("StoreItems");
    auto* walls = AddWorldItem<VN_StoreSystem_StoreWallsAndFloorUpgrader>(
        engine, *items->transform(), "WallsAndFloor", looks.tableWallsPosition,
        room.wallsAndFloorLine, true);
    walls->transform()->set_localScale(looks.tableWallsScale);
    // Unlike in BuildRoom the couch gets no boxes, so this builder puts nothing in its place.
    auto* couch = AddWorldItem<VN_StoreSystem_StoreCouchUpgrader>(
        engine, *items->transform(), "Couch", looks.tableCouchPosition, room.couchLine, true);
    auto* decor = AddWorldItem<VN_StoreSystem_StoreDecorUpgrader>(
        engine, *items->transform(), "Decor", looks.tableDecorPosition, room.decorLine, true);
    decor->transform()->set_localScale({looks.tableScale, looks.tableScale, looks.tableScale});
    for (engine::Component* item :
         {static_cast<engine::Component*>(walls), static_cast<engine::Component*>(couch),
          static_cast<engine::Component*>(decor)}) {
        // Switched on last, once positions and scales are set.
        item->gameObject()->SetActive(true);
    }
}

void BuildStoreInvitation(engine::Engine& engine, engine::RectTransform& canvas) {
    const StoreHudLook& hud = Looks(engine).hud;
    // Anchored to the top right corner, with the centre half a width plus 24 in from the side: a
    // button 200 wide gets x -124 and keeps a margin of 24.
    engine::GameObject* object = Rect(engine, "StoreInvitation", canvas, {1, 1},
                                      {-hud.openerSize.x / 2 - 24, -250}, hud.openerSize);
    Panel(*object, hud.openerColor, hud.disabledColor);
    auto* opener = object->AddComponent<StoreOpener>();
    opener->id = "StoreOpener";
    opener->showing = true;
    Picture(engine, "Icon", *object->transform(), {-62, 0}, 84, "Couch3");
    Label(engine, "Label", *object->transform(), {38, 0}, {140, 70}, 40, hud.lightText)
        ->set_text("SHOP");
    engine::Image* badge =
        Picture(engine, "Badge", *object->transform(),
                {hud.openerSize.x / 2 - 8, hud.openerSize.y / 2 - 8}, 52, "Coin");
    // Starts hidden and is handed to the opener as an attention item, so the opener can switch it
    // on.
    badge->gameObject()->SetActive(false);
    opener->attentionItems.emplace_back(badge->gameObject());
}

}  // namespace content::store
