/*
 * Stores the references to the cell's object and activates it.
 */
#include "ui/ItemCell.h"

void ItemCell::Init(engine::GameObject& object) {
    _go = &object;
    _trans = &object.transform();
    _rect = object.rectTransform();
    object.SetActive(true);
}
