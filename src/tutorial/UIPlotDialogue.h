#pragma once
// The assistant's dialogue: a talking head, a name plate, a bubble whose line is typed letter by
// letter, and the dark mask over everything but a tutorial step's target.
// While a guide runs the page shows the runner's current step and tells the runner of a tap on a
// finished line (GameEvent::GuideClickPlotDialog). Otherwise the page data is the id of a row of
// the scripted dialogue table and the page plays that chain, each finished line staying for its
// showtime before the next; a tap during typing jumps to the next line, and the tap after that
// closes the page (GameEvent::EndPlotDialog).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "ui/UIBase.h"

namespace Config {
class PlotDialogCell;
}
namespace engine {
class Image;
class Text;
}  // namespace engine
struct GuideStepData;
class SpineTalkRole;
class TypeWriter;

class UIPlotDialogue final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIPlotDialogue";
    // Letters per second of the line; English reads faster.
    static constexpr int32_t kTypeSpeed = 20;
    static constexpr int32_t kTypeSpeedEnglish = 40;

    UIPlotDialogue();

    void Refresh() override;
    void RegisterComponents() override;
    void OnOpened() override;
    void OnLocalize() override;
    void OnTouchUp(engine::GameObject* object) override;
    void Hide() override;

    // Closes the mask's hole while the runner waits for the next step's page.
    void ResetGuideMask();
    // Hides the mask once a step is complete.
    void HideGuideMask();

    int32_t m_curDialogId = -1;
    engine::Subscription m_timer;
    engine::Ref<engine::Image> m_imgArrow;
    engine::Ref<engine::Image> m_contentBg;
    engine::Ref<engine::Transform> m_baseNode;
    engine::Ref<engine::Transform> m_roleNode;
    engine::Ref<SpineTalkRole> m_spineRole;
    engine::Ref<engine::Text> m_roleName;
    engine::Ref<TypeWriter> m_typeWriter;
    bool m_loopArrowMove = false;
    bool m_dialogFinish = false;
    bool m_waitingClick = false;
    // The mask object ("img_black_mask").
    engine::Ref<engine::Transform> m_guideMaskNode;
    engine::Vector3 m_upBasePos{0, 580, 0};
    engine::Vector3 m_downBasePos{0, 0, 0};
    engine::Vector3 m_leftRolePos{0, 0, 0};
    engine::Vector3 m_rightRolePos{0, 0, 0};

  private:
    void ShowGuideStep();
    void ShowDialog(const Config::PlotDialogCell& cell);
    // The bubble's line: the key's text in the current language, {0} filled with the argument.
    void StartTyper(const std::string& key, float showtime, std::optional<std::string> arg);
    std::string LineText() const;
    void OnTyperFinish(float showtime);
    void NextDialog(bool fromClick);
    void SetRole(bool left, const std::string& action);
    // Touches reach the mask (and through its hole the target) only while a step has a target.
    void SetMaskLayer(bool hasTarget);
    void CancelTimer();
    // The value of the line's {0} for the running guide's step, none for a line without one.
    static std::optional<std::string> GuideTextArg(const GuideStepData& step);
    void CloseDialog();

    engine::Ref<engine::Image> m_bgImage;
    // The line on show, kept to write it again in another language.
    std::string m_contentKey;
    float m_contentShowtime = 0;
    std::optional<std::string> m_contentArg;
    std::string m_roleNameKey;
};
