#pragma once
// The news button of the main screen ("node_right/node_info"): hidden while the news log is empty,
// with a red dot while there are entries the player has not seen; pressing it opens the news page.
// While a tutorial runs it keeps its state and the button opens nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class LogEventCtrl final : public engine::Component {
  public:
    // Template type "LogEventCtrl".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "LogEventCtrl"; }

    void Start() override;
    void UpdateLogEventState();
    void OnBtnLog(const std::string& name);
    void OnNewLogEvent(int32_t key, const QEventSystem::Args& args);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Button> m_btnLog;
    engine::Ref<engine::Image> m_imgDot;
};
