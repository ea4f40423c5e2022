/*
 * Builds a controller from parsed JSON in one pass: parameters first, then clips, then layers with
 * their states, since a state looks its clip up among those already read. Bad input is logged with
 * its place in the document and does not stop the rest, so the caller gets a controller even when
 * little or nothing of it could be read. While reading, it also works out what the animator relies
 * on at run time: name hashes, default state indices and, for layers driven by one parameter, a
 * sorted table from value to state.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"

namespace engine {

// Reads a controller file entry by entry; a bad entry is logged and left out.
class ControllerParser {
  public:
    // Both arguments are held by reference, so they must outlive the parser; Parse uses it as a
    // temporary within one statement.
    ControllerParser(RuntimeAnimatorController& out, const std::string& source)
        : out_(out), source_(source) {}

    void Run(const Json& json) {
        if (!json.is_object()) {
            Fail("", "a controller is an object with \"clips\" and \"layers\" (or \"states\")");
            return;
        }
        // Clips must come before layers: State resolves clip names at once through FindClip and
        // would find none otherwise.
        if (auto p = json.find("parameters"); p != json.end()) Parameters(*p);
        if (auto c = json.find("clips"); c != json.end()) Clips(*c);
        // When "layers" is present it decides alone, and a "states" beside it is not read, even if
        // "layers" turns out not to be an array.
        if (auto l = json.find("layers"); l != json.end()) {
            if (!l->is_array()) {
                Fail("/layers", "an array of layers is expected");
                return;
            }
            for (size_t i = 0; i < l->size(); ++i)
                Layer((*l)[i], fmt::format("/layers/{}", i));
        } else if (json.contains("states")) {
            // Short form for one layer: the root object itself is read as the layer, so its "name"
            // and "default" are taken from the root as well.
            Layer(json, "");
        }
    }

  private:
    // Only logs; the caller must itself return or continue to leave the entry out.
    void Fail(const std::string& where, std::string_view what) {
        log::Error("{}: {}: {}", source_, where.empty() ? "/" : where, what);
    }

    // A bool becomes 1 or 0, the same values Animator::SetBool stores, so defaults and conditions
    // written as bools compare equal to parameters set that way.
    static bool ReadInt(const Json& j, int32_t& out) {
        if (j.is_boolean()) {
            out = j.get<bool>() ? 1 : 0;
            return true;
        }
        ReadContext none(false);
        return FieldCodec<int32_t>::Read(j, out, none);
    }

    void Parameters(const Json& j) {
        if (!j.is_object()) {
            Fail("/parameters", "an object of parameter names and default values is expected");
            return;
        }
        for (const auto& [name, value] : j.items()) {
            int32_t v = 0;
            if (!ReadInt(value, v)) {
                Fail("/parameters/" + name, "a parameter's default is an integer or a bool");
                continue;
            }
            out_.parameters_.Set(name, v);
        }
    }

    void Clips(const Json& j) {
        if (!j.is_array()) {
            Fail("/clips", "an array of clips is expected");
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& c = j[i];
            const std::string where = fmt::format("/clips/{}", i);
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || !c.contains("length") ||
                !c["length"].is_number() || c["length"].get<double>() < 0 ||
                (c.contains("loop") && !c["loop"].is_boolean())) {
                Fail(where, "a clip needs a \"name\", a \"length\" (seconds, not negative) and may loop");
                continue;
            }
            const std::string name = c["name"].get<std::string>();
            // On a repeated name the first clip stays and the later one is dropped together with
            // its events.
            if (out_.FindClip(name)) {
                Fail(where, fmt::format("clip '{}' is listed twice", name));
                continue;
            }
            auto clip =
                std::make_shared<AnimationClip>(name, c["length"].get<float>(), c.value("loop", false));
            if (auto e = c.find("events"); e != c.end()) Events(*e, where + "/events", *clip);
            out_.clips_.push_back(std::move(clip));
        }
    }

    void Events(const Json& j, const std::string& where, AnimationClip& clip) {
        if (!j.is_array()) {
            Fail(where, "an array of events is expected");
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& e = j[i];
            AnimationEvent event;
            // The checks short-circuit from left to right, so a member is read only once the entry
            // is known to be an object holding it. ReadInt fills intParameter as part of the
            // check; without "int" the event keeps its initial value.
            const bool ok = e.is_object() && e.contains("time") && e["time"].is_number() &&
                            e.contains("function") && e["function"].is_string() &&
                            (!e.contains("int") || ReadInt(e["int"], event.intParameter));
            if (!ok) {
                Fail(fmt::format("{}/{}", where, i),
                     "an event needs a \"time\", a \"function\" and may carry an \"int\"");
                continue;
            }
            event.time = e["time"].get<float>();
            event.functionName = e["function"].get<std::string>();
            clip.AddEvent(std::move(event));
        }
    }

    void Layer(const Json& j, const std::string& where) {
        AnimatorControllerLayer layer;
        layer.name = j.is_object() && j.contains("name") && j["name"].is_string()
                         ? j["name"].get<std::string>()
                         : "Base Layer";
        const Json* states = j.is_object() && j.contains("states") ? &j["states"] : nullptr;
        if (!states || !states->is_array()) {
            Fail(where + "/states", "a layer needs an array of states");
            return;
        }
        for (size_t i = 0; i < states->size(); ++i)
            State((*states)[i], fmt::format("{}/states/{}", where, i), layer);
        // Indices count the states that were kept, not their places in the file: if the second of
        // three is rejected, the third has index 1. The first kept state is the default unless
        // "default" names another; an unknown name is logged and the first one stays. With no
        // states it is -1, and the animator's layer plays nothing.
        layer.defaultState = layer.states.empty() ? -1 : 0;
        if (auto d = j.find("default"); d != j.end()) {
            const int found = d->is_string() ? IndexOf(layer, d->get<std::string>()) : -1;
            if (found < 0)
                Fail(where + "/default", "the default names none of the layer's states");
            else
                layer.defaultState = found;
        }
        // Needs the finished list of states, as its table stores indices into it.
        Selector(layer);
        out_.layers_.push_back(std::move(layer));
    }

    // Finds out whether one parameter alone selects the layer's states, so that Animator can look
    // the state up instead of testing conditions one by one. States without conditions are passed
    // over, as they never match. A state with several conditions, a second parameter or an empty
    // parameter name ends the attempt, leaving the selector empty and the animator on its general
    // search.
    static void Selector(AnimatorControllerLayer& layer) {
        std::string parameter;
        std::vector<std::pair<int32_t, int>> first;
        for (size_t i = 0; i < layer.states.size(); ++i) {
            const auto& conditions = layer.states[i].conditions;
            if (conditions.empty()) continue;
            if (conditions.size() != 1 || (!parameter.empty() && conditions[0].parameter != parameter) ||
                conditions[0].parameter.empty())
                return;
            parameter = conditions[0].parameter;
            const int32_t value = conditions[0].value;
            // Only the first state for a value is recorded, as the general search would enter that
            // one. Values 1, 0, 1 on states 0, 1, 2 give (1,0), (0,1), sorted below to (0,1),
            // (1,0).
            if (std::none_of(first.begin(), first.end(), [value](const auto& f) { return f.first == value; }))
                first.emplace_back(value, static_cast<int>(i));
        }
        // Animator::EnterMatchingState runs a binary search over this, so it must be sorted by
        // value.
        std::sort(first.begin(), first.end());
        layer.selector = std::move(parameter);
        layer.firstStateByValue = std::move(first);
    }

    static int IndexOf(const AnimatorControllerLayer& layer, std::string_view name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    void State(const Json& s, const std::string& where, AnimatorControllerLayer& layer) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            (s.contains("speed") && !s["speed"].is_number()) ||
            (s.contains("clip") && !s["clip"].is_string())) {
            Fail(where,
                 "a state needs a \"name\" and may give a \"clip\", a \"speed\" and \"when\" conditions");
            return;
        }
        AnimatorState state;
        state.name = s["name"].get<std::string>();
        if (IndexOf(layer, state.name) >= 0) {
            Fail(where, fmt::format("state '{}' is listed twice", state.name));
            return;
        }
        state.shortNameHash = Animator::StringToHash(state.name);
        // Uses the layer's name, which Layer sets before it reads any state: "Run" in an unnamed
        // layer hashes "Base Layer.Run".
        state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
        // A negative speed is kept as given; the animator plays such a state at rate 0.
        state.speed = s.value("speed", 1.0f);
        if (auto c = s.find("clip"); c != s.end()) {
            // An unknown clip is logged but the state stays, without a clip: it can still be
            // entered and raises no events.
            state.clip = out_.FindClip(c->get<std::string>());
            if (!state.clip)
                Fail(where + "/clip", fmt::format("no clip '{}' in this controller", c->get<std::string>()));
        }
        if (auto w = s.find("when"); w != s.end()) {
            if (!w->is_object()) {
                Fail(where + "/when", "conditions are an object of parameter names and values");
            } else {
                for (const auto& [name, value] : w->items()) {
                    AnimatorCondition condition{name, 0};
                    if (!ReadInt(value, condition.value)) {
                        Fail(where + "/when/" + name, "a condition's value is an integer or a bool");
                        continue;
                    }
                    // Conditions are joined by "and" in Animator::Holds. One with an unreadable
                    // value is skipped, and the state keeps the others.
                    state.conditions.push_back(std::move(condition));
                }
            }
        }
        layer.states.push_back(std::move(state));
    }

    RuntimeAnimatorController& out_;
    const std::string& source_;
};

// Never returns null. `source` serves only to name the input in log messages, while `path` is
// stored and gives the controller its name.
std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Parse(const Json& json,
                                                                            std::string path,
                                                                            const std::string& source) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->path_ = std::move(path);
    ControllerParser(*controller, source).Run(json);
    return controller;
}

// The part of the path after its last slash, extension included: "a/b/hero.json" gives
// "hero.json". The view points into path_, so it must not outlive the controller.
std::string_view RuntimeAnimatorController::name() const {
    const std::string_view p = path_;
    const size_t slash = p.rfind('/');
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

// A linear search by exact name, null when there is none. States naming the same clip share one
// object.
std::shared_ptr<AnimationClip> RuntimeAnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name() == name) return clip;
    return nullptr;
}

}  // namespace engine
