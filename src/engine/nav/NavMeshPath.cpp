/*
 * Gives the path statuses their names and measures a path along its corners.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine {

const EnumTable<NavMeshPathStatus>& EnumNames(NavMeshPathStatus) {
    using enum NavMeshPathStatus;
    static const EnumTable<NavMeshPathStatus> table{
        "NavMeshPathStatus",
        {{PathComplete, "PathComplete"}, {PathPartial, "PathPartial"}, {PathInvalid, "PathInvalid"}}};
    return table;
}

float NavMeshPath::Length() const {
    float length = 0;
    // Starts at the second corner, so an empty or one-corner path has length 0.
    for (size_t i = 1; i < corners.size(); ++i)
        length += math::Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace engine
