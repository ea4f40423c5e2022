#include "ui/ButtonCtrl.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <utility>

#include "core/QEventSystem.h"
#include "core/SoundMgr.h"
#include "core/UGUIUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "services/CrashlyticsMgr.h"
#include "ui/UIBase.h"
#include "ui/UIEvent.h"

namespace {

constexpr float kPressBigScale = 1.1f;
constexpr float kPressSmallScale = 0.95f;
constexpr float kSpacingTolerance = 1e-5f;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos;
}

// What a crash report names a handler by: the type of the callable it wraps.
std::string Describe(const ButtonCtrl::ClickHandler& handler) {
    if (!handler) return "null";
    const char* mangled = handler.target_type().name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string text = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return text;
}

struct Binding {
    engine::Ref<engine::GameObject> target;
    std::string transformName;
    ButtonCtrl::ClickHandler onClick;
    UIBase* uibase = nullptr;
    bool isScaleAnim = true;
    bool sync = false;
    bool enableSound = true;
};

// The handler, then the click announcement; an escaping error is reported, then goes on.
void Invoke(const Binding& binding, const std::string& name) {
    try {
        if (binding.onClick) binding.onClick(name);
        // The button itself goes along, for the tutorial to tell its target from a namesake.
        QEventSystem::SendEvent(UIEvent::ClickBtn,
                                {engine::Value(name), engine::Value(binding.target.Get())});
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(
            e, Describe(binding.onClick) + " | " + binding.transformName + " | ");
        throw;
    }
}

void OnClick(const std::shared_ptr<const Binding>& binding) {
    if (!ButtonCtrl::GetInstance().TryClick()) return;
    // The throttle's slot is taken even when the page's view animation swallows the click.
    if (binding->uibase && binding->uibase->IsPlayViewAni()) return;
    engine::GameObject* target = binding->target.Get();
    if (!target) return;
    const std::string name = target->name();

    if (binding->enableSound)
        if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::button, false);
    const std::string pageName = binding->uibase ? binding->uibase->GetPageName() : std::string();
    CrashlyticsMgr::GetInstance().ClickButton(name + " " + pageName);

    if (!binding->isScaleAnim) {
        Invoke(*binding, name);
        return;
    }
    if (binding->sync) Invoke(*binding, name);
    Strake::Util::UGUIUtil::BtnScaleAnim(*target, kPressBigScale, kPressSmallScale, [binding, name] {
        if (!binding->sync && binding->target) Invoke(*binding, name);
    });
}

}  // namespace

bool ButtonCtrl::TryClick() {
    const float now = static_cast<float>(engine::Time::GameTime());
    // The play time is a sum of float frame times: six frames of 1/60 s may add up to a hair
    // under 0.1 s, and such a click is meant to count.
    if (now - lastClick < clickSpacing - kSpacingTolerance) return false;
    lastClick = now;
    return true;
}

engine::Button* ButtonCtrl::RegistBtnAndClick(engine::Transform* transform, std::string_view path,
                                              ClickHandler onClick, UIBase* uibase, bool isScaleAnim,
                                              bool sync, bool enableSound) {
    if (!transform) return nullptr;
    engine::Transform* target = transform;
    if (!IsBlank(path)) {
        target = transform->Find(path);
        if (!target) {
            engine::log::Warning("{}", path);
            return nullptr;
        }
    }
    engine::Button* button = target->gameObject().GetComponent<engine::Button>();
    if (!button) return nullptr;
    if (uibase) uibase->AddToWidgetsDict(target);

    auto binding = std::make_shared<const Binding>(Binding{.target = &target->gameObject(),
                                                           .transformName = transform->gameObject().name(),
                                                           .onClick = std::move(onClick),
                                                           .uibase = uibase,
                                                           .isScaleAnim = isScaleAnim,
                                                           .sync = sync,
                                                           .enableSound = enableSound});
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([binding] { OnClick(binding); });
    return button;
}
