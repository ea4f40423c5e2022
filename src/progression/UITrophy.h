#pragma once
// The trophy list: one row per trophy, claimable first. It is rebuilt and re-sorted on every show
// after the first and whenever a level completes or a reward is paid.

#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"
#include "ui/VerticalScrollMove.h"

class UITrophy final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UITrophy";

    UITrophy();
    ~UITrophy() override;

    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnUIViewOpened() override;

    // Sorts the trophies and fills the list anew.
    void BuildList();
    void OnTrophyChanged(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<VerticalScrollMove> m_achieveList;
    bool m_firstOpen = true;
};
