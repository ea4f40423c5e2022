/*
 * Reads a catalogue that maps model names to parameterised base templates, and makes the template
 * JSON for a given name on request. Parse stores the bases first, since ReadEntry accepts an entry
 * when its base is already known, then indexes listed names in byName_ by position in entries_.
 * Generate looks the name up through Find and lays the entry's values over the defaults of its
 * base. A bad base or entry is logged, counted and left out while the rest stays usable.
 */
#include "engine/assets/TemplateCatalog.h"

#include "engine/base/Log.h"

namespace engine {

bool MatchesPattern(std::string_view pattern, std::string_view name) {
    // Greedy match with backtracking to the last '*': linear enough for model names.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    // On a mismatch the last '*' takes one more character and matching restarts after it. With
    // "a*b" and "acbb", the '*' first takes nothing, then "c", which matches "acb" but leaves a
    // "b" over, then "cb", which reaches the end of both.
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up here, so what is left of the pattern may be nothing but '*', each
    // standing for no characters.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::shared_ptr<const TemplateCatalog> TemplateCatalog::Parse(const Json& json, const std::string& source) {
    if (!json.is_object() || !json.contains("entries") || !json["entries"].is_array()) {
        log::Error("{}: not a template catalogue: it needs an \"entries\" list", source);
        return nullptr;
    }
    auto catalog = std::make_shared<TemplateCatalog>();
    catalog->source_ = source;
    if (auto bases = json.find("bases"); bases != json.end()) {
        if (!bases->is_object()) {
            log::Error("{}: bases: must be an object of named bases", source);
            ++catalog->errors_;
        } else {
            for (auto it = bases->begin(); it != bases->end(); ++it) {
                const Json& b = it.value();
                // value() throws on JSON that is not an object, hence the test before it; the null
                // used instead is turned down by the check below.
                const Json defaults = b.is_object() ? b.value("defaults", Json::object()) : Json();
                if (!b.is_object() || !b.contains("template") || !b["template"].is_object() ||
                    !defaults.is_object()) {
                    log::Error(
                        "{}: bases.{}: needs a \"template\" object (and \"defaults\", if any, an object)",
                        source, it.key());
                    ++catalog->errors_;
                    continue;
                }
                catalog->bases_[it.key()] = Base{defaults, b["template"]};
            }
        }
    }
    const Json& entries = json["entries"];
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string where = fmt::format("{}: entries[{}]", source, i);
        Entry entry;
        if (!catalog->ReadEntry(entries[i], where, entry)) {
            ++catalog->errors_;
            continue;
        }
        // The position this entry will take once pushed below. Rejected entries are skipped before
        // this point, so they leave no gap and the indices in byName_ stay right.
        const size_t index = catalog->entries_.size();
        if (entry.pattern.empty()) {
            for (const Json& n : entries[i]["names"]) {
                const std::string name = n.get<std::string>();
                // The first listing of a name wins. A repeat drops just that name: the entry and
                // its other names are kept.
                if (!catalog->byName_.emplace(name, index).second) {
                    log::Error("{}: '{}' is listed already; this listing is left out", where, name);
                    ++catalog->errors_;
                    continue;
                }
                catalog->listed_.push_back(name);
            }
        }
        catalog->entries_.push_back(std::move(entry));
    }
    return catalog;
}

// Fills `entry` from one list item, or logs the first problem and returns false. Names stay in the
// JSON, where Parse collects them; it relies on the checks made here, and on an empty pattern
// meaning that the entry lists names.
bool TemplateCatalog::ReadEntry(const Json& json, const std::string& where, Entry& entry) {
    if (!json.is_object()) {
        log::Error("{}: must be an object", where);
        return false;
    }
    const bool hasMatch = json.contains("match");
    const bool hasNames = json.contains("names");
    // Equal flags mean both members or neither, and both cases are refused.
    if (hasMatch == hasNames) {
        log::Error("{}: needs either \"match\" (a name pattern) or \"names\" (a list of names)", where);
        return false;
    }
    if (hasMatch) {
        const Json& match = json["match"];
        if (!match.is_string() || match.get_ref<const std::string&>().empty()) {
            log::Error("{}: match: must be a name pattern", where);
            return false;
        }
        entry.pattern = match.get<std::string>();
    } else {
        const Json& names = json["names"];
        bool ok = names.is_array() && !names.empty();
        for (const Json& n : names)
            ok = ok && n.is_string() && !n.get_ref<const std::string&>().empty() &&
                 n.get_ref<const std::string&>().find('*') == std::string::npos;
        if (!ok) {
            log::Error("{}: names: must be a list of model names", where);
            return false;
        }
    }
    const Json base = json.value("base", Json());
    // A missing or non-string base takes the same path as an unknown name, so Generate can later
    // use at() on the stored name.
    const auto found = base.is_string() ? bases_.find(base.get<std::string>()) : bases_.end();
    if (found == bases_.end()) {
        log::Error("{}: base: {} is no base of this catalogue", where, base.dump());
        return false;
    }
    entry.base = found->first;
    entry.values = json.value("set", Json::object());
    if (!entry.values.is_object()) {
        log::Error("{}: set: must be an object of parameter values", where);
        return false;
    }
    return true;
}

// An exact listing beats any pattern, wherever it stands in the file; among patterns the first in
// file order wins, so narrow ones belong before broad ones. The result points into entries_.
const TemplateCatalog::Entry* TemplateCatalog::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (auto it = byName_.find(std::string(name)); it != byName_.end()) return &entries_[it->second];
    for (const Entry& entry : entries_)
        if (!entry.pattern.empty() && MatchesPattern(entry.pattern, name)) return &entry;
    return nullptr;
}

std::optional<Json> TemplateCatalog::Generate(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) return std::nullopt;
    const Base& base = bases_.at(entry->base);
    // Works on copies, so the base stays unchanged for the next name. Values replace defaults key
    // by key without merging inside them: defaults {"width": 10, "region": 2} with set {"width":
    // 44} give width 44 and region 2.
    Json values = base.defaults;
    for (auto it = entry->values.begin(); it != entry->values.end(); ++it)
        values[it.key()] = it.value();
    // Set last, so the requested name wins over a "name" in the defaults or the entry.
    values["name"] = std::string(name);
    // The template reads its parameters as any template does, and reports what they lack.
    Json tree = base.tree;
    // Replaces any "params" the base's template has of its own; parameters declared just there are
    // lost unless the defaults or the entry supply them.
    tree["params"] = std::move(values);
    return tree;
}

}  // namespace engine
