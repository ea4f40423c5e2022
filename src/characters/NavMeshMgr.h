#pragma once
// The ids of the navigation agent types by name ("role", "car").

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/EnumNames.h"

enum class NavMeshName : int32_t {
    role = 0,
    car = 1,
};
const engine::EnumTable<NavMeshName>& EnumNames(NavMeshName);

class NavMeshMgr : public Strake::Common::Singleton<NavMeshMgr> {
  public:
    // Every agent type the engine defines, by name.
    void Init() override;
    // 0 for a name the engine does not define, and after Clear (nothing refills the map).
    int32_t GetNavMeshType(NavMeshName name) const;
    void Clear() { NavMeshData.Clear(); }

    engine::Dictionary<std::string, int32_t> NavMeshData;
};
