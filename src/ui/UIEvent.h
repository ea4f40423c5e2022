#pragma once
// The keys of page notifications on the event bus.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class UIEvent : int32_t {
    OpenPage = 20000,
    ClosePage = 20001,
    UIViewOpened = 20002,
    UIViewClosed = 20003,
    UISetSortOrder = 20004,
    ClickBtn = 20005,
};

const engine::EnumTable<UIEvent>& EnumNames(UIEvent);
