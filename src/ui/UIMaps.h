#pragma once
// The hospital list: one entry per hospital of the hospital table and a closing bottom entry,
// filled once, on the first show.

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"
#include "ui/VerticalScrollMove.h"

class UIMaps final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIMaps";

    UIMaps();

    void Awake() override;
    void RegisterEvents() override;
    void InitMapList();
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<VerticalScrollMove> m_mapList;
};
