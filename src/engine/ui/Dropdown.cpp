/*
 * Keeps a chosen index within the options and builds the open list anew for each opening. Show
 * fills items_ and blocker_ with objects made for that opening; Hide destroys them and switches
 * the list template off again. Entries and blocker refer back to the drop-down and act on it
 * through SetValue and Hide. The expanded_ flag makes a second Show or Hide do nothing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// An entry of the open list: a click chooses its option and closes the list. It takes the press
// itself, so that the click is its own and not the drop-down's below it.
class DropdownItem final : public Component, public IPointerDownHandler, public IPointerClickHandler {
  public:
    Ref<Dropdown> owner;
    int32_t index = 0;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData& eventData) override {
        if (eventData.button != PointerButton::Left) return;
        if (Dropdown* d = owner.Get()) {
            // Listeners run while the list is still open. Picking the current option notifies
            // nobody but still closes the list. Hide comes last because it destroys the object
            // this entry sits on.
            d->SetValue(index);
            d->Hide();
        }
    }
};

// Covers the screen under the open list: a click beside the list closes it.
class DropdownBlocker final : public Component, public IPointerDownHandler, public IPointerClickHandler {
  public:
    Ref<Dropdown> owner;
    // Having the handler, even an empty one, keeps the press from going to an object above the
    // blocker, which would cost the blocker its click.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

Canvas& CanvasOf(GameObject& go) {
    Canvas* c = go.GetComponent<Canvas>();
    return c ? *c : go.AddComponent<Canvas>();
}

}  // namespace

void Dropdown::SetValue(int32_t v) {
    Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int32_t v) {
    Set(v, false);
}

// With three options, 7 becomes 2 and -1 becomes 0. The comparison comes after clamping, so a
// request that ends at the current value does nothing. The caption is refreshed before listeners
// run, so they find it up to date.
void Dropdown::Set(int32_t v, bool notify) {
    if (options.empty()) return;
    v = std::clamp(v, 0, static_cast<int32_t>(options.size()) - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    // The options are public and may have shrunk since the value was set; an index past their end
    // empties the caption.
    const bool inRange = value_ >= 0 && static_cast<size_t>(value_) < options.size();
    caption->text = inRange ? options[static_cast<size_t>(value_)] : std::string();
}

void Dropdown::Show() {
    if (expanded_ || !IsActive() || !IsInteractable()) return;
    RectTransform* list = listTemplate.Get();
    RectTransform* item = itemTemplate.Get();
    if (!list || !item) {
        UISystem::Get().WarnOnce(
            fmt::format("dropdown:{}", gameObject().name()),
            fmt::format("drop-down '{}' has no list or item template", gameObject().name()));
        return;
    }
    Canvas& listCanvas = CanvasOf(list->gameObject());
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = kListSortingOrder;
    list->gameObject().SetActive(true);

    Assets& assets = Engine::Current().Service<Assets>();
    // Entries are placed downwards by the template's height: at a height of 30, the third (i = 2)
    // sits 60 below the template's position.
    const float step = RectLayout::GetRect(*item).height;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& copy = assets.Instantiate(item->gameObject(), item->parent());
        copy.SetName(fmt::format("Item {}: {}", i, options[i]));
        copy.SetActive(true);
        if (RectTransform* rt = copy.rectTransform())
            rt->anchoredPosition = item->anchoredPosition - Vector2(0, step * static_cast<float>(i));
        if (Text* label = copy.GetComponentInChildren<Text>()) label->text = options[i];
        auto& entry = copy.AddComponent<DropdownItem>();
        entry.owner = this;
        entry.index = static_cast<int32_t>(i);
        items_.emplace_back(&copy);
    }

    // The blocker covers the root canvas (the topmost canvas above the drop-down).
    Canvas* rootCanvas = nullptr;
    // The walk goes on to the top, each canvas found replacing the one before, so the last one
    // kept is the highest.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) rootCanvas = c;
    GameObject& blocker =
        GameObject::Create("Blocker", rootCanvas ? &rootCanvas->transform() : &transform().root(), true);
    RectTransform& brt = *blocker.rectTransform();
    brt.anchorMin = {0, 0};
    brt.anchorMax = {1, 1};
    brt.sizeDelta = {0, 0};
    Canvas& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.overrideSorting = true;
    // One below the list (29999 against 30000), so entries are hit before the blocker.
    blockerCanvas.sortingOrder = kListSortingOrder - 1;
    // Pointer hits are found on graphics, so the blocker needs an image even though nothing of it
    // is to be seen.
    blocker.AddComponent<Image>().color = Color{0, 0, 0, 0};
    blocker.AddComponent<DropdownBlocker>().owner = this;
    blocker_ = &blocker;
    expanded_ = true;
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    for (const Ref<GameObject>& item : items_)
        if (GameObject* go = item.Get()) Destroy(go);
    items_.clear();
    if (GameObject* b = blocker_.Get()) Destroy(b);
    blocker_ = nullptr;
    if (RectTransform* list = listTemplate.Get()) list->gameObject().SetActive(false);
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs below the root canvas or root object rather than the drop-down, so it
    // would go on covering the screen if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::Describe(Fields<Dropdown>& f) {
    f.Add("options", &Dropdown::options)
        .Add("captionText", &Dropdown::captionText)
        .Add("listTemplate", &Dropdown::listTemplate)
        .Add("itemTemplate", &Dropdown::itemTemplate)
        .Add("value", &Dropdown::value_)
        .OnDeserialized([](Dropdown& d) {
            // Clamped once reading is done, when both options and value are known: a stored 5 with
            // three options becomes 2. The field is written directly, so no listener runs.
            d.value_ =
                d.options.empty() ? 0 : std::clamp(d.value_, 0, static_cast<int32_t>(d.options.size()) - 1);
            d.RefreshShownValue();
        });
}

}  // namespace engine
