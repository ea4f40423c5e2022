#pragma once
// Loads and keeps the materials of the assets ("Material/BuyFurniture"): each is parsed once and
// the same instance is handed to everyone. A missing one is none, logged once per path.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Dictionary.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"

namespace engine {

class MaterialLibrary final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Materials; }
    static MaterialLibrary& Get() { return Engine::Current().Service<MaterialLibrary>(); }

    std::shared_ptr<Material> Load(std::string_view path);

  private:
    Dictionary<std::string, std::shared_ptr<Material>> materials_;
};

}  // namespace engine
