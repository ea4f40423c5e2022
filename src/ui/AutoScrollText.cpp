/*
 * Moves two copies of one text together and swaps them as they leave the frame, so the loop has no
 * visible end. ResetContainer computes the layout, and UpdateScrollY applies each shift, whether
 * from Update or from a drag. _curFirstTextIndex names the upper copy, and _offsetLen measures the
 * way since the last turn. Positions are the copies' anchored y, with the frame's middle as zero.
 */
#include "ui/AutoScrollText.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/RectLayout.h"
#include "ui/EventTriggerListener.h"
#include "ui/TextExtension.h"

namespace {
// The pause at a start, after a layout and at every turn.
constexpr double kPause = 2.0;
}  // namespace

void AutoScrollText::RegisterComponentType() {
    engine::ComponentTypes::Register<AutoScrollText>("AutoScrollText", [](engine::Fields<AutoScrollText>& f) {
        f.Add("speed", &AutoScrollText::_speed).Add("interSection", &AutoScrollText::_interSection);
    });
}

// The relay sits on the frame's object, not on this one, so its callbacks hold a Ref and test it
// instead of capturing this.
void AutoScrollText::Awake() {
    if (!InitComponents()) return;
    EventTriggerListener& relay = EventTriggerListener::Get(_container->gameObject());
    engine::Ref<AutoScrollText> self(this);
    relay.onDown = [self](engine::GameObject*) {
        if (self != nullptr) self->OnTouchDown();
    };
    relay.onUp = [self](engine::GameObject*) {
        if (self != nullptr) self->OnTouchUp();
    };
    relay.onLongTouch = [self](engine::GameObject*) {
        if (self != nullptr) self->OnLongTouch();
    };
    relay.onBeginDrag = [self](engine::PointerEventData&) {
        if (self != nullptr) self->OnBeginDrag();
    };
    relay.onDrag = [self](engine::PointerEventData& eventData) {
        if (self != nullptr) self->OnDrag(eventData);
    };
    relay.onEndDrag = [self](engine::PointerEventData&) {
        if (self != nullptr) self->OnEndDrag();
    };
}

// Called from Awake and SetText, whichever comes first. It fails without the expected children and
// is tried again on the next call; until it succeeds the other steps do nothing.
bool AutoScrollText::InitComponents() {
    if (_inited) return true;
    engine::Transform& t = transform();
    if (t.childCount() < 1) return false;
    _container = t.GetChild(0)->gameObject().rectTransform();
    if (_container == nullptr || _container->childCount() < 2) return false;
    for (int i = 0; i < 2; ++i)
        _texts[i] = _container->GetChild(i)->gameObject().GetComponent<engine::Text>();
    _inited = _texts[0] != nullptr && _texts[1] != nullptr;
    return _inited;
}

void AutoScrollText::Start() {
    ResetContainer();
}

void AutoScrollText::SetText(const std::string& text) {
    if (!InitComponents()) return;
    for (auto& label : _texts)
        TextExtension::SetText(label.Get(), text);
    engine::Ref<AutoScrollText> self(this);
    engine::Scheduler::Get().NextFrame(
        [self] {
            if (self != nullptr) self->ResetContainer();
        },
        engine::TimerOptions{.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void AutoScrollText::ResetContainer() {
    if (!_inited) return;
    _startTime = Now() + kPause;
    // Only the first copy is measured; this holds for both because SetText gives them the same
    // text.
    const float h = Height(0);
    const float H = ContainerHeight();
    // A text that fits is centred and stands still, with the second copy hidden.
    if (h <= H) {
        SetY(0, 0);
        SetY(1, 0);
        _texts[1]->gameObject().SetActive(false);
        _needScroll = false;
        return;
    }
    // With a text of 300, a frame of 100 and a gap of 40, the bounds are 200 and -200, where a
    // copy is just out of view. _distance is 340, and the copies start at -100, top edge on top
    // edge, and at -440.
    _topBound = (h + H) / 2;
    _bottomBound = -(h + H) / 2;
    _needScroll = true;
    _texts[1]->gameObject().SetActive(true);
    _curFirstTextIndex = 0;
    _offsetLen = 0;
    _distance = h + _interSection;
    SetY(0, (H - h) / 2);
    SetY(1, Y(0) - _distance);
    _basePosY0 = Y(0);
    _basePosY1 = Y(1);
}

void AutoScrollText::Update() {
    if (!_inited || _isTouchDown || !_needScroll) return;
    // The speed is a shift per Update call, not per second: at 2, a turn of 340 takes 170 calls.
    if (Now() > _startTime) UpdateScrollY(_speed);
}

// dy > 0 moves the text up.
void AutoScrollText::UpdateScrollY(float dy) {
    SetY(0, Y(0) + dy);
    SetY(1, Y(1) + dy);
    const int32_t lead = _curFirstTextIndex;
    const int32_t other = 1 - lead;
    _offsetLen += dy;
    // In the example the copies swap at 300, when the upper one leaves the frame, and the turn
    // ends at 340. The new lead is then set exactly to its start, which removes any overshoot, and
    // the pause begins.
    if (_offsetLen >= Height(lead) + _interSection) {
        _offsetLen = 0;
        if (!_isTouchDown) _startTime = Now() + kPause;
        SetY(lead, (ContainerHeight() - Height(lead)) / 2);
        SetY(other, Y(lead) - _distance);
    }
    _lastOffset = dy;
    if (_lastOffset > 0) {
        if (Y(lead) >= _topBound) PassLead();
    } else if (Y(other) <= _bottomBound) {
        _curFirstTextIndex = other;
        SetY(other, Y(lead) + _distance);
    }
}

void AutoScrollText::PassLead() {
    const int32_t former = _curFirstTextIndex;
    _curFirstTextIndex = 1 - former;
    SetY(former, Y(_curFirstTextIndex) - _distance);
}

void AutoScrollText::OnTouchDown() {
    _isTouchDown = true;
}

void AutoScrollText::OnLongTouch() {
    _isLongTouch = true;
}

void AutoScrollText::OnBeginDrag() {
    _isDarging = true;
}

void AutoScrollText::OnDrag(const engine::PointerEventData& eventData) {
    // Once a touch counts as long it only holds the text; drags are ignored until release.
    if (!_isLongTouch && _isDarging && _needScroll) UpdateScrollY(eventData.delta.y);
}

void AutoScrollText::OnEndDrag() {
    _isDarging = false;
}

void AutoScrollText::OnTouchUp() {
    _isTouchDown = false;
    _isLongTouch = false;
    // Ends a running pause, so scrolling goes on right after release.
    _startTime = 0;
    // A drag down may have left the lead above the frame. In the example a drag of -10 puts the
    // second copy on top at 230; since that is past 200 the lead goes back to the first copy at
    // -110, and _offsetLen becomes -10.
    if (_lastOffset < 0) {
        if (Y(_curFirstTextIndex) >= _topBound) PassLead();
        _offsetLen = Y(_curFirstTextIndex) - _basePosY0;
    }
}

float AutoScrollText::Y(int32_t index) const {
    const engine::RectTransform* rt = _texts[index]->gameObject().rectTransform();
    return rt ? rt->anchoredPosition.y : _texts[index]->transform().localPosition().y;
}

void AutoScrollText::SetY(int32_t index, float y) {
    if (engine::RectTransform* rt = _texts[index]->gameObject().rectTransform())
        rt->anchoredPosition = {0, y};
}

float AutoScrollText::Height(int32_t index) const {
    return _texts[index]->preferredHeight();
}

float AutoScrollText::ContainerHeight() const {
    return engine::RectLayout::GetRect(*_container).height;
}

double AutoScrollText::Now() {
    return engine::Time::GameTime();
}
