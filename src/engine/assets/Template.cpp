/*
 * Turns template JSON into a tree of nodes holding component types and field values. Parse first
 * puts parameter values in place of "${...}", then a parser walks the tree; a node that names
 * another template loads it through Assets, takes a copy of its tree and changes that copy with
 * its own members and lastly its "set". Problems are logged with their place in the JSON and
 * counted on the template, and parsing goes on, so a template comes back even from bad input. The
 * chain of load paths is shared by nested parsers, which is how templates that instance each other
 * are stopped.
 */
#include "engine/assets/Template.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine {

// "ui/Button" gives "Button", and a path without a slash is returned whole.
std::string FileNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

namespace {

// Deeper trees than this are refused rather than risking the stack on a broken file.
constexpr int kMaxDepth = 128;
// More copies than this in one repeat is taken for a typing slip.
constexpr int64_t kMaxRepeat = 1000;

// The load paths of the templates being parsed, outermost first. An instance parses its template
// through the Assets service, which starts a parser of its own, so the chain that tells a cycle
// from a template used twice has to outlive a single parser.
std::vector<std::string>& ExpandingChain() {
    // There is one chain for the whole process and it has no lock, so two threads must not parse
    // at the same time.
    static std::vector<std::string> chain;
    return chain;
}

// Holds a path on the chain for as long as its template is being parsed. Scopes end in the reverse
// order of their start, so popping the last entry removes the scope's own. A template without a
// path is not entered, as no "template" member could name it.
class ExpandingScope {
  public:
    explicit ExpandingScope(const std::string& path) : pushed_(!path.empty()) {
        if (pushed_) ExpandingChain().push_back(path);
    }
    ~ExpandingScope() {
        if (pushed_) ExpandingChain().pop_back();
    }
    // A copy would pop the chain a second time.
    ExpandingScope(const ExpandingScope&) = delete;
    ExpandingScope& operator=(const ExpandingScope&) = delete;

  private:
    bool pushed_;
};

bool IsExpanding(std::string_view path) {
    const auto& chain = ExpandingChain();
    return std::find(chain.begin(), chain.end(), path) != chain.end();
}

// With "a" and "b" on the chain and "a" as the last path, the text is "a > b > a".
std::string ChainText(std::string_view last) {
    std::string text;
    for (const std::string& p : ExpandingChain())
        text += p + " > ";
    return text + std::string(last);
}

// The first child of each name along a path of names ("" is the node itself).
TemplateNode* FindTemplateNode(TemplateNode& node, std::string_view path) {
    TemplateNode* at = &node;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Only the first child of a name is followed. If two children are called "A" and only the
        // second has a "B", the path "A/B" finds nothing.
        auto it = std::find_if(at->children.begin(), at->children.end(),
                               [&](const TemplateNode& c) { return c.name == name; });
        if (it == at->children.end()) return nullptr;
        at = &*it;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

template <class F>
void VisitTemplateTree(TemplateNode& node, const F& visit) {
    visit(node);
    for (TemplateNode& child : node.children)
        VisitTemplateTree(child, visit);
}

// A JSON pointer token: "~" and "/" are escaped.
std::string Token(std::string_view key) {
    // Each character is escaped once in a single pass, so the "~" of an escape is not escaped
    // again: "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string Child(const std::string& where, std::string_view key) {
    return where + "/" + Token(key);
}
std::string Child(const std::string& where, size_t index) {
    return where + "/" + std::to_string(index);
}

constexpr std::string_view kTemplateParamOpen = "${";

// An object placed beside another keeps its place relative to it.
void PlaceInFrameOf(const TransformData& frame, TransformData& t) {
    // With the frame at (10, 0, 0), unrotated and scaled by 2, an object at (1, 0, 0) with scale 1
    // ends up at (12, 0, 0) with scale 2.
    t.position = frame.position + frame.rotation * (frame.scale * t.position);
    t.rotation = frame.rotation * t.rotation;
    t.scale = frame.scale * t.scale;
}

}  // namespace

// Fills the Template it is given, which must outlive it. The methods that read JSON are passed the
// JSON pointer of their value, "" for the root, so that an error can name the place.
class TemplateParser {
  public:
    explicit TemplateParser(Template& t) : t_(t) {}

    void Node(const Json& j, TemplateNode& node, const std::string& where, int depth) {
        if (!j.is_object()) return Error(where, "an object is expected");
        if (depth > kMaxDepth)
            return Error(where, fmt::format("objects nest deeper than {} levels", kMaxDepth));
        // At the root "params" declares the template's parameters; elsewhere an instance gives them.
        const auto params = j.find("params");
        const bool gives = depth > 0 && params != j.end();
        // The instance has to come before the other members: it replaces the entire node and would
        // wipe out whatever had been read into it.
        if (auto t = j.find("template"); t != j.end())
            Instance(*t, gives ? &*params : nullptr, node, where);
        else if (gives)
            Error(Child(where, "params"), "parameters are given to a \"template\"");
        if (depth == 0 && j.contains("repeat")) Error(Child(where, "repeat"), "the root cannot repeat");
        // On an instance, plain members overwrite what the template gave, while components and
        // children are added after those it already has.
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            // "template" and "params" were handled above, "set" follows the loop, and "repeat" is
            // read by List, which can add more than one node.
            if (key == "template" || key == "repeat" || key == "set" || key == "params")
                continue;
            else if (key == "name")
                Read(value, node.name, at);
            else if (key == "active")
                Read(value, node.active, at);
            else if (key == "layer")
                Read(value, node.layer, at);
            else if (key == "tag")
                Read(value, node.tag, at);
            else if (key == "transform")
                Transform(value, node.transform, false, at);
            else if (key == "rect")
                Transform(value, node.transform, true, at);
            else if (key == "components")
                Components(value, node, at);
            else if (key == "children")
                List(value, node.children, at, depth + 1);
            else if (key == "siblings")
                List(value, node.siblings, at, depth + 1);
            else
                Error(at, fmt::format("unknown member '{}'", key));
        }
        // Applied last wherever it stands in the JSON, so its paths can also reach the children
        // added by this node.
        if (auto set = j.find("set"); set != j.end()) Set(*set, node, Child(where, "set"));
    }

    // Replaces every "${p}" of the tree by the value of p; the root's own "params" is left as
    // declared.
    void Substitute(Json& j, const Json& values, const std::string& where, bool root) {
        // Only values are replaced, not member names. A value put in is not searched again, so a
        // "${q}" inside a parameter's value stays as text.
        if (j.is_string()) {
            if (std::optional<Json> value = Expand(j.get_ref<const std::string&>(), values, where))
                j = std::move(*value);
        } else if (j.is_object()) {
            // Just the root's "params" is spared. Those of a nested instance are expanded, which
            // lets a template hand its own parameter on to one it instances.
            for (auto& [key, value] : j.items())
                if (!(root && key == "params")) Substitute(value, values, Child(where, key), false);
        } else if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i)
                Substitute(j[i], values, Child(where, i), false);
        }
    }

    // Counts and logs, but does not stop the parse. Returning void lets other void methods report
    // and leave in one statement.
    void Error(const std::string& where, std::string_view what) {
        ++t_.errors_;
        log::Error("{}: {}: {}", t_.source_, where.empty() ? "/" : where, what);
    }

  private:
    template <class V>
    bool Read(const Json& j, V& out, const std::string& where) {
        ReadContext none(false);
        // Read into a temporary, since a codec may fail halfway: a list of strings given as ["a",
        // 3] fails at its second element after the first was stored. On failure `out` keeps the
        // value it had.
        V value{};
        if (!FieldCodec<V>::Read(j, value, none)) {
            Error(where, fmt::format("{} expected", FieldCodec<V>::Kind()));
            return false;
        }
        out = std::move(value);
        return true;
    }

    // Position, rotation or scale; false for any other member.
    bool Placement(const std::string& key, const Json& value, TransformData& t, const std::string& at) {
        if (key == "position")
            Read(value, t.position, at);
        else if (key == "rotation")
            Read(value, t.rotation, at);
        else if (key == "scale")
            Read(value, t.scale, at);
        else
            return false;
        // A bad value was reported by Read but its name is known, so the caller must not report an
        // unknown member as well.
        return true;
    }

    void Transform(const Json& j, TransformData& t, bool rect, const std::string& where) {
        if (!j.is_object()) return Error(where, "an object is expected");
        // The member's name decides the kind, so an instance takes the one written here even if
        // its template's root has the other.
        t.rect = rect;
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            if (Placement(key, value, t, at))
                continue;
            else if (rect && key == "anchorMin")
                Read(value, t.anchorMin, at);
            else if (rect && key == "anchorMax")
                Read(value, t.anchorMax, at);
            else if (rect && key == "pivot")
                Read(value, t.pivot, at);
            else if (rect && key == "anchoredPosition")
                Read(value, t.anchoredPosition, at);
            else if (rect && key == "sizeDelta")
                Read(value, t.sizeDelta, at);
            else
                Error(at, fmt::format("unknown member '{}'", key));
        }
    }

    void Components(const Json& j, TemplateNode& node, const std::string& where) {
        if (!j.is_array()) return Error(where, "an array is expected");
        for (size_t i = 0; i < j.size(); ++i) {
            ComponentData data;
            // The index counts entries of the JSON array, not components kept, so the place stays
            // right after a bad entry was left out. It is set before Component runs, which reports
            // errors with it.
            data.where = Child(where, i);
            if (Component(j[i], data)) node.components.push_back(std::move(data));
        }
    }

    bool Component(const Json& j, ComponentData& data) {
        const std::string& where = data.where;
        if (!j.is_object()) {
            Error(where, "an object is expected");
            return false;
        }
        auto type = j.find("type");
        if (type == j.end() || !type->is_string()) {
            Error(where, "the component has no \"type\"");
            return false;
        }
        // The type is settled before the loop because "fields" is checked against it, and "fields"
        // may stand ahead of "type" in the object.
        data.type = ComponentTypes::Find(type->get<std::string>());
        if (!data.type) {
            Error(where, fmt::format("unknown component type '{}'", type->get<std::string>()));
            return false;
        }
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            if (key == "type") continue;
            if (key == "enabled")
                Read(value, data.enabled, at);
            else if (key == "fields")
                Fields(value, data, at);
            else
                Error(at, fmt::format("unknown member '{}'", key));
        }
        // Errors in "enabled" or in single fields do not drop the component; it is kept with the
        // parts that could be read.
        return true;
    }

    void Fields(const Json& j, ComponentData& data, const std::string& where) {
        if (!j.is_object()) return Error(where, "an object is expected");
        // References to objects outside the tree are accepted only when the template was given a
        // list of such objects.
        const bool allowExternal = !t_.externals_.empty();
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            const FieldInfo* field = data.type->FindField(key);
            if (!field) {
                Error(at, fmt::format("unknown field '{}' of '{}'", key, data.type->name()));
            } else if (!field->Accepts(value, allowExternal)) {
                Error(at,
                      fmt::format("field '{}' of '{}' expects {}", key, data.type->name(), field->Kind()));
            } else {
                // The value is only checked and stored beside its field here; nothing is set on a
                // component yet.
                data.fields.push_back({field, value});
            }
        }
    }

    // The objects of a children or siblings list, each followed by its repeated copies and by the
    // siblings it brings.
    void List(const Json& j, std::vector<TemplateNode>& out, const std::string& where, int depth) {
        if (!j.is_array()) return Error(where, "an array is expected");
        out.reserve(out.size() + j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string at = Child(where, i);
            TemplateNode entry;
            // An entry with errors still adds its node, holding whatever could be read.
            Node(j[i], entry, at, depth);
            std::vector<TemplateNode> copies;
            auto repeat = j[i].is_object() ? j[i].find("repeat") : j[i].end();
            if (j[i].is_object() && repeat != j[i].end())
                Repeat(*repeat, entry, copies, Child(at, "repeat"));
            else
                copies.push_back(std::move(entry));
            for (TemplateNode& copy : copies) {
                // Each copy brings its own set of siblings, placed relative to that copy: a count
                // of 2 with one sibling gives copy, sibling, copy, sibling. Siblings of siblings
                // are already flat, as the inner List call did the same for them. Those on a
                // template's root stay with the root until the template is instanced in a list and
                // its copy passes through here.
                std::vector<TemplateNode> siblings = std::move(copy.siblings);
                copy.siblings.clear();
                // Copied out first, because the node is moved into the list before its siblings
                // are placed.
                const TransformData frame = copy.transform;
                out.push_back(std::move(copy));
                for (TemplateNode& sibling : siblings) {
                    PlaceInFrameOf(frame, sibling.transform);
                    out.push_back(std::move(sibling));
                }
            }
        }
    }

    // The value a string stands for when it names parameters, else nullopt.
    std::optional<Json> Expand(const std::string& text, const Json& values, const std::string& where) {
        size_t at = text.find(kTemplateParamOpen);
        if (at == std::string::npos) return std::nullopt;
        const size_t open = kTemplateParamOpen.size();
        // A string that is nothing but one parameter takes the value with its JSON type: for n =
        // 3, "${n}" becomes the number 3, while "row ${n}" becomes the text "row 3". The test on
        // the first "}" keeps "${a}-${b}" out of this branch.
        if (at == 0 && text.ends_with('}') && text.find('}') == text.size() - 1) {
            const std::string name = text.substr(open, text.size() - open - 1);
            if (auto it = values.find(name); it != values.end()) return *it;
            Error(where, fmt::format("no parameter '{}' is declared", name));
            return std::nullopt;
        }
        // `from` is the end of the text already dealt with. The search runs on the original text
        // and not on `out`, so "${" within an inserted value is not expanded.
        std::string out;
        size_t from = 0;
        for (; at != std::string::npos; at = text.find(kTemplateParamOpen, from)) {
            const size_t end = text.find('}', at);
            // An opening without a closing brace ends the search, and the rest is kept as plain
            // text by the append after the loop.
            if (end == std::string::npos) break;
            const std::string name = text.substr(at + open, end - at - open);
            out.append(text, from, at - from);
            from = end + 1;
            auto it = values.find(name);
            if (it == values.end()) {
                Error(where, fmt::format("no parameter '{}' is declared", name));
                // An unknown parameter stays in the text as it was written, braces included.
                out.append(text, at, from - at);
            } else if (it->is_string()) {
                out += it->get_ref<const std::string&>();
            } else if (it->is_number() || it->is_boolean()) {
                out += it->dump();
            } else {
                Error(where, fmt::format("parameter '{}' is no text to put in \"{}\"", name, text));
                out.append(text, at, from - at);
            }
        }
        out.append(text, from, std::string::npos);
        return Json(std::move(out));
    }

    // The template parsed again with the instance's parameter values over its defaults.
    std::shared_ptr<const Template> WithParams(std::shared_ptr<const Template> t, const Json& given,
                                               const std::string& where) {
        if (!given.is_object()) {
            Error(where, "an object of parameter values is expected");
            return t;
        }
        // The raw JSON is stored only for a template that declares parameters, so this test must
        // come before it is used below.
        if (t->params().is_null()) {
            Error(where, fmt::format("template '{}' declares no parameters", t->path()));
            return t;
        }
        // Starting from the defaults keeps those the instance leaves out: defaults w = 2 and h = 3
        // with h = 5 given are parsed as w = 2 and h = 5.
        Json values = t->params();
        for (const auto& [name, value] : given.items()) {
            if (values.contains(name))
                values[name] = value;
            else
                Error(Child(where, name),
                      fmt::format("template '{}' has no parameter '{}'", t->path(), name));
        }
        // Values that all equal the defaults would give the same tree, so the template already
        // parsed is used as it is.
        if (values == t->params()) return t;
        // This is the JSON from before the expansion, with its "${...}" still in place. The new
        // values become its declared defaults, which Parse then expands.
        Json json = t->json_;
        json["params"] = std::move(values);
        return Template::Parse(json, t->path(), t->source());
    }

    // The instanced template's tree becomes the node; the members after "template" change it.
    void Instance(const Json& j, const Json* params, TemplateNode& node, const std::string& at) {
        const std::string where = Child(at, "template");
        if (!j.is_string() || j.get_ref<const std::string&>().empty())
            return Error(where, "a template path is expected");
        const std::string& path = j.get_ref<const std::string&>();
        // Checked before loading, since loading a path that is still being parsed would start on
        // it again from the inside.
        if (IsExpanding(path))
            return Error(where, fmt::format("templates instance each other: {}", ChainText(path)));
        if (ExpandingChain().size() >= static_cast<size_t>(Template::kMaxInstanceDepth))
            return Error(where, fmt::format("instances nest deeper than {} templates: {}",
                                            Template::kMaxInstanceDepth, ChainText(path)));
        std::shared_ptr<const Template> t = Engine::Current().Service<Assets>().Load(path);
        if (!t) return Error(where, fmt::format("template '{}' does not load", path));
        if (params) t = WithParams(std::move(t), *params, Child(at, "params"));
        // If Load returns a template parsed earlier, the templates inside it were checked against
        // the chain of that time and not the present one, so its list is compared again here.
        for (const std::string& inner : t->instanced())
            if (IsExpanding(inner))
                return Error(where,
                             fmt::format("templates instance each other: {} > {}", ChainText(path), inner));
        // Its own problems were logged when it was parsed; they count here too.
        t_.errors_ += t->errors();
        Note(path);
        // The inner template's list already holds everything beneath it, so adding that one list
        // makes this one complete at any depth.
        for (const std::string& inner : t->instanced())
            Note(inner);
        // A copy, so the changes made to this instance do not reach the loaded template.
        node = t->root();
        VisitTemplateTree(node, [&](TemplateNode& n) {
            // A place starting with "/" belongs to the instanced template's own JSON:
            // "/components/0" of "ui/Button" becomes "ui/Button:/components/0". Components from
            // deeper templates already carry a path in front and keep it.
            for (ComponentData& c : n.components)
                if (c.where.empty() || c.where.front() == '/') c.where = path + ":" + c.where;
        });
    }

    void Note(const std::string& path) {
        auto& list = t_.instanced_;
        if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
    }

    void Repeat(const Json& j, TemplateNode& node, std::vector<TemplateNode>& out, const std::string& where) {
        if (!j.is_object()) {
            Error(where, "an object is expected");
            out.push_back(std::move(node));
            return;
        }
        // -1 stands for no usable count. A malformed "count" leaves it there, and `counted` tells
        // that from a -1 actually written.
        int64_t count = -1;
        bool counted = false;
        Vector3 step{0, 0, 0};
        std::vector<std::string> names;
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            if (key == "count")
                counted = Read(value, count, at);
            else if (key == "step")
                Read(value, step, at);
            else if (key == "names")
                Read(value, names, at);
            else
                Error(at, fmt::format("unknown member '{}'", key));
        }
        if (counted && count < 0) {
            Error(Child(where, "count"), "a count of copies cannot be negative");
            count = 1;
        } else if (count < 0 && names.empty()) {
            Error(where, "repeat needs a count or names");
            count = 1;
        } else if (count < 0) {
            // Names alone set the number of copies: two names make two.
            count = static_cast<int64_t>(names.size());
        }
        if (count > kMaxRepeat) {
            Error(Child(where, "count"), fmt::format("more than {} copies", kMaxRepeat));
            count = kMaxRepeat;
        }
        // Copies are made even when the numbers differ: names left over are ignored, and copies
        // beyond the list keep the node's name. A count of 0 makes no copies at all.
        if (!names.empty() && static_cast<int64_t>(names.size()) != count)
            Error(Child(where, "names"), fmt::format("{} names for {} copies", names.size(), count));
        for (int64_t i = 0; i < count; ++i) {
            TemplateNode copy = node;
            // The first copy stays in place. A step of (0, -40, 0) moves three copies by 0, -40
            // and -80.
            copy.transform.position += step * static_cast<float>(i);
            if (static_cast<size_t>(i) < names.size()) copy.name = names[static_cast<size_t>(i)];
            out.push_back(std::move(copy));
        }
    }

    void Set(const Json& j, TemplateNode& node, const std::string& where) {
        if (!j.is_object()) return Error(where, "an object is expected");
        // Members apply in the order written, so a later one wins: "**" followed by a path gives
        // all objects one value and a single object another. A member that renames an object also
        // changes the path under which later ones find it.
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            if (!value.is_object()) {
                Error(at, "an object is expected");
                continue;
            }
            if (key == "**") {
                SetEverywhere(value, node, at);
            } else if (TemplateNode* target = FindTemplateNode(node, key)) {
                Change(value, *target, at);
            } else {
                Error(at, fmt::format("no object '{}' in the instance", key));
            }
        }
    }

    // "**": the changes go to every object of the instance. They are read once, so a bad member
    // or field is reported once, not once per object; so is a type that no object carries.
    void SetEverywhere(const Json& j, TemplateNode& node, const std::string& where) {
        Json members = Json::object();
        std::vector<ComponentData> changes;
        for (const auto& [member, value] : j.items()) {
            const std::string at = Child(where, member);
            // A throwaway node takes the value first, to find out whether it can be read before
            // any object is touched. An unchanged error count means that it can.
            TemplateNode probe;
            const int errorsBefore = t_.errors_;
            if (NodeMember(member, value, probe, at)) {
                if (t_.errors_ == errorsBefore) members[member] = value;
            } else if (const ComponentType* type = ComponentTypes::Find(member)) {
                if (!value.is_object()) {
                    Error(at, "an object is expected");
                    continue;
                }
                ComponentData& data = changes.emplace_back();
                data.type = type;
                Fields(value, data, at);
            } else {
                Error(at, fmt::format("unknown member or component type '{}'", member));
            }
        }
        // One flag for each change, set when at least one object has a component of its type.
        std::vector<bool> carried(changes.size(), false);
        VisitTemplateTree(node, [&](TemplateNode& n) {
            // These values have already been read without error into a probe, so reading them
            // again for each object reports nothing.
            for (const auto& [member, value] : members.items())
                NodeMember(member, value, n, where);
            for (size_t i = 0; i < changes.size(); ++i)
                if (Merge(changes[i], n)) carried[i] = true;
        });
        for (size_t i = 0; i < changes.size(); ++i)
            if (!carried[i])
                Error(Child(where, changes[i].type->name()),
                      fmt::format("no object of the instance has a '{}' component", changes[i].type->name()));
    }

    // Name, active, layer, tag, position, rotation or scale; false for any other member.
    bool NodeMember(const std::string& key, const Json& value, TemplateNode& node, const std::string& at) {
        if (key == "name")
            Read(value, node.name, at);
        else if (key == "active")
            Read(value, node.active, at);
        else if (key == "layer")
            Read(value, node.layer, at);
        else if (key == "tag")
            Read(value, node.tag, at);
        else
            return Placement(key, value, node.transform, at);
        return true;
    }

    void Change(const Json& j, TemplateNode& node, const std::string& where) {
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            // Node members are tried before component types, so a type sharing one of their names
            // cannot be addressed here.
            if (NodeMember(key, value, node, at)) continue;
            const ComponentType* type = ComponentTypes::Find(key);
            if (!type) {
                Error(at, fmt::format("unknown member or component type '{}'", key));
                continue;
            }
            if (!value.is_object()) {
                Error(at, "an object is expected");
                continue;
            }
            // Bad fields are reported and left out by Fields; the remaining ones are still merged.
            // No component is added to an object that lacks the type.
            ComponentData changes;
            changes.type = type;
            Fields(value, changes, at);
            if (!Merge(changes, node)) Error(at, fmt::format("'{}' has no '{}' component", node.name, key));
        }
    }

    // The changed fields into each component of the object of their type; false when it has none.
    static bool Merge(const ComponentData& changes, TemplateNode& node) {
        bool found = false;
        for (ComponentData& data : node.components) {
            if (data.type != changes.type) continue;
            found = true;
            for (const ComponentData::Field& f : changes.fields) {
                // A field the component already has gets its value replaced as a whole, lists
                // included, and any other field is appended. That way a merge does not enter a
                // field twice.
                auto same = std::find_if(data.fields.begin(), data.fields.end(),
                                         [&](const ComponentData::Field& g) { return g.info == f.info; });
                if (same != data.fields.end())
                    same->value = f.value;
                else
                    data.fields.push_back(f);
            }
        }
        return found;
    }

    Template& t_;
};

std::shared_ptr<Template> Template::Parse(const Json& json, std::string path, std::string source,
                                          std::vector<Ref<Object>> externals) {
    auto t = std::make_shared<Template>();
    t->path_ = std::move(path);
    t->source_ = std::move(source);
    t->externals_ = std::move(externals);
    // A default that a "name" in the JSON overrides. A root that is itself an instance takes the
    // name of the template it instances, as its node is replaced.
    if (!t->path_.empty()) t->root_.name = FileNameOf(t->path_);
    // Has to be in place before the parser runs, so that templates instanced below see this one on
    // the chain.
    ExpandingScope scope(t->path_);
    TemplateParser parser(*t);
    const auto params = json.is_object() ? json.find("params") : json.end();
    if (json.is_object() && params != json.end()) {
        // After this error the JSON is parsed as if it declared no parameters, and any "${...}"
        // remains as text.
        if (!params->is_object()) {
            parser.Error("/params", "an object of parameters and their default values is expected");
        } else {
            t->params_ = *params;
            t->json_ = json;
            // Expansion works on a copy: the JSON stored above must keep its "${...}" so that
            // WithParams can parse it again with other values.
            Json expanded = json;
            parser.Substitute(expanded, t->params_, "", true);
            parser.Node(expanded, t->root_, "", 0);
            return t;
        }
    }
    parser.Node(json, t->root_, "", 0);
    return t;
}

}  // namespace engine
