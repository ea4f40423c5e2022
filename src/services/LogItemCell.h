#pragma once
// One row of the news page: the icon of the entry's kind, its local time and its text. Row 0 is
// the newest entry.

#include <cstdint>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ItemCell.h"

class LogItemCell : public ItemCell {
  public:
    ~LogItemCell() override;

    void Init(engine::GameObject& object) override;
    void updateItem(int32_t index) override;
    void BeforeDestory() override;

    void UpdateLogInfo();
    void RegisterEvents();
    void UnRegisterEvents();
    void OnClosePage(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_txtTime;
    engine::Ref<engine::Text> m_txtDesc;
    bool m_regEventOK = false;
};
