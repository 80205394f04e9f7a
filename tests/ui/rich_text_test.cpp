/*
 * Checks that rich text markup is split into plain text and styled runs. A tag counts only if its
 * name is known, its value parses and it is properly closed with a bracket; anything else stays in
 * the text as written. Styles nest, so closing a tag brings back the style around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/rich_text.h"

namespace {

using engine::Color;
using engine::ParseRichText;
using engine::TextRun;

TEST(RichText, PlainTextDropsKnownTagsAndKeepsSlips) {
    struct Case {
        const char* source;
        const char* plain;
    };
    const std::vector<Case> cases = {
        {"LEVEL 3", "LEVEL 3"},
        {"<b>$12</b>K", "$12K"},
        {"<color=#FFCC00>MAX</color>", "MAX"},
        {"<COLOR=\"red\"><size=80%>x</size></COLOR>", "x"},
        {"<b><i>a</i>b</b>", "ab"},
        {"a < b > c", "a < b > c"},
        {"<wave>hi</wave>", "<wave>hi</wave>"},
        {"</b>closes nothing", "</b>closes nothing"},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad</color>"},
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"<b=1>x", "<b=1>x"},
        {"unclosed <b", "unclosed <b"},
        {"<<b>x</b>", "<x"},
    };
    engine::Engine game;
    auto* text = game.CreateObject("t")->AddComponent<engine::RichText>();
    for (const Case& c : cases) {
        // One component serves every case, so each set_text must replace the earlier plain text,
        // while text() keeps the source with its tags.
        text->set_text(c.source);
        EXPECT_EQ(text->plainText(), c.plain) << c.source;
        EXPECT_EQ(text->text(), c.source);
    }
    // With markup off, even valid tags are ordinary characters.
    text->set_richText(false);
    text->set_text("<b>x</b>");
    EXPECT_EQ(text->plainText(), "<b>x</b>");
}

TEST(RichText, RunsCarryTheStyleOfTheirTags) {
    std::vector<TextRun> runs = ParseRichText(
        "Get <color=#FF000080><b>2X</b></color> <size=+10>coins</size><size=50%>!</size>",
        Color::White(), 40);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Get ");
    EXPECT_EQ(runs[0].color, Color::White());
    EXPECT_EQ(runs[1].text, "2X");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_FALSE(runs[2].bold);
    EXPECT_EQ(runs[3].text, "coins");
    // Both sizes work from the base of 40: +10 gives 50, and 50% gives 20 because the earlier size
    // tag is already closed.
    EXPECT_EQ(runs[3].fontSize, 50);
    EXPECT_EQ(runs[4].fontSize, 20);

    std::vector<TextRun> nested =
        ParseRichText("<color=#00F>a<color=red>b</color>c</color>d", Color::Black(), 10);
    // Closing red returns to the outer blue, and closing blue returns to the base colour passed
    // in.
    ASSERT_EQ(nested.size(), 4u);
    EXPECT_EQ(nested[0].color, (Color{0, 0, 1}));
    EXPECT_EQ(nested[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(nested[2].color, (Color{0, 0, 1}));
    EXPECT_EQ(nested[3].color, Color::Black());
}

}  // namespace
