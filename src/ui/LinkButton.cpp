/*
 * Turns a text, and an optional icon, into a clickable link with an underline made of repeated
 * underscores. Awake finds the children, Start builds the underline and the buttons, and the
 * underline's length is computed one frame later, again after each language change. Clicks on text
 * and icon both end in onButtonClick.
 */
#include "ui/LinkButton.h"

#include <cmath>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "localisation/TextLocalization.h"

namespace {
constexpr char kUnderlineChar = '_';
}

void LinkButton::RegisterComponentType() {
    engine::ComponentTypes::Register<LinkButton>("LinkButton");
}

void LinkButton::Awake() {
    // Without this child or its text component, CreateLink returns at once and the icon gets no
    // listener either.
    if (engine::Transform* text = transform().Find("Text"))
        linkText = text->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* icon = transform().Find("Icon"))
        iconBtn = icon->gameObject().GetComponent<engine::Button>();
}

void LinkButton::Start() {
    // The listener holds a reference it can test, so a click arriving after this component is gone
    // does nothing.
    const engine::Ref<LinkButton> self(this);
    CreateLink(linkText.Get(), [self] {
        if (self) self->onButtonClick();
    });
}

void LinkButton::CreateLink(engine::Text* text, Callback onClickBtn) {
    if (!text) return;
    // Copying the text keeps its style, so underscores are measured in the same font. The copy is
    // made before the Button is added below and so does not carry one.
    engine::GameObject& copy =
        engine::Engine::Current().Service<engine::Assets>().Instantiate(text->gameObject());
    copy.SetName("Underline");
    engine::Transform& copyTransform = copy.transform();
    copyTransform.SetParent(&text->transform(), false);
    copyTransform.SetLocalScale({1, 1, 1});
    // Left on the copy, it could write translated text over the underscores.
    if (TextLocalization* localization = copy.GetComponent<TextLocalization>()) engine::Destroy(localization);
    if (engine::RectTransform* rect = copy.rectTransform()) {
        // Anchors at opposite corners with zero offsets stretch the copy over the whole text area.
        rect->anchoredPosition = {0, 0};
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        engine::RectLayout::SetOffsetMin(*rect, {0, 0});
        engine::RectLayout::SetOffsetMax(*rect, {0, 0});
    }
    underline = copy.GetComponent<engine::Text>();

    DelayUpdateUnderline();

    engine::Button& button = text->gameObject().AddComponent<engine::Button>();
    button.onClick.AddListener(onClickBtn);
    if (iconBtn) iconBtn->onClick.AddListener(onClickBtn);
}

void LinkButton::UpdateUnderline() {
    if (!linkText || !underline) return;
    // Reset to one character first, since the width read next has to be that of a single
    // underscore and not of an earlier run.
    underline->text = std::string(1, kUnderlineChar);
    const float unit = underline->preferredWidth();
    // Avoids dividing by zero; one underscore remains.
    if (unit <= 0) return;
    // Rounded to the nearest whole number, halves to the even neighbour.
    const auto n = static_cast<size_t>(std::nearbyint(linkText->preferredWidth() / unit));
    // A text 96 wide with a unit of 10 gives 10 underscores, one 85 wide gives 8. Results of 0 or
    // 1 keep the single one.
    if (n >= 2) underline->text = std::string(n, kUnderlineChar);
}

void LinkButton::DelayUpdateUnderline() {
    const engine::Ref<LinkButton> self(this);
    // Waiting a frame lets text changes made during the rest of this one count in the measurement.
    engine::Scheduler::Get().NextFrame(
        [self] {
            if (self) self->UpdateUnderline();
        },
        {.owner = &gameObject()});
}

void LinkButton::OnLocalize(LanguageId) {
    DelayUpdateUnderline();
}

void LinkButton::onButtonClick() {
    if (_btnCb) _btnCb();
}
