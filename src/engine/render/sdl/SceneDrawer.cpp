/*
 * Draw builds one frame in two phases: Collect walks the object trees of the active and persistent
 * scenes and files pointers to what it meets in per-frame lists, then the drawing passes paint
 * from those lists, bottom layer first. The passes share scratch buffers: ProjectOutline leaves
 * the latest outline in window_, and the labelling helpers read it there, so no other outline may
 * be projected in between. textAreas_ fills up as room names are placed and later decides which
 * furniture labels still fit, which fixes the order of those two passes.
 */
#include "engine/render/sdl/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/assets/ComponentTypes.h"
#include "engine/camera/Camera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/scene/Scene.h"

namespace engine::sdl {

namespace {

// Litter has no engine component of its own: it is known by its name.
constexpr std::array<std::string_view, 3> kLitterNames{"Trash", "Litter", "Rubbish"};

// The match is on the start of the name and is case-sensitive: "Trash (3)" counts, "trash" and
// "OldTrash" do not.
bool IsLitterName(std::string_view name) {
    return std::any_of(kLitterNames.begin(), kLitterNames.end(),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

// The rank is both the paint order within the floor list and, through the value 2, DrawFloors'
// test for a wall. An area with a name of its own gets 1, so it is painted over the walkable
// pieces.
int AreaRank(const NavMeshFloor& floor) {
    if (floor.area == "Walkable") return 0;
    if (floor.area == "Not Walkable") return 2;
    return 1;
}

// Tells mesh renderers from the other Renderer types, such as particle systems. Collect casts
// statically to Renderer on the strength of this test, so a type added here must derive from
// Renderer.
bool IsDrawnMesh(const Component& c) {
    return dynamic_cast<const MeshRenderer*>(&c) || dynamic_cast<const SkinnedMeshRenderer*>(&c);
}

// A marker is hidden when its object has mesh renderers (active) and none of them is enabled.
bool HiddenByRenderers(const GameObject& go) {
    // Stays false when there is no mesh renderer at all, so an object with just an agent or a
    // collider still gets its marker. One enabled mesh settles the answer at once.
    bool any = false;
    for (const Renderer* r : go.GetComponentsInChildren<Renderer>()) {
        if (!IsDrawnMesh(*r)) continue;
        if (r->enabled()) return false;
        any = true;
    }
    return any;
}

// Looks at the first material alone. An empty list, a null entry or a material without "_Color"
// gives the fallback.
Color MaterialColor(const Renderer& renderer, Color fallback) {
    const auto& materials = renderer.sharedMaterials();
    const Material* m = materials.empty() ? nullptr : materials.front().get();
    if (m && m->HasProperty("_Color")) return m->color();
    return fallback;
}

}  // namespace

namespace {
// Needs at least one point, since front() on an empty vector is undefined. Callers meet this by
// calling it after ProjectOutline has returned true, which means three points or more.
void WindowBounds(const std::vector<Vector2>& points, Vector2& lo, Vector2& hi) {
    lo = hi = points.front();
    for (const Vector2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}

// Searches depth first and leaves out an inactive child with everything under it; t itself is not
// tested. An empty prefix matches every name, which turns the call into "is any child active".
bool AnyActiveBelow(const Transform& t, std::string_view namePrefix) {
    for (const Transform* child : t.children()) {
        const GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        if (go.name().starts_with(namePrefix) || AnyActiveBelow(*child, namePrefix)) return true;
    }
    return false;
}
}  // namespace

// For a room "Lab" the children looked up are "Lab_lock" and "Lab". An active open model wins even
// while the lock model is active too. The unlock effect is tested before the fall-through to
// Locked, because the effect is itself an active child and would otherwise read as a lock sign.
RoomState SceneDrawer::StateOf(const GameObject& room) {
    const Transform* locked = room.transform().Find(room.name() + "_lock");
    const Transform* open = room.transform().Find(room.name());
    if (!locked || !locked->gameObject().activeSelf() || (open && open->gameObject().activeSelf()))
        return RoomState::Open;
    if (AnyActiveBelow(*locked, SceneStyle::kCanUnLockEffect)) return RoomState::CanUnLock;
    if (!AnyActiveBelow(*locked, "")) return RoomState::Building;
    return RoomState::Locked;
}

namespace {
// Field values are written without references to follow.
class SceneFieldWrite final : public WriteContext {
  public:
    // A reference becomes JSON null, so a field that is nothing but a reference reads as the text
    // "null" in FieldText.
    Json RefTo(const GameObject&, const Object&) override { return nullptr; }
};

// Strings are returned bare because dump() would put quotes round them; a number 3 comes back as
// "3". An unregistered component type or an unknown field gives an empty string, which callers
// can't tell from a field that holds one.
std::string FieldText(const Component& c, std::string_view field) {
    const ComponentType* type = ComponentTypes::Of(c);
    const FieldInfo* info = type ? type->FindField(field) : nullptr;
    if (!info) return {};
    SceneFieldWrite context;
    const Json value = info->Write(c, context);
    return value.is_string() ? value.get<std::string>() : value.dump();
}
}  // namespace

// The first component of the matching type decides, even when its field is empty; later ones are
// not consulted.
std::string SceneDrawer::KindOf(const GameObject& room) {
    for (const auto& c : room.components()) {
        const ComponentType* type = ComponentTypes::Of(*c);
        if (type && type->name() == SceneStyle::kRoomKind.componentType)
            return FieldText(*c, SceneStyle::kRoomKind.field);
    }
    return {};
}

// A marker's icon: that of the first mesh inside it that has one (a character's body, a car's).
const SpriteGlyph* SceneDrawer::MarkerGlyph(const GameObject& go) const {
    for (const MeshFilter* filter : go.GetComponentsInChildren<MeshFilter>())
        if (const SpriteGlyph* glyph = SceneStyle::GlyphFor(table_, filter->sharedMesh().name)) return glyph;
    return nullptr;
}

// The result matters to callers: DrawRooms moves the name down when an icon was drawn, and a ghost
// gets eyes when none was. The count rises after a successful draw and not before.
bool SceneDrawer::DrawGlyph(const SpriteGlyph* glyph, Vector2 center, float width, float height) {
    if (!glyph || std::min(width, height) < SceneStyle::kMinGlyphBox) return false;
    if (!glyphs_.Draw(*glyph, center, width, height, Color{1, 1, 1, 1})) return false;
    ++counts_.glyphs;
    return true;
}

// Compares addresses, not wording, so two texts with the same content stay distinct. It needs
// rooms_ and boxes_ complete, which is why DrawTexts asks and Collect does not. A furniture label
// left out for lack of space still matches, so it does not come back as a 3D text.
bool SceneDrawer::IsRoomLabel(const TextMesh& text) const {
    return std::any_of(rooms_.begin(), rooms_.end(), [&](const Room& room) { return room.label == &text; }) ||
           std::any_of(boxes_.begin(), boxes_.end(), [&](const Box& box) { return box.label == &text; });
}

// Relies on camera_ and viewport_, which Draw sets before any pass runs. The depth is dropped
// here; ProjectOutline reads it separately.
Vector2 SceneDrawer::Project(const Vector3& world) const {
    const Vector3 s = camera_->WorldToScreenPoint(world);
    return viewport_->ToWindow({s.x, s.y});
}

// Projects a step of one world unit along the camera's right axis and measures it in the window,
// so the scale holds at that point and shrinks with distance under perspective. Where a unit spans
// 50 pixels, a radius of 0.4 becomes 20.
float SceneDrawer::PixelsPerUnit(const Vector3& world) const {
    const Vector2 a = Project(world);
    const Vector2 b = Project(world + camera_->transform().right());
    return glm::length(b - a);
}

// Fills window_ for the caller. With a perspective camera, one point nearer than the near plane
// rejects the whole outline, since points behind the eye do not project to usable positions. After
// a false return window_ may be partly filled and must not be read.
bool SceneDrawer::ProjectOutline(const std::vector<Vector3>& world) {
    window_.clear();
    for (const Vector3& p : world) {
        if (camera_->WorldToScreenPoint(p).z < camera_->nearClipPlane && !camera_->orthographic) return false;
        window_.push_back(Project(p));
    }
    return window_.size() >= 3;
}

void SceneDrawer::Draw(SceneManager& scenes, const Viewport& viewport) {
    // Reset before the camera test, so a frame without a main camera reports zeros and not the
    // previous frame's figures.
    counts_ = Counts{};
    camera_ = Camera::main();
    if (!camera_) return;
    viewport_ = &viewport;
    cullingMask_ = camera_->cullingMask;
    departmentLayer_ = LayerMask::NameToLayer("Department");
    moneyLayer_ = LayerMask::NameToLayer("Money");
    ghostLayer_ = LayerMask::NameToLayer("Ghost");
    // Collect appends, so the lists have to start empty. They hold raw pointers into the scene,
    // meant for the passes of this same call.
    floors_.clear();
    rooms_.clear();
    boxes_.clear();
    boxLabels_.clear();
    textAreas_.clear();
    markers_.clear();
    effects_.clear();
    texts_.clear();
    points_.clear();
    for (Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()})
        for (const GameObject* root : scene->roots())
            Collect(*root, false);

    // Surfaces (boxes of negative sorting order: grounds, roads, room floors, plots) lie on the
    // floor and under the walls; fittings and furniture stand on top of the rooms' tint.
    std::stable_sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) {
        // The stable sort keeps the order of the tree walk among boxes of equal sorting order, so
        // overlapping pieces do not swap places from frame to frame.
        return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    });
    std::stable_sort(floors_.begin(), floors_.end(), [](const NavMeshFloor* a, const NavMeshFloor* b) {
        return AreaRank(*a) < AreaRank(*b);
    });
    DrawFloors(false);
    DrawBoxes(true);
    DrawFloors(true);
    DrawRooms(false);
    DrawBoxes(false);
    // The second pass over the rooms writes the names; it follows the furniture, which would
    // otherwise cover them.
    DrawRooms(true);
    DrawBoxLabels();
    DrawMarkers();
    DrawPoints();
    DrawEffects();
    DrawTexts();
}

// An inactive or dead object ends the walk for its whole subtree. An object on a layer the camera
// does not draw is merely skipped itself, and its children are still visited. insideMarker
// suppresses nested markers and boxes, while floors, rooms, effects, texts and points are
// collected regardless.
void SceneDrawer::Collect(const GameObject& go, bool insideMarker) {
    if (!go.activeSelf() || !go.Alive()) return;
    bool marker = false;
    if (LayerMask::Contains(cullingMask_, go.layer())) {
        const NavMeshAgent* agent = nullptr;
        const CharacterController* controller = nullptr;
        const Renderer* mesh = nullptr;
        const MeshFilter* filter = nullptr;
        const TextMesh* textMesh = nullptr;
        bool disabledRenderer = false;
        bool hasCollider = false;
        const auto& components = go.components();
        for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            const Component* c = components[i].get();
            if (!c->Alive()) continue;
            // Taken before the enabled test, so the mesh's size and name are available whatever
            // the filter's enabled state.
            if (const auto* f = dynamic_cast<const MeshFilter*>(c)) filter = f;
            if (!c->enabled()) {
                // Remembered because a TextMesh and its renderer are separate components: the text
                // may be enabled while a disabled renderer beside it hides it.
                if (dynamic_cast<const Renderer*>(c)) disabledRenderer = true;
                continue;
            }
            if (const auto* floor = dynamic_cast<const NavMeshFloor*>(c)) floors_.push_back(floor);
            if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
                hasCollider = true;
                // Each box collider adds a room entry, so an object with two of them is drawn as
                // two rooms.
                if (go.layer() == departmentLayer_) rooms_.push_back({box, RoomLabel(go)});
            }
            if (const auto* a = dynamic_cast<const NavMeshAgent*>(c)) agent = a;
            if (const auto* cc = dynamic_cast<const CharacterController*>(c)) controller = cc;
            if (const auto* ps = dynamic_cast<const ParticleSystem*>(c); ps && ps->isPlaying())
                effects_.push_back(ps);
            if (const auto* tm = dynamic_cast<const TextMesh*>(c)) textMesh = tm;
            if (IsDrawnMesh(*c)) mesh = static_cast<const Renderer*>(c);
            if (dynamic_cast<const Collider*>(c)) hasCollider = true;
            // Independent of the other roles: the same object can also become a marker or a box.
            if (pointView_) {
                const ComponentType* type = ComponentTypes::Of(*c);
                if (type && type->name() == pointView_->componentType) points_.push_back(c);
            }
        }
        if (textMesh && !disabledRenderer) texts_.push_back(textMesh);
        if (!insideMarker) {
            // The order of the tests is the priority: an agent on the "Ghost" layer is a ghost,
            // and litter on the "Money" layer is litter. A controller without an agent uses its
            // own radius held to 0.2 to 1.0, so 1.8 becomes 1.0; with an agent the fixed character
            // radius applies.
            std::optional<Marker> m;
            if (go.layer() == ghostLayer_)
                m = Marker{&go, MarkerKind::Ghost, SceneStyle::kGhostRadius};
            else if (agent || controller)
                m = Marker{&go, MarkerKind::Character,
                           controller && !agent ? std::clamp(controller->radius(), 0.2f, 1.0f)
                                                : SceneStyle::kCharacterRadius};
            else if (IsLitterName(go.name()) && (mesh || hasCollider))
                m = Marker{&go, MarkerKind::Litter, SceneStyle::kLitterHalfSize};
            else if (go.layer() == moneyLayer_)
                m = Marker{&go, MarkerKind::Coin, SceneStyle::kCoinRadius};
            if (m) {
                // Set even when the marker turns out hidden below, so that the meshes inside a
                // hidden character do not appear as loose boxes.
                marker = true;
                m->glyph = MarkerGlyph(go);
                if (!HiddenByRenderers(go)) markers_.push_back(*m);
            } else if (mesh && !textMesh) {
                // Objects with a text are left out, because their mesh renderer shows the text and
                // not a solid shape.
                boxes_.push_back({mesh, filter, RoomLabel(go)});
            }
        }
    }
    for (const Transform* child : go.transform().children())
        Collect(child->gameObject(), insideMarker || marker);
}

void SceneDrawer::DrawFloors(bool walls) {
    for (const NavMeshFloor* floor : floors_) {
        // One list serves both passes: "Not Walkable" pieces pass when walls is true, all the
        // others when it is false.
        if ((AreaRank(*floor) == 2) != walls) continue;
        if (!ProjectOutline(floor->WorldOutline())) continue;
        painter_.FillPolygon(window_, SceneStyle::AreaColor(floor->area));
        ++counts_.floors;
    }
}

// Runs twice a frame over the same rooms. Without labels it paints the tint and outline and counts
// the room; with labels it places icon and name and records the space they take.
void SceneDrawer::DrawRooms(bool labels) {
    for (const auto& [box, label] : rooms_) {
        const glm::mat4 m = box->transform().localToWorldMatrix();
        const Vector3 c = box->center();
        const Vector3 h = box->size() * 0.5f;
        world_.clear();
        // The corners go round the rectangle in order, so the outline does not cross itself. They
        // lie at the collider's centre height and pass through the object's matrix, which adds
        // rotation and scale. With centre (2, 0, 0) and size (4, 3, 6), x runs from 0 to 4 and z
        // from -3 to 3.
        for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
            world_.push_back(Vector3(m * glm::vec4(c.x + corner.x * h.x, c.y, c.z + corner.y * h.z, 1.0f)));
        if (!ProjectOutline(world_)) continue;
        const std::string& name = box->gameObject().name();
        // Keyed on the object's name and not on its label, so the colour stays put when the
        // label's wording changes.
        const Color color = SceneStyle::NameColor(name);
        if (!labels) {
            Color fill = color;
            fill.a = SceneStyle::kRoomFillAlpha;
            painter_.FillPolygon(window_, fill);
            painter_.Outline(window_, SceneStyle::kRoomOutline, SceneStyle::Scale(color, 0.7f));
            ++counts_.rooms;
            continue;
        }
        Vector2 center(0, 0);
        for (const Vector2& p : window_)
            center += p;
        center /= static_cast<float>(window_.size());
        const RoomState state = StateOf(box->gameObject());
        std::string text = label ? label->text() : name;
        text += SceneStyle::StateSuffix(state);
        const float size = SceneStyle::kRoomLabelSize * viewport_->scale;
        // The icon of the room's kind (or of its state) above its name, inside the room.
        Vector2 lo, hi;
        WindowBounds(window_, lo, hi);
        const float room = std::min(hi.x - lo.x, hi.y - lo.y);
        // Held to 45% of the shorter side, so a room 100 by 60 pixels allows an icon of at most
        // 27.
        const float icon = std::min(SceneStyle::kRoomGlyphSize * viewport_->scale, room * 0.45f);
        // GlyphFor puts "scene." in front, so a locked room looks up "scene.state.Locked" and an
        // open one "scene.room." plus its department.
        const std::string kind = state == RoomState::Open
                                     ? "room." + KindOf(box->gameObject())
                                     : "state." + std::string(SceneStyle::StateName(state));
        // Window y grows downwards. Raising the centre by 0.55 of the icon leaves its lower edge
        // just above the middle: an icon of 20 pixels is centred 11 above and ends 1 above.
        const Vector2 iconCenter = center - Vector2(0, icon * 0.55f);
        const bool drawn = DrawGlyph(SceneStyle::GlyphFor(table_, kind), iconCenter, icon, icon);
        // The name gives way downwards only for an icon that was really drawn; otherwise it keeps
        // the middle.
        const Vector2 at = drawn ? center + Vector2(0, size * 0.7f) : center;
        text_.Label(text, at, size, SceneStyle::Scale(color, 0.35f));
        const Vector2 half = text_.Measure(text, size) * 0.5f;
        // Both the name and the icon are reserved, so DrawBoxLabels keeps furniture labels off
        // either.
        textAreas_.push_back({at - half, at + half});
        if (drawn)
            textAreas_.push_back(
                {iconCenter - Vector2(icon, icon) * 0.5f, iconCenter + Vector2(icon, icon) * 0.5f});
    }
}

void SceneDrawer::DrawBoxes(bool surfaces) {
    for (const Box& box : boxes_) {
        // The sign alone splits the list: a sorting order of 0 counts as furniture.
        if ((box.renderer->sortingOrder() < 0) != surfaces) continue;
        // Without a mesh filter, as a skinned mesh may be, the box is one unit a side before the
        // object's scale.
        const Vector3 size = box.filter ? box.filter->sharedMesh().size : Vector3(1, 1, 1);
        const std::string meshName = box.filter ? box.filter->sharedMesh().name : std::string();
        const glm::mat4 m = box.renderer->transform().localToWorldMatrix();
        const Vector3 h = size * 0.5f;
        world_.clear();
        // The rectangle is centred on the object's own origin at local height 0. A mesh of size
        // (2, 1, 4) spans -1 to 1 and -2 to 2 before the matrix applies scale and rotation.
        for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
            world_.push_back(Vector3(m * glm::vec4(corner.x * h.x, 0, corner.y * h.z, 1.0f)));
        if (!ProjectOutline(world_)) continue;
        // key is a view into meshName or into the object's name, so it must not be kept past this
        // iteration.
        const std::string_view key = meshName.empty() ? SceneStyle::KindOf(box.renderer->gameObject().name())
                                                      : std::string_view(meshName);
        const std::optional<Color> kind = SceneStyle::KindColor(key);
        // The material's "_Color" comes first, then the colour table, then a slightly darkened
        // colour derived from the key.
        const Color color =
            MaterialColor(*box.renderer, kind ? *kind : SceneStyle::Scale(SceneStyle::NameColor(key), 0.85f));
        painter_.FillPolygon(window_, color);
        painter_.Outline(window_, surfaces ? 1.0f : 1.5f, SceneStyle::Scale(color, 0.55f));
        ++counts_.boxes;
        // Furniture with an entry in the colour table gets neither icon nor label here; its colour
        // identifies it. LabelBox handles the other kinds.
        if (!surfaces && !kind)
            LabelBox(box, key, color);
        else if (surfaces)
            LabelSurface(key);
    }
}

// Furniture and devices carry the icon of their kind, and their label (a name in the player's
// language, never the object's own name) where the shape holds both; the label is drawn after
// the rooms' names, and only where it overlaps none of them.
void SceneDrawer::LabelBox(const Box& box, std::string_view kind, Color color) {
    // window_ still holds the outline that DrawBoxes has just projected for this box.
    Vector2 lo, hi;
    WindowBounds(window_, lo, hi);
    const Vector2 extent = hi - lo;
    const SpriteGlyph* glyph = SceneStyle::GlyphFor(table_, kind);
    const float size = SceneStyle::kBoxLabelSize * viewport_->scale;
    // The icon comes first: the name is written too only where the shape holds both.
    const float needed = SceneStyle::kMinLabelledBox * viewport_->scale * (glyph ? 2.0f : 1.0f);
    const std::string_view text = box.label ? std::string_view(box.label->text()) : std::string_view();
    Vector2 textSize(0, 0);
    // Text is measured only when the box is large enough. Otherwise textSize stays zero and named
    // comes out false.
    if (!text.empty() && std::min(extent.x, extent.y) >= needed) textSize = text_.Measure(text, size);
    const bool named = textSize.x > 0 && textSize.x <= extent.x * 0.95f;
    // The name along the top edge, the icon in the rest.
    const float top = named ? size * 1.6f : 0.0f;
    // With a text size of 10 the top strip takes 16 pixels. In a box from y 0 to 60 the icon is
    // then centred at 38 and may be 37.4 high, 85% of the remaining 44.
    DrawGlyph(glyph, Vector2((lo.x + hi.x) * 0.5f, (lo.y + top + hi.y) * 0.5f), extent.x * 0.85f,
              (extent.y - top) * 0.85f);
    if (!named) return;
    const Vector2 center((lo.x + hi.x) * 0.5f, lo.y + size * 0.8f);
    // Drawing waits for DrawBoxLabels, because the names of the rooms are not placed yet when
    // furniture is painted. box.label cannot be null here, since named requires a non-empty text.
    boxLabels_.push_back({box.label, center, size, SceneStyle::Scale(color, 0.3f),
                          TextArea{center - textSize * 0.5f, center + textSize * 0.5f}});
}

void SceneDrawer::DrawBoxLabels() {
    for (const PendingLabel& pending : boxLabels_) {
        // First come, first served in the order of boxes_: a label that meets a reserved area is
        // dropped, not moved. Areas that merely touch do not count as overlapping.
        if (std::any_of(textAreas_.begin(), textAreas_.end(),
                        [&](const TextArea& taken) { return taken.Overlaps(pending.area); }))
            continue;
        text_.Label(pending.label->text(), pending.center, pending.size, pending.color);
        // Reserving the label's own area keeps later labels off it.
        textAreas_.push_back(pending.area);
        ++counts_.labels;
    }
}

// An area plot carries the icon of its state in its middle.
void SceneDrawer::LabelSurface(std::string_view kind) {
    // The mesh name serves as the key, so "plot_closed" looks up "scene.plot_closed". A surface
    // without an icon stays plain.
    const SpriteGlyph* glyph = SceneStyle::GlyphFor(table_, kind);
    if (!glyph) return;
    Vector2 lo, hi;
    WindowBounds(window_, lo, hi);
    const float side = std::min(hi.x - lo.x, hi.y - lo.y) * SceneStyle::kPlotGlyphShare;
    DrawGlyph(glyph, (lo + hi) * 0.5f, side, side);
}

// A room's label: the text of its child "Label" when it has one (a name for people), else the
// object's name.
const TextMesh* SceneDrawer::RoomLabel(const GameObject& room) {
    // Used for rooms and boxes alike. Null means no such child or no TextMesh on it: a room then
    // falls back to its name, and furniture stays unnamed.
    const Transform* child = room.transform().Find("Label");
    return child ? child->gameObject().GetComponent<TextMesh>() : nullptr;
}

void SceneDrawer::DrawMarkers() {
    // Coins, litter and ghosts under the characters, so that a character stays visible.
    std::stable_sort(markers_.begin(), markers_.end(), [](const Marker& a, const Marker& b) {
        // false sorts before true, which puts the characters last; the stable sort keeps the walk
        // order within both groups.
        return (a.kind == MarkerKind::Character) < (b.kind == MarkerKind::Character);
    });
    for (const Marker& marker : markers_) {
        const Transform& t = marker.object->transform();
        const Vector3 position = t.position();
        const Vector2 p = Project(position);
        // The floor in pixels keeps distant markers visible.
        const float r = std::max(SceneStyle::kMinMarkerRadius, marker.radius * PixelsPerUnit(position));
        // A radius of 20 gives a rim of 3, so a character's inner disc has radius 17 and its icon
        // box is 27.2 pixels a side.
        const float rim = std::max(1.0f, r * 0.15f);
        switch (marker.kind) {
            case MarkerKind::Character: {
                const Color color = SceneStyle::NameColor(SceneStyle::KindOf(marker.object->name()));
                // The rim is what remains of this larger disc once the coloured one is painted
                // over it.
                painter_.FillCircle(p, r, SceneStyle::kMarkerOutline);
                painter_.FillCircle(p, r - rim, color);
                DrawGlyph(marker.glyph, p, (r - rim) * 1.6f, (r - rim) * 1.6f);
                Vector3 forward = t.forward();
                forward.y = 0;
                // A character facing straight up or down has almost no direction left on the
                // ground, and normalizing a zero vector would divide by zero, so it gets no tick.
                if (glm::length(forward) > 1e-4f) {
                    const Vector2 tip = Project(position + glm::normalize(forward) * marker.radius * 1.7f);
                    painter_.Line(p, tip, std::max(2.0f, r * 0.3f), SceneStyle::kMarkerOutline);
                }
                ++counts_.characters;
                // Goes on to the next marker and skips the counter after the switch, since
                // characters have a count of their own. The break in the other cases leaves the
                // switch alone and reaches that counter.
                continue;
            }
            case MarkerKind::Coin:
                painter_.FillCircle(p, r, SceneStyle::Scale(SceneStyle::kCoin, 0.6f));
                painter_.FillCircle(p, r - rim, SceneStyle::kCoin);
                break;
            case MarkerKind::Litter:
                painter_.FillRect(p.x - r, p.y - r, 2 * r, 2 * r, SceneStyle::kLitter);
                DrawGlyph(marker.glyph, p, 2 * r, 2 * r);
                break;
            case MarkerKind::Ghost: {
                painter_.FillCircle(p, r, SceneStyle::kGhost);
                painter_.Circle(p, r, rim, SceneStyle::Scale(SceneStyle::kGhost, 0.6f));
                // With an icon the eyes are left out; the break still leads to the marker count.
                if (DrawGlyph(marker.glyph, p, (r - rim) * 1.6f, (r - rim) * 1.6f)) break;
                const float eye = std::max(1.0f, r * 0.15f);
                painter_.FillCircle(p + Vector2(-r * 0.35f, -r * 0.2f), eye, SceneStyle::kMarkerOutline);
                painter_.FillCircle(p + Vector2(r * 0.35f, -r * 0.2f), eye, SceneStyle::kMarkerOutline);
                break;
            }
        }
        ++counts_.markers;
    }
}

// Dereferencing pointView_ is valid because Collect adds points only while it is set, and points_
// is emptied by each Draw that has a camera.
void SceneDrawer::DrawPoints() {
    for (const Component* c : points_) {
        const Vector3 position = c->transform().position();
        const Vector2 p = Project(position);
        // The same text gives the colour and the caption, so points of one kind share a colour.
        const std::string kind = FieldText(*c, pointView_->kindField);
        const Color color = SceneStyle::NameColor(kind);
        const float r =
            std::max(SceneStyle::kMinMarkerRadius, SceneStyle::kPointRadius * PixelsPerUnit(position));
        const Vector2 diamond[] = {p + Vector2(0, -r), p + Vector2(r, 0), p + Vector2(0, r),
                                   p + Vector2(-r, 0)};
        painter_.FillPolygon(diamond, color);
        painter_.Outline(diamond, 1.0f, SceneStyle::kMarkerOutline);
        // Diamonds narrower than the caption's text size go without one.
        if (r * 2 >= SceneStyle::kBoxLabelSize * viewport_->scale)
            text_.Label(kind, p + Vector2(0, r + SceneStyle::kBoxLabelSize * viewport_->scale * 0.6f),
                        SceneStyle::kBoxLabelSize * viewport_->scale, SceneStyle::kMarkerOutline);
        ++counts_.points;
    }
}

void SceneDrawer::DrawEffects() {
    for (const ParticleSystem* effect : effects_) {
        const Vector3 position = effect->transform().position();
        const Vector2 p = Project(position);
        // Effects have twice the minimum radius of other markers, which keeps the rays of a
        // distant star apart.
        const float r =
            std::max(2 * SceneStyle::kMinMarkerRadius, SceneStyle::kEffectRadius * PixelsPerUnit(position));
        const Color color = MaterialColor(*effect, SceneStyle::kEffect);
        // The star turns slowly with the effect's own clock.
        const float turn = effect->time() * 2.0f;
        for (int i = 0; i < 8; ++i) {
            const float a = turn + static_cast<float>(i) * math::kPi / 4;
            const Vector2 d(std::cos(a), std::sin(a));
            // Rays start at 35% of the radius, which leaves the middle open.
            painter_.Line(p + d * (r * 0.35f), p + d * r, std::max(1.5f, r * 0.12f), color);
        }
        ++counts_.effects;
    }
}

void SceneDrawer::DrawTexts() {
    for (const TextMesh* tm : texts_) {
        if (IsRoomLabel(*tm)) continue;
        const Vector3 position = tm->transform().position();
        // A character size of 0.5 where a unit spans 40 pixels gives 20. The limits keep far texts
        // at 6 pixels or more and near ones at 160 or less.
        const float size = std::clamp(tm->characterSize() * PixelsPerUnit(position), 6.0f, 160.0f);
        text_.Label(tm->text(), Project(position), size, tm->color());
        ++counts_.texts;
    }
}

}  // namespace engine::sdl
