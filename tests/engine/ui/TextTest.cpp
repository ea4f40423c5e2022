#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextWrap.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::TextRun;

// An empty colour means that no tag set one, which differs from any actual colour when runs are
// compared.
TextRun MakeRun(std::string text, std::optional<Color> color = std::nullopt, bool bold = false) {
    TextRun r;
    r.text = std::move(text);
    r.color = color;
    r.bold = bold;
    return r;
}

constexpr Color kRed{1, 0, 0, 1};
// Written as bytes over 255, the way a hex colour is read, so that it can equal the parsed
// #8e44ad.
constexpr Color kPurple{0x8e / 255.0f, 0x44 / 255.0f, 0xad / 255.0f, 1};

TEST(RichText, ColourTagsBecomeRunsAndBadMarkupIsNoMarkup) {
    struct Case {
        const char* text;
        std::optional<std::vector<TextRun>> runs;
    };
    // An empty result and no result differ: empty text parses to zero runs, while broken markup
    // gives nullopt for the whole string. An unknown tag such as <bold> is ordinary text, but a
    // known tag with a bad value, a missing end or a wrong partner fails. Nested tags add up, so y
    // is both bold and red, and #f00 reads as #ff0000.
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

// The lines of a text broken to `width` with the glyph estimate at size 10 (5 per narrow glyph,
// 10 per wide one), spaces at their ends dropped.
std::vector<std::string> WrapLines(std::string_view text, float width, bool* splitWord = nullptr) {
    const std::vector<uint32_t> cps = engine::TextMetrics::Decode(text);
    std::vector<float> advances;
    for (uint32_t cp : cps)
        advances.push_back(engine::TextMetrics().Advance(cp, {"", 10}));
    // Takes one advance per code point, so both vectors must have the same length and order.
    const engine::WrappedText wrapped = engine::WrapText(cps, advances, true, width);
    if (splitWord) *splitWord = wrapped.splitWord;
    std::vector<std::string> lines;
    for (const engine::WrappedLine& line : wrapped.lines) {
        std::string s;
        // Lines are half-open index ranges into the code points, not bytes, so each one has to be
        // encoded again to get UTF-8 back.
        for (size_t i = line.begin; i < line.end; ++i)
            engine::AppendUtf8(s, static_cast<char32_t>(cps[i]));
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        lines.push_back(s);
    }
    return lines;
}

TEST(TextWrap, EachScriptBreaksWhereItsReadersExpect) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* text;
        float width;
        Lines lines;
    };
    // Where a forbidden character would start a line, the one before it moves down too. At width
    // 55 five kana fit, but the sixth is the small ッ, so the break falls before ア and leaves スピード.
    // In the quotation, 「 would end the first line and 」 would start the third, so both breaks
    // move back by one.
    const Case cases[] = {
        {"Latin at spaces", "cure the patients", 50, Lines{"cure the", "patients"}},
        {"Korean at spaces, never between syllables", "병원 가속 버튼", 35, Lines{"병원", "가속", "버튼"}},
        {"Chinese between characters", "病人在医院里", 35, Lines{"病人在", "医院里"}},
        {"Japanese between characters", "スピードアップ", 65, Lines{"スピードアッ", "プ"}},
        {"no line starts with a small kana", "スピードアップ", 55, Lines{"スピード", "アップ"}},
        {"no line starts with 。", "病人在。医院", 30, Lines{"病人", "在。医", "院"}},
        {"no line starts with ！", "好的！好的", 20, Lines{"好", "的！", "好的"}},
        {"no line starts with 」 nor ends with 「", "他说「你好」", 30, Lines{"他说", "「你", "好」"}},
        {"no line starts with a Latin full stop", "病人等待.", 40, Lines{"病人等", "待."}},
        {"a newline always breaks", "ab\ncd", 100, Lines{"ab", "cd"}},
    };
    for (const Case& c : cases) {
        // Starts as true, so the check below also proves that the flag was written. Moving a break
        // to respect punctuation does not count as splitting a word.
        bool split = true;
        EXPECT_EQ(WrapLines(c.text, c.width, &split), c.lines) << c.what;
        EXPECT_FALSE(split) << c.what;
    }
}

TEST(TextWrap, AWordLongerThanTheLineBreaksWhereItMust) {
    bool split = false;
    EXPECT_EQ(WrapLines("가나다라마바", 35, &split), (std::vector<std::string>{"가나다", "라마바"}));
    EXPECT_TRUE(split) << "a Korean word split is a forced break";
    // Five letters are exactly 25 wide, and a line that just fills the width still fits.
    EXPECT_EQ(WrapLines("abcdefghijkl", 25, &split), (std::vector<std::string>{"abcde", "fghij", "kl"}));
    EXPECT_TRUE(split);
    // All four letters would fit in 20, but then "!" would open the next line, so d goes down with
    // it.
    EXPECT_EQ(WrapLines("abcd!?", 20), (std::vector<std::string>{"abc", "d!?"}))
        << "even a forced break keeps closing punctuation off the start of a line";
}

class TextTest : public ui_test::UiTest {};

TEST_F(TextTest, ALabelKeepsItsMarkupAndShowsRunsOrPlainText) {
    engine::Canvas& canvas = NewCanvas("root");
    auto& label = NewRect("label", canvas, {300, 100}).AddComponent<engine::Text>();
    label.text = "Pay <color=#ff0000ff>500</color>";
    // The runs follow the text field as it stands now; the test assigns it directly and calls
    // nothing to refresh the label.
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
    // The widest line counts, not the sum, and tags take no room: "abcd" is 4 * 10 = 40 against 20
    // for "ab".
    EXPECT_FLOAT_EQ(label.preferredWidth(), 40);
    label.text = "\xe4\xb8\xad\xe6\x96\x87";  // two Chinese characters
    EXPECT_FLOAT_EQ(label.preferredWidth(), 40);

    label.text = "hello world";  // 110 wide in a 50-wide label: "hello " / "world"
    EXPECT_FLOAT_EQ(label.preferredHeight(), 48);
    label.lineSpacing = 1.5f;
    // Spacing scales every line, the last one included: 2 * 24 * 1.5 = 72.
    EXPECT_FLOAT_EQ(label.preferredHeight(), 72);
    label.lineSpacing = 1;
    label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    // Without wrapping the label's width no longer matters, and the text is a single line of 24.
    EXPECT_FLOAT_EQ(label.preferredHeight(), 24);
    label.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    label.text = "abcdefghijkl";  // one long word breaks where it must: 5 + 5 + 2
    EXPECT_FLOAT_EQ(label.preferredHeight(), 72);
}

}  // namespace

namespace {

class BestFitTest : public ui_test::UiTest {};

// Size 30 gives 15 per narrow glyph, 30 per wide one and 36 per line.
TEST_F(BestFitTest, ALabelTooBigForItsBoxShrinksDownToTheMinimum) {
    struct Case {
        const char* what;
        const char* text;
        engine::Vector2 box;
        int32_t shown;
    };
    // At 30 the seven kana need 210 of 190, and two lines would be 72 high in 50, so the size
    // drops until 7 * 27 = 189 fits. The long word could be split at 30 into two lines, 72 in 100,
    // but that is refused, and 15 letters at 25 take 187.5. The last text does not fit even at 20,
    // three lines of 24 in 50, and stays at that minimum.
    const Case cases[] = {
        {"fits as it is", "Speed up", {190, 50}, 30},
        {"one line too wide for a one-line box", "スピードアップ", {190, 50}, 27},
        {"wraps at full size where the box holds two lines", "hello world hello", {190, 100}, 30},
        {"a word split is no fit", "Hospitalisation", {190, 100}, 25},
        {"no smaller than the minimum", "スピードアップスピードアップスピードアップ", {190, 50}, 20},
    };
    engine::Canvas& canvas = NewCanvas("root");
    for (const Case& c : cases) {
        auto& label = NewRect(c.what, canvas, c.box).AddComponent<engine::Text>();
        label.fontSize = 30;
        label.text = c.text;
        EXPECT_EQ(label.shownFontSize(), c.shown) << c.what;
        // Shrinking must not feed back into layout: the preferred width is that of the unwrapped
        // text at size 30, whatever size is shown.
        EXPECT_FLOAT_EQ(label.preferredWidth(), label.Measure(30, false, 0).width)
            << c.what << ": layout still measures the font size";
    }

    auto& label = NewRect("label", canvas, {190, 50}).AddComponent<engine::Text>();
    label.fontSize = 30;
    label.text = "スピードアップ";
    label.resizeTextForBestFit = false;
    EXPECT_EQ(label.shownFontSize(), 30) << "best fit off";
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 28;
    // 7 * 28 = 196 is still wider than 190, but the minimum wins over the fit.
    EXPECT_EQ(label.shownFontSize(), 28) << "a higher minimum";
    label.resizeTextMinSize = 20;
    RectOf(label.gameObject()).sizeDelta = {220, 50};
    // The box now holds the 210 that the text needs at full size, and the label has to notice a
    // change of its rectangle as well as of its text.
    EXPECT_EQ(label.shownFontSize(), 30) << "a wider box needs no shrinking";
    label.text = "スピードアップスピードアップ";
    // Fourteen kana at 21 take two lines, 50.4 in all, and this counts as a fit for 50, so the
    // height limit is not exact to the fraction.
    EXPECT_EQ(label.shownFontSize(), 21) << "a longer text is fitted again: two lines of 25.2 in 50";
}

}  // namespace
