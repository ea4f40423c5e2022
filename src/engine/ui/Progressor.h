#pragma once
// The view kit's progress bar: a value between minValue and maxValue, reached at once or over
// animationDuration (unscaled time). Its target image's fill amount follows the progress (the value
// as a fraction of the range); onValueChanged runs with every new value shown.

#include "engine/base/Ref.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

template <class T>
class Fields;
class Image;

class Progressor final : public UIBehaviour {
  public:
    float minValue = 0;
    float maxValue = 1;
    float animationDuration = 0;  // 0: at once
    Ease animationEase = Ease::OutQuad;
    Ref<Image> targetImage;
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    // The value as a fraction of the range; 0 for an empty range.
    float progress() const;
    // Clamped to the range.
    void SetValue(float value, bool instantAction = false);
    void SetProgress(float progress, bool instantAction = false);

    void Start() override;
    void OnDestroy() override;

    static void Describe(Fields<Progressor>& f);

  private:
    void Show(float value);

    float value_ = 0;
    Tween tween_;
};

}  // namespace engine
