/*
 * Checks the base brain of a character, RoleAI, mostly through the role that owns it. Questions
 * and requests go in at the role or the brain, and the result is read from the brain's root state
 * machine, from the log or from the sounds played. States are added to that machine by the tests
 * themselves, because a request can only lead to a state that has been registered there first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterFixture.h"
#include "characters/Role_ScareState.h"
#include "core/PlayerMgr.h"
#include "core/SoundMgr.h"
#include "engine/audio/AudioSystem.h"

namespace {

// Two empty states, one derived from the other, so that a lookup by exact type can be told from
// one that also accepts base classes.
struct Brain_ThinkState : StateBase {};
struct Brain_DeepThinkState final : Brain_ThinkState {};

TEST_F(CharacterTest, ABrainWithoutOverridesAnswersNoAndIgnoresRequests) {
    RoleBase& role = Spawn(1);
    RoleAI& ai = *role.GetRoleAI();
    const std::vector<std::pair<const char*, bool>> answers = {
        {"IsCanScary", ai.IsCanScary()},        {"IsCanKilled", ai.IsCanKilled()},
        {"IsCanPersuade", ai.IsCanPersuade()},  {"IsPersuadeState", ai.IsPersuadeState()},
        {"IsThinkState", ai.IsThinkState()},    {"IsRestState", ai.IsRestState()},
        {"IsCanFight", ai.IsCanFight()},        {"IsCanStartChat", ai.IsCanStartChat()},
        {"role IsCanScary", role.IsCanScary()}, {"role IsCanPersuade", role.IsCanPersuade()},
    };
    for (const auto& [hook, answer] : answers)
        EXPECT_FALSE(answer) << hook;
    // The requests carry null partners, and the machine holds no state to go to. Each has to
    // return quietly and leave the current state null.
    role.ClickRole();
    role.CallQueueIndex(nullptr, 2);
    role.ChangePersuade(nullptr);
    ai.ChangeThink();
    EXPECT_EQ(ai.RootState()->GetCurrentState(), nullptr) << "no request changed the brain's state";
}

TEST_F(CharacterTest, EveryInitGivesTheBrainAFreshRootMachine) {
    RoleBase& role = Spawn(1);
    RoleAI& ai = *role.GetRoleAI();
    EXPECT_FALSE(ai.IsCurrentState<Brain_ThinkState>());
    ai.RootState()->AddState(std::make_unique<Brain_ThinkState>());
    ai.RootState()->AddState(std::make_unique<Brain_DeepThinkState>());
    ai.RootState()->ChangeState<Brain_DeepThinkState>();
    EXPECT_TRUE(ai.IsCurrentState<Brain_DeepThinkState>());
    EXPECT_FALSE(ai.IsCurrentState<Brain_ThinkState>()) << "a derived state is not its base";
    // A second Init on the same role stands for its next life. The two states added above must be
    // gone, or a reused character would start with the states of its predecessor.
    role.Init(1, 0);
    EXPECT_EQ(ai.RootState()->StateCount(), 0);
}

TEST_F(CharacterTest, ScareGoesToTheRegisteredScareStateOrIsLogged) {
    RoleBase& role = Spawn(1);
    RoleBase& ghost = Spawn(2);
    // The machine has no Role_ScareState yet, so this first request can only end in the log. The
    // same call is repeated below once the state is registered.
    ExpectError("Role_ScareState 不存在");
    role.ChangeScary(&ghost);

    FSMState& machine = *role.GetRoleAI()->RootState();
    machine.AddState(std::make_unique<Role_ScareState>(*role.GetRoleAI()));
    role.ChangeScary(&ghost);
    EXPECT_TRUE(role.GetRoleAI()->IsCurrentState<Role_ScareState>());
    EXPECT_EQ(machine.GetState<Role_ScareState>()->Ghost(), &ghost);
}

TEST_F(CharacterTest, ChatStartsOnlyWhenBothNameEachOther) {
    RoleBase& a = Spawn(1);
    RoleBase& b = Spawn(2);
    RoleBase& c = Spawn(3);
    // The naming is one-sided at first: a names b, but b names c. Only after b names a do both
    // sides answer yes.
    a.GetRoleData()->ChatRole(&b);
    b.GetRoleData()->ChatRole(&c);
    EXPECT_FALSE(a.GetRoleAI()->IsCanStartChat()) << "the partner waits for a third";
    b.GetRoleData()->ChatRole(&a);
    EXPECT_TRUE(a.GetRoleAI()->IsCanStartChat());
    EXPECT_TRUE(b.GetRoleAI()->IsCanStartChat());
}

TEST_F(CharacterTest, DeathSoundIsTheWomansOnlyForAWoman) {
    PlayerMgr::GetInstance().InitOrLoadData();
    engine::GameObject& root = engine::GameObject::Create("GameRoot");
    engine::DontDestroyOnLoad(root);
    engine::Ref<engine::GameObject> rootRef(&root);
    SoundMgr::SetRootObjectLookup([rootRef] { return rootRef.Get(); });
    RoleBase& role = Spawn(1);
    const std::vector<std::pair<RoleSex, std::string>> cases = {{RoleSex::Woman, "death_woman"},
                                                                {RoleSex::Man, "death_man"},
                                                                {RoleSex::Unisex, "death_man"},
                                                                {RoleSex::Null, "death_man"}};
    for (const auto& [sex, sound] : cases) {
        // The list of played sounds is emptied for each case, so the size check below counts the
        // sound of this sex alone.
        engine::AudioSystem::Get().nullOutput()->Clear();
        role.GetRoleData()->RoleSex(sex);
        role.GetRoleAI()->PlayDeathSound();
        const std::vector<std::string> played = engine::AudioSystem::Get().nullOutput()->Played();
        ASSERT_EQ(played.size(), 1u) << engine::ToString(sex);
        EXPECT_NE(played[0].find(sound), std::string::npos)
            << engine::ToString(sex) << " played " << played[0];
        // Guards the other direction too: for Unisex the expected sound is death_man, so the right
        // side is false and a played name containing "woman" fails.
        EXPECT_EQ(played[0].find("woman") != std::string::npos, sound == "death_woman");
    }
}

}  // namespace
