/*
 * Finds one template per kind of title by a fixed path and keeps it together with its parent's
 * rectangle. RegisterComponents calls Take once for each pair, and a path that is not found costs
 * only that pair.
 */
#include "ui/UIRoleTitle.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

UIRoleTitle::UIRoleTitle() : UIBase(kClassName) {
    m_pageType = PageType::Scene;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
}

void UIRoleTitle::Awake() {
    UIBase::Awake();
}

void UIRoleTitle::Refresh() {
    UIBase::Refresh();
}

engine::Transform* UIRoleTitle::Take(std::string_view path, engine::Ref<engine::RectTransform>& container) {
    engine::Transform* widget = FindChild(path);
    if (!widget) {
        engine::log::Warning("UIRoleTitle: no {}", path);
        // The container is left untouched here, so on a first run both halves of the pair stay
        // null.
        return nullptr;
    }
    AddToWidgetsDict(widget);
    if (engine::Transform* parent = widget->parent()) container = parent->gameObject().rectTransform();
    return widget;
}

void UIRoleTitle::RegisterComponents() {
    // The progress ring is kept as its Image component, not as a transform like the others, and
    // stays null if the object has no Image.
    if (engine::Transform* ring = Take("RoleProgress/Progress", m_progressParent))
        m_progress = ring->gameObject().GetComponent<engine::Image>();
    m_mood = Take("RoleMood/mood", m_moodParent);
    m_talk = Take("RoleTalk/talk", m_talkParent);
    m_repair = Take("Repair/RepairClick", m_repairParent);
    m_cleanTrash = Take("CleanTrash/CleanTrashClick", m_cleanTrashParent);
    m_good = Take("GoodRate/good", m_goodParent);
    m_addMoeny = Take("AddMoeny/moneyText", m_moneyParent);
    m_clickAwardCar = Take("ClickCar/ClickCarClick", m_clickAwardCarParent);
    m_addState = Take("AddState/state", m_addStateParent);
    m_spyHp = Take("SpyHp/slider_hp", m_spyHpParent);
    m_buildingTime = Take("Building/Building", m_buildingTimeParent);
    m_buildingRegionTime = Take("Building_area/Building_area", m_buildingRegionTimeParent);
}
