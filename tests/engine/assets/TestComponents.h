/*
 * These component types give the asset tests one field of each kind to read, write and copy, plus
 * a probe that records when its hooks run. RegisterTestComponents ties each member to the key used
 * in the JSON files and must run before a template that names these types is loaded. The recorded
 * calls sit in one static list, which is never emptied here, so a test has to clear it itself.
 */
#pragma once
// Component types that the asset tests put on templates.

#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"

namespace assets_test {

enum class Mood { Calm, Angry };
// The parameter serves only to select this overload by type; its value is ignored. The table is
// built on the first call and shared afterwards.
inline const engine::EnumTable<Mood>& EnumNames(Mood) {
    static const engine::EnumTable<Mood> table("Mood", {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});
    return table;
}

// Records its hooks in one shared list, as "<label>.<hook>".
struct Probe : engine::Component {
    // Because this is an inline function, its static list is one object for the whole program,
    // even when several source files include the header.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    std::string label;
    // This is no override: the lambda in RegisterTestComponents calls it. It uses label, so the
    // fields must have been read by then.
    void OnDeserializedHook() { Calls().push_back(label + ".OnDeserialized"); }
    void Awake() override {
        // The whole tree exists before the first Awake.
        const int children = transform().root().childCount();
        Calls().push_back(label + ".Awake(" + std::to_string(children) + ")");
    }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
};

struct Knob : engine::Component {
    float grip = 0;
};

struct DoorBase : engine::Component {
    std::string label;
};

struct Door : DoorBase {
    // The initializers matter to the tests, since a field whose value is rejected keeps them.
    float width = 1;
    int32_t floors = 0;
    int64_t big = 0;
    double ratio = 0;
    bool open = false;
    engine::Vector2 offset2{0, 0};
    engine::Vector3 offset3{0, 0, 0};
    engine::Vector4 offset4{0, 0, 0, 0};
    engine::Quaternion facing = engine::math::Identity();
    engine::Color tint;
    Mood mood = Mood::Calm;
    std::vector<int32_t> steps;
    std::vector<std::string> names;
    std::vector<bool> flags;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Knob> knob;
    engine::Ref<engine::GameObject> self;
    std::vector<engine::Ref<engine::GameObject>> hinges;
};

inline void RegisterTestComponents() {
    using engine::ComponentTypes;
    using engine::Fields;
    ComponentTypes::Register<Probe>("TestProbe", [](Fields<Probe>& f) {
        f.Add("label", &Probe::label);
        f.OnDeserialized([](Probe& p) { p.OnDeserializedHook(); });
    });
    ComponentTypes::Register<Knob>("TestKnob", [](Fields<Knob>& f) { f.Add("grip", &Knob::grip); });
    ComponentTypes::Register<Door>("TestDoor", [](Fields<Door>& f) {
        // label is inherited, so its member pointer has the type of DoorBase, and Add must accept
        // a pointer to a base's member.
        f.Add("label", &DoorBase::label);
        f.Add("width", &Door::width);
        f.Add("floors", &Door::floors);
        f.Add("big", &Door::big);
        f.Add("ratio", &Door::ratio);
        f.Add("open", &Door::open);
        f.Add("offset2", &Door::offset2);
        f.Add("offset3", &Door::offset3);
        f.Add("offset4", &Door::offset4);
        f.Add("facing", &Door::facing);
        f.Add("tint", &Door::tint);
        f.Add("mood", &Door::mood);
        f.Add("steps", &Door::steps);
        f.Add("names", &Door::names);
        f.Add("flags", &Door::flags);
        f.Add("target", &Door::target);
        f.Add("knob", &Door::knob);
        f.Add("self", &Door::self);
        f.Add("hinges", &Door::hinges);
    });
}

}  // namespace assets_test
