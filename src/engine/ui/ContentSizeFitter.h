#pragma once
// Sizes its own rectangle to its minimum or preferred layout size on each axis it controls
// (a list's content growing with its rows).

#include "engine/base/EnumNames.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
const EnumTable<FitMode>& EnumNames(FitMode);

class ContentSizeFitter final : public UIBehaviour, public ILayoutController {
  public:
    ContentSizeFitter() : UIBehaviour(kLayoutSelfFitter) {}
    ILayoutController* AsLayoutController() override { return this; }

    LayoutInput<FitMode> horizontalFit{*this, FitMode::Unconstrained};
    LayoutInput<FitMode> verticalFit{*this, FitMode::Unconstrained};

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Fit(int axis);
    bool registered_ = false;
};

}  // namespace engine
