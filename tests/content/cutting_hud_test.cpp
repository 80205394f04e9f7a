// The cutting HUD as authored for a portrait phone: the buttons in a row at the bottom within
// the screen and big enough for a thumb, the money at the top, and icons that are drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/hud/upgrade_icons.h"
#include "economy/upgrade_buttons_fixture.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace economy_test {
namespace {

using Type = Morvane::UpgradeType;

// A thumb needs about 9 mm; a phone 65 mm wide shows 1080 reference units across.
constexpr float kThumb = 1080.0f / 65.0f * 9.0f;

// Corners 0 and 2 are opposite ones, lower left and upper right, so their difference is the size.
// The cast is unchecked: pass only the transform of an interface object. In the result y grows
// upwards from the bottom of the screen.
engine::Rect ScreenRect(const engine::Transform* transform) {
    auto corners = static_cast<const engine::RectTransform*>(transform)->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

using CuttingHudLayout = UpgradeButtonsTest;

TEST_F(CuttingHudLayout, FourThumbSizedButtonsInARowAtTheBottomOfTheScreen) {
    const Type row[] = {Type::Speed, Type::Income, Type::Quantity, Type::Merge};
    // Starting at 0 also holds the first button inside the left edge of the screen.
    float previousRight = 0;
    for (Type type : row) {
        SCOPED_TRACE(Morvane::NameOf(type));
        engine::Rect r = ScreenRect(Button(type)->transform());
        // kThumb comes to 1080 / 65 * 9, about 149.5 reference units.
        EXPECT_GE(r.width, kThumb);
        EXPECT_GE(r.height, kThumb);
        EXPECT_GE(r.x, previousRight) << "left to right, no overlap";
        EXPECT_LE(r.x + r.width, 1080);
        EXPECT_GT(r.y, 0);
        EXPECT_LT(r.y + r.height, 1920 / 3.0f) << "in the lower third, within thumb's reach";
        previousRight = r.x + r.width;
    }
    engine::Rect counter = ScreenRect(hud.coins.counterRect);
    // Three quarters of 1920 is 1440, and it is the counter's lower edge that has to be above it.
    EXPECT_GT(counter.y, 1920 * 0.75f) << "the money at the top";
}

TEST_F(CuttingHudLayout, EachButtonCarriesANamedVectorIconAndItsTexts) {
    std::string names;
    for (Type type : {Type::Speed, Type::Income, Type::Quantity, Type::Merge}) {
        SCOPED_TRACE(Morvane::NameOf(type));
        engine::GameObject* object = Button(type)->gameObject();
        engine::Image* icon = nullptr;
        for (const auto& child : object->children()) {
            if (child->name() == "Icon") {
                icon = child->GetComponent<engine::Image>();
            }
        }
        // These stop the test at once, since the lines below follow the pointers.
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->sprite(), nullptr);
        const engine::Texture* pixels = icon->sprite()->texture.get();
        ASSERT_NE(pixels, nullptr) << "painted, not a plain rectangle";
        int opaque = 0;
        for (int y = 0; y < pixels->height(); ++y) {
            for (int x = 0; x < pixels->width(); ++x) {
                opaque += pixels->GetPixel(x, y).a > 0.99f ? 1 : 0;
            }
        }
        // At least an eighth of the picture has to be solid: for 64 by 64 pixels, more than 512 of
        // them.
        EXPECT_GT(opaque, pixels->width() * pixels->height() / 8) << "a figure, not a speck";
        EXPECT_EQ(pixels->GetPixel(0, 0).a, 0) << "on a clear ground";
        for (const content::IconShape& shape : content::UpgradeIconShapes(type, {}, {})) {
            // An outline needs three points to enclose any area, and its coordinates are fractions
            // of the icon's square, from 0 to 1.
            EXPECT_GE(shape.outline.size(), 3u);
            for (engine::Vec2 p : shape.outline) {
                EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << "," << p.y;
            }
        }
        // The names met so far are joined in one string. A name that is merely part of an earlier
        // one would also count as a repeat, so icon names must not contain each other.
        EXPECT_EQ(names.find(icon->sprite()->name), std::string::npos) << "one icon each";
        names += icon->sprite()->name + " ";
        EXPECT_FALSE(icon->raycastTarget()) << "taps go to the button";
        EXPECT_EQ(Button(type)->button->gameObject(), object);
        EXPECT_EQ(LevelText(type), "LEVEL 0");
    }
}

TEST_F(CuttingHudLayout, ATapBetweenTheButtonsIsStillOnTheInterface) {
    engine::Rect speed = ScreenRect(Button(Type::Speed)->transform());
    // The point halfway between one button's right edge and the next one's left edge: edges at 250
    // and 290 give 270.
    engine::Rect income = ScreenRect(Button(Type::Income)->transform());
    engine::Vec2 gap{(speed.x + speed.width + income.x) / 2, speed.center().y};
    float now = game->clock().unscaledTime;
    // The press starts a quarter of a frame from now and lasts until two and a half frames, so it
    // is still down after the single step below, when the event system is asked about it.
    game->Subsystem<engine::PointerInput>().PlayScript(
        {{now + 0.25f * kFrame, now + 2.5f * kFrame, gap, gap}});
    game->Step(kFrame);
    EXPECT_TRUE(engine::EventSystem::current()->IsPressOverUI())
        << "so the knife does not speed up under the player's thumb";
    // The press has to count as on the interface without reaching a button, so no purchase was
    // tried.
    EXPECT_TRUE(journal->attempts.empty());
}

// Held, a button the player can use shrinks a little; let go, it springs back to its size. A
// greyed one stays as it is.
TEST_F(CuttingHudLayout, AButtonGivesUnderTheFingerAndSpringsBack) {
    GiveMoney(1000000);
    game->Step(kFrame);
    // The test needs one usable and one greyed button. If the money made both usable, the
    // comparison at the end would mean nothing.
    ASSERT_TRUE(Interactable(Type::Speed));
    ASSERT_FALSE(Interactable(Type::Merge));
    // Presses for 20 frames and watches the first 12. The 40 frames that follow hold the last 8 of
    // the press and about 32 for springing back, so the next call starts with the finger up.
    auto hold = [&](Type type, float& lowest) {
        engine::Transform* shown = Button(type)->transform();
        float now = game->clock().unscaledTime;
        game->Subsystem<engine::PointerInput>().PlayScript(
            {{now + 0.25f * kFrame, now + 20 * kFrame, Centre(type)}});
        // Starts from full size, so a button that never shrinks reports exactly 1 whatever the
        // caller passed in.
        lowest = 1;
        for (int i = 0; i < 12; ++i) {
            game->Step(kFrame);
            lowest = std::min(lowest, shown->localScale().x);
        }
        EXPECT_NEAR(shown->localScale().x, shown->localScale().y, 1e-5f);
        for (int i = 0; i < 40; ++i) {
            game->Step(kFrame);
        }
    };
    float merge = 0, speed = 0;
    hold(Type::Merge, merge);
    hold(Type::Speed, speed);
    EXPECT_FLOAT_EQ(merge, 1.0f) << "a greyed button does not give";
    EXPECT_LT(speed, 0.95f);
    EXPECT_NEAR(Button(Type::Speed)->transform()->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace economy_test
