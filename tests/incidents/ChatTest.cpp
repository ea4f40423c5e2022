// The chat matchmaker: pairing a seeker with a waiting character, the dean's pick of a member of
// staff, one length per pair and one announced end per chat.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleStateTool.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "incidents/ChatMgr.h"
#include "support/BusRecorder.h"
#include "support/EngineFixture.h"

namespace {

// Records the two chat events for the tests and builds characters from one template. The
// matchmaker is a single shared instance that keeps its list between rounds, so tests clear it
// where a fresh waiting list matters.
class ChatTest : public testing_support::EngineTest, protected testing_support::BusRecorder<ChatTest> {
  protected:
    ChatTest() {
        for (GameEvent key : {GameEvent::FindChatRoleSucceed, GameEvent::ChatRoleQuit})
            QEventSystem::RegisterEvent(key, &ChatTest::Record);
        events().clear();
    }
    RoleBase& Role(int32_t id, RoleType kind = RoleType::Patient) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        if (!obj) throw std::runtime_error("no role template");
        RoleBase* role = obj->GetComponent<RoleBase>();
        if (!role) role = &obj->AddComponent<RoleBase>();
        role->Init(id, 1000 + id);
        role->GetRoleData()->RoleType(kind);
        return *role;
    }
    static ChatMgr& Chats() { return ChatMgr::GetInstance(); }
};

TEST_F(ChatTest, ASeekerIsPairedWithAWaitingCharacterAtRandomOrWaitsItself) {
    RoleBase& first = Role(1);
    RoleBase& second = Role(2);
    RoleBase& seeker = Role(3);
    std::set<int32_t> found;
    // Both waiting characters must turn up within the draws. With an even draw, 20 rounds would
    // all pick the same one about once in 524,000 runs (2 in 2^20).
    for (int32_t draw = 0; draw < 20; ++draw) {
        // The partner found leaves the list, so each round lists both afresh, and empties the
        // events to expect exactly one.
        Chats().Clear();
        events().clear();
        Chats().AddChatList(&first);
        Chats().AddChatList(&second);
        RoleBase* partner = Chats().GetChatRole(&seeker, RoleType::NULL_);
        ASSERT_TRUE(partner == &first || partner == &second);
        found.insert(partner->GetID());
        RoleBase& other = partner == &first ? second : first;
        EXPECT_FALSE(Chats().IsHaveChatList(partner)) << "the partner found stops waiting";
        EXPECT_TRUE(Chats().IsHaveChatList(&other)) << "the other keeps waiting";
        EXPECT_FALSE(Chats().IsHaveChatList(&seeker)) << "a seeker who found a partner does not wait";
        const auto told = EventsOf(GameEvent::FindChatRoleSucceed);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(RoleArg(told[0].args, 0), partner);
        EXPECT_EQ(RoleArg(told[0].args, 1), &seeker);
    }
    EXPECT_EQ(found.size(), 2u) << "the partner is drawn at random";

    Chats().Clear();
    // Finding nobody puts the seeker on the list itself. The second search then meets only the
    // seeker, and must neither return it nor list it twice.
    EXPECT_EQ(Chats().GetChatRole(&seeker, RoleType::NULL_), nullptr);
    EXPECT_EQ(Chats().GetChatRole(&seeker, RoleType::NULL_), nullptr) << "never paired with itself";
    Chats().RomeChatList(&seeker);
    EXPECT_FALSE(Chats().IsHaveChatList(&seeker)) << "listed once, however often it sought";
}

// The draw shuffles a copy: the list stays in the order the characters began waiting in, and the
// dean takes the member of staff who has waited longest.
TEST_F(ChatTest, TheDeanTakesTheStaffWhoWaitedLongestWhateverTheDrawsInBetween) {
    RoleBase& patient = Role(1);
    RoleBase& seeker = Role(2);
    RoleBase& dean = Role(3, RoleType::Dean);
    std::vector<RoleBase*> staff;
    // IDs 10 to 15 alternate cook and nurse, so staff[0] is cook 10 and staff[1] nurse 11: the
    // order must hold across kinds of staff.
    for (int32_t id = 10; id < 16; ++id)
        staff.push_back(&Role(id, id % 2 ? RoleType::Nurse : RoleType::Cook));
    // A draw that shuffled the list itself would leave these two in front of the six staff in
    // about one round of 30 (1/6 times 1/5), so four rounds in a row make a chance pass very
    // unlikely.
    for (int32_t round = 0; round < 4; ++round) {
        Chats().Clear();
        Chats().AddChatList(&patient);
        for (RoleBase* role : staff)
            Chats().AddChatList(role);
        ASSERT_EQ(Chats().GetChatPatient(&seeker), &patient) << "a seeker of a patient takes only a patient";
        EXPECT_EQ(Chats().GetChatStaff(&dean), staff[0]) << "round " << round;
        EXPECT_EQ(RoleArg(EventsOf(GameEvent::FindChatRoleSucceed).back().args, 1), &dean);
        EXPECT_EQ(Chats().GetChatStaff(&dean), staff[1]) << "round " << round;
    }

    Chats().Clear();
    Chats().AddChatList(&patient);
    EXPECT_FALSE(Chats().IsHaveChatStaff()) << "only a patient waits";
    EXPECT_EQ(Chats().GetChatStaff(&dean), nullptr);
    // The dean's failed search for staff leaves the patient waiting, so this one still finds it.
    EXPECT_EQ(Chats().GetChatPatient(&dean), &patient);
}

TEST_F(ChatTest, APairTalksForOneLengthAndItsEndIsAnnouncedOnce) {
    struct Case {
        const char* what;
        bool isBreak;
    };
    // Each case takes new IDs, so no length kept for the earlier pair can carry over.
    int32_t id = 1;
    for (const Case c : {Case{"talked its time", false}, Case{"left early", true}}) {
        events().clear();
        RoleBase& a = Role(id++);
        RoleBase& b = Role(id++);
        const float length = Chats().GetChatTime(&a, &b);
        EXPECT_GE(length, 10.0f) << c.what;
        EXPECT_LT(length, 25.0f) << c.what;
        // Asked in the reverse order, the pair must give the very same number and not a second
        // draw, hence the exact comparison.
        EXPECT_EQ(Chats().GetChatTime(&b, &a), length) << c.what << ": both partners talk equally long";
        // The first call announces the end and carries its own isBreak; the second, from the
        // partner with the roles swapped, must add nothing.
        Chats().ChatFinish(&a, &b, c.isBreak);
        Chats().ChatFinish(&b, &a, false);
        const auto ends = EventsOf(GameEvent::ChatRoleQuit);
        ASSERT_EQ(ends.size(), 1u) << c.what << ": the partner's own end is not announced again";
        EXPECT_EQ(RoleArg(ends[0].args, 0), &a) << c.what;
        EXPECT_EQ(RoleArg(ends[0].args, 1), &b) << c.what << ": the one who ends on hearing it";
        EXPECT_EQ(ends[0].args[2].AsBool(), c.isBreak) << c.what;
    }
    RoleBase& spy = Role(id++, RoleType::Spy);
    RoleBase& listener = Role(id++);
    Chats().ChatFinish(&spy, &listener, true);
    // The one event is the last loop round's, as nothing was cleared since; the spy's pair has
    // added none.
    EXPECT_EQ(EventsOf(GameEvent::ChatRoleQuit).size(), 1u)
        << "a pair that never asked for a length ends unannounced";
}

// A waiting character who left the hospital is nobody's partner: the seeker waits instead.
TEST_F(ChatTest, AWaitingCharacterWhoLeftIsNobodysPartner) {
    RoleBase& gone = Role(1);
    RoleBase& seeker = Role(2);
    Chats().AddChatList(&gone);
    // The character is recycled without the test taking it off the list, so its old entry must not
    // yield a partner.
    ResourceMgr::GetInstance().Recycle(&gone.gameObject(), false);
    EXPECT_EQ(Chats().GetChatRole(&seeker, RoleType::NULL_), nullptr);
    EXPECT_TRUE(Chats().IsHaveChatList(&seeker));
    EXPECT_TRUE(EventsOf(GameEvent::FindChatRoleSucceed).empty());
}

}  // namespace
