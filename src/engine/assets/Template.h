#pragma once
// A parsed object template: the tree of objects, their transforms and their components with the
// field values to set, checked against the component registry once, when the file is read.
//
// File form (one object; children nest the same way):
//   { "name": "Door", "active": true, "layer": 0, "tag": "Untagged",
//     "transform": { "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "Door", "enabled": true, "fields": { "width": 2.5, "target": "Frame" } } ],
//     "children": [ ... ] }
// Canvas objects have "rect" instead of "transform": anchorMin, anchorMax, pivot, anchoredPosition,
// sizeDelta, and optionally position, rotation and scale. Rotations are Euler degrees. Every member
// may be left out (defaults as for a new object; the root's name defaults to the file name).
//
// Instances: an object with "template": "Rooms/Clinic" is a copy of that template's tree (loaded
// through the Assets service, so files and rules both serve). Its other members change the copy:
// name, active, layer, tag and the transform members given replace the root's; components and
// children are added after the template's own; "set" changes objects inside the copy:
//   "set": { "Desk/Wait": { "name": "Wait2", "active": false, "position": [0, 0, 1],
//                           "RoleEventBehaviour": { "index": 2 } },
//            "**": { "RoleEventBehaviour": { "departmentType": "CosPlay" } } }
// A key is a path of child names below the instance root ("" is the root itself; the first child
// of each name is taken) or "**" for the root and every object below it. Component members set
// the fields of each component of that type on the object ("**": on every object that has one).
// Any object may carry "repeat": { "count": 6, "step": [1.2, 0, 0], "names": [...] }: it stands
// for `count` copies (the number of names when no count is given), copy i moved by i * step and
// named names[i] when names are given.
// Any object may carry "siblings": objects placed in its parent right after it, moved, turned and
// scaled with it (and with each repeated copy). A template's root uses them for objects that must
// stand beside each instance rather than under it (the game looks them up by name in the parent);
// a root's siblings appear only where it is instanced.
// Parameters: a template declares them with their default values in its root's "params"
//   { "name": "Plot", "params": { "width": 10, "region": 2 },
//     "children": [ { "name": "Box${region}", "components": [ { "type": "BoxCollider",
//                     "fields": { "size": ["${width}", 1, 1] } } ] } ] }
// and an instance gives its own values: { "template": "Rooms/Plot", "params": { "width": 44 } }.
// A string that is exactly "${p}" becomes p's value (any JSON); "${p}" inside a longer string
// becomes p's text (a string, number or bool). Values reach nested instances' params the same
// way. A parameter used but not declared is reported and the text left as written; a value given
// for an undeclared parameter is reported and ignored. Templates without "params" are taken
// literally, "${" and all.
// Instances nest at most kMaxInstanceDepth deep, and a template that instances itself, directly or
// through others, is reported and left out. References inside an instanced template are resolved
// from the outermost template's root.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

struct TransformData {
    bool rect = false;
    Vector3 position{0, 0, 0};
    Quaternion rotation = math::Identity();
    Vector3 scale{1, 1, 1};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};

struct ComponentData {
    struct Field {
        const FieldInfo* info;
        Json value;
    };
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<Field> fields;
    std::string where;  // its JSON path in the file, for messages
};

struct TemplateNode {
    std::string name = "GameObject";
    bool active = true;
    int32_t layer = 0;
    std::string tag = "Untagged";
    TransformData transform;
    std::vector<ComponentData> components;
    std::vector<TemplateNode> children;
    std::vector<TemplateNode> siblings;  // of a root: placed beside each instance of it
};

class Template {
  public:
    static constexpr int kMaxInstanceDepth = 16;

    // Parses a template; problems are logged as "<source>: <JSON path>: <what>" and the rest is
    // kept. `path` is the load path ("Prefab/Role/abc"); `externals` are the outside objects a
    // live copy refers to (written as {"external": index}); files have none.
    static std::shared_ptr<Template> Parse(const Json& json, std::string path, std::string source,
                                           std::vector<Ref<Object>> externals = {});

    const std::string& path() const { return path_; }
    const std::string& source() const { return source_; }
    const std::string& name() const { return root_.name; }
    const TemplateNode& root() const { return root_; }
    const std::vector<Ref<Object>>& externals() const { return externals_; }
    // Problems found while parsing (each was logged), those of instanced templates included.
    int errors() const { return errors_; }
    // The templates this one instanced, directly or through others (each once, in first use order).
    const std::vector<std::string>& instanced() const { return instanced_; }
    // The declared parameters with the values this parse used (null when it declares none).
    const Json& params() const { return params_; }

  private:
    friend class TemplateParser;
    std::string path_;
    std::string source_;
    TemplateNode root_;
    std::vector<Ref<Object>> externals_;
    std::vector<std::string> instanced_;
    Json params_;
    Json json_;  // the file form, kept when it declares parameters, for instances with other values
    int errors_ = 0;
};

// The part of a load path after the last "/".
std::string FileNameOf(std::string_view path);

}  // namespace engine
