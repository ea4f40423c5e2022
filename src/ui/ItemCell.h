#pragma once
// The base of list cells: one per copy of a list's item template, bound by the recycling list to
// the data item it shows.

#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class ItemCell {
  public:
    virtual ~ItemCell() = default;

    engine::Transform* transform() const { return _trans.Get(); }
    engine::GameObject* gameObject() const { return _go.Get(); }
    engine::RectTransform* rectTransform() const { return _rect.Get(); }
    int32_t index() const { return m_index; }
    bool selected() const { return isSelected; }

    // Once, right after the list made the cell's object: stores it and activates it.
    virtual void Init(engine::GameObject& object);
    // The list binds the cell to data item `index`; overrides redraw the cell.
    virtual void updateItem(int32_t index) { m_index = index; }
    virtual void setSelect(bool selected) { isSelected = selected; }
    // Before the list drops all its cells; overrides unregister their listeners here.
    virtual void BeforeDestory() {}
    virtual void OnLocalize() {}

    // The T component of the child at `path` below the cell; a missing child logs the path.
    template <class T>
    T* GetCompent(std::string_view path) const {
        engine::Transform* child = _trans ? _trans->Find(path) : nullptr;
        if (!child) {
            engine::log::Warning("{}", path);
            return nullptr;
        }
        return child->gameObject().GetComponent<T>();
    }

  protected:
    int32_t m_index = 0;
    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::GameObject> _go;
    engine::Ref<engine::RectTransform> _rect;
    bool isSelected = false;
};
