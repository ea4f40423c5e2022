#pragma once
// The hospital news page: one row (LogItemCell) per news-log entry, newest at the top. The list
// is built when the page first shows and rebuilt on every later show and on every new entry while
// the page exists; its handler stays registered while it is closed, so the hidden page follows too.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"
#include "ui/VerticalScrollMove.h"

class UILogInfo final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UILogInfo";

    UILogInfo();
    ~UILogInfo() override;

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnUIViewOpened() override;

    void InitLogList();
    void ReInitLogList();
    void OnNewLogEvent(int32_t key, const QEventSystem::Args& args);
    void OnBtnClose(const std::string& name);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<VerticalScrollMove> m_logList;
    bool m_firstOpen = true;
};
