/*
 * Pairs each GuideCompleteType value with its name in one table that all calls share.
 */
#include "tutorial/GuideCompleteType.h"

const engine::EnumTable<GuideCompleteType>& EnumNames(GuideCompleteType) {
    using enum GuideCompleteType;
    static const engine::EnumTable<GuideCompleteType> table{
        "GuideCompleteType",
        {{TouchAny, "TouchAny"}, {TouchButton, "TouchButton"}, {ClickTarget, "ClickTarget"}}};
    return table;
}
