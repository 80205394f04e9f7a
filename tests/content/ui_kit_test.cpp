// The UI kit: its style sheet read strictly, rows and columns that line children up, the safe
// area clear of a phone's cut-outs, raised buttons whose content fits their face, and icons
// that are drawings.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/ui_kit/card_fit.h"
#include "content/ui_kit/ui_kit.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "support/temp_folder.h"

namespace {

using content::kit::Place;
using content::kit::UiKit;
using content::kit::UiStyle;
using engine::Rect;
using engine::Vec2;

Rect ScreenRect(const engine::Transform& transform) {
    auto c = static_cast<const engine::RectTransform&>(transform).GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

struct Kit : ::testing::Test {
    engine::Engine game;
    Kit() {
        game.screen().width = 1080;
        game.screen().height = 1920;
    }
    UiKit ui{game};
    engine::RectTransform& canvas = ui.Canvas("Screen");
};

TEST(UiStyleSheet, BrokenLooksNameTheFileAndTheKey) {
    std::ifstream in(std::string(MORVANE_RESOURCE_DIR) + "/UiStyle.json");
    nlohmann::json sheet = nlohmann::json::parse(in);
    struct Case {
        std::function<void(nlohmann::json&)> breakIt;
        std::string key;
    };
    const std::vector<Case> cases = {
        {[](nlohmann::json& s) { s["panels"]["card"]["color"] = "mauve"; }, "panels.card.color"},
        {[](nlohmann::json& s) { s.erase("safeMargin"); }, "safeMargin"},
        {[](nlohmann::json& s) { s["buttons"]["primary"]["label"] = "shout"; },
         "buttons.primary.label"},
        {[](nlohmann::json& s) { s["labels"]["body"]["fontSize"] = "big"; },
         "labels.body.fontSize"},
        {[](nlohmann::json& s) { s["effects"]["confetti"]["colors"] = nlohmann::json::array(); },
         "effects.confetti.colors"},
        {[](nlohmann::json& s) { s["canvas"]["wideMatch"] = 1.5; }, "canvas.wideMatch"},
        {[](nlohmann::json& s) {
             s["canvas"]["reference"] = {1080, 0};
         },
         "canvas.reference"},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder;
        nlohmann::json broken = sheet;
        c.breakIt(broken);
        std::ofstream(folder.path() / "UiStyle.json") << broken.dump();
        engine::Resources assets(folder.path());
        try {
            assets.Load<UiStyle>(UiStyle::kResourceName);
            ADD_FAILURE() << "read without complaint: " << c.key;
        } catch (const engine::ResourceError& error) {
            EXPECT_EQ(error.key(), c.key);
            EXPECT_NE(error.file().find("UiStyle"), std::string::npos);
        }
    }
    engine::Resources good(MORVANE_RESOURCE_DIR);
    const UiStyle& style = good.Load<UiStyle>(UiStyle::kResourceName);
    try {
        style.Button("shiny");
        ADD_FAILURE() << "an unknown look was found";
    } catch (const engine::ResourceError& error) {
        EXPECT_EQ(error.key(), "buttons.shiny");
    }
}

// Every canvas the game makes follows the sheet's rule. As shipped, a tablet's height decides,
// so its canvas is wider than the reference and as tall, and a phone's width decides as before;
// a sheet with another rule gets that rule.
TEST(KitCanvas, ScalesAsTheSheetSays) {
    std::ifstream in(std::string(MORVANE_RESOURCE_DIR) + "/UiStyle.json");
    nlohmann::json byWidth = nlohmann::json::parse(in);
    byWidth["canvas"] = {{"reference", {540, 960}}, {"narrowMatch", 0}, {"wideMatch", 0}};
    test_support::TempFolder folder;
    std::ofstream(folder.path() / "UiStyle.json") << byWidth.dump();
    struct Case {
        std::filesystem::path resources;
        int width, height;
        Vec2 size;  // the canvas in reference units
    };
    const std::vector<Case> cases = {
        {MORVANE_RESOURCE_DIR, 390, 844, {1080, 844 * 1080.0f / 390}},
        {MORVANE_RESOURCE_DIR, 768, 1024, {768 * 1920.0f / 1024, 1920}},
        {folder.path(), 768, 1024, {540, 720}},
    };
    for (const Case& c : cases) {
        engine::EngineOptions options;
        options.resourceDir = c.resources;
        engine::Engine game(options);
        game.screen().width = c.width;
        game.screen().height = c.height;
        engine::GameObject* object = game.CreateObjectWith<engine::RectTransform>("Screen");
        content::kit::AddCanvas(*object);
        Vec2 size = content::kit::RectOf(*object).rect().size();
        EXPECT_NEAR(size.x, c.size.x, 0.5f) << c.resources << " " << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.size.y, 0.5f) << c.resources << " " << c.width << "x" << c.height;
    }
}

// A kept card follows its area: it moves down and then shrinks as the area gets shorter, and
// stands where it was authored again once there is room, its top always clear of what is above.
// What is placed from the card hears each fit, once.
TEST_F(Kit, AKeptCardRefitsWhenItsAreaChangesHeight) {
    engine::RectTransform& area =
        ui.Group(canvas, "Area", Place::At({0.5f, 0.5f}, {0, 0}, {1080, 1900}));
    const Place authored = Place::At({0.5f, 0.5f}, {0, 150}, {900, 1000});
    engine::RectTransform& card = ui.Panel(area, "Card", "card", authored);
    std::vector<content::kit::FittedCard> heard;
    content::kit::KeepCardFitted(
        card, authored, {300, 200, 0},
        [&heard](const content::kit::FittedCard& f) { heard.push_back(f); });
    ASSERT_EQ(heard.size(), 1u) << "the first fit, at once";
    struct Case {
        float areaHeight, centre, scale;
    };
    // 1900: at its place. 1650: down until its top is 300 below the area's top. 1300: 800 units
    // between the lines, so at 0.8 and down against the bottom line.
    for (Case c :
         {Case{1900, 150, 1}, Case{1650, 25, 1}, Case{1300, -50, 0.8f}, Case{1900, 150, 1}}) {
        area.set_sizeDelta({1080, c.areaHeight});
        game.Step(1 / 60.0f);
        EXPECT_NEAR(card.anchoredPosition().y, c.centre, 0.01f) << c.areaHeight;
        EXPECT_NEAR(card.localScale().x, c.scale, 1e-4f) << c.areaHeight;
        ASSERT_FALSE(heard.empty());
        EXPECT_NEAR(heard.back().place.position.y, c.centre, 0.01f) << c.areaHeight;
        EXPECT_NEAR(heard.back().scale, c.scale, 1e-4f) << c.areaHeight;
    }
    game.Step(1 / 60.0f);
    // Built at 1900, then 1650, 1300 and 1900 again: the frames at a height already fitted for
    // tell nothing.
    EXPECT_EQ(heard.size(), 4u);
}

// Children line up by their own sizes, gaps between, the line placed at the start, middle or
// end; hidden children take no room, and a child added later is in line by the next frame.
TEST_F(Kit, RowsAndColumnsLineUpTheirShownChildren) {
    engine::LayoutGroup& row = ui.Row(canvas, "Row", "small", Place::Sized({1000, 200}));
    row.spacing = 10;
    for (float width : {100.0f, 200.0f, 300.0f}) {
        ui.Group(*row.transform(), "W" + std::to_string(int(width)), Place::Sized({width, 50}));
    }
    row.transform()->Find("W200")->gameObject()->SetActive(false);
    struct Case {
        engine::LayoutAlign along;
        float firstLeft;
    };
    // Row at x 40..1040; the line is 100 + 10 + 300 = 410 long.
    for (Case c : {Case{engine::LayoutAlign::Start, 40}, Case{engine::LayoutAlign::Center, 335},
                   Case{engine::LayoutAlign::End, 630}}) {
        row.alongAxis = c.along;
        row.Arrange();
        Rect first = ScreenRect(*row.transform()->Find("W100"));
        Rect last = ScreenRect(*row.transform()->Find("W300"));
        EXPECT_NEAR(first.x, c.firstLeft, 0.01f);
        EXPECT_NEAR(last.x, first.x + 110, 0.01f) << "the hidden one takes no room";
        EXPECT_NEAR(first.center().y, 960, 0.01f);
    }

    engine::LayoutGroup& column = ui.Column(canvas, "Column", "small", Place::Fill());
    column.spacing = 0;
    column.alongAxis = engine::LayoutAlign::Start;
    column.acrossAxis = engine::LayoutAlign::End;
    static_cast<engine::RectTransform*>(column.transform())->set_pivot({0.5f, 1});
    ui.Group(*column.transform(), "Top", Place::Sized({100, 100}));
    game.Step(1 / 60.0f);
    ui.Group(*column.transform(), "Next", Place::At({0, 0}, {5, 5}, {200, 50}));
    game.Step(1 / 60.0f);
    Rect top = ScreenRect(*column.transform()->Find("Top"));
    Rect next = ScreenRect(*column.transform()->Find("Next"));
    EXPECT_EQ(top, (Rect{980, 1820, 100, 100})) << "at the top right, under a pivot off the middle";
    EXPECT_EQ(next, (Rect{880, 1770, 200, 50})) << "added later, placed below";
}

TEST_F(Kit, TheSafeAreaKeepsClearOfTheCutOutsAndTheMargin) {
    engine::RectTransform& safe = ui.SafeArea(canvas);
    Rect plain = ScreenRect(safe);
    float margin = ui.style().safeMargin;
    EXPECT_EQ(plain, (Rect{margin, margin, 1080 - 2 * margin, 1920 - 2 * margin}));
    // A notch and a home bar, on a screen of half the pixels: insets come in pixels.
    game.screen().width = 540;
    game.screen().height = 960;
    game.screen().safeTop = 60;
    game.screen().safeBottom = 20;
    game.Step(1 / 60.0f);
    Rect cut = ScreenRect(safe);
    EXPECT_NEAR(cut.y + cut.height, 960 - 60, 0.01f);
    EXPECT_NEAR(cut.y, 20, 0.01f);
    EXPECT_NEAR(cut.x, margin / 2, 0.01f) << "the margin scales with the canvas";
}

TEST_F(Kit, AButtonsContentFitsItsFaceAndItsSideGreysWithIt) {
    content::kit::KitButton buy =
        ui.Button(canvas, "Buy", "warm", {content::kit::Icon::Gift, {}, "BUY", "250"},
                  Place::Sized({500, 140}));
    game.Step(1 / 60.0f);
    ASSERT_TRUE(buy.icon && buy.label && buy.price);
    Rect face = ScreenRect(*buy.face->transform());
    float right = face.x;
    for (engine::Graphic* piece : std::vector<engine::Graphic*>{buy.icon, buy.label, buy.price}) {
        Rect r = ScreenRect(*piece->transform());
        EXPECT_GE(r.x, right - 0.01f) << "left to right, apart";
        EXPECT_LE(r.x + r.width, face.x + face.width + 0.01f);
        EXPECT_GE(r.y, face.y - 0.01f);
        right = r.x + r.width;
    }
    EXPECT_EQ(buy.price->text(), "250");
    EXPECT_TRUE(buy.rect->gameObject()->GetComponent<content::PressScale>());

    auto* shade = buy.rect->Find("Shade")->gameObject()->GetComponent<engine::Image>();
    buy.button->set_interactable(false);
    for (int i = 0; i < 20; ++i) {
        game.Step(1 / 60.0f);
    }
    EXPECT_NE(buy.face->tintColor(), engine::Color::White());
    EXPECT_EQ(shade->tintColor(), buy.face->tintColor());
}

TEST(KitIcons, EveryIconIsItsOwnFigureOnAClearGround) {
    content::kit::IconInks inks =
        engine::Resources(MORVANE_RESOURCE_DIR).Load<UiStyle>(UiStyle::kResourceName).icons;
    std::set<const engine::Sprite*> sprites;
    for (content::kit::Icon icon : content::kit::AllIcons()) {
        SCOPED_TRACE(std::string(content::kit::NameOf(icon)));
        auto sprite = content::kit::IconSprite(icon, inks, 64);
        ASSERT_TRUE(sprite && sprite->texture);
        const engine::Texture& pixels = *sprite->texture;
        int opaque = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                opaque += pixels.GetPixel(x, y).a > 0.9f ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, 64 * 64 / 10) << "a figure, not a speck";
        EXPECT_LT(opaque, 64 * 64 * 9 / 10) << "a figure, not a block";
        EXPECT_EQ(pixels.GetPixel(0, 63).a, 0) << "on a clear ground";
        EXPECT_TRUE(sprites.insert(sprite.get()).second);
        EXPECT_EQ(content::kit::IconSprite(icon, inks, 64), sprite) << "painted once";
        for (const content::IconShape& shape : content::kit::IconShapes(icon, inks)) {
            for (Vec2 p : shape.outline) {
                EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << "," << p.y;
            }
        }
    }
}

}  // namespace
