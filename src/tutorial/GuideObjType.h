#pragma once
// The kind of a tutorial step's target.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class GuideObjType : int32_t {
    None = -1,
    UIWidget = 0,
    Department = 1,
    HospitalArea = 2,
    Patient = 3,
    Trash = 4,
    Ghost = 5,
    Stretcher = 6,
};

inline const engine::EnumTable<GuideObjType>& EnumNames(GuideObjType) {
    using enum GuideObjType;
    static const engine::EnumTable<GuideObjType> table{"GuideObjType",
                                                       {{None, "None"},
                                                        {UIWidget, "UIWidget"},
                                                        {Department, "Department"},
                                                        {HospitalArea, "HospitalArea"},
                                                        {Patient, "Patient"},
                                                        {Trash, "Trash"},
                                                        {Ghost, "Ghost"},
                                                        {Stretcher, "Stretcher"}}};
    return table;
}
