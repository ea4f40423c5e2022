// The red-dot registry: binding markers to their kinds, refreshing them on request and on the bus,
// and the rule each kind's handler applies to the saved record and the managers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/player/PlayerFixture.h"
#include "engine/scene/GameObject.h"
#include "progression/MissionType.h"
#include "progression/RedDotHandlerFactory.h"
#include "progression/RedDotMgr.h"
#include "progression/TrophyMgr.h"
#include "support/ClaimableTrophies.h"

namespace {

using engine::Value;
using DotRef = RedDotMgr::DotRef;

// Fixture for the marker tests. A test binds small scene objects to kinds, changes the saved
// record, asks for a refresh directly or over the bus, and then looks at each object's own active
// flag. Markers usually start in the state opposite to the one their rule gives, so that a refresh
// can be seen.
class RedDotMgrTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
    }

    RedDotMgr& dots() { return RedDotMgr::GetInstance(); }
    PlayerData& data() { return player().GetData(); }

    // A marker as the pages have them: hidden until a handler shows it.
    static engine::GameObject& Marker(bool shown = false) {
        engine::GameObject& dot = engine::GameObject::Create("img_dot");
        dot.SetActive(shown);
        return dot;
    }
    // A marker bound to the kind.
    engine::GameObject& Bound(RedDotType type, bool shown = false) {
        engine::GameObject& dot = Marker(shown);
        // The kind is added to the message because a failure here is reported at this shared line,
        // not at the test that called it.
        EXPECT_TRUE(dots().RegisterRedDot(type, &dot)) << engine::ToString(type);
        return dot;
    }
    // The record keeps only the day number of the last sign-in: on the 17th it would hold 17. Zero
    // matches no day, so it stands for not signed in.
    void SignedInToday(bool signedIn) { data().signInTimeDay = signedIn ? player().WallClockNow().Day() : 0; }
    static void Send(const QEventSystem::Args& args) {
        // Reaches the registry only in tests that have called RegisterSystemEvent first.
        QEventSystem::SendEvent(GameEvent::UpdateRedDotState, args);
    }
};

TEST_F(RedDotMgrTest, FactoryMakesAHandlerForEveryKindButUnkonwn) {
    EXPECT_EQ(RedDotHandlerFactory::CreateHandler(RedDotType::Unkonwn), nullptr);
    // 15 lies just past the last kind; the loop below covers 1 to 14 without a gap.
    EXPECT_EQ(RedDotHandlerFactory::CreateHandler(static_cast<RedDotType>(15)), nullptr);
    for (int32_t v = 1; v <= 14; ++v)
        EXPECT_NE(RedDotHandlerFactory::CreateHandler(static_cast<RedDotType>(v)), nullptr) << v;
}

TEST_F(RedDotMgrTest, BindingKeepsTheFirstLiveMarkerAndRefusesUnknownOrMissingOnes) {
    engine::GameObject& first = Marker();
    engine::GameObject& second = Marker();
    EXPECT_FALSE(dots().RegisterRedDot(RedDotType::Unkonwn, &first));
    EXPECT_FALSE(dots().RegisterRedDot(static_cast<RedDotType>(99), &first));
    EXPECT_FALSE(dots().RegisterRedDot(RedDotType::SignIn, nullptr));
    EXPECT_TRUE(dots().GetRedDotGameObject(RedDotType::SignIn).empty()) << "refusals bind nothing";

    // The refused attempts have not used up the kind, so its first valid marker is still accepted.
    EXPECT_TRUE(dots().RegisterRedDot(RedDotType::SignIn, &first));
    EXPECT_FALSE(dots().RegisterRedDot(RedDotType::SignIn, &second)) << "the first binding wins";
    ASSERT_EQ(dots().GetRedDotGameObject(RedDotType::SignIn).size(), 1u);
    EXPECT_EQ(dots().GetRedDotGameObject(RedDotType::SignIn)[0], &first);

    // Event is the exception to one marker per kind: it holds a list, and even the same object can
    // be in it twice.
    EXPECT_TRUE(dots().RegisterRedDot(RedDotType::Event, &first));
    EXPECT_TRUE(dots().RegisterRedDot(RedDotType::Event, &first)) << "event markers keep duplicates";
    EXPECT_EQ(dots().GetRedDotGameObject(RedDotType::Event).size(), 2u);
}

TEST_F(RedDotMgrTest, BindingAnArrayStopsAtTheFirstRefusedMarker) {
    engine::GameObject& a = Marker();
    engine::GameObject& b = Marker();
    // The kind is checked even when there is nothing to bind: an empty array fails for Unkonwn and
    // succeeds for Event.
    EXPECT_FALSE(dots().RegisterRedDot(RedDotType::Unkonwn, std::vector<DotRef>{}));
    EXPECT_TRUE(dots().RegisterRedDot(RedDotType::Event, std::vector<DotRef>{}));
    // The first marker is bound, the null one is refused, and the third is never tried, which
    // leaves one entry. A false result therefore does not mean that nothing was bound.
    EXPECT_FALSE(dots().RegisterRedDot(RedDotType::Event, std::vector<DotRef>{&a, nullptr, &b}));
    ASSERT_EQ(dots().GetRedDotGameObject(RedDotType::Event).size(), 1u) << "the one before the refusal stays";
    EXPECT_EQ(dots().GetRedDotGameObject(RedDotType::Event)[0], &a);

    // Slot takes a single live marker, so the first element is bound and the second makes the
    // whole call answer false.
    EXPECT_FALSE(dots().RegisterRedDot(RedDotType::Slot, std::vector<DotRef>{&a, &b}))
        << "a second marker of one kind is refused";
    EXPECT_EQ(dots().GetRedDotGameObject(RedDotType::Slot)[0], &a);
}

// The main screen's markers go with its page; a new page binds its own and they are the ones lit.
TEST_F(RedDotMgrTest, AMarkerWhoseObjectWasDestroyedIsReplacedByTheNextBinding) {
    engine::GameObject* old = &Bound(RedDotType::Slot);
    engine::Destroy(old);  // deferred, but it tests as none at once
    engine::GameObject& fresh = Marker();
    // Slot would refuse a second live marker, but one whose object is destroyed no longer holds
    // the place.
    EXPECT_TRUE(dots().RegisterRedDot(RedDotType::Slot, &fresh));
    dots().UpdateRedDot(RedDotType::Slot);
    EXPECT_TRUE(fresh.activeSelf()) << "the new marker shows the free spin";

    engine::DestroyImmediate(&fresh);
    dots().UpdateAllRedDots();  // a refresh with only a gone marker touches nothing
    // The binding itself remains and now compares equal to null, so whoever reads the list must
    // test its entries.
    EXPECT_EQ(dots().GetRedDotGameObject(RedDotType::Slot)[0], nullptr);
    // The answer comes from the handler and the saved record, so it does not need a living marker.
    EXPECT_TRUE(dots().GetRedDotResult(RedDotType::Slot)) << "the rule is still answered";
}

TEST_F(RedDotMgrTest, ResultIsTheHandlersAndFalseForAKindNeverBound) {
    // An unbound kind answers false before any rule is applied; the same holds for SidePanel until
    // it is bound below.
    EXPECT_FALSE(dots().GetRedDotResult(RedDotType::Promotion)) << "a handler class exists, but no binding";
    EXPECT_FALSE(dots().GetRedDotResult(RedDotType::SidePanel)) << "not bound yet";
    Bound(RedDotType::SidePanel);
    engine::GameObject& signIn = Bound(RedDotType::SignIn);
    EXPECT_TRUE(dots().GetRedDotResult(RedDotType::SidePanel)) << "a fresh save has its free spin";
    dots().UpdateRedDot(RedDotType::SignIn);
    EXPECT_TRUE(signIn.activeSelf()) << "never signed in";
    // Showing the marker and answering the result are separate: the sign-in marker is lit while
    // its result stays false. Code that needs the sign-in state cannot take it from here.
    EXPECT_FALSE(dots().GetRedDotResult(RedDotType::SignIn)) << "the sign-in handler keeps the base answer";
}

TEST_F(RedDotMgrTest, UpdateRedDotRefreshesOnlyItsKind) {
    engine::GameObject& slot = Bound(RedDotType::Slot);
    // Starts shown although its rule hides it, so it stays visible exactly as long as nobody
    // refreshes it.
    engine::GameObject& setting = Bound(RedDotType::Setting, true);
    dots().UpdateRedDot(RedDotType::Slot);
    EXPECT_TRUE(slot.activeSelf());
    EXPECT_TRUE(setting.activeSelf()) << "the settings marker was not asked";
    dots().UpdateRedDot(RedDotType::Trophy);  // never bound: ignored
    dots().UpdateAllRedDots();
    EXPECT_FALSE(setting.activeSelf());
}

TEST_F(RedDotMgrTest, UpdateRedDotStateRefreshesTheKindItNamesOrEveryKindWithoutArguments) {
    // Connects the registry to the bus; without it the events sent below would change no marker.
    dots().RegisterSystemEvent();
    engine::GameObject& slot = Bound(RedDotType::Slot);
    engine::GameObject& signIn = Bound(RedDotType::SignIn);
    engine::GameObject& help = Bound(RedDotType::Help, true);

    // Only the first argument selects the kind. The number and the flag after it neither widen the
    // refresh nor cause it to be refused.
    Send({Value(RedDotType::Slot), Value(int32_t{1003}), Value(false)});
    EXPECT_TRUE(slot.activeSelf());
    EXPECT_FALSE(signIn.activeSelf()) << "further arguments are the other listeners'";
    EXPECT_TRUE(help.activeSelf());

    // An empty argument list means a refresh of each bound kind: sign-in lights up and help goes
    // dark.
    Send({});
    EXPECT_TRUE(signIn.activeSelf());
    EXPECT_FALSE(help.activeSelf());
}

TEST_F(RedDotMgrTest, UpdateRedDotStateIgnoresAFirstArgumentThatIsNotAKind) {
    dots().RegisterSystemEvent();
    engine::GameObject& slot = Bound(RedDotType::Slot);
    // Slot would light up and help would go dark if refreshed, so the pair shows whether a bad
    // argument caused a refresh of one kind or of all.
    engine::GameObject& help = Bound(RedDotType::Help, true);
    // The argument must be a RedDotType value that names a real kind. Its number, its name and a
    // member of another enumeration are refused. An empty Value is also refused: it is still an
    // argument, unlike the empty list that refreshes everything.
    const std::vector<std::pair<const char*, Value>> cases{
        {"the kind's number", Value(int32_t{3})},
        {"the kind's name", Value("Slot")},
        {"another enumeration", Value(MissionType::Weekly)},
        {"no value", Value()},
        {"Unkonwn", Value(RedDotType::Unkonwn)},
        {"no such kind", Value(static_cast<RedDotType>(42))},
    };
    for (const auto& [name, first] : cases) {
        SCOPED_TRACE(name);
        Send({first});
        EXPECT_FALSE(slot.activeSelf());
        EXPECT_TRUE(help.activeSelf());
    }
}

// What each handler shows, as far as its system answers today.
TEST_F(RedDotMgrTest, EachHandlerShowsItsMarkerByItsRule) {
    // The saved state a handler judges by. The defaults are those of a fresh save: one free spin,
    // no sign-in today, no trophy to claim and no boost.
    struct World {
        int32_t freeSpins = 1;
        bool signedToday = false;
        int32_t trophies = 0;
        bool speedCure = false;
    };
    // `startsShown` is mostly the opposite of `shown`, so a handler that did nothing would fail.
    // The two Event rows keep their starting state, since that handler leaves the marker as it
    // finds it. `result` is listed separately because it can differ from what is shown, as for
    // sign-in and speed-up.
    struct Case {
        const char* name;
        RedDotType type;
        World world;
        bool startsShown;
        bool shown;
        bool result;
    };
    const World fresh;
    // Nothing left to take today. The side panel lights when either the spin or the sign-in is
    // open, so it goes dark only when both are gone.
    const World spent{.freeSpins = 0, .signedToday = true};
    const std::vector<Case> cases{
        {"side panel, fresh save", RedDotType::SidePanel, fresh, false, true, true},
        {"side panel, spin left, signed",
         RedDotType::SidePanel,
         {.freeSpins = 1, .signedToday = true},
         false,
         true,
         true},
        {"side panel, no spin, sign-in open", RedDotType::SidePanel, {.freeSpins = 0}, false, true, true},
        {"side panel, both taken", RedDotType::SidePanel, spent, true, false, false},
        {"sign-in open", RedDotType::SignIn, fresh, false, true, false},
        {"signed in today", RedDotType::SignIn, spent, true, false, false},
        {"free spin left", RedDotType::Slot, fresh, false, true, true},
        {"spin taken", RedDotType::Slot, spent, true, false, false},
        {"settings", RedDotType::Setting, fresh, true, false, false},
        {"help", RedDotType::Help, fresh, true, false, false},
        {"map", RedDotType::Map, fresh, true, false, false},
        {"surgery", RedDotType::Surgery, fresh, true, false, false},
        {"project", RedDotType::Project, fresh, true, false, false},
        {"promotion", RedDotType::Promotion, fresh, true, false, false},
        {"event, shown", RedDotType::Event, fresh, true, true, false},
        {"event, hidden", RedDotType::Event, fresh, false, false, false},
        {"collection book, nothing new", RedDotType::Illustrate, fresh, true, false, false},
        {"no trophy reward", RedDotType::Trophy, fresh, true, false, false},
        {"a trophy reward", RedDotType::Trophy, {.trophies = 1}, false, true, true},
        {"missions, nothing to claim", RedDotType::Mission, fresh, true, false, false},
        {"no speed-cure boost", RedDotType::SpeedUp, fresh, false, true, false},
        {"speed-cure boost runs", RedDotType::SpeedUp, {.speedCure = true}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new registry for each case: kinds recur in the table, and a kind still bound to the
        // previous live marker would refuse the new one.
        RedDotMgr::DestroyInstance();
        data().spinRewardNum = c.world.freeSpins;
        SignedInToday(c.world.signedToday);
        testing_support::ClaimableTrophies(c.world.trophies);
        // Holds the end of the boost as clock ticks: five minutes ahead of the game clock means it
        // is running, 0 that there is none. The speed-up marker invites the player to start one,
        // so it shows only without a boost.
        player().EventRevenuesInfo().SpeedCureTime =
            c.world.speedCure ? (player().GameClockNow() + engine::TimeSpan(0, 5, 0)).Ticks() : 0;
        engine::GameObject& dot = Bound(c.type, c.startsShown);

        // The world is set up before this call because the handler reads it at the moment of the
        // refresh; later changes would not reach the marker by themselves.
        dots().UpdateRedDot(c.type);
        EXPECT_EQ(dot.activeSelf(), c.shown);
        EXPECT_EQ(dots().GetRedDotResult(c.type), c.result);
    }
}

}  // namespace
