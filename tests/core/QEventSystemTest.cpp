/*
 * Pins how the event bus calls its handlers: in what order, with which arguments, and what happens
 * when handlers are added, removed or lose their owner during or between sends. Handlers append a
 * line to the running test's list through g_calls, and the tests compare that list or its length,
 * so a skipped, repeated or misplaced call shows. Numbers such as 14 in the expected lines are the
 * integer values of the event keys. The bus is static, so the tests rely on the fixture to leave
 * no handler behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "engine/assets/Pools.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/UIEvent.h"

namespace {

using Args = QEventSystem::Args;

// Points at the list of the running test, because the listeners have no link to the fixture. It is
// null between tests, so no handler may run then.
std::vector<std::string>* g_calls = nullptr;

// A listener that records "name:key:first argument" and can be told to act during a send.
struct Listener {
    std::string name;
    // Empty means do nothing; tests set it to change the bus from inside a send.
    std::function<void()> during;

    void OnEvent(int32_t key, const Args& args) {
        // Recorded before during runs, so the listener's own line precedes whatever its action
        // causes. An empty argument list is written as a dash, as in A:60:-.
        g_calls->push_back(name + ":" + std::to_string(key) + ":" +
                           (args.empty() ? "-" : args[0].ToString()));
        if (during) during();
    }
    void Throw(int32_t, const Args&) { throw std::runtime_error("boom"); }
};

// Being a component, it lets the bus tie the handler to the life of its GameObject; the plain
// Listener has no such owner.
struct ListenerComponent : engine::Component {
    void OnEvent(int32_t, const Args&) { g_calls->push_back("component"); }
};
// A page-like component whose handler is declared in its base.
struct DerivedListener final : ListenerComponent {};

class QEventSystemTest : public CoreTest {
  protected:
    QEventSystemTest() { g_calls = &calls; }
    // The body runs before the members are destroyed, so the pointer is cleared while the list
    // still exists.
    ~QEventSystemTest() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(QEventSystemTest, HandlersRunInRegistrationOrderWithTheirArguments) {
    Listener a{"A", {}}, b{"B", {}};
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, &a, &Listener::OnEvent);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, &b, &Listener::OnEvent);
    QEventSystem::SendEvent(GameEvent::GoldChanged, {engine::Value(25)});
    QEventSystem::SendEvent(SceneEvent::MoveScene);  // nobody listens: returns at once
    EXPECT_EQ(calls, (std::vector<std::string>{"A:14:25", "B:14:25"}));
}

TEST_F(QEventSystemTest, KeysOfTheThreeEnumerationsDoNotMeet) {
    Listener a{"A", {}};
    // The enumerations share one integer key space. With one listener on two keys, the number
    // tells which arrived: just 10001 is recorded, and GameEvent::Unknown reaches neither
    // registration.
    QEventSystem::RegisterEvent(UIEvent::ClickBtn, &a, &Listener::OnEvent);
    QEventSystem::RegisterEvent(SceneEvent::ClickUp, &a, &Listener::OnEvent);
    QEventSystem::SendEvent(SceneEvent::ClickUp);
    QEventSystem::SendEvent(GameEvent::Unknown);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:10001:-"}));
}

TEST_F(QEventSystemTest, RegisteringTheSameHandlerTwiceIsRefusedWithAWarning) {
    Listener a{"A", {}}, other{"Other", {}};
    EXPECT_TRUE(QEventSystem::RegisterEvent(GameEvent::CurePatient, &a, &Listener::OnEvent));
    // A handler is identified by key, object and method together. A repeat returns false and
    // leaves the first registration in place, so A is still called once.
    EXPECT_FALSE(QEventSystem::RegisterEvent(GameEvent::CurePatient, &a, &Listener::OnEvent));
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "CurePatient"));
    // Another object, or another method of the same object, is another handler.
    EXPECT_TRUE(QEventSystem::RegisterEvent(GameEvent::CurePatient, &other, &Listener::OnEvent));
    EXPECT_TRUE(QEventSystem::RegisterEvent(GameEvent::CurePatient, &a, &Listener::Throw));
    // Removal matches the method as well: if it took OnEvent instead, the send below would throw.
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &a, &Listener::Throw);
    QEventSystem::SendEvent(GameEvent::CurePatient, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"A:60:-", "Other:60:-"}));
}

TEST_F(QEventSystemTest, AHandlerThatUnregistersItselfDoesNotStopTheWalk) {
    Listener a{"A", {}}, b{"B", {}}, c{"C", {}};
    // Runs inside the send, while the bus is walking its handlers. B must still come next: a
    // removal that shifted the list under the walk would skip it.
    a.during = [&] { QEventSystem::UnRegisterEvent(GameEvent::StaffUpdate, &a, &Listener::OnEvent); };
    for (Listener* l : {&a, &b, &c})
        QEventSystem::RegisterEvent(GameEvent::StaffUpdate, l, &Listener::OnEvent);
    QEventSystem::SendEvent(GameEvent::StaffUpdate, {});
    QEventSystem::SendEvent(GameEvent::StaffUpdate, {});
    // A appears in the first round because it records before removing itself; the second round
    // shows that it is gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:66:-", "B:66:-", "C:66:-", "B:66:-", "C:66:-"}));
}

TEST_F(QEventSystemTest, AHandlerRemovedByAnEarlierOneDuringTheSendIsSkipped) {
    Listener a{"A", {}}, b{"B", {}}, c{"C", {}};
    // The removal counts at once, not from the next send on, so a listener can be taken off the
    // bus just before it goes away.
    a.during = [&] { QEventSystem::UnRegisterEvent(GameEvent::StaffUpdate, &b, &Listener::OnEvent); };
    for (Listener* l : {&a, &b, &c})
        QEventSystem::RegisterEvent(GameEvent::StaffUpdate, l, &Listener::OnEvent);
    QEventSystem::SendEvent(GameEvent::StaffUpdate, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"A:66:-", "C:66:-"}));
}

TEST_F(QEventSystemTest, AHandlerRegisteredDuringASendRunsInThatSend) {
    Listener a{"A", {}}, late{"Late", {}};
    // The new handler lands behind A while the walk is under way and is still reached, with the
    // same argument 3. A handler that kept registering new ones for its own key would therefore
    // lengthen its own send.
    a.during = [&] { QEventSystem::RegisterEvent(GameEvent::UnlockDepartment, &late, &Listener::OnEvent); };
    QEventSystem::RegisterEvent(GameEvent::UnlockDepartment, &a, &Listener::OnEvent);
    QEventSystem::SendEvent(GameEvent::UnlockDepartment, {engine::Value(3)});
    EXPECT_EQ(calls, (std::vector<std::string>{"A:64:3", "Late:64:3"}));
}

TEST_F(QEventSystemTest, AThrowingHandlerIsLoggedPassedOnAndLaterHandlersSkipped) {
    Listener a{"A", {}}, thrower{"T", {}}, c{"C", {}};
    QEventSystem::RegisterEvent(GameEvent::DropTrash, &a, &Listener::OnEvent);
    QEventSystem::RegisterEvent(GameEvent::DropTrash, &thrower, &Listener::Throw);
    QEventSystem::RegisterEvent(GameEvent::DropTrash, &c, &Listener::OnEvent);
    // The exception reaches the sender after it was logged. C, registered behind the thrower, is
    // not called this time but stays registered.
    EXPECT_THROW(QEventSystem::SendEvent(GameEvent::DropTrash, {}), std::runtime_error);
    ExpectError("boom");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:72:-"}));
    // The bus is usable afterwards.
    QEventSystem::UnRegisterEvent(GameEvent::DropTrash, &thrower, &Listener::Throw);
    QEventSystem::SendEvent(GameEvent::DropTrash, {});
    // One line from the failed send, plus A and C from this one.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(QEventSystemTest, HandlersOfADestroyedComponentAreDropped) {
    auto& obj = engine::GameObject::Create("listener");
    auto& component = obj.AddComponent<ListenerComponent>();
    QEventSystem::RegisterEvent(GameEvent::CreateGhost, &component, &ListenerComponent::OnEvent);
    QEventSystem::SendEvent(GameEvent::CreateGhost, {});
    engine::Destroy(&obj);  // deferred, but the handler stops at once
    QEventSystem::SendEvent(GameEvent::CreateGhost, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"component"}));
    // The dead entry is taken off the bus, not merely skipped.
    EXPECT_EQ(QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::CreateGhost)), 0u);

    auto& derived = engine::GameObject::Create("page").AddComponent<DerivedListener>();
    EXPECT_TRUE(QEventSystem::RegisterEvent(GameEvent::CreateGhost, &derived, &ListenerComponent::OnEvent));
    // OnEvent is inherited, so both spellings name the same member of ListenerComponent and the
    // second registration is a double.
    EXPECT_FALSE(QEventSystem::RegisterEvent(GameEvent::CreateGhost, &derived, &DerivedListener::OnEvent));
    QEventSystem::SendEvent(GameEvent::CreateGhost);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(QEventSystemTest, HandlersOfAPooledObjectBelongToTheLifeTheyWereRegisteredIn) {
    auto& original = engine::GameObject::Create("Npc_HuShi");
    engine::GameObject::Create("Body", &original.transform());
    auto& pools = engine().Service<engine::Pools>();
    pools.CreatePool("Npc_HuShi", original);
    const auto key = static_cast<int32_t>(GameEvent::CreateGhost);

    // The first round registers on the spawned root, the second on its child, because despawning
    // the root must end the registrations of the objects below it too.
    for (const bool onChild : {false, true}) {
        calls.clear();
        engine::GameObject* nurse = pools.Spawn("Npc_HuShi");
        ASSERT_NE(nurse, nullptr);
        engine::GameObject& owner = onChild ? nurse->transform().GetChild(0)->gameObject() : *nurse;
        auto& listener = owner.AddComponent<ListenerComponent>();
        QEventSystem::RegisterEvent(GameEvent::CreateGhost, &listener, &ListenerComponent::OnEvent);
        QEventSystem::SendEvent(GameEvent::CreateGhost);
        ASSERT_EQ(calls.size(), 1u);

        // Despawning keeps the object and its components, so the pointer stays valid, and a check
        // for destroyed owners alone would not silence this handler.
        pools.Despawn(*nurse);
        QEventSystem::SendEvent(GameEvent::CreateGhost);
        EXPECT_EQ(calls.size(), 1u) << "a handler of the last life ran while the nurse waited in the pool";
        // The pool has to hand back the same object, or the checks that follow would say nothing
        // about reuse.
        ASSERT_EQ(pools.Spawn("Npc_HuShi"), nurse);
        QEventSystem::SendEvent(GameEvent::CreateGhost);
        EXPECT_EQ(calls.size(), 1u) << "a handler of the last life ran in the next one (child: " << onChild
                                    << ")";
        EXPECT_EQ(QEventSystem::HandlerCount(key), 0u);

        // The new life registers afresh; the handler of the old one does not count as a double.
        EXPECT_TRUE(
            QEventSystem::RegisterEvent(GameEvent::CreateGhost, &listener, &ListenerComponent::OnEvent));
        QEventSystem::SendEvent(GameEvent::CreateGhost);
        EXPECT_EQ(calls.size(), 2u);
        // Removed by hand so that the next round starts from a bus without this handler.
        QEventSystem::UnRegisterEvent(GameEvent::CreateGhost, &listener, &ListenerComponent::OnEvent);
        pools.Despawn(*nurse);
    }
}

}  // namespace
