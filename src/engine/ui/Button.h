#pragma once
// A button: a click released over it while it is interactable calls its onClick listeners.

#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
  public:
    Listeners<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code: the listeners run when the button is active and interactable.
    void Press();
};

}  // namespace engine
