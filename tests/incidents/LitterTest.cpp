// Litter: who litters and where, the piece that lands, cleaning it by tap or by sweeper with its
// weighted reward, what sweepers are handed, the tutorial's three pieces, a new department's own
// litter and the scene's reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>

#include "characters/RoleTitleMgr.h"
#include "core/ResourceMgr.h"
#include "data/GlobalConfig.h"
#include "engine/base/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "hospital/DepartmentDataMgr.h"
#include "incidents/LitterFixture.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"
#include "ui/UIManager.h"
#include "ui/UIRoleTitle.h"

namespace {

// Pieces reach the floor through Drop, which reserves the spot and throws the piece itself, or
// RandomDropTrash, which only reserves a spot. They leave one at a time through Click or together
// through Clear. The tests compare the piece count, the registry's free and taken spot lists and
// the recorded events, which have to tell the same story. Chance is either measured over thousands
// of rolls or fixed by calling NextDrawIs right before the call that draws.
class LitterTest : public LitterWorld<LitterTest> {
  protected:
    // Rolls until a spot comes back; the spot goes back to the free list. Successes in `rolls`.
    int32_t Successes(int32_t rolls) {
        int32_t hits = 0;
        // No piece is dropped here, so the count of lying litter doesn't grow and its limit can't
        // lower the rate.
        for (int32_t i = 0; i < rolls; ++i)
            if (RoleEventBehaviour* spot = trash().RandomDropTrash(nullptr)) {
                ++hits;
                // Without this the ten spots would be used up after ten hits, and later rolls
                // would fail for want of a spot instead of luck.
                points->RecycleTrash(spot);
            }
        return hits;
    }
};

TEST_F(LitterTest, ACharacterLittersOnlyWithLuckAFreeSpotAnOpenClinicAndRoomForMore) {
    struct Case {
        const char* name;
        std::function<void(LitterTest&)> arrange;
        bool litters;
    };
    // Each row spoils at most one condition of a setup where littering is certain, so a refusal
    // can be put down to that condition.
    const Case cases[] = {
        {"every condition holds", [](LitterTest&) {}, true},
        {"no luck", [](LitterTest&) { LitterBonus(251); }, false},
        {"every spot reserved",
         [](LitterTest& t) {
             // Every call reserves one more spot and null ends the loop. No piece lies about
             // afterwards, so the refusal comes from the spots and not from the litter limit.
             while (t.points->GetUseTrash()) {
             }
         },
         false},
        {"no treatment clinic open", [](LitterTest&) { testing_support::HospitalWorld::OpenClinics({}); },
         false},
        {"eight pieces lying about",
         [](LitterTest& t) {
             // Two of the ten spots stay free, so the number of pieces is what stops the ninth.
             for (int32_t i = 0; i < 8; ++i)
                 t.Drop(i);
         },
         false},
        {"seven pieces lying about",
         [](LitterTest& t) {
             // Seven is the highest count that still lets chance add a piece; together with the
             // row above it pins the limit from both sides.
             for (int32_t i = 0; i < 7; ++i)
                 t.Drop(i);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything an earlier row may have changed is put back before arrange runs: pieces, both
        // spot lists, the open clinics and the bonus. The row that closes all clinics, for
        // example, would otherwise make the next ones refuse too.
        trash().Clear();
        points->CanUseTrash.clear();
        points->UseingTrash.clear();
        for (RoleEventBehaviour* spot : spots)
            points->CanUseTrash.emplace_back(spot);
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        // At -1000 the roll can't fail, so luck plays no part unless the row sets its own bonus in
        // arrange, as 251 does.
        LitterBonus(-1000);
        c.arrange(*this);
        // Taken after arrange, because that may use spots itself: with seven pieces lying, three
        // are free here and two after the roll.
        const size_t freeBefore = points->CanUseTrash.size();
        RoleEventBehaviour* spot = trash().RandomDropTrash(nullptr);
        EXPECT_EQ(spot != nullptr, c.litters);
        if (!spot) continue;
        EXPECT_EQ(spot->sceneEventType, SceneEventType::Trash);
        // RandomDropTrash only hands out the spot; the piece appears when DropTrash is called for
        // it.
        EXPECT_EQ(trash().GetTrashItem(spot), nullptr) << "handed a spot with litter on it";
        EXPECT_EQ(points->CanUseTrash.size(), freeBefore - 1) << "the spot is reserved for the litterer";
    }
}

TEST_F(LitterTest, TheHospitalWideBonusLowersTheChanceByATenthOfItself) {
    struct Case {
        float bonus;
        double chance;
    };
    constexpr int32_t kRolls = 4000;
    // The chance is 0.25 minus a thousandth of the bonus: 50 gives 0.25 - 0.05 = 0.20, and 250
    // brings it down to nothing.
    for (const Case c : {Case{0, 0.25}, Case{50, 0.20}, Case{250, 0.0}}) {
        // LitterBonus adds the difference to the present value, so the rows replace each other:
        // 250 after 50 makes 250, not 300.
        LitterBonus(c.bonus);
        const double seen = Successes(kRolls) / static_cast<double>(kRolls);
        // At a chance of 0.25, 4000 rolls have a standard deviation of about 0.007, so 0.025
        // leaves more than three deviations of room. Fewer rolls would need a wider margin.
        EXPECT_NEAR(seen, c.chance, 0.025) << "bonus " << c.bonus;
    }
}

TEST_F(LitterTest, APieceFliesFromItsThrowerAndLandsNearByAsATappableLitterPiece) {
    auto& thrower = engine::GameObject::Create("thrower");
    thrower.transform().SetPosition({30, 0, 5});
    auto& role = thrower.AddComponent<BareRole>();
    struct Case {
        const char* name;
        RoleBase* thrower;
        engine::Vector3 start;
    };
    // With no thrower the flight starts over the spot at a height of 0.1; with one it starts from
    // the thrower's position, far from the spot, so the two starts can't be confused.
    for (const Case& c : {Case{"from the spot", nullptr, {spots[0]->Pos().x, 0.1f, spots[0]->Pos().z}},
                          Case{"from the thrower", &role, {30, 0, 5}}}) {
        SCOPED_TRACE(c.name);
        trash().Clear();
        TrashItem& piece = Drop(0, c.thrower);
        // Checked before time moves on, since the next step already carries the piece along its
        // flight.
        EXPECT_NEAR(glm::distance(piece.transform().position(), c.start + engine::Vector3(0, 1, 0)), 0, 1e-4f)
            << "thrown from one unit above its start";
        StepSeconds(0.4 + 0.05);  // a flight of 0.4 s
        const engine::Vector3 landed = piece.transform().position();
        EXPECT_NEAR(landed.y, c.start.y, 1e-3f) << "lands at the start's height";
        EXPECT_LE(glm::distance(landed, c.start), 0.5f + 1e-3f) << "lands within half a unit";
        EXPECT_EQ(piece.transform().parent(), &trash().TrashParent().transform());
        EXPECT_EQ(piece.gameObject().layer(), engine::LayerMask::NameToLayer("Money")) << "the tap layer";
        EXPECT_EQ(piece.transform().localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
        // rfind with position 0 tests for a prefix, so whatever follows it in the name doesn't
        // matter.
        EXPECT_EQ(piece.gameObject().name().rfind("laji0", 0), 0u) << piece.gameObject().name();
        const auto* box = piece.gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << "a tap area";
        EXPECT_EQ(box->size(), engine::Vector3(1.5f, 0, 1.5f));
        // The piece is filed under its spot even when it flew from a thrower standing elsewhere.
        EXPECT_EQ(trash().GetTrashItem(spots[0]), &piece);
        EXPECT_EQ(trash().GetTrashCount(), 1);
    }
}

TEST_F(LitterTest, AnOccupiedSpotTakesNoSecondPieceButAnyDropperMayFillAFreeOne) {
    TrashItem& first = Drop(0);
    // DropTrash is called directly because the Drop helper expects a piece and dereferences it.
    EXPECT_EQ(trash().DropTrash(nullptr, *spots[0]), nullptr);
    EXPECT_EQ(trash().GetTrashItem(spots[0]), &first);
    EXPECT_EQ(trash().GetTrashCount(), 1);
    EXPECT_EQ(trash().GetTrashItem(nullptr), nullptr);
    EXPECT_EQ(trash().GetTrashItem(spots[1]), nullptr);
    // The limit of eight holds back chance litter only: droppers with their own rules go on.
    for (int32_t i = 1; i < 9; ++i)
        Drop(i);
    // The first piece plus those on spots 1 to 8 make nine, one more than chance litter would
    // allow.
    EXPECT_EQ(trash().GetTrashCount(), 9);
}

TEST_F(LitterTest, CleaningAPieceFreesItsSpotPaysAndSaysWhoseSweeperHadIt) {
    Watch({GameEvent::CleanTrash});
    BareRole& sweeper = BareRole::Create(2001);
    struct Case {
        const char* name;
        bool taken;
    };
    // Both rows end in the same Click; what differs is whether a cleaner was set before it, and so
    // what the event carries.
    for (const Case c : {Case{"free piece", false}, Case{"piece a sweeper took", true}}) {
        SCOPED_TRACE(c.name);
        Bus::events().clear();
        TrashItem& piece = Drop(0);
        if (c.taken) piece.SetCleaner(&sweeper);
        // Lets the 0.4 s flight end, so the click meets a piece that has landed.
        StepSeconds(0.5);
        const int32_t gold = PlayerMgr::GetInstance().Gold();
        const size_t shakes = engine::Platform::Get().vibration().Records().size();
        // The reward draw over the table's weights (960 + 30 + 10) falls on the gold row.
        NextDrawIs(0, 999, 500);
        // Nothing that draws a random number may come between NextDrawIs and this click, or the
        // reward would use a later draw than the chosen 500.
        piece.Click();
        EXPECT_FALSE(piece.gameObject().activeSelf()) << "back in its pool";
        EXPECT_EQ(trash().GetTrashCount(), 0);
        EXPECT_EQ(trash().GetTrashItem(spots[0]), nullptr);
        EXPECT_TRUE(points->UseingTrash.empty());
        // A freed spot is appended, so spot 0, first in the list at the start, is now last.
        EXPECT_EQ(points->CanUseTrash.back().Get(), spots[0]) << "the spot is free again";
        EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold + 100) << "the gold row pays 100";
        EXPECT_EQ(engine::Platform::Get().vibration().Records().size(), shakes + 1);
        const auto cleaned = EventsOf(GameEvent::CleanTrash);
        ASSERT_EQ(cleaned.size(), 1u);
        ASSERT_EQ(cleaned[0].args.size(), 1u);
        // The argument is the sweeper's config ID, the 2001 passed to Create and not the role's
        // running ID; for a piece nobody took it is none.
        if (c.taken)
            EXPECT_EQ(cleaned[0].args[0].AsInt(), 2001);
        else
            EXPECT_TRUE(cleaned[0].args[0].IsNone());

        // A second tap on the pooled piece, as a sweeper finishing the same piece would, does
        // nothing more.
        piece.Click();
        EXPECT_EQ(EventsOf(GameEvent::CleanTrash).size(), 1u) << "cleaned once";
        EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold + 100) << "paid once";
    }
}

TEST_F(LitterTest, TheCleanButtonCleansItsPieceAndGoesWithItHoweverItIsCleaned) {
    Watch({GameEvent::CleanTrash});
    UIManager::GetInstance().ShowPage<UIRoleTitle>();
    StepSeconds(1);
    RoleTitleMgr& titles = RoleTitleMgr::GetInstance();
    BareRole& sweeper = BareRole::Create(2001);
    struct Case {
        const char* name;
        bool byButton;
    };
    for (const Case c : {Case{"its button tapped", true}, Case{"swept", false}}) {
        SCOPED_TRACE(c.name);
        Bus::events().clear();
        TrashItem& piece = Drop(4);
        // The button is filed under the piece's transform, so adding it and looking it up must use
        // the same one.
        titles.AddCleanTrashClick(&piece.transform());
        engine::Transform* button = titles.GetCleanTrashClick(&piece.transform());
        ASSERT_NE(button, nullptr);
        StepSeconds(0.5);
        if (c.byButton) {
            button->gameObject().GetComponent<engine::Button>()->Press();
        } else {
            // A sweep is played by naming a cleaner and calling the same Click, so both rows test
            // that the button leaves with the cleaning and not just with its own tap.
            piece.SetCleaner(&sweeper);
            piece.Click();
        }
        StepSeconds(0.2);
        EXPECT_EQ(trash().GetTrashCount(), 0);
        EXPECT_EQ(EventsOf(GameEvent::CleanTrash).size(), 1u);
        // The cleaned piece is pooled, not destroyed, so its transform can still serve as the key
        // here.
        EXPECT_EQ(titles.GetCleanTrashClick(&piece.transform()), nullptr) << "the button goes with its piece";
        EXPECT_FALSE(button->gameObject().activeInHierarchy());
    }
}

// A throw that ends after its piece was tapped away still puts a button over the pooled piece.
TEST_F(LitterTest, AButtonOverAPieceAlreadyCleanedGoesWhenTappedAndPaysNothing) {
    Watch({GameEvent::CleanTrash});
    UIManager::GetInstance().ShowPage<UIRoleTitle>();
    StepSeconds(1);
    RoleTitleMgr& titles = RoleTitleMgr::GetInstance();
    TrashItem& piece = Drop(4);
    // No time has passed since the drop, so the piece is cleaned in mid-flight and already pooled
    // when the button is added.
    piece.Click();
    titles.AddCleanTrashClick(&piece.transform());
    engine::Transform* button = titles.GetCleanTrashClick(&piece.transform());
    ASSERT_NE(button, nullptr);
    StepSeconds(0.5);
    // Read after the first cleaning has paid, so the comparison below covers the button's tap
    // alone.
    const int32_t gold = PlayerMgr::GetInstance().Gold();
    button->gameObject().GetComponent<engine::Button>()->Press();
    StepSeconds(0.2);
    EXPECT_EQ(titles.GetCleanTrashClick(&piece.transform()), nullptr) << "the button stayed over nothing";
    EXPECT_FALSE(button->gameObject().activeInHierarchy());
    // The one event belongs to the click in flight; the button's tap must add none.
    EXPECT_EQ(EventsOf(GameEvent::CleanTrash).size(), 1u) << "cleaned once";
    EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold) << "paid once";
}

TEST_F(LitterTest, TheCleanEffectShowsAtThePieceForTwoSeconds) {
    TrashItem& piece = Drop(3);
    StepSeconds(0.5);
    // Kept before the click, because the piece then returns to its pool and its position need not
    // stay.
    const engine::Vector3 at = piece.transform().position();
    piece.Click();
    engine::GameObject* effect = nullptr;
    for (engine::Transform* child : trash().TrashParent().transform().children())
        if (child->gameObject().name().rfind("Fx_Clean", 0) == 0) effect = &child->gameObject();
    ASSERT_NE(effect, nullptr) << "beside the litter, under the litter's parent";
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_NEAR(glm::distance(effect->transform().position(), at), 0, 1e-4f);
    // The checks at 1.9 s and 2.1 s enclose the two seconds without depending on the exact frame
    // in which the effect goes.
    StepSeconds(1.9);
    EXPECT_TRUE(effect->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(effect->activeSelf()) << "back in its pool";
}

TEST_F(LitterTest, TheRewardIsDrawnByWeightAndTheToolRoomBonusAddsGold) {
    // The gold row pays whole coins: 100 + 20.7 is cut to 120, where rounding would give 121.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::ToolRoom, PowerUpType::AddTrashMoney,
                                                   20.7f);
    TrashItem& piece = Drop(0);
    PlayerData& data = record();
    constexpr int32_t kDraws = 5000;
    int32_t goldRows = 0, oneDiamond = 0, twoDiamonds = 0;
    for (int32_t i = 0; i < kDraws; ++i) {
        const int32_t gold = PlayerMgr::GetInstance().Gold();
        const auto diamonds = data.diamond;
        // GetReward pays without cleaning, so one lying piece serves for all 5000 draws.
        trash().GetReward(piece);
        const int32_t goldGained = PlayerMgr::GetInstance().Gold() - gold;
        const auto diamondsGained = data.diamond - diamonds;
        // The tallies below rest on this: a draw that paid both kinds, or nothing, would be
        // counted in the wrong row or in none.
        ASSERT_TRUE((goldGained == 120 && diamondsGained == 0) || (goldGained == 0 && diamondsGained > 0))
            << "one row pays one kind: " << goldGained << " gold, " << diamondsGained << " diamonds";
        goldRows += goldGained > 0;
        oneDiamond += diamondsGained == 1;
        twoDiamonds += diamondsGained == 2;
    }
    // The sum of the weights, 960 + 30 + 10, which is the range the draw covers.
    EXPECT_EQ(trash().m_maxRate, 1000);
    // The margins are about four standard deviations: 4800 gold rows are expected with a deviation
    // near 14, 150 single diamonds with 12 and 50 doubles with 7. Changing kDraws means working
    // them out again.
    EXPECT_NEAR(goldRows, kDraws * 0.96, 60);
    EXPECT_NEAR(oneDiamond, kDraws * 0.03, 45);
    EXPECT_NEAR(twoDiamonds, kDraws * 0.01, 30);
    EXPECT_GT(twoDiamonds, 0);
}

// The weights add up row by row: draws 0 to 959 pay gold, 960 to 989 a diamond, 990 to 999 two.
TEST_F(LitterTest, TheRewardIsTheFirstRowWhoseAddedWeightsExceedTheDraw) {
    TrashItem& piece = Drop(0);
    struct Case {
        int32_t draw;
        int32_t gold, diamonds;
    };
    // The draws sit on the edges of the rows. The added weight has to be greater than the draw:
    // 960 exceeds 959, which pays gold, but not 960, which goes on to the next row with its sum of
    // 990.
    for (const Case c : {Case{959, 100, 0}, Case{960, 0, 1}, Case{989, 0, 1}, Case{990, 0, 2}}) {
        const int32_t gold = PlayerMgr::GetInstance().Gold();
        const auto diamonds = record().diamond;
        // Comes last before GetReward, so that the chosen draw is the one it uses.
        NextDrawIs(0, 999, c.draw);
        trash().GetReward(piece);
        EXPECT_EQ(PlayerMgr::GetInstance().Gold() - gold, c.gold) << "draw " << c.draw;
        EXPECT_EQ(record().diamond - diamonds, c.diamonds) << "draw " << c.draw;
    }
}

TEST_F(LitterTest, SweepersAreHandedTheFirstUntakenPieceOutsideTheFirstTwoTutorials) {
    BareRole& sweeper = BareRole::Create(2001);
    EXPECT_EQ(trash().GetNoCleanerTrashRoleEventBehaviour(), nullptr) << "no litter";
    TrashItem& first = Drop(2);
    Drop(5);
    EXPECT_EQ(trash().GetNoCleanerTrashCount(), 2);
    EXPECT_EQ(trash().GetNoCleanerTrashRoleEventBehaviour(), spots[2]);
    first.SetCleaner(&sweeper);
    EXPECT_TRUE(first.IsHaveCleaner());
    // A taken piece still lies there but no longer counts as work for a sweeper, so the second
    // piece is next.
    EXPECT_EQ(trash().GetNoCleanerTrashCount(), 1);
    EXPECT_EQ(trash().GetNoCleanerTrashRoleEventBehaviour(), spots[5]);

    // One untaken piece is still lying during both tutorials; the answers are zero and null
    // because of the tutorial alone.
    for (const GuideType tutorial : {GuideType::WelcomeNew, GuideType::CleanTrash}) {
        GuideMgrTestAccess::Run(tutorial);
        EXPECT_EQ(trash().GetNoCleanerTrashCount(), 0) << engine::ToString(tutorial);
        EXPECT_EQ(trash().GetNoCleanerTrashRoleEventBehaviour(), nullptr) << engine::ToString(tutorial);
    }
    // Running a third tutorial brings the piece back, so it is those two that hold sweepers off
    // and not tutorials in general.
    GuideMgrTestAccess::Run(GuideType::CatchGhost);
    EXPECT_EQ(trash().GetNoCleanerTrashCount(), 1);

    // A sweeper that is gone has taken nothing.
    engine::DestroyImmediate(&sweeper.gameObject());
    // DestroyImmediate removes the sweeper at once, without waiting for the end of a frame, and
    // the piece must notice that its cleaner is gone without being told.
    EXPECT_FALSE(first.IsHaveCleaner());
    EXPECT_EQ(trash().GetNoCleanerTrashRoleEventBehaviour(), spots[2]);
    // This sweeper stays alive, so the piece can only come back untaken if its cleaner is cleared,
    // not because the role has vanished.
    first.SetCleaner(&BareRole::Create(2002));
    first.Click();
    // The pooled piece dropped again starts untaken.
    TrashItem* again = nullptr;
    // The pool may hand out a different piece first. Each wrong one is clicked, which returns it
    // and frees spot 7 for the next try, until the first piece turns up or 40 tries are spent.
    for (int32_t i = 0; i < 40 && again != &first; ++i) {
        if (again) again->Click();
        again = &Drop(7);
    }
    ASSERT_EQ(again, &first) << "the pool hands the piece out again";
    EXPECT_FALSE(again->IsHaveCleaner());
}

TEST_F(LitterTest, TheLitterTutorialMakesExactlyThreePiecesLieAbout) {
    struct Case {
        int32_t lying;
        int32_t after;
    };
    // The tutorial tops up to three: with none lying it adds three, with one it adds two, and with
    // three or four it adds nothing and takes nothing away.
    for (const Case c : {Case{0, 3}, Case{1, 3}, Case{3, 3}, Case{4, 4}}) {
        trash().Clear();
        // The pieces go from the last spot downwards, so four of them lie on spots 9 to 6.
        for (int32_t i = 0; i < c.lying; ++i)
            Drop(kSpots - 1 - i);
        QEventSystem::SendEvent(GameEvent::GuideCreateTrash);
        EXPECT_EQ(trash().GetTrashCount(), c.after) << c.lying << " lying before";
    }
}

TEST_F(LitterTest, ANewDepartmentStartsWithItsOwnLitterWhoseSpotJoinsTheFreeOnesOnceCleaned) {
    // Poor opens as a new department.
    DepartmentDataMgr::GetInstance().GetDepartmentData(DepartmentType::Poor).UnLock = false;
    // The fixture has already opened Poor, so the flag is set back to locked first; otherwise this
    // wouldn't be the opening of a new department.
    DepartmentDataMgr::GetInstance().SetDepartmentUnlock(DepartmentType::Poor);
    // This spot is registered as DepartmentTrash, not Trash, and isn't one of the ten the fixture
    // lays out for chance litter.
    TrashItem* own = trash().GetTrashItem(poorLitterSpot);
    ASSERT_NE(own, nullptr) << "the department's own litter spot holds a piece";
    EXPECT_EQ(trash().GetTrashCount(), 1);
    own->Click();
    EXPECT_EQ(points->CanUseTrash.back().Get(), poorLitterSpot) << "a free litter spot from now on";
    LitterBonus(-1000);
    // The freed spot is last in the list, so dropping the ones before it leaves it as the single
    // choice, and a roll that -1000 makes certain has to return it.
    while (points->CanUseTrash.front().Get() != poorLitterSpot)
        points->CanUseTrash.erase(points->CanUseTrash.begin());
    EXPECT_EQ(trash().RandomDropTrash(nullptr), poorLitterSpot) << "patients litter there too";
}

TEST_F(LitterTest, TheScenesResetSendsEveryPieceBackWithoutAWord) {
    Watch({GameEvent::CleanTrash});
    TrashItem& a = Drop(0);
    TrashItem& b = Drop(1);
    // Clear takes the pieces away without the CleanTrash event that a Click sends, so listeners
    // don't take a reset for cleaning.
    trash().Clear();
    EXPECT_EQ(trash().GetTrashCount(), 0);
    EXPECT_EQ(trash().GetFirstTrashItem(), nullptr);
    // The pieces are switched off and not destroyed, which is why these references can still be
    // used.
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_TRUE(EventsOf(GameEvent::CleanTrash).empty());
}

}  // namespace

namespace {

// Ten minutes of a new game on the authored hospital.
class LitterScenarioTest : public StartupTest, public testing_support::BusRecorder<LitterScenarioTest> {
  protected:
    using Bus = testing_support::BusRecorder<LitterScenarioTest>;
};

TEST_F(LitterScenarioTest, PatientsLitterTheHospitalAndTheSweeperSweepsItUp) {
    // The assertions on loading come first because the code below dereferences the scene's
    // registry.
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    // Recording starts once the hospital is running, so events sent while it loaded aren't
    // counted.
    Bus::events().clear();
    for (const GameEvent key : {GameEvent::DropTrash, GameEvent::CleanTrash, GameEvent::CleanChanged})
        QEventSystem::RegisterEvent(key, &Bus::Record);
    TrashMgr& trash = TrashMgr::GetInstance();
    GameSceneEventTarget& points = *GameSceneEventTarget::GetInstance();
    int32_t most = 0;
    // 120 steps of five seconds. The peak and the spots are looked at between steps, so a change
    // that comes and goes within one step isn't seen.
    for (int32_t second = 0; second < 600; second += 5) {
        StepSeconds(5);
        most = std::max(most, trash.GetTrashCount());
        // Every piece lies on a spot the registry holds as taken.
        for (const auto& [key, lying] : trash.m_trashDict) {
            // An entry may stay in the dictionary without a piece; such a spot needn't be held as
            // taken.
            if (!lying.Get()) continue;
            const bool taken = std::any_of(points.UseingTrash.begin(), points.UseingTrash.end(),
                                           [&](const auto& spot) { return spot.Get() == lying.spot.Get(); });
            // Were the spot free, the registry could hand it to another patient while litter still
            // lies on it.
            ASSERT_TRUE(taken) << "a piece on a spot the registry calls free, at " << second << " s";
        }
    }
    const auto dropped = Bus::EventsOf(GameEvent::DropTrash);
    const auto cleaned = Bus::EventsOf(GameEvent::CleanTrash);
    // A whole number as first argument is a sweeper's config ID; pieces cleaned without a sweeper
    // carry none and are left out.
    const size_t swept = static_cast<size_t>(std::count_if(
        cleaned.begin(), cleaned.end(), [](const auto& e) { return !e.args.empty() && e.args[0].IsInt(); }));
    std::cout << "litter dropped " << dropped.size() << ", cleaned " << cleaned.size() << " (" << swept
              << " by sweepers), at most " << most << " lying, cleanliness "
              << PlayerMgr::GetInstance().GetData().clean << "\n";
    EXPECT_GT(dropped.size(), 0u) << "patients litter";
    EXPECT_GT(swept, 0u) << "the sweeper sweeps";
    EXPECT_LE(most, Config::GlobalConfig::getInstace().Trash_limit + 1)
        << "patients stop littering at the limit (one more may be on its way)";
    EXPECT_FALSE(Bus::EventsOf(GameEvent::CleanChanged).empty());
}

}  // namespace
