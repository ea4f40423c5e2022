/*
 * Fills one cell of the hospital list from its index. Init looks up the child widgets once; each
 * updateItem then maps the index to a hospital id, loads its config row and switches the parts on
 * or off by ownership state. A missing row turns the cell into the bottom entry. The cell is
 * reused for different indexes, so SetItem has to set each state part again on every call.
 */
#include "ui/MapItem.h"

#include "core/AtlasType.h"
#include "core/HospitalMgr.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/HospitalDataConfig.h"
#include "ui/ButtonCtrl.h"
#include "ui/TextExtension.h"

namespace {

// A missing child is logged by its path and yields null, which SetShown tolerates, so an
// incomplete template does not stop the cell from working.
engine::GameObject* ChildObject(engine::Transform* cell, std::string_view path) {
    engine::Transform* child = cell ? cell->Find(path) : nullptr;
    if (!child) engine::log::Warning("{}", path);
    return child ? &child->gameObject() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void MapItem::Init(engine::GameObject& object) {
    ItemCell::Init(object);
    nameText = GetCompent<engine::Text>("name");
    descText = GetCompent<engine::Text>("txt_desc");
    icon = GetCompent<engine::Image>("hosicon");
    unlockObj = ChildObject(transform(), "unlock");
    offlinemoneyObj = ChildObject(transform(), "offlinemoney");
    nowObj = ChildObject(transform(), "now");
    mapBottomObj = ChildObject(transform(), "MapBottom");
    // Both the goto and the can-unlock button lead to this one handler; it captures the cell,
    // which must therefore outlive the buttons' use of it.
    const auto onGoto = [this](const std::string& name) { GotoClick(name); };
    gotoBtn = ButtonCtrl::RegistBtnAndClick(transform(), "btn_goto", onGoto);
    lockBtn = ButtonCtrl::RegistBtnAndClick(transform(), "btn_lock", nullptr);
    canUnLockBtn = ButtonCtrl::RegistBtnAndClick(transform(), "btn_canUnLock", onGoto);
}

void MapItem::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    SetItem(index);
}

void MapItem::SetItem(int32_t index) {
    // List indexes start at 0 and hospital ids at 1: index 0 shows hospital 1.
    hospitalID = index + 1;
    const auto row = Config::HospitalDataConfig::getInstace().getCell(hospitalID);
    if (row) {
        // A cell that showed the bottom entry before shows its hospital parts again.
        SetMapBottomShow(false);
        TextExtension::SetText(nameText.Get(), row->name01());
        TextExtension::SetText(descText.Get(), row->desc());
        if (engine::Image* image = icon.Get()) {
            const engine::Sprite* sprite =
                ResourceMgr::GetInstance().LoadSprite(AtlasType::furniture, row->icon());
            // Without a loaded sprite the image is emptied, so a reused cell does not keep the
            // previous hospital's picture.
            image->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
        }
        SetShown(mapBottomObj.Get(), false);
    } else {
        SetMapBottomShow(true);
    }
    // The state parts are set after SetMapBottomShow, which switches whole groups of children on
    // or off and would overwrite them.
    const bool current = hospitalID == PlayerMgr::GetInstance().CurrentHospitalID();
    SetShown(nowObj.Get(), current);
    const int32_t state =
        row ? HospitalMgr::GetInstance().GetHospitalState(hospitalID) : HospitalMgr::kLocked;
    // An owned hospital offers the goto button unless the player is already there: the current one
    // shows the "now" mark instead, while the offline money part shows for both.
    SetShown(gotoBtn.Get(), state == HospitalMgr::kOwned && !current);
    SetShown(offlinemoneyObj.Get(), state == HospitalMgr::kOwned);
    SetShown(unlockObj.Get(), state == HospitalMgr::kLocked);
    SetShown(lockBtn.Get(), state == HospitalMgr::kLocked);
    SetShown(canUnLockBtn.Get(), state == HospitalMgr::kCanUnlock);
}

void MapItem::SetMapBottomShow(bool show) {
    engine::Transform* cell = transform();
    if (!cell) return;
    engine::GameObject* bottom = mapBottomObj.Get();
    // Walks the direct children only; the bottom object is skipped here and set last, to the
    // opposite state of the rest.
    for (engine::Transform* child : cell->children())
        if (&child->gameObject() != bottom) child->gameObject().SetActive(!show);
    SetShown(bottom, show);
}

void MapItem::GotoClick(const std::string& /*buttonName*/) {}
