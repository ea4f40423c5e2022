/*
 * Copies the engine's agent type ids into a map once, so that later lookups by enum name need no
 * engine call.
 */
#include "characters/NavMeshMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/nav/NavMesh.h"

const engine::EnumTable<NavMeshName>& EnumNames(NavMeshName) {
    using enum NavMeshName;
    static const engine::EnumTable<NavMeshName> table{"NavMeshName", {{role, "role"}, {car, "car"}}};
    return table;
}

void NavMeshMgr::Init() {
    engine::NavMesh& mesh = engine::NavMesh::Current();
    const int32_t count = mesh.GetSettingsCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = mesh.GetSettingsByIndex(i).agentTypeID;
        NavMeshData[mesh.GetSettingsNameFromID(id)] = id;
    }
}

int32_t NavMeshMgr::GetNavMeshType(NavMeshName name) const {
    std::string key(engine::ToString(name));
    // Stored names keep the engine's spelling, so only lower-case ones can match. The unsigned
    // char parameter matters: tolower is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const int32_t* id = NavMeshData.Find(key);
    return id ? *id : 0;
}
