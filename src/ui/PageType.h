#pragma once
// The page bands: each is one canvas of the interface root with this base sorting order, which is
// also the order of the first page shown in the band.

#include <cstdint>
#include <string_view>

#include "engine/base/EnumNames.h"

enum class PageType : int32_t {
    Scene = 1,
    Holding = 1000,
    Normal = 2000,
    Fixed = 3000,
    PopUp = 4000,
    TextTips = 5000,
    Guide = 6000,
    Null = 6001,  // no band: what a page starts from before its constructor chooses one
};

const engine::EnumTable<PageType>& EnumNames(PageType);

// The folder of the page templates: a page's template is UiPage followed by its class name.
struct PagePath {
    static constexpr std::string_view UiPage = "UIPage/";
};
