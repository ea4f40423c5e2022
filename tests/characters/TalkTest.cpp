// Talk bubbles over characters and the dialogue page's talking head.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/RoleTalkDlg.h"
#include "characters/RoleTitleFixture.h"
#include "characters/SpineTalkRole.h"
#include "core/GameEvent.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "ui/TypeWriter.h"

namespace {

// Bubbles are checked through their live text: Typed reads the same "bg/txt" child whether
// titles() made the bubble or Bubble() did, so both must keep that layout.
class TalkTest : public RoleTitleTestBase {
  protected:
    // A bubble of its own: "bg/txt" with a typing text.
    RoleTalkDlg& Bubble() {
        // The whole hierarchy stands before RoleTalkDlg is added, so whatever the component looks
        // up below itself is already there.
        auto& bubble = engine::GameObject::Create("bubble", nullptr, true);
        auto& bg = engine::GameObject::Create("bg", &bubble.transform(), true);
        auto& txt = engine::GameObject::Create("txt", &bg.transform(), true);
        txt.AddComponent<engine::Text>();
        txt.AddComponent<TypeWriter>();
        return bubble.AddComponent<RoleTalkDlg>();
    }
    // Returns the text component's own string, not a copy: a caller that keeps the reference sees
    // it change as typing goes on. The lookups are not checked, so the bubble must have its text
    // child.
    static const std::string& Typed(const engine::Transform* bubble) {
        return bubble->Find("bg/txt")->gameObject().GetComponent<engine::Text>()->text;
    }
    // Steps until the bubble shows the whole text; the seconds that took.
    double TypeOut(const engine::Transform* bubble, const std::string& text) {
        double waited = 0;
        // The limit of 5 s keeps a line that never completes from hanging the test. Running out
        // returns 5 or more, which is why the caller asserts a result below 5.
        while (Typed(bubble) != text && waited < 5) {
            StepFrames(1);
            waited += 1.0 / 60;
        }
        return waited;
    }
};

TEST_F(TalkTest, ASelfTalkBubbleTypesItsLineAndGoesASecondLater) {
    RoleBase& patient = Role("patient");
    const std::string line = "Too much litter here";
    titles().AddRoleSelfTalk(&patient, line);
    engine::Transform* bubble = titles().GetRoleTalkTransform(&patient.transform());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->localScale(), (engine::Vector3{0, 0, 0})) << "unseen in the frame it is made";

    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1.0f) << "popped in from the next frame";
    EXPECT_FALSE(Typed(bubble).empty());
    EXPECT_LT(Typed(bubble).size(), line.size()) << "typed, not shown at once";
    ASSERT_LT(TypeOut(bubble, line), 5) << "typing ends";
    // The line is complete here, give or take a frame. Present after 0.9 s and gone after 1.1 s
    // brackets the one second the bubble stays.
    StepSeconds(0.9);
    EXPECT_EQ(titles().GetRoleTalkTransform(&patient.transform()), bubble);
    StepSeconds(0.2);
    EXPECT_EQ(titles().GetRoleTalkTransform(&patient.transform()), nullptr);
    // The pointer is still used after the removal: the bubble is hidden and kept, not destroyed.
    EXPECT_FALSE(Shown(bubble));
}

TEST_F(TalkTest, ABubbleCutShortDoesNotEndItsNextUse) {
    RoleBase& first = Role("first");
    RoleBase& second = Role("second");
    titles().AddRoleSelfTalk(&first, "A long line that is still being typed");
    StepSeconds(0.3);
    // Fetched before the removal, since the role no longer leads to its bubble afterwards.
    engine::Transform* bubble = titles().GetRoleTalkTransform(&first.transform());
    titles().RemoveTalkEvent(&first);
    const std::string line = "Hello there, nurse";
    titles().AddRoleSelfTalk(&second, line);
    // The freed bubble is handed to the next speaker. Without this reuse the rest of the test
    // would prove nothing, hence the ASSERT.
    ASSERT_EQ(titles().GetRoleTalkTransform(&second.transform()), bubble);
    // The cut line ended as the new one began: a second later is before the new line's own end.
    StepSeconds(1.2);
    // A removal left over from the first speaker, one second after its line was cut, would have
    // struck by now, 1.2 s on.
    EXPECT_EQ(Typed(bubble), line);
    EXPECT_EQ(titles().GetRoleTalkTransform(&second.transform()), bubble)
        << "the cut line's end does not remove the second bubble early";
}

TEST_F(TalkTest, RandomLinesComeFromTheSpeakersDepartmentAndAnnounceTheirStartAndEnd) {
    EXPECT_EQ(titles().DoctorTalkDict().At(DepartmentType::Poor).size(), 5u);
    EXPECT_EQ(titles().PatientTalkDict().At(DepartmentType::Reception).size(), 3u);
    for (DepartmentType none : {DepartmentType::GreenHat, DepartmentType::Ward, DepartmentType::Unkown})
        EXPECT_EQ(titles().GetRandomTalking(none, true), "") << engine::ToString(none);

    // The dictionary holds language keys while the bubble shows the translated text, so the keys
    // are translated before comparing.
    std::vector<std::string> lines;
    for (const std::string& key : titles().DoctorTalkDict().At(DepartmentType::Frog))
        lines.push_back(LanguageMgr::GetInstance().GetLanguageText(key));

    // Recording has to start before RandomTalk, which raises BeginRoleTalk within the call, before
    // any frame is stepped.
    BusRecorder bus(GameEvent::BeginRoleTalk, GameEvent::EndRoleTalk);
    RoleTalkDlg& dlg = Bubble();
    dlg.BindRole(5, DepartmentType::Frog, true);
    int typed = 0;
    // The 9 comes back as the event's second argument, after the role id 5 given to BindRole.
    dlg.RandomTalk(
        true, [&] { ++typed; }, 9);
    ASSERT_EQ(bus.keys, (std::vector<int32_t>{static_cast<int32_t>(GameEvent::BeginRoleTalk)}));
    EXPECT_EQ(bus.args[0][0].AsInt(), 5);
    EXPECT_EQ(bus.args[0][1].AsInt(), 9);
    // Stops at the first finished line, or after 600 frames (10 s) if none finishes.
    for (int frame = 0; frame < 600 && typed == 0; ++frame)
        StepFrames(1);
    // A live reference again: it must be compared before the next step lets a new line overwrite
    // it.
    const std::string& shown = Typed(&dlg.transform());
    EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << shown;
    StepSeconds(4);
    // Lines are random and differ in length, so how many fit into 4 s is open: one end and a
    // second start are the least that must be seen.
    EXPECT_GE(bus.Count(static_cast<int32_t>(GameEvent::EndRoleTalk)), 1);
    EXPECT_GE(bus.Count(static_cast<int32_t>(GameEvent::BeginRoleTalk)), 2) << "autoNext says the next line";
    EXPECT_GE(typed, 1);

    // Stopping also unbinds the role, so a bubble used again carries nothing over from its last
    // speaker.
    dlg.StopTalk();
    EXPECT_EQ(dlg.m_roleId, -1);
    EXPECT_EQ(dlg.m_departType, DepartmentType::Unkown);
    EXPECT_FALSE(dlg.m_isDoctor);
    EXPECT_EQ(dlg.transform().localScale(), (engine::Vector3{0, 0, 0}));
}

// Puts the head and the skeleton it drives on one object and reads the result from the skeleton's
// track 0.
class SpineTalkRoleTest : public testing_support::EngineTest {
  protected:
    SpineTalkRoleTest() {
        auto& obj = engine::GameObject::Create("head");
        spine = &obj.AddComponent<engine::SkeletonAnimation>();
        // The skeleton data is loaded before SpineTalkRole is added, so the component never meets
        // a skeleton without animations.
        spine->skeletonData(engine::AnimationLibrary::Get().LoadSkeletonData("Anim/Skeleton/hushi"));
        head = &obj.AddComponent<SpineTalkRole>();
    }
    // The current track entry is not checked for null: something must have been played first.
    std::string Playing() const { return spine->state().GetCurrent(0)->animationName; }

    engine::SkeletonAnimation* spine = nullptr;
    SpineTalkRole* head = nullptr;
};

TEST_F(SpineTalkRoleTest, ADialogueLineTalksOnceThenIdles) {
    head->PlayGuideAnimation(SpineTalkRole::kTalkAction);
    EXPECT_EQ(Playing(), "shuohua_01") << "the first talk of a new head";
    // 1.6 s outlasts the talk clip, after which the head goes over to a looping Idle by itself.
    StepSeconds(1.6);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_TRUE(spine->state().GetCurrent(0)->loop);

    head->PlayGuideAnimation("");
    const std::string second = Playing();
    // Only the first talk is fixed. Later ones may be any of three clips, so the test accepts
    // each.
    EXPECT_TRUE(second == "shuohua_01" || second == "shuohua_02" || second == "shuohua_03") << second;
    head->PlayGuideAnimation("shengqi");
    EXPECT_EQ(Playing(), "shengqi") << "a named action plays as it is";
}

TEST_F(SpineTalkRoleTest, AOneShotCallbackRunsOnceAndALoopCallsNothing) {
    std::vector<std::string> done;
    head->PlayAnimationOnce("feiwen", [&](const std::string& name) { done.push_back(name); });
    StepSeconds(1.3);
    EXPECT_EQ(done, (std::vector<std::string>{"feiwen"}));
    // The loop runs for 4.5 s with the finished one-shot's callback behind it. A callback kept
    // after use would run again at the loop's end and make the count 2.
    head->PlayLoopAnimation("Idle");
    StepSeconds(4.5);
    EXPECT_EQ(done.size(), 1u);

    // A callback that plays the next one-shot keeps that one's callback.
    head->PlayAnimationOnce("feiwen", [&](const std::string&) {
        // Registered while the outer callback is still running, so the head must let go of a
        // callback before calling it: clearing it afterwards would wipe this one.
        head->PlayAnimationOnce("shengqi", [&](const std::string& name) { done.push_back(name); });
    });
    StepSeconds(3);
    // The outer callback records nothing itself: "feiwen" is from the first part, "shengqi" from
    // the nested call.
    EXPECT_EQ(done, (std::vector<std::string>{"feiwen", "shengqi"}));
}

}  // namespace
