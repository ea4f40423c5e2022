#pragma once
// The canvases of the running engine. Once a frame (at the end of it, after deferred destroys) and
// whenever the event system is about to hit-test, the canvas pass brings the interface up to date,
// but only under the root canvases where something changed (the change marks of the transforms):
// there the layout pass sets sizes for the layout controllers at or above a change, and the
// canvas's part of the draw list is brought up to date. Within it, a branch where nothing is
// marked and whose parent hands down the same pose, rectangle, clip and order keeps its entries
// as they were; an unmarked object under a moved parent keeps its rectangle and only takes its new
// world pose. A root canvas where nothing changed keeps its part; an idle interface costs a look
// at each canvas. Colours (graphic colour x selectable tint x canvas-group alpha) are taken when the
// draw list is read, so fading or tinting never lays anything out.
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
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Selectable;
class UIBehaviour;

class UISystem final : public EngineService {
  public:
    struct DrawEntry {
        // Every member has its own initializer: a new entry is not zeroed as a whole first.
        DrawEntry() {}
        Ref<Graphic> graphic;
        int32_t sortingOrder = 0;
        Vector3 corners[4]{};  // world: bottom-left, top-left, top-right, bottom-right
        Rect rect;             // in the graphic's own space
        glm::mat4 localToWorld{1};
        std::optional<Rect> clip;  // world rectangle (x, y) it is clipped to
        Color color;               // graphic colour x selectable tint, alpha x canvas groups
        Ref<Camera> eventCamera;
        bool visible = true;  // false: a mask's hidden graphic (it is still hit)
        Rect screenBounds;    // of the corners, for an overlay canvas's quick hit rejection
        int32_t group = -1;   // innermost canvas group above it (index into the pass's groups)
        bool overlay = true;  // seen without a camera
    };

    // The running engine's canvases, created on first use.
    static UISystem& Get();

    ServiceOrder Order() const override { return ServiceOrder::UILayout; }
    void OnEndOfFrame() override { EnsureLayout(); }

    // Lays out what changed and takes the colours, now.
    void Rebuild();
    // Lays out what changed (nothing when nothing did); what hit tests and rect reads ask first.
    void EnsureLayout();
    // Up to date, colours included.
    const std::vector<DrawEntry>& drawList();
    // Up to date for hit testing (geometry and order; colours as last taken).
    const std::vector<DrawEntry>& hitList();
    // Canvas passes that laid something out.
    int64_t rebuilds() const { return rebuilds_; }
    // Draw lists made so far.
    int64_t drawLists() const { return drawLists_; }
    // Numberings of the graphics: a draw list whose order and members are the last one's keeps
    // the numbers (what a graphic's depth is read against).
    int64_t numberings() const { return numbered_; }

    // Whether a screen point hits the entry's rectangle (clip not included).
    bool HitsRect(const DrawEntry& entry, Vector2 screenPoint) {
        return MayHit(entry, screenPoint) && HitsPlane(entry, screenPoint);
    }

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

  private:
    // Seen along the screen's normal (an overlay canvas), a hit lies within the corners' bounds.
    static bool MayHit(const DrawEntry& entry, Vector2 p) {
        constexpr float kSlack = 0.01f;
        const Rect& b = entry.screenBounds;
        return !entry.overlay || (p.x >= b.x - kSlack && p.x <= b.x + b.width + kSlack &&
                                  p.y >= b.y - kSlack && p.y <= b.y + b.height + kSlack);
    }
    bool HitsPlane(const DrawEntry& entry, Vector2 screenPoint);
    // The inverse of an entry's pose, made by the first hit test that needs it (few entries are
    // ever hit-tested) and kept until the draw list changes.
    glm::mat4 WorldToLocal(const DrawEntry& entry);
    // What a parent hands down to its children in the pass.
    struct Context {
        int32_t sortingOrder = 0;
        int32_t group = -1;
        std::optional<Rect> clip;
        Camera* eventCamera = nullptr;
        glm::mat4 world{1.0f};
        Rect rect;
    };
    struct Group {
        Ref<CanvasGroup> group;
        int32_t parent = -1;  // the enclosing group met by the pass
    };
    // What the last pass made of one rect transform under a root canvas, in visiting order.
    struct Node {
        uint64_t key = 0;                       // the rect transform's handle
        uint32_t end = 0;                       // index past the records of its branch
        uint32_t entryBegin = 0, entryEnd = 0;  // its branch's entries
        uint32_t groupBegin = 0, groupEnd = 0;  // its branch's groups
        bool laidOut = false;                   // false: inactive, or a disabled canvas (`rect` unknown)
        bool ownEntry = false;                  // its graphic's entry is the first of its branch
        bool ownGroup = false;                  // its canvas group is the first of its branch
        bool clips = false;                     // it clips what lies below it
        bool clipsBranch = false;               // it or an object below it clips
        int32_t childCount = -1;                // of its transform when laid out
        Context handedDown;                     // what its parent handed down
        Rect rect;                              // its own rectangle
    };
    struct Root {
        Canvas* canvas = nullptr;
        glm::mat4 world{1.0f};           // of the root canvas when laid out
        std::vector<DrawEntry> entries;  // group indices into `groups`
        std::vector<Group> groups;
        std::vector<Node> nodes;
    };
    // A root canvas being laid out: its last entries, and the place of the next record.
    struct Walk {
        Root& out;
        const std::vector<DrawEntry>& lastEntries;
        const std::vector<Group>& lastGroups;
        size_t at = 0;
    };
    bool NeedsPass() const;
    void Pass();
    void ActiveRoots(std::vector<Canvas*>& roots) const;
    void Visit(RectTransform& rt, const Context& parent, bool isRoot, Walk& walk);
    // Finds the object's record from `index` on; false: it has none (a blank one is put there).
    static bool Resync(std::vector<Node>& nodes, size_t index, uint64_t key);
    static bool SameHandedDown(const Context& a, const Context& b);
    // The same but for the world pose, and nothing clipped.
    static bool MovedOnly(const Context& a, const Context& b);
    void KeepBranch(size_t index, const Context& parent, Walk& walk);
    static void RePose(size_t index, const glm::mat4& parentWorld, Root& out);
    // Whether every child record of the node at `index` (up to `end`) only needs a new pose.
    static bool ChildrenOnlyMove(size_t index, size_t end, const Context& ctx, const Root& out);
    void VisitChildren(RectTransform& rt, const Context& ctx, Walk& walk, bool& clipsBranch);
    static void ClearMarks(Transform& t);
    // Brings the root's records up to date where they stand. Children that came or went are
    // matched to their records in place (those of objects that went are dropped, one that came is
    // laid out alone); where something else in a branch changed kind or order, that branch alone is
    // laid out again in place. False: the root itself changed, and the canvas is laid out in full;
    // what was already brought up to date is what the full pass makes of it, so it starts from there.
    bool PatchRoot(Canvas& canvas, RectTransform& rt, Root& root);
    // `parent`: what the node's parent hands down now, or nullptr for what it handed down last.
    // False only when the record at `index` is not the object's (its parent lays out its branch).
    bool PatchNode(RectTransform& rt, size_t index, const Context* parent, Root& root);
    bool PatchChildren(RectTransform& rt, size_t index, const Context* ctx, Root& root, bool& clipsBranch);
    bool PatchInPlace(RectTransform& rt, size_t index, const Context* parent, Root& root);
    bool MoveInPlace(RectTransform& rt, size_t index, Root& root);
    bool Relay(RectTransform& rt, size_t index, const Context& parent, bool keepsRect, Root& root);
    // Lays out the node's branch again where its records stand, as the full pass would.
    void Rewalk(RectTransform& rt, size_t index, const Context& parent, Root& root);
    static constexpr int32_t kOuterGroup = -2;
    // Where records are replaced: the first record, how many, and the entries and groups they hold.
    struct Span {
        size_t at = 0, nodes = 0;
        uint32_t entryAt = 0, entries = 0;
        uint32_t groupAt = 0, groups = 0;
    };
    // The record whose branch holds the span (and its ancestors); `itself`: it is not replaced.
    struct Holder {
        size_t index = 0;
        bool itself = false;
    };
    // Puts `with`'s records, entries and groups (numbered for where they go) in the span's place.
    static void Splice(Root& root, Holder holder, Span span, Root& with);
    bool Reconcile(RectTransform& rt, size_t parent, size_t child, const Context* ctx, Root& root);
    void MergeDrawList(bool renumber);
    // The draw list's depth and list number on every graphic in it.
    void NumberGraphics();
    // The same for entries about to be the draw list, while they are in draw order; false at the
    // first out of order (those before carry the next numbering's numbers, not yet counted).
    bool NumberInOrder(const std::vector<DrawEntry>& entries);
    // The root canvas that lent its entries to the draw list takes them back.
    void ReclaimEntries();
    void TakeColours();

    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<UIBehaviour*> layoutControllers_;
    std::vector<Root> roots_;
    std::vector<Root> lastRoots_;          // kept between passes for their storage
    std::vector<Canvas*> activeRoots_;     // of the running pass
    std::vector<DrawEntry> spareEntries_;  // storage for the next canvas laid out
    std::vector<Group> spareGroups_;
    // Storage of a branch laid out again in place, and whether the running patch did so.
    Root branch_;
    std::vector<DrawEntry> branchEntries_;
    std::vector<Group> branchGroups_;
    bool rewalked_ = false;
    std::vector<Group> groups_;  // of the draw list, every root's in turn
    std::vector<DrawEntry> drawList_;
    const Canvas* lentTo_ = nullptr;   // whose entries the draw list holds, until the next pass
    std::vector<glm::mat4> inverses_;  // by place in the draw list
    std::vector<uint8_t> inverted_;
    std::vector<Selectable*> selectablesWalked_;  // storage of the colour pass
    std::vector<float> groupAlphas_;
    std::vector<Canvas*> lastActiveRoots_;  // of the last pass, in draw order
    bool lastLent_ = false;                 // the last draw list was lent by its one root
    int64_t numbered_ = 0;                  // numberings of the draw list so far
    bool canvasesChanged_ = true;
    bool inPass_ = false;
    int32_t screenWidth_ = -1;
    int32_t screenHeight_ = -1;
    std::unordered_set<std::string> warned_;
    std::shared_ptr<TextMetrics> textMetrics_ = std::make_shared<TextMetrics>();
    int64_t rebuilds_ = 0;
    int64_t drawLists_ = 0;
};

}  // namespace engine
