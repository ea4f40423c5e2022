#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::TextRun;

TextRun MakeRun(std::string text, std::optional<Color> color = std::nullopt, bool bold = false) {
    TextRun r;
    r.text = std::move(text);
    r.color = color;
    r.bold = bold;
    return r;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kPurple{0x8e / 255.0f, 0x44 / 255.0f, 0xad / 255.0f, 1};

TEST(RichText, ColourTagsBecomeRunsAndBadMarkupIsNoMarkup) {
    struct Case {
        const char* text;
        std::optional<std::vector<TextRun>> runs;
    };
    const Case cases[] = {
        {"plain", std::vector<TextRun>{MakeRun("plain")}},
        {"<color=#ff0000ff>1.23k</color>", std::vector<TextRun>{MakeRun("1.23k", kRed)}},
        {"Cure <color=#8e44ad>ten</color> patients",
         std::vector<TextRun>{MakeRun("Cure "), MakeRun("ten", kPurple), MakeRun(" patients")}},
        {"<b>x<color=#f00>y</color></b>",
         std::vector<TextRun>{MakeRun("x", {}, true), MakeRun("y", kRed, true)}},
        {"a < b and <bold>", std::vector<TextRun>{MakeRun("a < b and <bold>")}},
        {"", std::vector<TextRun>{}},
        // Malformed: none, so the text reads as plain.
        {"<color=#ff0000>open", std::nullopt},
        {"<b>x</i>", std::nullopt},
        {"x</b>", std::nullopt},
        {"<color=#zz0000>x</color>", std::nullopt},
        {"<color=red>x</color>", std::nullopt},
        {"<size=big>x</size>", std::nullopt},
        {"<color=#ff0000>x</color", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ParseRichText(c.text), c.runs) << c.text;

    const auto sized = engine::ParseRichText("<size=30>big</size>");
    ASSERT_TRUE(sized.has_value());
    EXPECT_EQ((*sized)[0].size, 30);
}

class TextTest : public ui_test::UiTest {};

TEST_F(TextTest, ALabelKeepsItsMarkupAndShowsRunsOrPlainText) {
    engine::Canvas& canvas = NewCanvas("root");
    auto& label = NewRect("label", canvas, {300, 100}).AddComponent<engine::Text>();
    label.text = "Pay <color=#ff0000ff>500</color>";
    ASSERT_EQ(label.runs().size(), 2u);
    EXPECT_EQ(label.runs()[1].color, kRed);
    EXPECT_EQ(label.visibleText(), "Pay 500");
    EXPECT_EQ(label.text, "Pay <color=#ff0000ff>500</color>") << "kept as written";

    label.text = "Pay <color=#ff0000ff>500";
    ASSERT_EQ(label.runs().size(), 1u);
    EXPECT_EQ(label.runs()[0].text, "Pay <color=#ff0000ff>500") << "malformed: shown as it stands";

    label.text = "<b>x</b>";
    label.supportRichText = false;
    EXPECT_EQ(label.visibleText(), "<b>x</b>");
}

TEST_F(TextTest, PreferredSizesComeFromTheGlyphEstimate) {
    engine::Canvas& canvas = NewCanvas("root");
    auto& label = NewRect("label", canvas, {50, 100}).AddComponent<engine::Text>();
    label.fontSize = 20;  // 10 per narrow glyph, 20 per wide one, 24 per line
    label.text = "abcd\n<color=#fff>ab</color>";
    EXPECT_FLOAT_EQ(label.preferredWidth(), 40);
    label.text = "\xe4\xb8\xad\xe6\x96\x87";  // two Chinese characters
    EXPECT_FLOAT_EQ(label.preferredWidth(), 40);

    label.text = "hello world";  // 110 wide in a 50-wide label: "hello " / "world"
    EXPECT_FLOAT_EQ(label.preferredHeight(), 48);
    label.lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(label.preferredHeight(), 72);
    label.lineSpacing = 1;
    label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(label.preferredHeight(), 24);
    label.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    label.text = "abcdefghijkl";  // one long word breaks where it must: 5 + 5 + 2
    EXPECT_FLOAT_EQ(label.preferredHeight(), 72);
}

}  // namespace
