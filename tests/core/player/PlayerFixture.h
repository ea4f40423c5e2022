#pragma once
// A player manager on the platform's in-memory store, and a recording bus listener.

#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"

class PlayerTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        flushesBefore_ = store().FlushCount();  // the platform wrote its device id already
    }

    PlayerMgr& player() { return PlayerMgr::GetInstance(); }
    // Writes of the store since the test began.
    int Writes() { return store().FlushCount() - flushesBefore_; }

    // Records every send of the keys as "Name [arg, arg]".
    void Listen(std::initializer_list<GameEvent> keys) {
        s_events = &events;
        for (const GameEvent key : keys)
            QEventSystem::RegisterEvent(key, &Record);
    }
    std::vector<std::string> events;

    std::string Stored() { return store().GetString(PlayerMgr::kStoreKey); }

  private:
    static void Record(int32_t key, const QEventSystem::Args& args) {
        std::string line = engine::ToString(static_cast<GameEvent>(key)) + " [";
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + args[i].ToString();
        s_events->push_back(line + "]");
    }
    static inline std::vector<std::string>* s_events = nullptr;
    int flushesBefore_ = 0;
};
