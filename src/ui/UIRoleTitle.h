/*
 * Exposes pairs of refs, a title's template and the container it belongs in, through getters that
 * only read. RegisterComponents fills the pairs by way of Take, so the getters return null before
 * it has run. The page does not draw, copy or update a title itself; whoever reads a pair does
 * that. A new kind of title needs two fields, two getters and one Take call with its path.
 */
#pragma once
// The page of the lowest band that lies over the hospital and hosts everything drawn above
// characters and objects. It only holds one hidden template of each kind of title and the
// container each kind is drawn in; the overhead-title manager copies the templates.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

class UIRoleTitle final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIRoleTitle";

    UIRoleTitle();

    // Awake and Refresh add nothing to the base class.
    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    // Deliberately empty: the page listens to no events, and the base class's version is not run
    // for it.
    void RegisterEvents() override {}

    // This getter and those below can return null, also after registration when the template's
    // path was not found, so callers have to test the result.
    engine::Image* Progress() const { return m_progress.Get(); }
    engine::RectTransform* ProgressParent() const { return m_progressParent.Get(); }
    engine::Transform* Mood() const { return m_mood.Get(); }
    engine::RectTransform* MoodParent() const { return m_moodParent.Get(); }
    engine::Transform* SpyHp() const { return m_spyHp.Get(); }
    engine::RectTransform* SpyHpParent() const { return m_spyHpParent.Get(); }
    engine::Transform* Talk() const { return m_talk.Get(); }
    engine::RectTransform* TalkParent() const { return m_talkParent.Get(); }
    engine::Transform* Repair() const { return m_repair.Get(); }
    engine::RectTransform* RepairParent() const { return m_repairParent.Get(); }
    engine::Transform* CleanTrash() const { return m_cleanTrash.Get(); }
    engine::RectTransform* CleanTrashParent() const { return m_cleanTrashParent.Get(); }
    engine::Transform* ClickAwardCar() const { return m_clickAwardCar.Get(); }
    engine::RectTransform* ClickAwardCarParent() const { return m_clickAwardCarParent.Get(); }
    engine::Transform* Good() const { return m_good.Get(); }
    engine::RectTransform* GoodParent() const { return m_goodParent.Get(); }
    // The names differ within this pair: the container of AddMoeny is MoneyParent, and both come
    // from the path AddMoeny/moneyText.
    engine::Transform* AddMoeny() const { return m_addMoeny.Get(); }
    engine::RectTransform* MoneyParent() const { return m_moneyParent.Get(); }
    engine::Transform* AddState() const { return m_addState.Get(); }
    engine::RectTransform* AddStateParent() const { return m_addStateParent.Get(); }
    // BuildingTime comes from the Building branch and BuildingRegionTime from Building_area; they
    // are separate templates with separate containers.
    engine::Transform* BuildingTime() const { return m_buildingTime.Get(); }
    engine::RectTransform* BuildingTimeParent() const { return m_buildingTimeParent.Get(); }
    engine::Transform* BuildingRegionTime() const { return m_buildingRegionTime.Get(); }
    engine::RectTransform* BuildingRegionTimeParent() const { return m_buildingRegionTimeParent.Get(); }

  private:
    // The template at `path` and, as its container, the rectangle of its parent.
    engine::Transform* Take(std::string_view path, engine::Ref<engine::RectTransform>& container);

    // Each template is followed by its container, and one Take call sets the two together. A
    // container is the template's direct parent in the page, so moving a template under another
    // object also changes where its kind is drawn.
    engine::Ref<engine::Image> m_progress;
    engine::Ref<engine::RectTransform> m_progressParent;
    engine::Ref<engine::Transform> m_mood;
    engine::Ref<engine::RectTransform> m_moodParent;
    engine::Ref<engine::Transform> m_spyHp;
    engine::Ref<engine::RectTransform> m_spyHpParent;
    engine::Ref<engine::Transform> m_talk;
    engine::Ref<engine::RectTransform> m_talkParent;
    engine::Ref<engine::Transform> m_repair;
    engine::Ref<engine::RectTransform> m_repairParent;
    engine::Ref<engine::Transform> m_cleanTrash;
    engine::Ref<engine::RectTransform> m_cleanTrashParent;
    engine::Ref<engine::Transform> m_clickAwardCar;
    engine::Ref<engine::RectTransform> m_clickAwardCarParent;
    engine::Ref<engine::Transform> m_good;
    engine::Ref<engine::RectTransform> m_goodParent;
    engine::Ref<engine::Transform> m_addMoeny;
    engine::Ref<engine::RectTransform> m_moneyParent;
    engine::Ref<engine::Transform> m_addState;
    engine::Ref<engine::RectTransform> m_addStateParent;
    engine::Ref<engine::Transform> m_buildingTime;
    engine::Ref<engine::RectTransform> m_buildingTimeParent;
    engine::Ref<engine::Transform> m_buildingRegionTime;
    engine::Ref<engine::RectTransform> m_buildingRegionTimeParent;
};
