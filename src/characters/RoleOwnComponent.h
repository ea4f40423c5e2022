#pragma once
// One pooled model dresses several kinds of character: a brain, data or animator of another kind
// left on it from an earlier life goes, so that the framework's lookups find this kind's.

#include <typeinfo>

#include "engine/scene/GameObject.h"

template <class Base, class Own>
Own& RoleOwnComponent(engine::GameObject& obj) {
    Own* own = nullptr;
    for (Base* found : obj.GetComponents<Base>()) {
        if (!own && typeid(*found) == typeid(Own))
            own = static_cast<Own*>(found);
        else
            engine::Destroy(found);
    }
    return own ? *own : obj.AddComponent<Own>();
}
