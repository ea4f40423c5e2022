#pragma once
// A catalogue of generated templates for one asset folder: families of near-identical objects
// (furniture models, characters, props) described once as a base template with parameters, and
// entries that give a model name, a list of names or a name pattern the base and its values.
//
// File form (<folder>/catalog.json):
//   { "bases": { "Furniture": { "defaults": { "size": [1, 1, 1] },
//                               "template": { "name": "${name}", "components": [
//                                 { "type": "MeshFilter", "fields": { "mesh": "${kind}", "size": "${size}" }
//                                 } ] } } },
//     "entries": [ { "match": "bingchuang*", "base": "Furniture", "set": { "kind": "Bed" } },
//                  { "names": ["Npc_12", "Npc_13"], "base": "Human", "set": { "kind": "Patient" } } ] }
// A generated template is the base's with "params": the base's defaults, the entry's values and
// "name" (always the model name), filled in by the template's own parameter rules. A pattern's '*'
// stands for any run of
// characters. A listed name wins over every pattern; patterns are tried in file order.
// Bad entries are logged as "<source>: entries[i]: <what>" and left out; the rest is kept.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldCodec.h"

namespace engine {

class TemplateCatalog {
  public:
    // None when the file is not a catalogue at all (logged).
    static std::shared_ptr<const TemplateCatalog> Parse(const Json& json, const std::string& source);

    // The template file form of a model name (its parameters in "params"), or nullopt when no
    // entry knows it.
    std::optional<Json> Generate(std::string_view name) const;
    bool Knows(std::string_view name) const { return Find(name) != nullptr; }
    // The names the entries list one by one, in file order (patterns are not listed).
    const std::vector<std::string>& listedNames() const { return listed_; }
    // Where the catalogue was read from, for messages.
    const std::string& source() const { return source_; }
    // Bad entries found while parsing (each was logged).
    int errors() const { return errors_; }

  private:
    struct Base {
        Json defaults;
        Json tree;
    };
    struct Entry {
        std::string pattern;  // empty for an entry of listed names
        std::string base;
        Json values;
    };

    const Entry* Find(std::string_view name) const;
    bool ReadEntry(const Json& json, const std::string& where, Entry& entry);

    std::string source_;
    std::unordered_map<std::string, Base> bases_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> byName_;  // listed name -> entry
    std::vector<std::string> listed_;
    int errors_ = 0;
};

// Whether `name` fits `pattern`, where '*' stands for any run of characters.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace engine
