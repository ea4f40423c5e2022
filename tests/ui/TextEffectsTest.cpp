// Typing labels and the auto-scrolling text.

#include <gtest/gtest.h>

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

class TypeWriterTest : public UITest {
  protected:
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
    for (const Case c : {Case{LanguageId::English, 40}, Case{LanguageId::Japanese, 20},
                         Case{LanguageId::ChineseSimplified, 20}}) {
        LanguageMgr::GetInstance().SetSystemLanguage(c.language);
        EXPECT_EQ(MakeWriter().charsPerSecond, c.expected) << engine::ToString(c.language);
    }
}

TEST_F(TypeWriterTest, ColourElementsStayWholeWhileTyping) {
    LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::Japanese);
    struct Case {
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

TEST_F(TypeWriterTest, ReportsTheEndOnce) {
    TypeWriter& w = MakeWriter();
    TypeAll(w, "hello");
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
    StepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(w.IsComplete());
}

TEST_F(TypeWriterTest, StopShowsTheWholeTextAndCallsBackOnce) {
    TypeWriter& w = MakeWriter();
    w.StartTyper("<color=#ff0000ff>long</color> text", [this] { ++callbacks; });
    StepFrames(4);
    w.StopTyper();
    EXPECT_EQ(label->text, "<color=#ff0000ff>long</color> text");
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
    StepSeconds(0.06);
    EXPECT_EQ(label->text, "a");
    StepSeconds(0.2);
    EXPECT_EQ(label->text, "abc");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(typer->IsActive());
}

TEST_F(TyperTextTest, EmptyTextDoesNothingAndStopDropsTheCallback) {
    label->text = "kept";
    typer->StartTyper("", [this] { ++callbacks; });
    StepSeconds(0.5);
    EXPECT_EQ(label->text, "kept");
    typer->StartTyper("abcdef", [this] { ++callbacks; });
    StepSeconds(0.06);
    typer->StopTyper();
    EXPECT_EQ(label->text, "abcdef");
    StepSeconds(0.5);
    EXPECT_EQ(callbacks, 0);
}

class AutoScrollTextTest : public UITest {
  protected:
    // root / frame (400 x 200) / two copies of the text.
    AutoScrollText& Make(int lines) {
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
        relay = &EventTriggerListener::Get(frame);
        return root.AddComponent<AutoScrollText>();
    }
    float Y(int i) const { return texts[i]->rectTransform()->anchoredPosition.y; }
    engine::Text* texts[2] = {nullptr, nullptr};
    EventTriggerListener* relay = nullptr;
};

TEST_F(AutoScrollTextTest, TextThatFitsNeverMovesAndShowsOneCopy) {
    AutoScrollText& scroll = Make(2);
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
    EXPECT_FLOAT_EQ(start, (200 - h) / 2);
    EXPECT_FLOAT_EQ(Y(1), start - (h + 40));

    StepSeconds(1.9);
    EXPECT_EQ(Y(0), start) << "no scrolling in the first 2 s";
    StepSeconds(0.2);
    EXPECT_GT(Y(0), start);
    EXPECT_FLOAT_EQ(Y(1) - Y(0), -(h + 40)) << "the copies move together";

    // Up to the turn: the second copy leads from where the first started, and it pauses there.
    int frames = 0;
    while (Y(1) != start && frames < 2000) {
        StepFrames(1);
        ++frames;
    }
    ASSERT_LT(frames, 2000);
    EXPECT_EQ(scroll.CurFirstTextIndex(), 1);
    EXPECT_FLOAT_EQ(Y(0), start - (h + 40));
    StepSeconds(1.9);
    EXPECT_EQ(Y(1), start);
    StepSeconds(0.2);
    EXPECT_GT(Y(1), start);
}

TEST_F(AutoScrollTextTest, TouchHoldsItAndReleaseResumesAtOnce) {
    AutoScrollText& scroll = Make(20);
    StepSeconds(2.5);
    ASSERT_TRUE(scroll.NeedScroll());
    relay->onDown(nullptr);
    const float held = Y(0);
    StepSeconds(1);
    EXPECT_EQ(Y(0), held);
    relay->onUp(nullptr);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(0), held + 2);
}

TEST_F(AutoScrollTextTest, DragAfterALongPressDoesNotScrollUntilLifted) {
    Make(20);
    StepFrames(1);
    engine::PointerEventData drag;
    drag.delta = {0, 30};
    const float before = Y(0);

    relay->onDown(nullptr);
    relay->onLongTouch(nullptr);
    relay->onBeginDrag(drag);
    relay->onDrag(drag);
    EXPECT_EQ(Y(0), before);
    relay->onEndDrag(drag);
    relay->onUp(nullptr);

    relay->onDown(nullptr);
    relay->onBeginDrag(drag);
    relay->onDrag(drag);
    EXPECT_FLOAT_EQ(Y(0), before + 30);
    EXPECT_FLOAT_EQ(Y(1), before + 30 - (texts[0]->preferredHeight() + 40));
}

}  // namespace
