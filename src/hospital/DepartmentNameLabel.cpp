#include "hospital/DepartmentNameLabel.h"

#include "core/GameEvent.h"
#include "data/DepartmentConfig.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "localisation/LanguageMgr.h"

void DepartmentNameLabel::RegisterComponentType() {
    engine::ComponentTypes::Register<DepartmentNameLabel>(
        "DepartmentNameLabel", [](engine::Fields<DepartmentNameLabel>& f) {
            f.Add("departmentType", &DepartmentNameLabel::departmentType);
        });
}

void DepartmentNameLabel::Awake() {
    textMesh = engine::Ref<engine::TextMesh>(gameObject().GetComponent<engine::TextMesh>());
    ShowName();
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &DepartmentNameLabel::OnSwitchLanguage);
}

void DepartmentNameLabel::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    ShowName();
}

void DepartmentNameLabel::ShowName() {
    if (textMesh == nullptr) return;
    // Each department has at most one row, in either hospital. Read from the table, not from
    // the department managers: a label can wake with the hospital scene before MainScene makes
    // those managers in their order.
    const auto& table = Config::DepartmentConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        if (row->type() != static_cast<int32_t>(departmentType)) continue;
        textMesh->text(LanguageMgr::GetInstance().GetLanguageText(row->name()));
        return;
    }
    engine::log::Error("{}: no department row for {}", gameObject().name(), engine::ToString(departmentType));
}
