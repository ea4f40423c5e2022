#pragma once
// Loads and keeps the animation assets: animator controllers ("Anim/Npc_02") and skeleton data
// ("Anim/Skeleton/hushi"), each parsed once and shared by everything that plays it. A missing
// asset is none, logged once per path; families of controllers can come from a rule instead of
// files (a rule's prefix is tried before the files).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

class AnimationLibrary final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::AnimationLibrary; }
    // The controller file form of a path the rule knows, or nullopt.
    using Generator = std::function<std::optional<Json>(std::string_view path)>;

    static AnimationLibrary& Get() { return Engine::Current().Service<AnimationLibrary>(); }

    std::shared_ptr<RuntimeAnimatorController> LoadController(std::string_view path);
    std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view path);
    void AddControllerRule(std::string prefix, Generator generate);

    // Writes the line the first time this engine sees it (missing names, events nobody receives).
    void LogOnce(log::Level level, std::string line);

  private:
    struct Rule {
        std::string prefix;
        Generator generate;
    };

    Dictionary<std::string, std::shared_ptr<RuntimeAnimatorController>> controllers_;
    Dictionary<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::vector<Rule> rules_;
    HashSet<std::string> logged_;
};

}  // namespace engine
