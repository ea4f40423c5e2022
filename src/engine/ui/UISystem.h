#pragma once
// The canvases of the running engine. Once a frame (at the end of it, after deferred destroys) and
// whenever the event system is about to hit-test, the canvas pass runs: selectables tint their
// graphics, the layout pass sets sizes, every rect transform on a canvas gets its rectangle and its
// world pose, and the draw list is rebuilt. The window backend draws the draw list as it stands.
//
// Draw order: by sorting order (a root canvas's, or a nested canvas's that overrides sorting),
// then in hierarchy order (depth first). Hits are tested from the top of that order down.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Selectable;
class UIBehaviour;

class UISystem final : public EngineService {
  public:
    struct DrawEntry {
        Ref<Graphic> graphic;
        int32_t sortingOrder = 0;
        Vector3 corners[4];  // world: bottom-left, top-left, top-right, bottom-right
        Rect rect;           // in the graphic's own space
        glm::mat4 worldToLocal{1};
        std::optional<Rect> clip;  // world rectangle (x, y) it is clipped to
        Color color;               // graphic colour x selectable tint, alpha x canvas groups
        Ref<Camera> eventCamera;
        bool visible = true;  // false: a mask's hidden graphic (it is still hit)
    };

    // The running engine's canvases, created on first use.
    static UISystem& Get();

    ServiceOrder Order() const override { return ServiceOrder::UILayout; }
    void OnEndOfFrame() override { Rebuild(); }

    // The canvas pass, now.
    void Rebuild();
    const std::vector<DrawEntry>& drawList() const { return drawList_; }
    int64_t rebuilds() const { return rebuilds_; }

    // Whether a screen point hits the entry's rectangle (clip not included).
    static bool HitsRect(const DrawEntry& entry, Vector2 screenPoint);

    // Text measuring: an estimate until the window backend installs its own.
    const TextMetrics& textMetrics() const { return *textMetrics_; }
    void SetTextMetrics(std::shared_ptr<TextMetrics> metrics);

    // Logs a warning once per key (a missing sprite ...).
    void WarnOnce(const std::string& key, const std::string& message);

    // Registries (components call these when enabled and disabled).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddSelectable(Selectable& selectable);
    void RemoveSelectable(Selectable& selectable);
    void AddLayoutController(UIBehaviour& controller);
    void RemoveLayoutController(UIBehaviour& controller);
    const std::vector<UIBehaviour*>& layoutControllers() const { return layoutControllers_; }

    // Agreement state of a rect transform's two positions (see RectLayout).
    struct RectSync {
        Vector2 anchored{0, 0};
        Vector2 local{0, 0};
    };
    RectSync* FindSync(const RectTransform& rt);
    RectSync& SyncOf(const RectTransform& rt);

  private:
    struct Context;
    void Visit(RectTransform& rt, const Context& parent, bool isRoot);
    void SweepSyncStates();

    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<UIBehaviour*> layoutControllers_;
    std::vector<DrawEntry> drawList_;
    std::unordered_map<uint64_t, RectSync> syncs_;
    std::unordered_set<std::string> warned_;
    std::shared_ptr<TextMetrics> textMetrics_ = std::make_shared<TextMetrics>();
    int64_t rebuilds_ = 0;
};

}  // namespace engine
