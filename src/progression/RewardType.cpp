/*
 * Names the single reward kind through a table built on first use.
 */
#include "progression/RewardType.h"

const engine::EnumTable<RewardType>& EnumNames(RewardType) {
    using enum RewardType;
    static const engine::EnumTable<RewardType> table{"RewardType", {{TimeTuresure, "TimeTuresure"}}};
    return table;
}
