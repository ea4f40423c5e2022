// Typing labels and the auto-scrolling text.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
// GCC 12 reports a false maybe-uninitialized inside <regex> in sanitizer builds.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "ui/AutoScrollText.h"
#include "ui/EventTriggerListener.h"
#include "ui/TypeWriter.h"
#include "ui/TyperText.h"
#include "ui/UIFixture.h"

namespace {

using engine::GameObject;

// A byte of the form 10xxxxxx continues a UTF-8 character, so every other byte starts one. The
// text's length is added as a last entry: "a你" gives 0, 1 and 4, so the list is one longer than
// the number of characters and neighbouring entries bound a character.
std::vector<size_t> CodePointStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// A count beyond the end is cut to the last entry, which returns the whole text. Empty text has
// the single entry 0 and gives an empty string.
std::string FirstCodePoints(const std::string& text, size_t n) {
    const std::vector<size_t> starts = CodePointStarts(text);
    return text.substr(0, starts[std::min(n, starts.size() - 1)]);
}

// The rule the writer typed by before it scanned its line once: the text's "<tag>text</tag>"
// elements found by regex and stripped, each typed step cut from the text as given and closed
// with "</color>" inside an element, an opening colour tag at the cursor jumped over. What it
// shows step by step.
std::vector<std::string> OldRuleSteps(const std::string& val) {
    const std::vector<size_t> starts = CodePointStarts(val);
    // Turns a byte offset from the regex into a character index by binary search. In "你好<" the
    // bracket is at byte 6 and has index 2.
    auto indexOf = [&](size_t byte) {
        return static_cast<int>(std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
    };
    const int valLength = static_cast<int>(starts.size()) - 1;
    // The text between the tags may not contain '<', so with nested elements the innermost one
    // matches and the outer tags are left in the text.
    const std::regex tag("<[^>]*>[^<]*</[^>]*>");
    const std::regex inside(">.*<");
    std::string full;
    // Maps a character's index in the stripped text to its index in `val`, with a flag for being
    // inside an element.
    std::map<int, std::pair<int, bool>> realPos;
    auto copy = [&](int from, int to, bool in) {
        for (int i = from; i < to; ++i) {
            full.append(val, starts[static_cast<size_t>(i)],
                        starts[static_cast<size_t>(i) + 1] - starts[static_cast<size_t>(i)]);
            // The key is the map's size before the insertion, so keys run 0, 1, 2 in step with the
            // characters appended to `full`.
            realPos[static_cast<int>(realPos.size())] = {i, in};
        }
    };
    int copied = 0;
    bool any = false;
    for (auto it = std::sregex_iterator(val.begin(), val.end(), tag); it != std::sregex_iterator(); ++it) {
        any = true;
        const auto begin = static_cast<size_t>(it->position());
        const std::string element = it->str();
        // Text between the previous element and this one is copied as lying outside.
        copy(copied, indexOf(begin), false);
        std::smatch m;
        // These bounds hold when the pattern below finds nothing: its dot does not match a line
        // break, so an element such as "a\nb" in colour tags relies on them.
        size_t innerBegin = element.find('>') + 1;
        size_t innerEnd = element.rfind('<');
        if (std::regex_search(element, m, inside)) {
            // The match includes both brackets, so one is taken off each end. For "<b>ab</b>" it
            // is ">ab<" at 2 with length 4, which gives bytes 3 up to 5.
            innerBegin = static_cast<size_t>(m.position()) + 1;
            innerEnd = static_cast<size_t>(m.position() + m.length()) - 1;
        }
        copy(indexOf(begin + innerBegin), indexOf(begin + innerEnd), true);
        copied = indexOf(begin + element.size());
    }
    // Copies what follows the last element. With no element at all the map stays empty and the
    // lookup further down falls back to the plain index.
    if (any)
        copy(copied, valLength, false);
    else
        full = val;
    const std::vector<size_t> fullStarts = CodePointStarts(full);
    const int length = static_cast<int>(fullStarts.size()) - 1;
    auto at = [&](int i) { return full[fullStarts[static_cast<size_t>(i)]]; };
    std::vector<std::string> steps;
    for (int offset = 0; offset < length;) {
        // An opening colour tag is 17 characters: the eight of "<color=#", eight digits and the
        // closing bracket. Such a tag is still in `full` only when it was not part of a matched
        // element.
        while (length - offset >= 17 && at(offset) == '<' && at(offset + 16) == '>' &&
               at(offset + 1) != '/' &&
               full.compare(fullStarts[static_cast<size_t>(offset)], 8, "<color=#") == 0)
            offset += 17;
        // The jump above may already have reached the end, so the step is limited to the length.
        offset = std::min(offset + 1, length);
        const auto found = realPos.find(offset - 1);
        const auto [realIdx, in] = found != realPos.end() ? found->second : std::pair{offset - 1, false};
        // For "ab<color=#ff0000ff>cd</color>ef", offset 3 means the stripped character 2, the "c",
        // found at index 19 of the original. The first 20 characters are taken and the closing tag
        // is added.
        std::string shown = FirstCodePoints(val, static_cast<size_t>(realIdx) + 1) + (in ? "</color>" : "");
        // Equal neighbours are merged because TypeAll also records a text only when it changes.
        if (steps.empty() || steps.back() != shown) steps.push_back(std::move(shown));
    }
    return steps;
}

class TypeWriterTest : public UITest {
  protected:
    // Each call builds a new object and points `label` at its text, so a test that makes several
    // writers reads the latest one. The old text shows whether the writer has touched the label.
    TypeWriter& MakeWriter(bool rich = true) {
        GameObject& go = GameObject::Create("talk", nullptr, true);
        label = &go.AddComponent<engine::Text>();
        label->supportRichText = rich;
        label->text = "old";
        TypeWriter& w = go.AddComponent<TypeWriter>();
        w.onFinished.AddListener([this] { ++finished; });
        return w;
    }
    // The distinct texts the label shows, frame by frame, until typing ends.
    std::vector<std::string> TypeAll(TypeWriter& w, const std::string& text) {
        // Collects a text only when it differs from the last, since a character stays on show for
        // several frames. The limit of 600 frames, ten seconds, ends the loop if typing never
        // completes.
        w.StartTyper(text, [this] { ++callbacks; });
        std::vector<std::string> shown;
        for (int i = 0; i < 600 && !w.IsComplete(); ++i) {
            StepFrames(1);
            if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
        }
        return shown;
    }
    engine::Text* label = nullptr;
    int finished = 0;
    int callbacks = 0;
};

TEST_F(TypeWriterTest, SpeedFollowsTheLanguage) {
    struct Case {
        LanguageId language;
        int32_t expected;
    };
    // The writer is made after the language is set, so each row reads the speed of a newly created
    // one.
    for (const Case c : {Case{LanguageId::English, 40}, Case{LanguageId::Japanese, 20},
                         Case{LanguageId::ChineseSimplified, 20}}) {
        LanguageMgr::GetInstance().SetSystemLanguage(c.language);
        EXPECT_EQ(MakeWriter().charsPerSecond, c.expected) << engine::ToString(c.language);
    }
}

TEST_F(TypeWriterTest, ColourElementsStayWholeWhileTyping) {
    // At 20 characters a second each one lasts three frames at 60 a second, so no step is skipped.
    LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::Japanese);
    struct Case {
        // Without rich text the tags are ordinary characters, so "a<b>" takes four steps.
        bool rich;
        std::string text;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {true,
         "ab<color=#ff0000ff>cd</color>ef",
         {"a", "ab", "ab<color=#ff0000ff>c</color>", "ab<color=#ff0000ff>cd</color>",
          "ab<color=#ff0000ff>cd</color>e", "ab<color=#ff0000ff>cd</color>ef"}},
        // Characters are code points, never bytes of one.
        {true,
         "你好<color=#00ff00ff>世界</color>",
         {"你", "你好", "你好<color=#00ff00ff>世</color>", "你好<color=#00ff00ff>世界</color>"}},
        {true, "plain", {"p", "pl", "pla", "plai", "plain"}},
        {false, "a<b>", {"a", "a<", "a<b", "a<b>"}},
    };
    for (const Case& c : cases) {
        TypeWriter& w = MakeWriter(c.rich);
        EXPECT_EQ(TypeAll(w, c.text), c.steps) << c.text;
    }
}

// Each typed step against the rule typed by before, and always sound markup: a step shows the
// first characters of the line and nothing of its tags. Nested elements are closed inside out,
// where the old rule left the outer one open (its tags shown as written) and typed the outer
// closing tag letter by letter.
TEST_F(TypeWriterTest, TypedStepsMatchTheOldRuleAndCloseNestedElements) {
    LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::Japanese);
    struct Case {
        std::string text;
        std::vector<std::string> nested;  // empty: the old rule's steps
    };
    const std::string red = "<color=#ff0000ff>";
    const std::string green = "<color=#00ff00ff>";
    const std::vector<Case> cases = {
        {"plain text", {}},
        {red + "go</color> now", {}},
        {"now " + red + "go</color>", {}},
        {red + "a\nb</color>c", {}},
        {"x" + red + "a</color>" + green + "b</color>", {}},
        {"病人" + green + "挂号</color>完毕", {}},
        {"<b>bold</b> then",
         {"<b>b</b>", "<b>bo</b>", "<b>bol</b>", "<b>bold</b>", "<b>bold</b> ", "<b>bold</b> t",
          "<b>bold</b> th", "<b>bold</b> the", "<b>bold</b> then"}},
        {red + "a" + green + "b</color>c</color>d",
         {red + "a</color>", red + "a" + green + "b</color></color>",
          red + "a" + green + "b</color>c</color>", red + "a" + green + "b</color>c</color>d"}},
        {"<b>重" + red + "要</color></b>", {"<b>重</b>", "<b>重" + red + "要</color></b>"}},
    };
    for (const Case& c : cases) {
        TypeWriter& w = MakeWriter();
        const std::vector<std::string> steps = TypeAll(w, c.text);
        const std::vector<std::string> old = OldRuleSteps(c.text);
        // Lines without nesting must agree with the old rule. For the others, the old result must
        // also differ from the expected list, which proves that the case covers a real change.
        if (c.nested.empty()) {
            EXPECT_EQ(steps, old) << c.text;
        } else {
            EXPECT_EQ(steps, c.nested) << c.text;
            EXPECT_NE(old, c.nested) << c.text;
        }
        label->text = c.text;
        // The label itself works out the visible characters of the full line, and each step is
        // then put into the same label for comparison. Typing has ended, so nothing overwrites
        // these texts.
        const std::string visible = label->visibleText();
        for (size_t i = 0; i < steps.size(); ++i) {
            label->text = steps[i];
            // Step `i` must show exactly the first `i` + 1 visible characters. A tag left unclosed
            // or typed in part would show up as extra text.
            EXPECT_EQ(label->visibleText(), FirstCodePoints(visible, i + 1)) << steps[i];
        }
    }
}

TEST_F(TypeWriterTest, ReportsTheEndOnce) {
    TypeWriter& w = MakeWriter();
    TypeAll(w, "hello");
    // An extra second after the end gives a repeated report the chance to appear.
    StepSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(w.isActive());
    w.StopTyper();
    EXPECT_EQ(callbacks, 1) << "stopping an idle writer does nothing";
}

TEST_F(TypeWriterTest, EmptyTextFinishesInTheFirstFrame) {
    TypeWriter& w = MakeWriter();
    w.StartTyper("", [this] { ++callbacks; });
    // The end is reported from a frame, so even an empty line needs one step.
    StepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(w.IsComplete());
}

TEST_F(TypeWriterTest, StopShowsTheWholeTextAndCallsBackOnce) {
    TypeWriter& w = MakeWriter();
    w.StartTyper("<color=#ff0000ff>long</color> text", [this] { ++callbacks; });
    // Four frames are too few to type the line, so the stop comes in the middle of it.
    StepFrames(4);
    w.StopTyper();
    EXPECT_EQ(label->text, "<color=#ff0000ff>long</color> text");
    // Stopping has already reported the end; the following frames must not report it again.
    StepSeconds(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TypeWriterTest, NewTextFinishesTheRunningOneFirst) {
    TypeWriter& w = MakeWriter();
    int firstDone = 0;
    w.StartTyper("first text", [&] { ++firstDone; });
    StepFrames(4);
    w.StartTyper("second", [this] { ++callbacks; });
    // Starting a new text first finishes the old one within the same call: its callback has run
    // and its full text is on the label. The new text appears with the next frame.
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(label->text, "first text");
    StepFrames(1);
    EXPECT_EQ(label->text, "s");
    StepSeconds(1);
    EXPECT_EQ(label->text, "second");
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TypeWriterTest, CallbackMayStartTheNextText) {
    TypeWriter& w = MakeWriter();
    // The inner start happens while the writer is still reporting the end of "ab". The new text
    // and its callback survive only if the old run is not cleaned up after that call.
    w.StartTyper("ab", [&] { w.StartTyper("cd", [this] { ++callbacks; }); });
    StepSeconds(1);
    EXPECT_EQ(label->text, "cd");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TypeWriterTest, SlowFrameTypesSeveralCharacters) {
    LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::Japanese);
    TypeWriter& w = MakeWriter();
    w.StartTyper("abcdefghijklmnopqrstuvwxyz");
    StepFrames(1);
    ASSERT_EQ(label->text, "a");
    // The next frame lasts 0.52 s: ten characters at 20 a second.
    engine::Engine::Current().time().unscaledTime += 0.52 - 1.0 / 60.0;
    StepFrames(1);
    EXPECT_EQ(label->text, "abcdefghijk");
}

class TyperTextTest : public UITest {
  protected:
    TyperTextTest() {
        // The language is set before the component exists, and one frame is stepped so that each
        // test begins with a typer that has already had its first frame.
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::Japanese);
        GameObject& go = GameObject::Create("line", nullptr, true);
        label = &go.AddComponent<engine::Text>();
        typer = &go.AddComponent<TyperText>();
        StepFrames(1);
    }
    engine::Text* label = nullptr;
    TyperText* typer = nullptr;
    int callbacks = 0;
};

TEST_F(TyperTextTest, TypesOneCharacterPerIntervalThenCallsBack) {
    typer->StartTyper("abc", [this] { ++callbacks; });
    // One character is due by 0.06 s; the further 0.2 s is enough for the other two and the
    // callback.
    StepSeconds(0.06);
    EXPECT_EQ(label->text, "a");
    StepSeconds(0.2);
    EXPECT_EQ(label->text, "abc");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(typer->IsActive());
}

TEST_F(TyperTextTest, EmptyTextDoesNothingAndStopDropsTheCallback) {
    label->text = "kept";
    // Empty text is ignored altogether: the label keeps its content and the callback never runs,
    // unlike TypeWriter, which reports the end of an empty line.
    typer->StartTyper("", [this] { ++callbacks; });
    StepSeconds(0.5);
    EXPECT_EQ(label->text, "kept");
    typer->StartTyper("abcdef", [this] { ++callbacks; });
    StepSeconds(0.06);
    // The full text appears at once, but here a stop drops the callback, where TypeWriter would
    // call it. The final count of zero covers both starts.
    typer->StopTyper();
    EXPECT_EQ(label->text, "abcdef");
    StepSeconds(0.5);
    EXPECT_EQ(callbacks, 0);
}

class AutoScrollTextTest : public UITest {
  protected:
    // root / frame (400 x 200) / two copies of the text.
    AutoScrollText& Make(int lines) {
        // Hierarchy, sizes and texts are complete before AutoScrollText is added last, so the
        // component finds both copies when it begins. The number of lines decides whether the text
        // is taller than the frame.
        GameObject& root = GameObject::Create("notice", nullptr, true);
        GameObject& frame = GameObject::Create("frame", &root.transform(), true);
        frame.rectTransform()->sizeDelta = {400, 200};
        std::string text = "line";
        for (int i = 1; i < lines; ++i)
            text += "\nline";
        for (int i = 0; i < 2; ++i) {
            GameObject& go = GameObject::Create(i == 0 ? "text0" : "text1", &frame.transform(), true);
            go.rectTransform()->sizeDelta = {400, 200};
            texts[i] = &go.AddComponent<engine::Text>();
            texts[i]->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
            texts[i]->text = text;
        }
        // Tests call this listener's handlers directly to imitate touches on the frame.
        relay = &EventTriggerListener::Get(frame);
        return root.AddComponent<AutoScrollText>();
    }
    float Y(int i) const { return texts[i]->rectTransform()->anchoredPosition.y; }
    engine::Text* texts[2] = {nullptr, nullptr};
    EventTriggerListener* relay = nullptr;
};

TEST_F(AutoScrollTextTest, TextThatFitsNeverMovesAndShowsOneCopy) {
    AutoScrollText& scroll = Make(2);
    // Well past the two-second pause after which a longer text would start to move.
    StepSeconds(5);
    EXPECT_FALSE(scroll.NeedScroll());
    EXPECT_EQ(Y(0), 0);
    EXPECT_FALSE(texts[1]->gameObject().activeSelf());
}

TEST_F(AutoScrollTextTest, ScrollsAfterAPauseAndLoopsWithAPauseAtEachTurn) {
    AutoScrollText& scroll = Make(20);
    StepFrames(1);
    ASSERT_TRUE(scroll.NeedScroll());
    const float h = texts[0]->preferredHeight();
    ASSERT_GT(h, 200);
    const float start = Y(0);
    // Puts the top of the text at the top of the frame, as positions refer to the centres. A
    // height of 600 gives (200 - 600) / 2 = -200, and half the height above that is 100, the
    // frame's upper edge.
    EXPECT_FLOAT_EQ(start, (200 - h) / 2);
    // The second copy follows below with a gap of 40, so a height of 600 puts it 640 lower.
    EXPECT_FLOAT_EQ(Y(1), start - (h + 40));

    StepSeconds(1.9);
    EXPECT_EQ(Y(0), start) << "no scrolling in the first 2 s";
    StepSeconds(0.2);
    EXPECT_GT(Y(0), start);
    EXPECT_FLOAT_EQ(Y(1) - Y(0), -(h + 40)) << "the copies move together";

    // Up to the turn: the second copy leads from where the first started, and it pauses there.
    int frames = 0;
    // The comparison is exact on purpose: at the turn the second copy has to land on the start
    // position itself, not merely near it. The frame limit ends the loop if it never does.
    while (Y(1) != start && frames < 2000) {
        StepFrames(1);
        ++frames;
    }
    ASSERT_LT(frames, 2000);
    EXPECT_EQ(scroll.CurFirstTextIndex(), 1);
    // The copy that has left the frame goes below the new leading one, so the two take turns
    // without end.
    EXPECT_FLOAT_EQ(Y(0), start - (h + 40));
    StepSeconds(1.9);
    EXPECT_EQ(Y(1), start);
    StepSeconds(0.2);
    EXPECT_GT(Y(1), start);
}

TEST_F(AutoScrollTextTest, TouchHoldsItAndReleaseResumesAtOnce) {
    AutoScrollText& scroll = Make(20);
    // Past the first pause, so the text is already moving when it is touched.
    StepSeconds(2.5);
    ASSERT_TRUE(scroll.NeedScroll());
    relay->onDown(nullptr);
    const float held = Y(0);
    StepSeconds(1);
    EXPECT_EQ(Y(0), held);
    relay->onUp(nullptr);
    StepFrames(1);
    // One frame moves it by two units, which shows that a release does not begin another
    // two-second pause.
    EXPECT_FLOAT_EQ(Y(0), held + 2);
}

TEST_F(AutoScrollTextTest, DragAfterALongPressDoesNotScrollUntilLifted) {
    Make(20);
    // A single frame lays out the copies and stays inside the opening pause, so any movement below
    // comes from the drag.
    StepFrames(1);
    engine::PointerEventData drag;
    drag.delta = {0, 30};
    const float before = Y(0);

    relay->onDown(nullptr);
    // The long press comes before the drag and blocks it for as long as the finger stays down.
    relay->onLongTouch(nullptr);
    relay->onBeginDrag(drag);
    relay->onDrag(drag);
    EXPECT_EQ(Y(0), before);
    relay->onEndDrag(drag);
    relay->onUp(nullptr);

    // A new touch without a long press drags again, and the text follows the pointer one to one: a
    // delta of 30 moves both copies by 30.
    relay->onDown(nullptr);
    relay->onBeginDrag(drag);
    relay->onDrag(drag);
    EXPECT_FLOAT_EQ(Y(0), before + 30);
    EXPECT_FLOAT_EQ(Y(1), before + 30 - (texts[0]->preferredHeight() + 40));
}

}  // namespace
