#include "engine/assets/Template.h"

#include "engine/base/Log.h"

namespace engine {

std::string FileNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

namespace {

// Deeper trees than this are refused rather than risking the stack on a broken file.
constexpr int kMaxDepth = 128;

// A JSON pointer token: "~" and "/" are escaped.
std::string Token(std::string_view key) {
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

}  // namespace

class TemplateParser {
  public:
    explicit TemplateParser(Template& t) : t_(t) {}

    void Node(const Json& j, TemplateNode& node, const std::string& where, int depth) {
        if (!j.is_object()) return Error(where, "an object is expected");
        if (depth > kMaxDepth)
            return Error(where, fmt::format("objects nest deeper than {} levels", kMaxDepth));
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            if (key == "name")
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
                Children(value, node, at, depth);
            else
                Error(at, fmt::format("unknown member '{}'", key));
        }
    }

    void Error(const std::string& where, std::string_view what) {
        ++t_.errors_;
        log::Error("{}: {}: {}", t_.source_, where.empty() ? "/" : where, what);
    }

  private:
    template <class V>
    void Read(const Json& j, V& out, const std::string& where) {
        ReadContext none(false);
        V value{};
        if (FieldCodec<V>::Read(j, value, none))
            out = std::move(value);
        else
            Error(where, fmt::format("{} expected", FieldCodec<V>::Kind()));
    }

    void Transform(const Json& j, TransformData& t, bool rect, const std::string& where) {
        if (!j.is_object()) return Error(where, "an object is expected");
        t.rect = rect;
        for (const auto& [key, value] : j.items()) {
            const std::string at = Child(where, key);
            if (key == "position")
                Read(value, t.position, at);
            else if (key == "rotation")
                Read(value, t.rotation, at);
            else if (key == "scale")
                Read(value, t.scale, at);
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
        return true;
    }

    void Fields(const Json& j, ComponentData& data, const std::string& where) {
        if (!j.is_object()) return Error(where, "an object is expected");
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
                data.fields.push_back({field, value});
            }
        }
    }

    void Children(const Json& j, TemplateNode& node, const std::string& where, int depth) {
        if (!j.is_array()) return Error(where, "an array is expected");
        node.children.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            TemplateNode child;
            Node(j[i], child, Child(where, i), depth + 1);
            node.children.push_back(std::move(child));
        }
    }

    Template& t_;
};

std::shared_ptr<Template> Template::Parse(const Json& json, std::string path, std::string source,
                                          std::vector<Ref<Object>> externals) {
    auto t = std::make_shared<Template>();
    t->path_ = std::move(path);
    t->source_ = std::move(source);
    t->externals_ = std::move(externals);
    if (!t->path_.empty()) t->root_.name = FileNameOf(t->path_);
    TemplateParser parser(*t);
    parser.Node(json, t->root_, "", 0);
    return t;
}

}  // namespace engine
