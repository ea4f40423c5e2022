// Two hours on the authored hospital with every area and clinic open, under a fixed seed: litter is
// dropped and swept, ghosts rise and are caught, the reaper and the spy come and go, award cars
// park and are claimed, characters chat and fight, the police arrest a fighter, a crew works on
// an area being built, offers are shown and a boost is bought. Every incident comes from the
// game's own rolls; the test plays only the player's part: it taps patients in, builds, taps the
// parked award cars and buys a boost on the offer page. Nothing is logged as an error, no visitor
// stays for good, and once everybody is recycled nothing stays reserved; the saved record keeps
// the boosts' ends and the visitors' cool-downs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/PlayerDataJson.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentType.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionMgr.h"
#include "incidents/AwardCar.h"
#include "incidents/AwardCarAI.h"
#include "incidents/FightMgr.h"
#include "incidents/GameEventMgr.h"
#include "incidents/Ghost.h"
#include "incidents/GhostMgr.h"
#include "incidents/PoliceAI.h"
#include "incidents/SpyMgr.h"
#include "incidents/TrashMgr.h"
#include "incidents/UIGameEvent.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/WardWaitCtrl.h"
#include "services/ADMgr.h"
#include "staff/CasualtyMgr.h"
#include "staff/Cleaner.h"
#include "staff/DiningMgr.h"
#include "staff/RestMgr.h"
#include "support/BusRecorder.h"
#include "support/HospitalWorld.h"
#include "support/LiveRole.h"
#include "ui/UIManager.h"

namespace {

constexpr uint32_t kScenarioSeed = 20261229;
// The sanitizer build plays the same game for twelve minutes, its area built in four: two hours
// there take over ten times the release run and would pass the test time-out.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kShortRun = true;
#else
constexpr bool kShortRun = false;
#endif
constexpr int32_t kScenarioSeconds = kShortRun ? 12 * 60 : 2 * 60 * 60;
// The area whose build runs through the first minutes, with its crew on the site; its two
// departments open with it, and with them the spy's and the reaper's rolls.
constexpr int32_t kBuiltArea = 4;
constexpr int32_t kBuildSeconds = kShortRun ? 4 * 60 : 20 * 60;
// The visitors whose rolls a short run may never win come through their managers' own creation
// from half time on when none has come yet: the spy, the reaper and the award car. In the two-hour
// run the rolls bring each of them many times before that.
constexpr int32_t kRareVisitorsAt = kScenarioSeconds / 2;
// Boosts are bought near the end, so that one still runs when the game is saved; a game whose
// last minutes bring no boost offer goes on until one does.
constexpr int32_t kBoostFrom = kScenarioSeconds - 6 * 60;
constexpr int32_t kBoostLatest = kScenarioSeconds + 15 * 60;
// A rewarded video is watched to its end (15 s by default), with time to spare.
constexpr int32_t kVideoSeconds = 20;
// A visitor who stays longer than this has stuck; ghosts wait their turn for a free handyman.
constexpr int32_t kVisitorLimit = 15 * 60;
constexpr int32_t kGhostLimit = 30 * 60;

constexpr RoleType kVisitors[] = {RoleType::Spy, RoleType::Death, RoleType::Police, RoleType::AwardCar,
                                  RoleType::Ghost};

class IncidentScenarioTest : public StartupTest,
                             protected testing_support::BusRecorder<IncidentScenarioTest> {
  protected:
    static constexpr GameEvent kRecorded[] = {
        GameEvent::CreatePatient,    GameEvent::CurePatient,         GameEvent::DropTrash,
        GameEvent::CleanTrash,       GameEvent::CreateGhost,         GameEvent::StartCatchGhost,
        GameEvent::RemoveGhost,      GameEvent::CreateDeath,         GameEvent::CreateSpy,
        GameEvent::AddClickAwardCar, GameEvent::GetClickCarAward,    GameEvent::FindChatRoleSucceed,
        GameEvent::StartFight,       GameEvent::StartDoubleRevenues, GameEvent::StartAutoClick,
    };

    void SetUp() override {
        StartupTest::SetUp();
        events().clear();
    }
    void TearDown() override {
        for (GameEvent key : kRecorded)
            QEventSystem::UnRegisterEvent(key, &IncidentScenarioTest::Record);
        events().clear();
        StartupTest::TearDown();
    }

    static int32_t Sent(GameEvent key) { return static_cast<int32_t>(EventsOf(key).size()); }
    static const RoleMgr::RoleMap* Roles(RoleType kind) {
        return RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, kind);
    }
    static int32_t Present(RoleType kind) {
        const auto* roles = Roles(kind);
        return roles ? static_cast<int32_t>(roles->Count()) : 0;
    }

    // The wall clock runs with the game: cool-downs and boosts end on it.
    void PlaySecond() {
        clock().Advance(engine::TimeSpan(0, 0, 1));
        StepSeconds(1);
    }

    // Every area and clinic open, as a player who has built them, except the one area whose build
    // is left running.
    static void BuildTheHospital() {
        testing_support::HospitalWorld::BuildAreasAndDepartments(kBuiltArea - 1);
        RegionMgr::GetInstance().StartUnLockRegion(kBuiltArea);
    }

    // Taps the first boost offer on the main screen and buys it on the offer page with a video (an
    // offer is shown only while its boost is off).
    void BuyABoost() {
        GameEventMgr& offers = GameEventMgr::GetInstance();
        if (!ADMgr::GetInstance().IsCanPlayVideo()) return;
        for (const auto& info : offers.ActiveEvents()) {
            if (!info->IsLive() || info->EventBtnState != EventBtnState::Show || !info->Btn) continue;
            if (info->GameEventType != GameEventType::DoubleRevenues &&
                info->GameEventType != GameEventType::AutoClick)
                continue;
            offers.EventBtnClick(info->Btn->gameObject().name());
            PlaySecond();
            UIManager& ui = UIManager::GetInstance();
            if (!ui.IsActive<UIGameEvent>()) return;
            if (engine::Button* video = ui.GetPage<UIGameEvent>()->m_videoBtn.Get()) video->onClick.Invoke();
            // The video plays to its end before the page grants the boost and closes.
            for (int32_t watched = 0; watched < kVideoSeconds && ui.IsActive<UIGameEvent>(); ++watched)
                PlaySecond();
            return;
        }
    }

    // Called every second from half time on.
    static void CallRareVisitors(int32_t second) {
        RoleMgr& roles = RoleMgr::GetInstance();
        if (second == kRareVisitorsAt && Sent(GameEvent::CreateSpy) == 0)
            SpyMgr::GetInstance().AddSpy(roles.CreateSpy());
        if (second == kRareVisitorsAt && Sent(GameEvent::CreateDeath) == 0) roles.CreateDeath();
        // A car called while every parking place is taken drives through without parking.
        const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        if (Sent(GameEvent::AddClickAwardCar) == 0 && roles.GetAwardCarCount() == 0 && points &&
            points->HaveParking())
            roles.TryCreateAwardCar(true);
    }

    // The parked award cars not tapped yet are tapped.
    void ClaimParkedCars() {
        if (const auto* cars = Roles(RoleType::AwardCar))
            for (const auto& [id, role] : *cars)
                if (auto* car = dynamic_cast<AwardCar*>(role.Get()))
                    if (AwardCarAI* ai = car->GetAwardCarAI();
                        ai && !ai->IsClaimed() && ai->IsCurrentState<Car_WaitClickState>())
                        ai->ClickRole();
    }

    // One second of play seen from outside: who visits and for how long, arrests, crews, offers.
    void Watch(int32_t second) {
        for (RoleType kind : kVisitors)
            if (const auto* visitors = Roles(kind))
                for (const auto& [id, role] : *visitors) {
                    Visit& visit = visits.try_emplace(id, Visit{kind, second, second}).first->second;
                    visit.last = second;
                }
        if (const auto* police = Roles(RoleType::Police))
            for (const auto& [id, role] : *police)
                if (const auto* ai = role ? dynamic_cast<const PoliceAI*>(role->GetRoleAI()) : nullptr;
                    ai && ai->HasCaught())
                    arrestingOfficers.insert(id);
        for (RoleType kind : {RoleType::Worker, RoleType::Excavator}) {
            if (const auto* members = Roles(kind))
                for (const auto& [id, role] : *members)
                    crew.insert(id);
            if (second > kBuildSeconds) crewAfterBuild += Present(kind);
        }
        for (const auto& info : GameEventMgr::GetInstance().ActiveEvents())
            if (info->IsLive() && info->EventBtnState == EventBtnState::Show)
                shownOffers.insert({static_cast<int32_t>(info->GameEventType), info->CreatTime});
    }

    struct Visit {
        RoleType kind;
        int32_t first;
        int32_t last;
    };
    std::map<int32_t, Visit> visits;
    std::set<int32_t> arrestingOfficers, crew;
    // By kind and time of appearance.
    std::set<std::pair<int32_t, float>> shownOffers;
    int32_t crewAfterBuild = 0;
};

TEST_F(IncidentScenarioTest, TwoHoursOfAFullHospitalBringEveryIncidentAndLeaveNothingReserved) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    engine::SharedRandom().Seed(kScenarioSeed);
    for (GameEvent key : kRecorded)
        QEventSystem::RegisterEvent(key, &IncidentScenarioTest::Record);
    BuildTheHospital();

    RoleMgr& roles = RoleMgr::GetInstance();
    GameEventMgr& offers = GameEventMgr::GetInstance();
    const auto boostRuns = [&] { return offers.IsDoubleRevenues() || offers.IsAutoClick(); };
    int32_t second = 0;
    for (; second < kScenarioSeconds || (!boostRuns() && second < kBoostLatest); ++second) {
        if (second % 4 == 0 && roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        PlaySecond();
        if (second == kBuildSeconds) RegionMgr::GetInstance().UnLockFinsh(kBuiltArea);
        ClaimParkedCars();
        if (second >= kBoostFrom) BuyABoost();
        if (second >= kRareVisitorsAt) CallRareVisitors(second);
        Watch(second);
    }

    const int32_t boosts = Sent(GameEvent::StartDoubleRevenues) + Sent(GameEvent::StartAutoClick);
    std::cout << "in " << second / 60 << " min: patients " << Sent(GameEvent::CreatePatient) << ", results "
              << Sent(GameEvent::CurePatient) << ", litter dropped " << Sent(GameEvent::DropTrash)
              << " cleaned " << Sent(GameEvent::CleanTrash) << ", ghosts " << Sent(GameEvent::CreateGhost)
              << " hunted " << Sent(GameEvent::StartCatchGhost) << " caught " << Sent(GameEvent::RemoveGhost)
              << ", reapers " << Sent(GameEvent::CreateDeath) << ", spies " << Sent(GameEvent::CreateSpy)
              << ", award cars " << Sent(GameEvent::AddClickAwardCar) << " claimed "
              << Sent(GameEvent::GetClickCarAward) << ", chats " << Sent(GameEvent::FindChatRoleSucceed)
              << ", fights " << Sent(GameEvent::StartFight) << ", arrests " << arrestingOfficers.size()
              << ", crew " << crew.size() << ", offers shown " << shownOffers.size() << ", boosts " << boosts
              << "\n";
    EXPECT_GT(Sent(GameEvent::DropTrash), 0) << "litter dropped";
    EXPECT_GT(Sent(GameEvent::CleanTrash), 0) << "litter cleaned";
    EXPECT_GT(Sent(GameEvent::CreateGhost), 0) << "a ghost rises";
    EXPECT_GT(Sent(GameEvent::StartCatchGhost), 0) << "a handyman catches a ghost";
    EXPECT_GT(Sent(GameEvent::RemoveGhost), 0) << "a caught ghost goes";
    EXPECT_GT(Sent(GameEvent::CreateDeath), 0) << "the reaper comes";
    EXPECT_GT(Sent(GameEvent::CreateSpy), 0) << "the spy comes";
    EXPECT_GT(Sent(GameEvent::AddClickAwardCar), 0) << "an award car parks";
    EXPECT_EQ(Sent(GameEvent::GetClickCarAward), Sent(GameEvent::AddClickAwardCar))
        << "each parked car is claimed";
    EXPECT_GT(Sent(GameEvent::FindChatRoleSucceed), 0) << "a chat";
    EXPECT_GT(Sent(GameEvent::StartFight), 0) << "a fight";
    EXPECT_FALSE(arrestingOfficers.empty()) << "a police arrest";
    EXPECT_FALSE(crew.empty()) << "a crew works while the area is built";
    EXPECT_EQ(crewAfterBuild, 0) << "the crew leaves when the build ends";
    EXPECT_FALSE(shownOffers.empty()) << "an offer is shown";
    ASSERT_TRUE(boostRuns()) << "a boost bought on the offer page runs";

    // Nobody came to stay.
    for (const auto& [id, visit] : visits)
        EXPECT_LE(visit.last - visit.first, visit.kind == RoleType::Ghost ? kGhostLimit : kVisitorLimit)
            << engine::ToString(visit.kind) << " " << id << " stayed from second " << visit.first << " to "
            << visit.last;

    // What the incident managers hold belongs to live characters.
    for (const auto& [id, entry] : GhostMgr::GetInstance().Ghosts()) {
        EXPECT_TRUE(testing_support::InRegistry(entry.ghost.Get())) << "a listed ghost is there";
        if (entry.cleanerId != GhostMgr::NoCleaner) {
            EXPECT_NE(dynamic_cast<const Cleaner*>(roles.GetRole(entry.cleanerId)), nullptr)
                << "ghost " << id << " is hunted by a handyman who is there";
        }
    }
    for (const auto& fighter : FightMgr::GetInstance().Fighters())
        EXPECT_TRUE(testing_support::InRegistry(fighter.Get())) << "a fighter of a running fight is there";

    // The saved record keeps the boosts' ends and the visitors' cool-downs.
    PlayerMgr& player = PlayerMgr::GetInstance();
    const EventRevenuesInfo boostEnds = player.EventRevenuesInfo();
    const HospitalData& hospital = player.CurrentHospitalData();
    EXPECT_GT(hospital.LastSpyTime, 0) << "the spy's cool-down was started";
    EXPECT_GT(hospital.LastDeathTime, 0) << "the reaper's cool-down was started";
    player.SaveDataNow();
    const auto read = PlayerDataJson::Read(store().GetString(PlayerMgr::kStoreKey));
    ASSERT_TRUE(read.data) << read.error;
    ASSERT_TRUE(read.data->EventRevenuesInfo);
    EXPECT_EQ(read.data->EventRevenuesInfo->DoubleRevenuesTime, boostEnds.DoubleRevenuesTime);
    EXPECT_EQ(read.data->EventRevenuesInfo->AutoClickTime, boostEnds.AutoClickTime);
    EXPECT_EQ(read.data->EventRevenuesInfo->ReduceRevenuesTime, boostEnds.ReduceRevenuesTime);
    EXPECT_EQ(read.data->EventRevenuesInfo->SpeedCureTime, boostEnds.SpeedCureTime);
    ASSERT_TRUE(read.data->HospitalAllData);
    const HospitalData* saved = read.data->HospitalAllData->Find(read.data->CurrentHospitalID);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->LastSpyTime, hospital.LastSpyTime);
    EXPECT_EQ(saved->LastDeathTime, hospital.LastDeathTime);

    // Once every character is recycled, nothing is reserved any more.
    roles.Clear();
    StepFrames(2);
    GameSceneEventTarget& points = *GameSceneEventTarget::GetInstance();
    EXPECT_TRUE(points.UseingParking.empty()) << "parking places";
    EXPECT_TRUE(points.UseingSeat.empty()) << "seats";
    EXPECT_TRUE(points.UseingWash.empty()) << "wash basins";
    EXPECT_TRUE(points.UseingToilet.empty()) << "toilets";
    EXPECT_TRUE(points.UseingDrinking.empty()) << "water dispensers";
    EXPECT_EQ(points.UseingTrash.size(), static_cast<size_t>(TrashMgr::GetInstance().GetTrashCount()))
        << "litter spots: only those with litter lying on them stay taken";
    EXPECT_TRUE(CureDeviceQueueCtrl::GetInstance().UseingCurerole.empty()) << "devices";
    for (const auto& [type, used] : CureDeviceQueueCtrl::GetInstance().UseingCureDevice)
        EXPECT_TRUE(used.empty()) << "devices of " << engine::ToString(type);
    for (const auto& [type, desks] : points.DepartmentWaitInfos)
        for (const auto& desk : desks)
            if (auto* stay = dynamic_cast<WardWaitCtrl*>(desk.get())) {
                EXPECT_EQ(stay->CanUseCureList().size(), stay->DepartmentAllCureList().size())
                    << "beds, machines and counters of " << engine::ToString(type);
            }
    EXPECT_TRUE(CasualtyMgr::GetInstance().Entries().empty()) << "emergency beds";
    EXPECT_EQ(RestMgr::GetInstance().GetUseingCount(), 0) << "lounge points";
    const DiningMgr& dining = DiningMgr::GetInstance();
    EXPECT_EQ(dining.roleEatFootStateList.Count(), 0u) << "restaurant orders";
    EXPECT_EQ(dining.canEatEventBehaviours.size(), dining.eatFoodEventBehaviours.size())
        << "restaurant seats";
    EXPECT_EQ(GhostMgr::GetInstance().GhostCount(), 0) << "ghost pairings";
    EXPECT_TRUE(FightMgr::GetInstance().FightInfos().empty()) << "fights";
    EXPECT_EQ(FightMgr::GetInstance().GetPrisoner(), nullptr) << "prisoners";
}

}  // namespace
