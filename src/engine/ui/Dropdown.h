#pragma once
// A drop-down list: one of its options is the value, shown in the caption. A click opens the list:
// one copy of the item template per option, above everything else, with a screen-wide blocker
// under it; a click on an entry chooses it, a click on the blocker closes the list.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class Text;

class Dropdown final : public Selectable, public IPointerClickHandler {
  public:
    Dropdown() : Selectable(kDropdown) {}

    static constexpr int32_t kListSortingOrder = 30000;

    std::vector<std::string> options;
    Ref<Text> captionText;
    // The list shown while open (inactive otherwise) and, inside it, the entry copied per option
    // (kept inactive; each copy shows its option in the first text below it).
    Ref<RectTransform> listTemplate;
    Ref<RectTransform> itemTemplate;
    Listeners<int32_t> onValueChanged;

    int32_t value() const { return value_; }
    // Kept within the options; listeners run when it changed.
    void SetValue(int32_t value);
    void SetValueWithoutNotify(int32_t value);
    // The caption shows the current option.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

    static void Describe(Fields<Dropdown>& f);

  private:
    void Set(int32_t value, bool notify);

    int32_t value_ = 0;
    bool expanded_ = false;
    std::vector<Ref<GameObject>> items_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
