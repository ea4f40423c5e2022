#pragma once
// The mini-map over the main screen: the hospital's areas and departments, a marker for the part
// of the hospital the camera looks at, and icons for ghosts, spies, grim reapers and fights.
// MiniMapMgr decides when it shows and what it shows; this component draws it.

#include <array>
#include <cstdint>
#include <vector>

#include "core/MiniMapIconType.h"
#include "engine/assets/FieldCodec.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hospital/DepartmentType.h"

// A department's picture on the map, as set up in the scene.
struct MiniMapDepartment {
    ::DepartmentType DepartmentType = ::DepartmentType::Unkown;
    engine::Ref<engine::Image> Obj;
};

namespace engine {
// Written as { "DepartmentType": name, "Obj": reference }.
template <>
struct FieldCodec<MiniMapDepartment> {
    static std::string Kind() { return "MiniMapDepartment"; }
    static bool Accepts(const Json& j, bool allowExternal) {
        if (!j.is_object() || !j.contains("DepartmentType") || !j.contains("Obj")) return false;
        ReadContext scratch(allowExternal);
        ::DepartmentType type{};
        return FieldCodec<::DepartmentType>::Read(j["DepartmentType"], type, scratch) &&
               FieldCodec<Ref<Image>>::Accepts(j["Obj"], allowExternal);
    }
    // Reads in place: the picture's reference is resolved later through the field's address.
    static bool Read(const Json& j, MiniMapDepartment& out, ReadContext& ctx) {
        if (!Accepts(j, ctx.allowExternal())) return false;
        return FieldCodec<::DepartmentType>::Read(j["DepartmentType"], out.DepartmentType, ctx) &&
               FieldCodec<Ref<Image>>::Read(j["Obj"], out.Obj, ctx);
    }
    static Json Write(const MiniMapDepartment& v, WriteContext& ctx) {
        Json j = Json::object();
        j["DepartmentType"] = FieldCodec<::DepartmentType>::Write(v.DepartmentType, ctx);
        j["Obj"] = FieldCodec<Ref<Image>>::Write(v.Obj, ctx);
        return j;
    }
};
}  // namespace engine

class MiniMapCtrl : public engine::Component {
  public:
    static constexpr float kShowFadeSeconds = 0.1f;
    static constexpr float kHideFadeSeconds = 0.3f;
    static constexpr float kMarkerBobHeight = 57.0f;

    // Set up in the scene.
    engine::Ref<engine::GameObject> mapPbj;  // the map picture; it scrolls against the marker
    std::vector<engine::Ref<engine::GameObject>> regionBase;  // per area (index = area id - 1)
    std::vector<engine::Ref<engine::GameObject>> regionLock;
    std::vector<MiniMapDepartment> departmentObj;  // emptied once read
    engine::Ref<engine::GameObject> mapCamera;     // the view marker; its first child is the icon
    engine::Ref<engine::GameObject> iconObj;       // the hidden template of every icon

    engine::Ref<engine::Transform> CameraIcon;
    engine::Ref<engine::Canvas> canvas;
    bool mapShow = false;
    engine::Tween showTween;
    engine::Tween hideTween;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The marker's x minimum, x maximum, y maximum, y minimum.
    std::array<float, 4> maxCameraPos{-355, 355, 292, -189};
    // The map picture's x maximum, x minimum, y minimum, y maximum.
    std::array<float, 4> maxMapPos{115, -115, -133, 0};
    // Per department: [its open picture, its locked copy].
    engine::Dictionary<DepartmentType, std::vector<engine::Ref<engine::Image>>> departmentObjDic;
    engine::Dictionary<MiniMapIconType, std::vector<engine::Ref<engine::GameObject>>> miniMapIconDic;

    // Template type "MiniMapCtrl".
    static void RegisterComponentType();

    void Awake() override;
    void Start() override;

    void SetLayer();
    void ShowMap(bool isShow);
    void Show();
    void Hide();
    // regionState is a RegionState value (Lock 0, Unlock 1, Building 2, CanUnLock 3, Null 4).
    void SetRegionState(int32_t regionID, int32_t regionState);
    void SetDepartmentState(DepartmentType departmentType, bool isUnlock);
    void SetCameraPos(const engine::Vector3& pos);
    void SetMapPos(const engine::Vector3& cameraPos);
    void SetMiniMapIconDic(MiniMapIconType iconType, const std::vector<engine::Vector3>& posList);
    void SetMapIconPool(MiniMapIconType iconType, int32_t count);
    static MiniMapIconBgType GetMiniMapIconBgType(MiniMapIconType miniMapIconType);

    float Alpha() const;

  private:
    void SetAlpha(float alpha);
    engine::GameObject* CreateIcon(MiniMapIconType iconType);
    void RecycleIcon(engine::GameObject& icon);
};
