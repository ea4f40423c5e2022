/*
 * Supplies the enum's name table, built on the first call and shared afterwards.
 */
#include "ui/UIConfirmType.h"

const engine::EnumTable<UIConfirmType>& EnumNames(UIConfirmType) {
    using enum UIConfirmType;
    static const engine::EnumTable<UIConfirmType> table{
        "UIConfirmType", {{ConfirmCancel, "ConfirmCancel"}, {ConfirmTips, "ConfirmTips"}}};
    return table;
}
