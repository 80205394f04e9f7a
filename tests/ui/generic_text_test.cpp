// The text wrapper writes into and reads from the text it was set up with, and only that one.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"
#include "ui/generic_text.h"

namespace {

using Core::UISystem::VN_UIComponents_GenericText;

TEST(GenericText, WritesAndReadsTheChosenTextOnly) {
    engine::Engine game;
    engine::GameObject* object = game.CreateObjectWith<engine::RectTransform>("cost");
    auto* plain = game.CreateObjectWith<engine::RectTransform>("plain", object->transform())
                      ->AddComponent<engine::Text>();
    auto* rich = game.CreateObjectWith<engine::RectTransform>("rich", object->transform())
                     ->AddComponent<engine::RichText>();
    auto* text = object->AddComponent<VN_UIComponents_GenericText>();
    // Both texts are assigned, so `useRichText` alone decides which one is used.
    text->plainText = plain;
    text->richText = rich;

    text->SetText("$1.2k");
    EXPECT_EQ(plain->text(), "$1.2k");
    EXPECT_EQ(rich->text(), "");
    // Switching only redirects later reads and writes; neither text is copied into the other, so
    // each keeps its last value.
    text->useRichText = true;
    text->set_text("<b>MAX</b>");
    EXPECT_EQ(rich->text(), "<b>MAX</b>");
    EXPECT_EQ(plain->text(), "$1.2k");
    EXPECT_EQ(text->text(), "<b>MAX</b>") << "markup and all";
    text->useRichText = false;
    EXPECT_EQ(text->GetContext(), "$1.2k");

    game.Destroy(plain->gameObject());
    // The destroyed text goes at the end of a frame, so one has to run before it counts as
    // missing.
    game.Step(1.0f / 60);
    // `useRichText` is false, so this write is meant for the destroyed text and must not fall back
    // to the rich one.
    text->SetText("LEVEL 2");
    EXPECT_EQ(text->GetContext(), "") << "a missing text is written to and read as nothing";
    EXPECT_EQ(rich->text(), "<b>MAX</b>");
}

}  // namespace
