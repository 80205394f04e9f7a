/*
 * Builds one scene that brings many drawing features together: textured, mirrored and skinned
 * meshes, a camera that renders into a texture, particles, and an interface with sliced, filled,
 * faded and rich-text pieces. The camera comes first, then the world and the interface, which hand
 * back the spark system and the tap counter. The scene builder wires those two and a generated
 * beep into a component that answers taps. From then on small components drive the motion, each
 * working on its own object or on a pointer given to it while the scene was built.
 */
#include "content/development/render_check_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/ui_kit/ui_kit.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/transform_matrix.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/virtual_camera.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// Turns its object about the vertical axis by reading the local Euler angles, adding to y and
// writing them back. Scaling by the frame time keeps the speed independent of the frame rate: at
// 40 degrees a second a full turn takes 9 seconds.
class Spinner final : public engine::Component {
  public:
    float degreesPerSecond = 40;
    void Update() override {
        Vec3 angles = transform()->localEulerAngles();
        angles.y += degreesPerSecond * engine().clock().deltaTime;
        transform()->set_localEulerAngles(angles);
    }
};

// Moves the texture across the surface, as a rising surface would show.
class TextureScroller final : public engine::Component {
  public:
    // In repeats of the texture per second: 0.2 moves it by one whole repeat in 5 seconds.
    Vec2 speed{0, 0.2f};
    void Update() override {
        auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
        auto material = renderer ? renderer->material() : nullptr;
        // Without a renderer or a material the component does nothing.
        if (material) {
            float dt = engine().clock().deltaTime;
            material->set_mainTextureOffset(material->mainTextureOffset() + speed * dt);
        }
    }
};

// Squashes and stretches a skinned bar by moving its lower bone.
class Bouncer final : public engine::Component {
  public:
    // Not owned, and used without a check: BuildSkinnedBar sets it right after adding the
    // component.
    engine::Transform* bone = nullptr;
    void Update() override {
        float t = engine().clock().time;
        // Worked out from the clock instead of added up, so the bone cannot drift. It sways 0.25
        // to either side and moves between -0.7 and -0.3 in height. At time 0 this gives {0, -0.5,
        // 0}, the rest position the bind poses were taken from, so the two must be changed
        // together.
        bone->set_localPosition({0.25f * std::sin(t * 3), -0.5f + 0.2f * std::sin(t * 5), 0});
    }
};

// Every tap: a burst of sparks, a beep and one more on the counter.
class TapReaction final : public engine::Component {
  public:
    // The scene builder fills in all three fields after adding the component; the first tap uses
    // them unchecked.
    engine::ParticleSystem* sparks = nullptr;
    engine::TextGraphic* counter = nullptr;
    std::shared_ptr<const engine::AudioClip> beep;
    void Update() override {
        if (!engine().Subsystem<engine::PointerInput>().GetDown()) {
            return;
        }
        ++_taps;
        counter->set_text("TAPS " + std::to_string(_taps));
        sparks->Emit(12);
        // Looks for the audio source on this same object, so one has to be added there along with
        // this component.
        gameObject()->GetComponent<engine::AudioSource>()->PlayOneShot(beep, 0.6f);
    }

  private:
    int _taps = 0;
};

std::shared_ptr<const engine::AudioClip> MakeBeep() {
    const int rate = 44100;
    // Integer division: 44100 / 8 gives 5512 samples, about an eighth of a second.
    std::vector<float> samples(rate / 8);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // An 880 Hz sine at half of full volume. The decay leaves about 2 percent of that at the
        // end of the clip (exp(-3.75)), so the sound does not break off with a click.
        samples[i] = 0.5f * std::sin(2 * engine::kPi * 880 * t) * std::exp(-t * 30);
    }
    return std::make_shared<engine::AudioClip>("Beep", std::move(samples), rate);
}

// Each call makes a material of its own: the green twin and the mirrored one have equal materials,
// not a shared one.
std::shared_ptr<engine::Material> Surface(const char* name, Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->set_color(color);
    return material;
}

// The object has no parent, so `position` is in world space. The mesh is held by shared pointer,
// which lets several objects use one mesh, as the three twins do.
GameObject* MakeMesh(engine::Engine& game, const char* name, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material, Vec3 position) {
    GameObject* object = game.CreateObject(name);
    object->transform()->set_position(position);
    object->AddComponent<engine::MeshFilter>()->set_sharedMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(std::move(material));
    return object;
}

// The real camera gets no position here, because the brain on it takes its pose and lens from the
// virtual camera "CM Main". A change of framing belongs on the virtual camera.
void BuildCamera(engine::Engine& game) {
    GameObject* real = game.CreateObject("Main Camera");
    real->set_tag(engine::Camera::kMainCameraTag);
    real->AddComponent<engine::Camera>()->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    real->AddComponent<engine::CameraBrain>();
    real->AddComponent<engine::AudioListener>();

    GameObject* framing = game.CreateObject("CM Main");
    Vec3 eye{0, 4.5f, -6.5f}, target{0, 0.3f, 0};
    Vec3 look = target - eye;
    // The view drops 4.2 over a distance of 6.5, which gives a pitch of about 33 degrees; look.y
    // is negated because a positive x angle tips the view down. Eye and target share x = 0, so no
    // yaw is set; a target off to the side would need one.
    float pitch = std::atan2(-look.y, std::sqrt(look.x * look.x + look.z * look.z));
    framing->transform()->set_position(eye);
    framing->transform()->set_localEulerAngles({pitch * engine::kRadToDeg, 0, 0});
    framing->AddComponent<engine::VirtualCamera>()->lens.fieldOfView = 55;
}

// A bar whose upper half follows one bone and lower half another, so it bends as they move.
void BuildSkinnedBar(engine::Engine& game) {
    GameObject* bar = game.CreateObject("SoapBar");
    bar->transform()->set_position({-1.5f, 0.6f, 2.8f});
    GameObject* top = game.CreateObject("Top", bar->transform());
    GameObject* bottom = game.CreateObject("Bottom", bar->transform());
    top->transform()->set_localPosition({0, 0.5f, 0});
    bottom->transform()->set_localPosition({0, -0.5f, 0});
    std::shared_ptr<engine::Mesh> mesh = engine::MakeRoundedBox({0.8f, 1.2f, 0.8f}, 0.2f, 3);
    std::vector<engine::BoneWeight> weights;
    for (Vec3 v : mesh->vertices()) {
        // The share of the top bone, from 0 at the lower end (y = -0.6) to 1 at the upper end (y =
        // 0.6). A vertex at y = 0.3 gets 0.75 from the top bone and 0.25 from the bottom one. The
        // two shares add up to 1, so the bar keeps its size at rest.
        float up = engine::Clamp01(v.y / 1.2f + 0.5f);
        weights.push_back({{0, 1, 0, 0}, {up, 1 - up, 0, 0}});
    }
    mesh->set_boneWeights(std::move(weights));
    // Taken once the bar and both bones are in place: each bind pose carries a vertex from the
    // mesh through the world into the space of its bone as it stands now. The bar therefore looks
    // undeformed until a bone moves. Moving a bone before this point changes the rest pose.
    engine::Mat4 meshToWorld = engine::LocalToWorldMatrix(*bar->transform());
    mesh->set_bindposes({engine::WorldToLocalMatrix(*top->transform()) * meshToWorld,
                         engine::WorldToLocalMatrix(*bottom->transform()) * meshToWorld});
    auto* renderer = bar->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->set_sharedMesh(mesh);
    // The same order as the bind poses and the weight indices: top is 0, bottom is 1. Changing it
    // in one place only would tie vertices to the wrong bone.
    renderer->bones = {top->transform(), bottom->transform()};
    renderer->set_sharedMaterial(Surface("Soap", {0.75f, 0.45f, 0.85f}));
    bar->AddComponent<Bouncer>()->bone = bottom->transform();
}

// A second camera looks down on the red box into a texture that a screen in the world shows.
void BuildMonitor(engine::Engine& game) {
    // Shared by the camera, which draws into it, and the screen's material, which shows it, so
    // nothing has to be copied between them.
    auto picture = std::make_shared<engine::RenderTexture>("MonitorPicture", 128, 128);
    GameObject* eye = game.CreateObject("MonitorCamera");
    // Directly above the red box, which has the same x and z; the pitch of 90 degrees looks
    // straight down. If the box moves, this has to follow.
    eye->transform()->set_position({-1.1f, 4, 0.2f});
    eye->transform()->set_localEulerAngles({90, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->targetTexture = picture;
    // Cameras draw from low depth to high, so this picture is ready before a camera at depth 0
    // draws the screen that shows it.
    camera->depth = -1;
    camera->fieldOfView = 40;
    camera->backgroundColor = {0.1f, 0.1f, 0.12f, 1};

    // Unlit, so the picture is not shaded a second time by the light of the world.
    auto screen = std::make_shared<engine::Material>("MonitorScreen", "Unlit");
    screen->set_mainTexture(picture);
    // A cull value of 0 draws both sides of the plane.
    screen->SetFloat("_Cull", 0);
    GameObject* monitor =
        MakeMesh(game, "Monitor", engine::MakePlane(1.2f, 1.2f), screen, {1.7f, 1.9f, 3.4f});
    // Stands the flat plane upright with its face towards the main camera.
    monitor->transform()->set_localEulerAngles({-90, 0, 0});
}

// Returns the spark system so that taps can add bursts to the same one that runs all the time.
engine::ParticleSystem* BuildWorld(engine::Engine& game) {
    auto checker = engine::Texture::Generate("Checker", 64, 64, [](int x, int y) {
        // Squares of 8 texels, 8 to a side: texel (0, 0) sums to 0 and is dark, (8, 0) sums to 1
        // and is light. The even number of squares lets the pattern run on without a seam where
        // the texture repeats.
        bool dark = ((x / 8) + (y / 8)) % 2 == 0;
        return dark ? Color{0.80f, 0.68f, 0.52f} : Color{0.93f, 0.84f, 0.70f};
    });
    auto table = Surface("Table", Color::White());
    table->set_mainTexture(checker);
    // Three by five repeats on a plane of 6 by 10 make each repeat 2 by 2 units, so the checks
    // stay square. Changing the size of the plane means changing this too.
    table->set_mainTextureScale({3, 5});
    GameObject* plane = MakeMesh(game, "Table", engine::MakePlane(6, 10), table, {0, 0, 1});
    plane->AddComponent<TextureScroller>();

    // A box rests on the table when its y is half its height: 0.6 for this one of 1.2, 0.8 for the
    // gold bar of 1.6.
    MakeMesh(game, render_check::kRedBox, engine::MakeRoundedBox({1.2f, 1.2f, 1.2f}, 0.15f, 3),
             Surface("Red", {0.92f, 0.18f, 0.14f}), {-1.1f, 0.6f, 0.2f});
    GameObject* blue = MakeMesh(game, "BlueBox", engine::MakeBox({1, 1, 1}),
                                Surface("Blue", {0.2f, 0.45f, 0.95f}), {1.3f, 0.5f, -0.2f});
    blue->AddComponent<Spinner>();
    MakeMesh(game, "GoldBar", engine::MakeBox({0.3f, 1.6f, 0.3f}),
             Surface("Gold", {1.0f, 0.78f, 0.2f}), {0.1f, 0.8f, 2.2f});

    // One mesh in two colours, the second mirrored: drawn as instances of one call and as a
    // call of its own whose faces turn the other way.
    std::shared_ptr<engine::Mesh> twin = engine::MakeBox({0.5f, 0.5f, 0.5f});
    MakeMesh(game, render_check::kGreenTwin, twin, Surface("Green", {0.2f, 0.8f, 0.3f}),
             {-0.2f, 0.25f, -1.8f});
    MakeMesh(game, render_check::kOrangeTwin, twin, Surface("Orange", {0.95f, 0.55f, 0.1f}),
             {0.55f, 0.25f, -1.8f});
    GameObject* mirrored = MakeMesh(game, render_check::kMirroredTwin, twin,
                                    Surface("Green", {0.2f, 0.8f, 0.3f}), {1.3f, 0.25f, -1.8f});
    mirrored->transform()->set_localScale({-1, 1, 1});

    BuildSkinnedBar(game);
    BuildMonitor(game);

    GameObject* sparks = game.CreateObject("Sparks");
    sparks->transform()->set_position({0.1f, 1.8f, 2.2f});
    auto* system = sparks->AddComponent<engine::ParticleSystem>();
    system->main.startLifetime = 1.2f;
    system->main.startSpeed = 2.5f;
    system->main.startSize = 0.18f;
    system->main.startColor = {1, 0.95f, 0.5f, 1};
    system->main.gravityModifier = 0.4f;
    system->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // At 25 a second and a lifetime of 1.2 s about 30 sparks are alive at once, before the 12 that
    // each tap adds.
    system->emission.rateOverTime = 25;
    system->shape.radius = 0.2f;
    system->main.playOnAwake = true;
    return system;
}

// Both anchors go to one point of the parent, so `size` is the real size and `position` an offset
// from that point. The top panel, anchored to the upper edge at y -150 and 190 high, covers 55 to
// 245 units below that edge.
RectTransform* MakeRect(engine::Engine& game, const char* name, engine::Transform* parent,
                        Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = game.CreateObjectWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(object->transform());
    rt->set_anchorMin(anchor);
    rt->set_anchorMax(anchor);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(position);
    return rt;
}

// Fills the parent's rect.
RectTransform* Stretch(engine::Engine& game, const char* name, engine::Transform* parent) {
    RectTransform* rt = MakeRect(game, name, parent, {0, 0}, {0, 0}, {0, 0});
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // means an exact fit, and the rect follows when the parent changes size.
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
    rt->set_anchoredPosition({0, 0});
    return rt;
}

// Sets every image to Sliced; callers that want a fill change the type on the returned image. A
// null sprite gives a plain coloured rectangle.
engine::Image* AddImage(RectTransform* rt, std::shared_ptr<const engine::Sprite> sprite,
                        Color color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(std::move(sprite));
    image->set_type(engine::ImageType::Sliced);
    image->set_color(color);
    return image;
}

engine::Text* AddText(RectTransform* rt, const std::string& text, float size, Color color) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->set_text(text);
    label->set_fontSize(size);
    label->set_color(color);
    label->set_alignment(engine::TextAlignment::MiddleCenter);
    // Keeps the label out of raycasts, so a tap on a button's words lands on the button's image
    // behind them.
    label->set_raycastTarget(false);
    return label;
}

// Both buttons get the same green image and label, so any difference in their look comes from how
// Button treats `interactable`.
void BuildButton(engine::Engine& game, engine::Transform* canvas, const char* name, Vec2 anchor,
                 bool interactable, const std::shared_ptr<const engine::Sprite>& panel) {
    RectTransform* rt = MakeRect(game, name, canvas, anchor, {0, 0}, {420, 170});
    AddImage(rt, panel, {0.25f, 0.78f, 0.35f, 1});
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->set_interactable(interactable);
    AddText(Stretch(game, "Label", rt), "UPGRADE", 60, Color::White());
}

// Returns only the tap counter, the one text that changes after the scene is built.
engine::Text* BuildHud(engine::Engine& game) {
    GameObject* canvasObject = game.CreateObjectWith<RectTransform>("Canvas");
    kit::AddCanvas(*canvasObject);
    engine::Transform* canvas = canvasObject->transform();
    auto panel = engine::MakeRoundedRectSprite("Panel", 28);

    RectTransform* top = MakeRect(game, "TopPanel", canvas, {0.5f, 1}, {0, -150}, {960, 190});
    AddImage(top, panel, {0.10f, 0.12f, 0.22f, 0.88f});
    engine::Text* money = AddText(Stretch(game, render_check::kMoneyText, top), "MONEY 1234", 96,
                                  {1.0f, 0.84f, 0.22f, 1});
    auto* outline = money->gameObject()->AddComponent<engine::Outline>();
    outline->set_effectColor({0, 0, 0, 0.8f});
    outline->set_effectDistance({3, -3});

    RectTransform* bar = MakeRect(game, "BarBack", canvas, {0.5f, 1}, {0, -330}, {820, 64});
    AddImage(bar, panel, {0.2f, 0.2f, 0.25f, 0.9f});
    engine::Image* fill =
        AddImage(Stretch(game, render_check::kFillBar, bar), nullptr, {0.98f, 0.82f, 0.15f, 1});
    // Replaces the Sliced type that AddImage has set; the fill amount has an effect only on a
    // Filled image. At 0.5, 410 of the bar's 820 units are covered.
    fill->set_type(engine::ImageType::Filled);
    fill->set_fillMethod(engine::FillMethod::Horizontal);
    fill->set_fillAmount(0.5f);

    RectTransform* radial = MakeRect(game, "Timer", canvas, {0.85f, 0.72f}, {0, 0}, {170, 170});
    engine::Image* dial =
        AddImage(radial, engine::MakeCircleSprite("Disc", 128), {1.0f, 0.5f, 0.15f, 1});
    // No fill method is set here, unlike on the bar, so the dial depends on the default one.
    dial->set_type(engine::ImageType::Filled);
    dial->set_fillAmount(0.7f);

    RectTransform* backdrop =
        MakeRect(game, "FadedBackdrop", canvas, {0.15f, 0.72f}, {0, 0}, {230, 230});
    AddImage(backdrop, nullptr, Color::Black());
    RectTransform* group = MakeRect(game, "FadedGroup", backdrop, {0.5f, 0.5f}, {0, 0}, {170, 170});
    // The group's alpha multiplies that of the white image below it, so over the black backdrop
    // the image shows as grey. Plain white would mean that the group's alpha is not applied.
    group->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(0.35f);
    AddImage(Stretch(game, render_check::kFadedImage, group), nullptr, Color::White());

    RectTransform* rich = MakeRect(game, "Rich", canvas, {0.5f, 0.6f}, {0, 0}, {1000, 110});
    auto* text = rich->gameObject()->AddComponent<engine::RichText>();
    text->set_text(
        "<b>Bold</b> <color=#d02020>red</color> <size=64>big</size> <i>lean</i> <u>line</u>");
    // The size for words without a size tag; the tagged word keeps its 64.
    text->set_fontSize(52);
    text->set_color({0.1f, 0.1f, 0.15f, 1});
    text->set_alignment(engine::TextAlignment::MiddleCenter);

    BuildButton(game, canvas, render_check::kActiveButton, {0.27f, 0.09f}, true, panel);
    BuildButton(game, canvas, render_check::kDisabledButton, {0.73f, 0.09f}, false, panel);

    return AddText(MakeRect(game, "TapCounter", canvas, {0.5f, 0.2f}, {0, 0}, {600, 90}), "TAPS 0",
                   64, Color::White());
}

}  // namespace

// The tap object comes last, because it needs the pointers that BuildWorld and BuildHud return.
void BuildRenderCheckScene(engine::Scene& scene) {
    engine::Engine& game = scene.engine();
    BuildCamera(game);
    engine::ParticleSystem* sparks = BuildWorld(game);
    engine::Text* counter = BuildHud(game);
    GameObject* taps = game.CreateObject("Taps");
    taps->AddComponent<engine::AudioSource>();
    auto* reaction = taps->AddComponent<TapReaction>();
    reaction->sparks = sparks;
    reaction->counter = counter;
    reaction->beep = MakeBeep();
}

}  // namespace content
