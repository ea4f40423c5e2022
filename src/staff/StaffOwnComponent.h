#pragma once
// One model dresses several kinds of staff: a brain, data or animator of another kind left on a
// pooled model from an earlier life goes, so that the contract's lookups find this kind's.

#include <typeinfo>

#include "engine/scene/GameObject.h"

template <class Base, class Own>
Own& StaffOwnComponent(engine::GameObject& obj) {
    Own* own = nullptr;
    for (Base* found : obj.GetComponents<Base>()) {
        if (!own && typeid(*found) == typeid(Own))
            own = static_cast<Own*>(found);
        else
            engine::Destroy(found);
    }
    return own ? *own : obj.AddComponent<Own>();
}
