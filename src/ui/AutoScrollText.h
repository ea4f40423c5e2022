#pragma once
// Scrolls a text taller than its frame upwards in an endless loop of two copies of it, pausing
// 2 s at each turn; a touch holds it and a drag moves it. The component sits on the object whose
// first child is the frame; the frame's first two children are the two copies.

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

class AutoScrollText final : public engine::Component {
  public:
    static void RegisterComponentType();

    // A text or a language key; the layout follows one frame later.
    void SetText(const std::string& text);

    bool NeedScroll() const { return _needScroll; }
    int32_t CurFirstTextIndex() const { return _curFirstTextIndex; }

    void Awake() override;
    void Start() override;
    void Update() override;

    std::string_view TypeName() const override { return "AutoScrollText"; }

    float _speed = 2;
    float _interSection = 40;

  private:
    bool InitComponents();
    void ResetContainer();
    void UpdateScrollY(float dy);
    // The leading copy hands the lead to the other and goes `_distance` below it.
    void PassLead();
    float Y(int32_t index) const;
    void SetY(int32_t index, float y);
    float Height(int32_t index) const;
    float ContainerHeight() const;
    static double Now();

    void OnTouchDown();
    void OnTouchUp();
    void OnLongTouch();
    void OnBeginDrag();
    void OnDrag(const engine::PointerEventData& eventData);
    void OnEndDrag();

    engine::Ref<engine::RectTransform> _container;
    std::array<engine::Ref<engine::Text>, 2> _texts;
    int32_t _curFirstTextIndex = 0;
    float _topBound = 0;
    float _bottomBound = 0;
    double _startTime = 0;
    float _distance = 0;
    float _offsetLen = 0;
    float _lastOffset = 0;
    bool _needScroll = false;
    bool _isTouchDown = false;
    bool _isLongTouch = false;
    bool _isDarging = false;
    bool _inited = false;
    float _basePosY0 = 0;
    float _basePosY1 = 0;
};
