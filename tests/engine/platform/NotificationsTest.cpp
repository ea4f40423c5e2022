// Local notifications: fire times on the wall clock, replacing, cancelling and clearing.

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Notifications.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::NotificationCall;
using engine::NotificationCallKind;
using engine::TimeSpan;

class NotificationsTest : public ::testing::Test {
  protected:
    NotificationsTest() { engine::SetClock(clock); }
    ~NotificationsTest() override { engine::SetClock(nullptr); }

    const DateTime start{2024, 3, 1, 20, 0, 0, DateTimeKind::Utc};
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(start);
    engine::Notifications notifications;
};

TEST_F(NotificationsTest, AScheduledNotificationFiresItsDelayFromNowAndAnIdIsReplaced) {
    notifications.Schedule(0, 14400, "New Disease!", "We just discovered a new disease", "New Disease!");
    notifications.Schedule(1, -5, "now", "", "");
    notifications.Schedule(0, 43200, "WE NEED YOU!", "Your hospital needs you, director!", "WE NEED YOU!");

    ASSERT_EQ(notifications.Pending().size(), 2u);
    const engine::ScheduledNotification* n = notifications.Find(0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->title, "WE NEED YOU!");
    EXPECT_EQ(n->fireTime, start + TimeSpan::FromHours(12));
    EXPECT_EQ(notifications.Find(1)->fireTime, start) << "a negative delay fires at once";
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "2024-03-02 08:00:00"));
}

TEST_F(NotificationsTest, CancelAndClearRemoveWhatTheyName) {
    notifications.Schedule(0, 60, "a", "", "");
    notifications.Schedule(1, 3600, "b", "", "");
    notifications.Schedule(2, 7200, "c", "", "");
    notifications.Cancel(2);
    notifications.Cancel(7);
    clock->Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(notifications.Displayed().size(), 1u);
    notifications.ClearDisplayed();
    ASSERT_EQ(notifications.Pending().size(), 1u) << "only the displayed one is cleared";
    EXPECT_EQ(notifications.Pending()[0].id, 1);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());

    const std::vector<NotificationCall> calls{
        {NotificationCallKind::Schedule, 0}, {NotificationCallKind::Schedule, 1},
        {NotificationCallKind::Schedule, 2}, {NotificationCallKind::Cancel, 2},
        {NotificationCallKind::Cancel, 7},   {NotificationCallKind::ClearDisplayed, 0},
        {NotificationCallKind::CancelAll, 0}};
    EXPECT_EQ(notifications.Calls(), calls);
}

}  // namespace
