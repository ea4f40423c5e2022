// The root object: focus, pause and quit notifications become bus events and saves (none in the
// first 15 s, at most one write every 5 s, quit always writes), and the one root is found.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/GameRoot.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/DateTime.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::AppEvent;

// Puts a GameRoot on a fresh object and notes the focus and pause events by name, in order of
// arrival, so a test can compare the events as well as the number of saves.
class GameRootTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        player().InitOrLoadData();
        root = &engine::GameObject::Create("GameRoot").AddComponent<GameRoot>();
        // Set before the registration below, because Record writes through this pointer.
        s_events = &events;
        for (const GameEvent key : {GameEvent::ApplicationFocus, GameEvent::ApplicationPause})
            QEventSystem::RegisterEvent(key, &Record);
    }

    PlayerMgr& player() { return PlayerMgr::GetInstance(); }
    // Steps one frame after posting, so the notification has been handled when the caller checks
    // its effects.
    void Notify(AppEvent event) {
        engine().Post(event);
        StepFrames(1);
    }
    // Takes a point in game time, not a duration: at 10 s, PlayUntil(20) steps 10 s more.
    void PlayUntil(double gameTime) { StepSeconds(gameTime - engine().time().time); }

    GameRoot* root = nullptr;
    std::vector<std::string> events;
    // A plain static handler cannot capture a test's local, so it answers through s_leaveSeen,
    // which must point at a bool before the event is sent.
    static void SeeLeave(int32_t, const QEventSystem::Args&) {
        *s_leaveSeen = PlayerMgr::GetInstance().LeaveTime().has_value();
    }
    static inline bool* s_leaveSeen = nullptr;

  private:
    static void Record(int32_t key, const QEventSystem::Args&) {
        s_events->push_back(engine::ToString(static_cast<GameEvent>(key)));
    }
    static inline std::vector<std::string>* s_events = nullptr;
};

TEST_F(GameRootTest, FocusAndPauseSaveOnlyAfterTheFirst15SecondsAndAtMostEvery5) {
    PlayUntil(10);
    Notify(AppEvent::FocusLost);
    EXPECT_EQ(Saves(), 0) << "a focus loss within the first 15 s writes nothing";
    Notify(AppEvent::FocusGained);

    PlayUntil(20);
    Notify(AppEvent::FocusLost);
    EXPECT_EQ(Saves(), 1) << "a focus loss after 15 s writes the record";

    PlayUntil(22);
    Notify(AppEvent::Paused);
    EXPECT_EQ(Saves(), 1) << "a pause 2 s after a write waits for the 5 s spacing";
    EXPECT_TRUE(player().IsSavePending());
    // The last write was at about 20 s, so the next is allowed at about 25 s; 25.1 s is just past
    // it.
    PlayUntil(25.1);
    EXPECT_EQ(Saves(), 2) << "the deferred write goes out once the spacing allows";

    Notify(AppEvent::Resumed);
    // A lost focus and a pause both arrive as ApplicationPause, a gained focus and a resume as
    // ApplicationFocus. The five notifications give five entries, whether or not they led to a
    // write.
    EXPECT_EQ(events, (std::vector<std::string>{"ApplicationPause", "ApplicationFocus", "ApplicationPause",
                                                "ApplicationPause", "ApplicationFocus"}));
}

TEST_F(GameRootTest, LeavingWritesAWaitingSaveAtOnce) {
    PlayUntil(20);
    player().SaveData();
    PlayUntil(21);
    // The save at 20 s is written at once; this one, 1 s later, falls inside the 5 s spacing and
    // waits. The leave then makes it the second write.
    player().SaveData();
    ASSERT_TRUE(player().IsSavePending());
    Notify(AppEvent::FocusLost);
    EXPECT_EQ(Saves(), 2) << "the waiting write must not wait while the application is away";
    EXPECT_FALSE(player().IsSavePending());
}

// The first 15 s hold back the save a leave would ask for, not one already asked for; and every
// leave is noted for the absence it begins, until the return is announced.
TEST_F(GameRootTest, LeavingInTheFirst15SecondsWritesAWaitingSaveAndNotesTheLeave) {
    PlayUntil(2);
    player().SaveData();
    PlayUntil(3);
    player().SaveData();
    ASSERT_TRUE(player().IsSavePending());
    clock().Advance(engine::TimeSpan(0, 0, 3));
    // Read before the frame that delivers the focus loss. The exact comparison below relies on
    // frame steps not moving this clock, which the test advances by hand.
    const int64_t leftAt = engine::DateTime::Now().Ticks();
    Notify(AppEvent::FocusLost);
    EXPECT_EQ(Saves(), 2) << "the waiting write goes out although the game is only 3 s old";
    EXPECT_FALSE(player().IsSavePending());
    EXPECT_EQ(player().LeaveTime(), leftAt);

    bool leaveSeenByTheReturn = false;
    s_leaveSeen = &leaveSeenByTheReturn;
    // This listener runs while the return is being announced, when the leave time must still be
    // set; the check after Notify sees it cleared.
    QEventSystem::RegisterEvent(GameEvent::ApplicationFocus, &SeeLeave);
    clock().Advance(engine::TimeSpan(2, 0, 0));
    Notify(AppEvent::FocusGained);
    EXPECT_TRUE(leaveSeenByTheReturn) << "the return's listeners read when the game left";
    EXPECT_EQ(player().LeaveTime(), std::nullopt) << "after the return the absence is over";
}

TEST_F(GameRootTest, QuitWritesEvenRightAfterASave) {
    PlayUntil(20);
    Notify(AppEvent::FocusLost);
    ASSERT_EQ(Saves(), 1);
    player().AddDiamond(7);
    // Read after AddDiamond, so a write caused by the change itself would not be counted as the
    // one from quitting.
    const int32_t before = Saves();
    engine().Quit();
    EXPECT_EQ(Saves(), before + 1) << "quitting within 5 s of a write still writes";
    // The count alone would not show that the latest change was part of the write, so the stored
    // text is searched for it.
    EXPECT_NE(store().GetString(PlayerMgr::kStoreKey).find("\"diamond\":7"), std::string::npos);
}

TEST_F(GameRootTest, InstFindsTheRootAndReportsASecondOne) {
    EXPECT_EQ(GameRoot::Inst(), root);
    EXPECT_EQ(root->RootObject(), &root->gameObject());
    EXPECT_EQ(root->gameObject().scene(), &engine().scenes().persistentScene())
        << "the root survives scene loads";

    // The second component sits on its own object, so the search after the reset below has two
    // candidates and must still return the first.
    engine::GameObject::Create("GameRoot2").AddComponent<GameRoot>();
    EXPECT_EQ(GameRoot::Inst(), root) << "the first root stays the root";
    Strake::Common::SingletonRegistry::DestroyAll();  // forget the stored root: Inst searches
    EXPECT_EQ(GameRoot::Inst(), root);
    ExpectError("不该出现多个GameRoot");
}

}  // namespace
