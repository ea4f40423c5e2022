#pragma once
// Watches the characters in play, sampled once a second of play: how long each has stayed in the
// current state of its brain (one visit of it: a state left and taken up again between two
// samples, as a stroll after a think of a frame, is a new stay) and on its current walk (a walk
// given after another between two samples, as the next leg of a stroll, is a new walk). A
// character longer in one state than the longest its behaviour allows, or on one walk longer than
// the longest walk the hospital has, is stuck; so is one in a state the limits do not know. The
// limits name each state by its class; a state without end (a member of staff at the post waiting
// for work, a patient waiting its turn in a line) is named with no limit.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleType.h"
#include "engine/base/EnumNames.h"

namespace testing_support {

class StuckWatcher {
  public:
    // Seconds by state class name; none: the state may last as long as the play.
    using Limits = std::map<std::string, std::optional<double>>;

    StuckWatcher(Limits limits, double longestWalk) : limits_(std::move(limits)), longestWalk_(longestWalk) {}

    // One sample at `now` seconds of play.
    void Watch(double now) {
        std::set<int32_t> seen;
        for (const RoleBase* role :
             RoleMgr::GetInstance().GetRoleParent().GetComponentsInChildren<RoleBase>()) {
            const RoleAI* ai = role->GetRoleAI();
            const StateBase* state = ai && ai->RootState() ? ai->RootState()->GetCurrentState() : nullptr;
            if (!state) continue;
            const int32_t id = role->GetID();
            seen.insert(id);
            const RoleNavMeshAgent* agent = role->GetNavMeshAgent();
            FSMState* steps = agent ? agent->RootState() : nullptr;
            const bool walking = steps && steps->IsCurrentState<RoleNavMeshAgent_MovingState>();
            const uint64_t changes = ChangesOf(*ai->RootState());
            const uint64_t walks = steps ? ChangesOf(*steps) : 0;
            auto [it, added] =
                watched_.try_emplace(id, Stay{role->RoleType(), state->StateName(), now, -1, changes, walks});
            Stay& stay = it->second;
            if (added || stay.state != state->StateName() || stay.kind != role->RoleType() ||
                stay.changes != changes) {
                stay = Stay{role->RoleType(), state->StateName(), now, walking ? now : -1, changes, walks};
            } else if (!walking) {
                stay.walkFrom = -1;
            } else if (stay.walkFrom < 0 || stay.walks != walks) {
                stay.walkFrom = now;
            }
            stay.walks = walks;
            Check(id, stay, now);
        }
        for (auto it = watched_.begin(); it != watched_.end();)
            it = seen.count(it->first) ? std::next(it) : watched_.erase(it);
    }

    // What was found stuck, one line per character and state.
    const std::vector<std::string>& Stuck() const { return stuck_; }
    // The longest stay seen in each state, in seconds, by "kind state".
    const std::map<std::string, double>& Longest() const { return longest_; }
    double LongestWalk() const { return longestWalkSeen_; }

  private:
    struct Stay {
        RoleType kind;
        std::string state;
        double from;
        double walkFrom;   // below 0: not walking
        uint64_t changes;  // the brain's state changes up to this stay
        uint64_t walks;    // the movement's state changes up to the last sample
    };

    // How many state changes the machine has made since it was first watched, told by its change
    // observer (which nothing else in play sets). A machine with another observer counts none.
    uint64_t ChangesOf(FSMState& machine) {
        if (!machine.ChangeStateAction) {
            auto count = std::make_shared<uint64_t>(0);
            machine.SetChangeStateAction([count](const std::string&) { ++*count; });
            changes_[&machine] = count;
        }
        const auto found = changes_.find(&machine);
        return found == changes_.end() ? 0 : *found->second;
    }

    void Check(int32_t id, const Stay& stay, double now) {
        const std::string what = std::string(engine::ToString(stay.kind)) + " " + stay.state;
        double& longest = longest_[what];
        longest = std::max(longest, now - stay.from);
        const auto limit = limits_.find(stay.state);
        if (limit == limits_.end()) {
            Report(id, stay, what + ": a state with no known limit");
        } else if (limit->second && now - stay.from > *limit->second) {
            Report(id, stay, what + " for more than " + Seconds(*limit->second));
        }
        if (stay.walkFrom >= 0) {
            longestWalkSeen_ = std::max(longestWalkSeen_, now - stay.walkFrom);
            if (now - stay.walkFrom > longestWalk_)
                Report(id, stay, what + ": a walk of more than " + Seconds(longestWalk_));
        }
    }
    void Report(int32_t id, const Stay& stay, const std::string& what) {
        if (!reported_.insert({id, stay.from, what}).second) return;
        stuck_.push_back(what + " (character " + std::to_string(id) + ", from second " + Seconds(stay.from) +
                         ")");
    }
    static std::string Seconds(double s) { return std::to_string(static_cast<int64_t>(s)) + " s"; }

    Limits limits_;
    double longestWalk_;
    std::map<int32_t, Stay> watched_;
    std::map<const FSMState*, std::shared_ptr<uint64_t>> changes_;
    std::set<std::tuple<int32_t, double, std::string>> reported_;
    std::vector<std::string> stuck_;
    std::map<std::string, double> longest_;
    double longestWalkSeen_ = 0;
};

}  // namespace testing_support
