#pragma once
// Material fields of components are written as the material's load path ("Material/BuyFurniture")
// and read back through the material library; null, a missing asset or a material made in code is
// none.

#include <memory>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static std::string Kind() { return "material (path)"; }
    static bool Read(const Json& j, std::shared_ptr<Material>& out, ReadContext&) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) return false;
        out = MaterialLibrary::Get().Load(j.get<std::string>());
        return true;
    }
    static Json Write(const std::shared_ptr<Material>& m, WriteContext&) {
        if (!m || m->path().empty()) return nullptr;
        return m->path();
    }
};

}  // namespace engine
