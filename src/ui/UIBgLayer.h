#pragma once
// The dim layer behind a dimmed page: an instance of "UIPage/UIBgLayer" in the page's band, two
// orders below the page, whose colour fades to 200/255 black while the page is shown.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIView.h"
#include "ui/PageType.h"

class UIBase;

class UIBgLayer {
  public:
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::RectTransform> transform;
    engine::Ref<engine::UIView> m_uiView;
    PageType m_pageType = PageType::Null;
    float m_colorAniScale = 0.78431374f;

    void Init(engine::GameObject& object, const UIBase& page);
    void SetParent(const UIBase& page);
    static std::string GetAssetPath();
    void Show(std::function<void()> callback);
    void Close(std::function<void()> callback);
    void SetOrder(int32_t order);
};
