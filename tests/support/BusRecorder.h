#pragma once
// Bus events a test registers `Record` for, in the order they were sent, with the game time of
// each. One record per fixture class (the tag), so fixtures sharing a runner do not see each
// other's events.

#include <cstdint>
#include <vector>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Value.h"
#include "engine/scene/Time.h"

namespace testing_support {

template <class Fixture>
struct BusRecorder {
    struct Event {
        int32_t key;
        std::vector<engine::Value> args;
        double at;
    };
    static std::vector<Event>& events() {
        static std::vector<Event> recorded;
        return recorded;
    }
    static void Record(int32_t key, const QEventSystem::Args& args) {
        events().push_back({key, args, engine::Time::GameTime()});
    }
    static std::vector<Event> EventsOf(GameEvent key) {
        std::vector<Event> out;
        for (const Event& e : events())
            if (e.key == static_cast<int32_t>(key)) out.push_back(e);
        return out;
    }
    // The first int argument of every send of the key; -99 for a send without one.
    static std::vector<int32_t> IndexesOf(GameEvent key) {
        std::vector<int32_t> out;
        for (const Event& e : EventsOf(key))
            out.push_back(e.args.empty() ? -99 : e.args[0].AsInt());
        return out;
    }
};

}  // namespace testing_support
