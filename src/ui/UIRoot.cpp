/*
 * Prepares the canvases of the page bands when the root awakes, and switches the blocker on
 * request. Band objects are found by the enum's text, so object names and PageType names must
 * agree; a band without an object is skipped.
 */
#include "ui/UIRoot.h"

#include <array>

#include "engine/assets/ComponentTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/PageType.h"

namespace {
constexpr std::array kBands{PageType::Scene, PageType::Holding,  PageType::Normal, PageType::Fixed,
                            PageType::PopUp, PageType::TextTips, PageType::Guide};
constexpr std::string_view kLocking = "Locking";
}  // namespace

void UIRoot::RegisterComponentType() {
    engine::ComponentTypes::Register<UIRoot>("UIRoot");
}

void UIRoot::Awake() {
    UpdateSorttingOrders();
}

void UIRoot::UpdateSorttingOrders() {
    const int32_t uiLayer = engine::LayerMask::NameToLayer("UI");
    for (PageType band : kBands) {
        engine::Transform* child = transform().Find(engine::ToString(band));
        if (!child) continue;
        engine::GameObject& object = child->gameObject();
        engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
        // An existing canvas is reused, so running this again adds no second one.
        if (!canvas) canvas = &object.AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        // The enum's number is the sorting order itself, so renumbering PageType changes which
        // band lies on top.
        canvas->sortingOrder =
            static_cast<int32_t>(engine::ParseEnum<PageType>(object.name()).value_or(band));
        object.SetLayer(uiLayer);
    }
}

void UIRoot::SetLocking(bool locking) {
    if (engine::Transform* blocker = transform().Find(kLocking)) blocker->gameObject().SetActive(locking);
}

bool UIRoot::IsLocking() const {
    const engine::Transform* blocker = transform().Find(kLocking);
    // A root without a blocker counts as not locked.
    return blocker && blocker->gameObject().activeSelf();
}
