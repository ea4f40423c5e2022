#pragma once
// Writes a live object tree in the template file form. References to objects of the tree are
// written as paths from its root ({"node": index} where a path would name another object, as
// with two siblings of the same name). References to objects outside the tree are kept as
// {"external": index} when copying, and written as none (with a warning) otherwise.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/FieldCodec.h"

namespace engine {

class TemplateWriter final : public WriteContext {
  public:
    // `externals` receives the outside objects of a copy; nullptr writes the file form.
    TemplateWriter(const GameObject& root, std::vector<Ref<Object>>* externals);

    Json Write();
    Json RefTo(const GameObject& object, const Object& target) override;

  private:
    void Collect(const GameObject& go);
    Json Node(const GameObject& go);
    std::string PathOf(const GameObject& go) const;

    const GameObject& root_;
    std::vector<Ref<Object>>* externals_;
    std::unordered_map<const GameObject*, size_t> index_;
    std::unordered_set<std::string> unregistered_;
};

}  // namespace engine
