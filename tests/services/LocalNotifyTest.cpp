// The reminder for an absent player: nothing is scheduled while the game runs; each leave (a pause
// or a quit) schedules one, four hours ahead until the player has once stayed away that long and
// twelve hours ahead from then on; each return takes it back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameRoot.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/DesktopNotifyBridge.h"
#include "services/LocalNotify.h"
#include "services/ServicesFixture.h"

namespace {

using engine::AppEvent;
using engine::NotificationCall;
using engine::NotificationCallKind;
using engine::TimeSpan;

// Drives LocalNotify through pauses, resumes, quits and restarts on a clock the tests move by
// hand, then reads the outcome from two places: the platform's list of pending notifications and
// the key-value store. The store outlives the component, which is how a restarted LocalNotify
// learns when the player left and whether the first stage is over. Scheduled and Expected build
// the same text, so one comparison covers the number of notifications, the title and the delay.
constexpr const char* kFirstTitle = "New Disease!";
constexpr const char* kLaterTitle = "WE NEED YOU!";

class LocalNotifyTest : public ServicesTest {
  protected:
    // A LocalNotify on its own object, started.
    LocalNotify& Create(const std::string& name = "LocalNotify") {
        auto& notify = engine::GameObject::Create(name).AddComponent<LocalNotify>();
        StepFrames(1);
        return notify;
    }
    // A first start: nothing stored, nothing scheduled, no LocalNotify.
    void Fresh() {
        // Tests that loop over cases share one fixture, so each pass has to wipe what the last one
        // stored and scheduled. The old instance must be gone before the next Create, because a
        // second LocalNotify destroys itself.
        store().DeleteAll();
        platform().notifications().CancelAll();
        if (LocalNotify::Instance()) engine::DestroyImmediate(&LocalNotify::Instance()->gameObject());
    }
    void Post(AppEvent event) {
        // The frame after the event lets its handlers finish, so callers can check the result at
        // once.
        engine().Post(event);
        StepFrames(1);
    }
    void Leave() { Post(AppEvent::Paused); }
    void Return() { Post(AppEvent::Resumed); }
    // Gone while the game was closed, then started again.
    void Restart(TimeSpan away) {
        // The order matters: the quit lets the running instance store its leave time and schedule,
        // the destruction makes room for a new instance, and the clock moves while none exists. It
        // needs a LocalNotify to be there already, since Instance() is dereferenced.
        engine().Quit();
        engine::DestroyImmediate(&LocalNotify::Instance()->gameObject());
        clock().Advance(away);
        Create();
    }
    static const std::vector<engine::ScheduledNotification>& Pending() {
        return platform().notifications().Pending();
    }
    // The one notification scheduled now, as "<title> in <delay> s".
    static std::string Scheduled() {
        // With none or several pending the text is a count such as "0 scheduled", which matches no
        // Expected text and avoids indexing an empty list.
        if (Pending().size() != 1) return std::to_string(Pending().size()) + " scheduled";
        return Pending()[0].title + " in " + std::to_string(Pending()[0].delaySeconds) + " s";
    }
    static std::string Expected(const char* title, int32_t delay) {
        return std::string(title) + " in " + std::to_string(delay) + " s";
    }
};

TEST_F(LocalNotifyTest, TheFirstLeaveSchedulesTheNewDiseaseNoticeInFourHours) {
    for (const AppEvent leave : {AppEvent::Paused, AppEvent::Quit}) {
        SCOPED_TRACE(leave == AppEvent::Paused ? "pause" : "quit");
        Fresh();
        Create();
        EXPECT_TRUE(Pending().empty()) << "nothing is scheduled while the game runs";

        if (leave == AppEvent::Quit)
            engine().Quit();
        else
            Leave();
        // Four hours are 4 * 3600 = 14400 seconds.
        EXPECT_EQ(Scheduled(), Expected(kFirstTitle, 14400));
        EXPECT_EQ(Pending()[0].content, "We just discovered a new disease, come and take a look!");
        EXPECT_EQ(Pending()[0].ticker, kFirstTitle);
        EXPECT_EQ(Pending()[0].id, 0);
        EXPECT_EQ(store().GetInt(DesktopNotifyBridge::kCountKey), 1);
        // The clock is not advanced in either pass, so a pause and a quit both store the same
        // time.
        EXPECT_EQ(store().GetString(LocalNotify::kNotificationTimeKey), "2026-03-02 09:00:00");
        // Leaving does not touch the stage marker; it is a return after a long enough absence that
        // writes it.
        EXPECT_FALSE(store().HasKey(LocalNotify::kFirstNotificationKey));
    }
}

// Coming back (a resume, or a new start) ends the first stage after four hours away, for good.
TEST_F(LocalNotifyTest, AReturnAfterFourHoursOrMoreEndsTheFirstStageForGood) {
    struct Case {
        double hoursAway;
        bool restart;  // quit and started again, else paused and resumed
        bool later;
    };
    // Exactly four hours already counts as long enough, while 3.99 hours, 14364 seconds, falls 36
    // seconds short.
    const Case cases[] = {
        {5, false, true},  {5, true, true},  {4, false, true},
        {3, false, false}, {3, true, false}, {3.99, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hoursAway) + " h away, " + (c.restart ? "restarted" : "resumed"));
        Fresh();
        Create();
        if (c.restart) {
            Restart(TimeSpan::FromHours(c.hoursAway));
        } else {
            Leave();
            clock().Advance(TimeSpan::FromHours(c.hoursAway));
            Return();
        }
        EXPECT_TRUE(Pending().empty()) << "the return takes the notification back";
        // 999 is the stored mark of a finished first stage; 0 is read while the stage lasts.
        EXPECT_EQ(store().GetInt(LocalNotify::kFirstNotificationKey), c.later ? 999 : 0);

        // Every later absence, however short the one before.
        for (int leaves = 0; leaves < 2; ++leaves) {
            Leave();
            EXPECT_EQ(Scheduled(), c.later ? Expected(kLaterTitle, 43200) : Expected(kFirstTitle, 14400));
            clock().Advance(TimeSpan::FromMinutes(1));
            Return();
        }
        if (c.later) {
            Leave();
            EXPECT_EQ(Pending()[0].content, "Your hospital needs you, director!");
        }
    }
}

TEST_F(LocalNotifyTest, TheStageReadsTheStoredLeaveTimeAsOutsideInput) {
    struct Case {
        const char* name;
        // No value means the key is not written at all, which differs from storing an unusable
        // text.
        std::optional<std::string> left;
        int32_t firstNotification;
        bool later;
    };
    // Times are measured against the fixture's 09:00:00: 04:59:59 is 4 h 0 min 1 s earlier and
    // ends the stage, while 12:00:00 gives a negative absence and does not. With 999 stored, an
    // absence of one minute no longer matters.
    const Case cases[] = {
        {"never left", std::nullopt, 0, false},
        {"empty", "", 0, false},
        {"not a time", "yesterday", 0, false},
        {"in the future (clock set back)", "2026-03-02 12:00:00", 0, false},
        {"stage already over", "2026-03-02 08:59:00", 999, true},
        {"just over four hours", "2026-03-02 04:59:59", 0, true},
    };
    // One instance serves every case, so the answer has to come from the store at each call and
    // not from a value kept at the start.
    LocalNotify& notify = Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        if (c.left) store().SetString(LocalNotify::kNotificationTimeKey, *c.left);
        if (c.firstNotification) store().SetInt(LocalNotify::kFirstNotificationKey, c.firstNotification);
        EXPECT_EQ(notify.IsShowEndFirstNotification(), c.later);
    }
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "\"yesterday\", not a time"));
}

TEST_F(LocalNotifyTest, QuittingRightAfterAPauseCancelsTheNoticeAndSchedulesItAgain) {
    Create();
    Leave();
    // Taken after the pause, so that only the calls made by the quit are compared.
    const size_t before = platform().notifications().Calls().size();
    engine().Quit();
    const auto& calls = platform().notifications().Calls();
    const std::vector<NotificationCall> atQuit(calls.begin() + static_cast<std::ptrdiff_t>(before),
                                               calls.end());
    // Both notices use id 0, so the cancel has to come before the schedule; the other way round it
    // would withdraw the new notice.
    const std::vector<NotificationCall> expected{{NotificationCallKind::ClearDisplayed, 0},
                                                 {NotificationCallKind::Cancel, 0},
                                                 {NotificationCallKind::Schedule, 0}};
    EXPECT_EQ(atQuit, expected);
    EXPECT_EQ(Scheduled(), Expected(kFirstTitle, 14400));
}

TEST_F(LocalNotifyTest, ASecondOneDestroysItselfAndTheFirstAloneSchedules) {
    LocalNotify& first = Create("first");
    engine::GameObject& second = engine::GameObject::Create("second");
    second.AddComponent<LocalNotify>();
    StepFrames(1);
    EXPECT_EQ(LocalNotify::Instance(), &first);
    // Only the surplus component goes; its game object stays and can still be asked for
    // components.
    EXPECT_EQ(second.GetComponent<LocalNotify>(), nullptr);
    Leave();
    EXPECT_EQ(Scheduled(), Expected(kFirstTitle, 14400));
    EXPECT_EQ(store().GetInt(DesktopNotifyBridge::kCountKey), 1);
}

// A damaged count of the notifications handed over still cancels every one that may be there.
TEST_F(LocalNotifyTest, ADamagedHandedOverCountStillCancelsWhatMayBeScheduled) {
    // Scheduled straight on the platform, so the stored count knows nothing of id 3. Cancelling
    // ids only up to a count of -7 would cancel none and leave this one pending.
    platform().notifications().Schedule(3, 60, "left over", "", "");
    store().SetInt(DesktopNotifyBridge::kCountKey, -7);
    Create();
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "holds -7"));
}

TEST_F(LocalNotifyTest, TheBootSceneCarriesItOnThePersistentRoot) {
    engine().Service<engine::Assets>();
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepFrames(2);
    LocalNotify* notify = LocalNotify::Instance();
    ASSERT_NE(notify, nullptr);
    ASSERT_NE(GameRoot::Inst(), nullptr);
    EXPECT_EQ(&notify->gameObject(), GameRoot::Inst()->RootObject());
    // The persistent scene keeps the component alive when another scene is loaded.
    EXPECT_EQ(notify->gameObject().scene(), &engine().scenes().persistentScene());
    // Read from the component the scene made, so these are the delays in force after a real boot:
    // 4 and 12 hours in seconds.
    EXPECT_EQ(notify->firstNotificationTime, 14400);
    EXPECT_EQ(notify->normalNotificationTime, 43200);
}

}  // namespace
