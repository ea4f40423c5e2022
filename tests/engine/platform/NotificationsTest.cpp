// Local notifications: fire times on the wall clock, replacing, cancelling and clearing; the
// pending list kept in a file over a restart, read back as outside input.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/NotificationFile.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/TempFolder.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::NotificationCall;
using engine::NotificationCallKind;
using engine::TimeSpan;

// Runs the notification list on a fake clock, so that fire times and passed entries follow from
// fixed numbers. The plain fixture tests the list in memory; the derived one adds a temporary
// folder and hands the list a file with SetFile, and a further Notifications object on the same
// path plays the restarted program. The clock and the captured log lines are shared by the whole
// process, so advancing the clock moves every list at once, and some tests clear the log before
// the step whose lines they check.
class NotificationsTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so notifications is constructed while the fake
    // clock is not yet installed.
    NotificationsTest() { engine::SetClock(clock); }
    ~NotificationsTest() override { engine::SetClock(nullptr); }

    // Has to stay declared above clock, whose initializer reads it. Starting at 20:00 makes delays
    // over four hours cross midnight, so the expected times check the date as well.
    const DateTime start{2024, 3, 1, 20, 0, 0, DateTimeKind::Utc};
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(start);
    engine::Notifications notifications;
};

TEST_F(NotificationsTest, AScheduledNotificationFiresItsDelayFromNowAndAnIdIsReplaced) {
    notifications.Schedule(0, 14400, "New Disease!", "We just discovered a new disease", "New Disease!");
    // Added to the start, -5 seconds would give 19:59:55; the expected fire time is 20:00:00
    // itself.
    notifications.Schedule(1, -5, "now", "", "");
    notifications.Schedule(0, 43200, "WE NEED YOU!", "Your hospital needs you, director!", "WE NEED YOU!");

    // Three calls but two ids: the second call for id 0 takes the place of the first instead of
    // adding an entry.
    ASSERT_EQ(notifications.Pending().size(), 2u);
    const engine::ScheduledNotification* n = notifications.Find(0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->title, "WE NEED YOU!");
    EXPECT_EQ(n->fireTime, start + TimeSpan::FromHours(12));
    EXPECT_EQ(notifications.Find(1)->fireTime, start) << "a negative delay fires at once";
    // 43200 seconds are 12 hours, and 20:00 plus 12 hours is 08:00 on the next day.
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "2024-03-02 08:00:00"));
}

TEST_F(NotificationsTest, CancelAndClearRemoveWhatTheyName) {
    notifications.Schedule(0, 60, "a", "", "");
    notifications.Schedule(1, 3600, "b", "", "");
    notifications.Schedule(2, 7200, "c", "", "");
    notifications.Cancel(2);
    // Nothing was scheduled under id 7. The list does not change, yet the request still shows up
    // among the recorded calls below.
    notifications.Cancel(7);
    // At 20:05 id 0, due at 20:01, has passed, id 1 is due at 21:00 and id 2 is cancelled, which
    // leaves one displayed.
    clock->Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(notifications.Displayed().size(), 1u);
    notifications.ClearDisplayed();
    ASSERT_EQ(notifications.Pending().size(), 1u) << "only the displayed one is cleared";
    EXPECT_EQ(notifications.Pending()[0].id, 1);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());

    // Requests are recorded in call order whether or not they matched an entry, and those that
    // take no id carry 0. Reading the lists and moving the clock record nothing.
    const std::vector<NotificationCall> calls{
        {NotificationCallKind::Schedule, 0}, {NotificationCallKind::Schedule, 1},
        {NotificationCallKind::Schedule, 2}, {NotificationCallKind::Cancel, 2},
        {NotificationCallKind::Cancel, 7},   {NotificationCallKind::ClearDisplayed, 0},
        {NotificationCallKind::CancelAll, 0}};
    EXPECT_EQ(notifications.Calls(), calls);
}

class NotificationFileTest : public NotificationsTest {
  protected:
    std::filesystem::path Path() const { return folder.Path() / engine::Notifications::kFileName; }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the caller goes on. An existing file is replaced.
    void WriteFile(const std::string& text) const { std::ofstream(Path()) << text; }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    TempFolder folder;
};

TEST_F(NotificationFileTest, ThePendingListSurvivesARestartAndThePassedOnesAreReported) {
    // No save call follows, and this object is still alive when the next one reads the path, so
    // each change has to reach the file as it is made.
    notifications.SetFile(Path());
    notifications.Schedule(0, 14400, "New Disease!", "We just discovered a new disease", "New Disease!");
    notifications.Schedule(1, 43200, "WE NEED YOU!", "Your hospital needs you, director!", "WE NEED YOU!");
    notifications.Schedule(2, 60, "cancelled", "", "");
    notifications.Cancel(2);

    // It is now 01:00. Id 0 was due at 00:00 and has passed, while id 1 is due at 08:00.
    clock->Advance(TimeSpan::FromHours(5));
    engine::log::ClearCaptured();
    engine::Notifications next;
    next.SetFile(Path());
    // A passed entry stays in the pending list until it is cleared, so both ids count here
    // although one is also reported as passed.
    ASSERT_EQ(next.Pending().size(), 2u) << "the cancelled one stays cancelled";
    EXPECT_EQ(next.Find(1)->fireTime, start + TimeSpan::FromHours(12));
    EXPECT_EQ(next.Find(1)->content, "Your hospital needs you, director!");
    ASSERT_EQ(next.PassedWhileAway().size(), 1u);
    EXPECT_EQ(next.PassedWhileAway()[0].title, "New Disease!");
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info,
                                      "\"New Disease!\" would have shown at 2024-03-02 00:00:00 UTC"));

    next.ClearDisplayed();
    engine::Notifications third;
    third.SetFile(Path());
    ASSERT_EQ(third.Pending().size(), 1u) << "a cleared one is gone from the file too";
    EXPECT_TRUE(third.PassedWhileAway().empty());
}

// Each damaged form is moved aside as found, and the list starts empty.
TEST_F(NotificationFileTest, ADamagedListIsKeptAsideAndLogged) {
    // The fields agree with each other: 60 seconds after 20:00:00 is 20:01:00. The edited cases
    // below depend on this, since each is meant to be refused for its one change.
    const std::string good = R"({"id":0,"delaySeconds":60,"title":"t","content":"c","ticker":"t",)"
                             R"("scheduledAt":"2024-03-01 20:00:00","fireTime":"2024-03-01 20:01:00"})";
    const auto list = [](const std::string& entries) {
        return fmt::format(R"({{"notifications":[{}]}})", entries);
    };
    const auto entryWith = [&](const std::string& from, const std::string& to) {
        std::string entry = good;
        // Replaces the first match only. The text must occur in the good entry, otherwise find
        // returns npos and replace throws std::out_of_range.
        entry.replace(entry.find(from), from.size(), to);
        return entry;
    };
    const auto with = [&](const std::string& from, const std::string& to) {
        return list(entryWith(from, to));
    };
    std::string many;
    // The <= makes one entry more than the limit. Each gets its own id, so the list is refused for
    // its length and not for a repeated id.
    for (size_t i = 0; i <= engine::NotificationFile::kMaxEntries; ++i) {
        if (i > 0) many += ',';
        many += entryWith(R"("id":0)", fmt::format(R"("id":{})", i));
    }
    // Some cases are well-formed JSON with plausible values. 4294967296 is 2^32 and would become
    // id 0 if cut to 32 bits; 21:00:00 is a real time, but 3600 seconds after scheduling instead
    // of 60; the \n stands in a raw string, so it is a JSON escape that turns into a line break
    // only when parsed.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"notifications\": ["},
        {"no list", R"({"notifications":{}})"},
        {"an id as text", with(R"("id":0)", R"("id":"0")")},
        {"an id beyond 32 bits", with(R"("id":0)", R"("id":4294967296)")},
        {"a negative delay", with(R"("delaySeconds":60)", R"("delaySeconds":-60)")},
        {"a missing title", with(R"("title":"t",)", "")},
        {"an overlong title", with(R"("title":"t")", fmt::format(R"("title":"{}")", std::string(2000, 'x')))},
        {"a line break in a text", with(R"("content":"c")", R"("content":"a\nb")")},
        {"a time that is no time", with("2024-03-01 20:01:00", "tomorrow")},
        {"a fire time off its delay", with("2024-03-01 20:01:00", "2024-03-01 21:00:00")},
        {"an id twice", list(fmt::format("{},{}", good, good))},
        {"too many", list(many)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty folder, so a file kept aside by an earlier case cannot be mistaken
        // for this one's.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        WriteFile(c.text);
        engine::log::ClearCaptured();
        engine::Notifications read;
        read.SetFile(Path());
        EXPECT_TRUE(read.Pending().empty());
        ASSERT_TRUE(read.KeptAside());
        EXPECT_EQ(ReadFile(*read.KeptAside()), c.text) << "kept as found";
        EXPECT_NE(read.KeptAside()->filename().string().find("notifications.json.corrupt-"),
                  std::string::npos);
        EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, "are damaged"));
        EXPECT_EQ(read.File(), Path()) << "the list goes on in a new file";
        // Goes to the path the damaged file was moved from; one entry read back shows that nothing
        // of the old text was carried over.
        read.Schedule(0, 60, "t", "c", "t");
        EXPECT_EQ(engine::NotificationFile::Read(Path()).entries.size(), 1u);
    }
    // A well-formed one reads back.
    WriteFile(list(good));
    engine::Notifications read;
    read.SetFile(Path());
    EXPECT_EQ(read.Pending().size(), 1u);
    EXPECT_FALSE(read.KeptAside());
}

TEST_F(NotificationFileTest, AFifoInPlaceOfTheFileLeavesTheListInMemory) {
    // A plain open of a FIFO for reading waits for a writer, so code that did not look at the file
    // type first would hang here.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    engine::log::ClearCaptured();
    notifications.SetFile(Path());
    EXPECT_FALSE(notifications.File());
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "in memory only"));
    notifications.Schedule(0, 60, "t", "", "");
    EXPECT_EQ(notifications.Pending().size(), 1u);
}

}  // namespace
