#pragma once
// The cells of the collection book: a patient kind, a department or a staff card. A known entry
// shows its picture and name, any other its picture with a lock and "Not collected"; a new entry
// of this run wears a dot until its card is opened.

#include <cstdint>
#include <optional>
#include <string>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ItemCell.h"

class IllustratePatientCell : public ItemCell {
  public:
    static constexpr const char* kNotCollected = "h_tip04";
    static constexpr const char* kNotUnlocked = "h_tip02";

    ~IllustratePatientCell() override;

    void Init(engine::GameObject& go) override;
    void updateItem(int32_t index) override;
    void BeforeDestory() override;
    void OnLocalize() override {}
    virtual void UpdateItemCell(int32_t index);
    virtual void OpenUIIllustrateDetails();

    void RegisterEvents();
    void UnRegisterEvents();
    void UpdateRedDot();
    void OnBtnClickMe(const std::string& name);
    void OnClosePage(int32_t key, const QEventSystem::Args& param);
    void OnUpdateRedDotState(int32_t key, const QEventSystem::Args& param);

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_redDot;
    engine::Ref<engine::Text> m_txtDesc;
    engine::Ref<engine::GameObject> m_lockIcon;
    std::optional<std::string> m_configID;
    bool m_regEventOK = false;

  protected:
    // The name of a known entry, else the lock and "Not collected".
    void ShowCollected(const std::string& nameKey);
};

class IllustrateDepartmentCell final : public IllustratePatientCell {
  public:
    void UpdateItemCell(int32_t index) override;
    void OpenUIIllustrateDetails() override;
};

// No staff list is made; the card opener is kept for a staff entry.
class IllustrateStaffCell final : public IllustratePatientCell {
  public:
    void UpdateItemCell(int32_t) override {}
    void OpenUIIllustrateDetails() override;
};
