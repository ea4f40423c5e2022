#pragma once
// Small helpers the hospital pages share: showing a widget, putting a sprite on an image.

#include <optional>
#include <string>

#include "core/AtlasType.h"
#include "core/ResourceMgr.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PageWidgets {

inline void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
template <class T>
void Show(T* widget, bool show) {
    if (widget) widget->gameObject().SetActive(show);
}
template <class T>
void Show(const engine::Ref<T>& widget, bool show) {
    Show(widget.Get(), show);
}

inline void SetText(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

// The sprite as found (none clears the image), remembered under its atlas and name.
inline void SetSprite(engine::Image* image, AtlasType atlas, const engine::Sprite* sprite) {
    if (!image) return;
    image->atlas = std::string(ResourceMgr::UIAtlasPath) + engine::ToString(atlas);
    image->spriteName = sprite ? sprite->name : std::string();
    image->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}
inline void SetSprite(engine::Image* image, AtlasType atlas, const std::string& name) {
    if (image) SetSprite(image, atlas, ResourceMgr::GetInstance().LoadSprite(atlas, name));
}

// A rewarded-video button's picture: lit while a video can be played, greyed while it loads.
inline void SetVideoButtonSprite(engine::Button* button, bool playable) {
    if (button)
        SetSprite(button->gameObject().GetComponent<engine::Image>(), AtlasType::buttons,
                  playable ? "kq_button11" : "kq_button15");
}

}  // namespace PageWidgets
