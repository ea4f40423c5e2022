/*
 * Binds text names to the UI component types and to pointers to their members, giving the
 * component registry one entry per type. RegisterUIComponents hands each type to
 * ComponentTypes::Register with its name and, where there are fields to bind, a function that
 * fills a Fields<T>. Members that come from a shared base go in through helper templates called on
 * that same Fields<T>, so the entry for Image holds the graphic's fields next to its own. A type
 * has to be registered here before the registry can know it by this name.
 */
#include "engine/ui/UIComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIView.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// A template because the Fields<T> of two component types are separate classes, even when both
// types derive from Graphic. T must derive from Graphic, which lets a pointer to a Graphic member
// serve for T.
template <class T>
void GraphicFields(Fields<T>& f) {
    // The key "material" fills materialName, so a key need not match its member.
    // UISystem::TakeColours multiplies color by the tint and the group's alpha: a color alpha of
    // 0.8 with a tint alpha of 0.5 under a group at 0.5 gives 0.2. The AfterRead hook is attached
    // here, so a graphic type registered without this helper would not get it.
    f.Add("color", &Graphic::color)
        .Add("raycastTarget", &Graphic::raycastTarget)
        .Add("material", &Graphic::materialName)
        .OnDeserialized([](T& g) { g.AfterRead(); });
}

// Button, Slider and Dropdown share this list, so a key changed here changes in all three.
template <class T>
void SelectableFields(Fields<T>& f) {
    f.Add("interactable", &Selectable::interactable)
        .Add("transition", &Selectable::transition)
        .Add("targetGraphic", &Selectable::targetGraphic)
        .Add("normalColor", &Selectable::normalColor)
        .Add("highlightedColor", &Selectable::highlightedColor)
        .Add("pressedColor", &Selectable::pressedColor)
        .Add("selectedColor", &Selectable::selectedColor)
        .Add("disabledColor", &Selectable::disabledColor)
        .Add("colorMultiplier", &Selectable::colorMultiplier);
}

// The grid cannot use this list: its spacing is a member of GridLayoutGroup, not of
// HorizontalOrVerticalLayoutGroup, and it has no such base members to bind. It therefore repeats
// padding and childAlignment in its own entry.
template <class T>
void RowOrColumnFields(Fields<T>& f) {
    f.Add("padding", &LayoutGroup::padding)
        .Add("childAlignment", &LayoutGroup::childAlignment)
        .Add("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

}  // namespace

// As a member function it may take the address of the underscored members whatever their access,
// which a lambda in RegisterUIComponents could not do for private ones. The keys drop the
// underscore: "minWidth" fills minWidth_.
void LayoutElement::Describe(Fields<LayoutElement>& f) {
    f.Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("minWidth", &LayoutElement::minWidth_)
        .Add("minHeight", &LayoutElement::minHeight_)
        .Add("preferredWidth", &LayoutElement::preferredWidth_)
        .Add("preferredHeight", &LayoutElement::preferredHeight_)
        .Add("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Add("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Add("layoutPriority", &LayoutElement::layoutPriority_);
}

void RegisterUIComponents() {
    // On a nested canvas UISystem::Visit reads sortingOrder only when overrideSorting is set, and
    // then also drops the clip inherited from above. An active root canvas in a renderMode other
    // than ScreenSpaceOverlay is laid out again on every pass.
    ComponentTypes::Register<Canvas>("Canvas", [](Fields<Canvas>& f) {
        f.Add("renderMode", &Canvas::renderMode)
            .Add("sortingOrder", &Canvas::sortingOrder)
            .Add("overrideSorting", &Canvas::overrideSorting)
            .Add("worldCamera", &Canvas::worldCamera)
            .Add("planeDistance", &Canvas::planeDistance);
    });
    ComponentTypes::Register<CanvasScaler>("CanvasScaler", [](Fields<CanvasScaler>& f) {
        f.Add("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Add("scaleFactor", &CanvasScaler::scaleFactor)
            .Add("referenceResolution", &CanvasScaler::referenceResolution)
            .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    });
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. With ignoreParentGroups set,
    // the inner group keeps its own 0.5.
    ComponentTypes::Register<CanvasGroup>("CanvasGroup", [](Fields<CanvasGroup>& f) {
        f.Add("alpha", &CanvasGroup::alpha)
            .Add("interactable", &CanvasGroup::interactable)
            .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
    // The key "sprite" fills spriteName; renaming the member leaves the key as it is, while
    // changing the string changes what templates must write.
    ComponentTypes::Register<Image>("Image", [](Fields<Image>& f) {
        GraphicFields(f);
        f.Add("atlas", &Image::atlas)
            .Add("sprite", &Image::spriteName)
            .Add("type", &Image::type)
            .Add("preserveAspect", &Image::preserveAspect)
            .Add("fillMethod", &Image::fillMethod)
            .Add("fillAmount", &Image::fillAmount)
            .Add("fillOrigin", &Image::fillOrigin)
            .Add("fillClockwise", &Image::fillClockwise);
    });
    ComponentTypes::Register<RawImage>("RawImage", [](Fields<RawImage>& f) {
        GraphicFields(f);
        f.Add("texture", &RawImage::texture);
    });
    ComponentTypes::Register<Text>("Text", [](Fields<Text>& f) {
        GraphicFields(f);
        f.Add("text", &Text::text)
            .Add("font", &Text::font)
            .Add("fontSize", &Text::fontSize)
            .Add("alignment", &Text::alignment)
            .Add("horizontalOverflow", &Text::horizontalOverflow)
            .Add("verticalOverflow", &Text::verticalOverflow)
            .Add("lineSpacing", &Text::lineSpacing)
            .Add("supportRichText", &Text::supportRichText)
            .Add("resizeTextForBestFit", &Text::resizeTextForBestFit)
            .Add("resizeTextMinSize", &Text::resizeTextMinSize);
    });
    ComponentTypes::Register<Button>("Button", [](Fields<Button>& f) { SelectableFields(f); });
    // Both calls fill the same Fields<Slider>, the first with the Selectable members and the
    // second with what Slider describes itself.
    ComponentTypes::Register<Slider>("Slider", [](Fields<Slider>& f) {
        SelectableFields(f);
        Slider::Describe(f);
    });
    ComponentTypes::Register<Dropdown>("Dropdown", [](Fields<Dropdown>& f) {
        SelectableFields(f);
        Dropdown::Describe(f);
    });
    ComponentTypes::Register<ScrollRect>("ScrollRect", [](Fields<ScrollRect>& f) {
        f.Add("content", &ScrollRect::content)
            .Add("viewport", &ScrollRect::viewport)
            .Add("horizontal", &ScrollRect::horizontal)
            .Add("vertical", &ScrollRect::vertical)
            .Add("movementType", &ScrollRect::movementType)
            .Add("elasticity", &ScrollRect::elasticity)
            .Add("inertia", &ScrollRect::inertia)
            .Add("decelerationRate", &ScrollRect::decelerationRate)
            .Add("scrollSensitivity", &ScrollRect::scrollSensitivity)
            .Add("dragEnabled", &ScrollRect::dragEnabled);
    });
    // With showMaskGraphic false, UISystem still lists the mask's graphic, marked as not visible,
    // and the mask goes on clipping its children.
    ComponentTypes::Register<Mask>("Mask",
                                   [](Fields<Mask>& f) { f.Add("showMaskGraphic", &Mask::showMaskGraphic); });
    // No describing function is passed, so no field is bound here.
    ComponentTypes::Register<RectMask2D>("RectMask2D");
    ComponentTypes::Register<Outline>("Outline", [](Fields<Outline>& f) {
        f.Add("effectColor", &Outline::effectColor).Add("effectDistance", &Outline::effectDistance);
    });
    ComponentTypes::Register<LayoutElement>("LayoutElement", &LayoutElement::Describe);
    // The lambda's parameter type fixes T for the helper, here and for the vertical group.
    ComponentTypes::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](Fields<HorizontalLayoutGroup>& f) { RowOrColumnFields(f); });
    ComponentTypes::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](Fields<VerticalLayoutGroup>& f) { RowOrColumnFields(f); });
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup", [](Fields<GridLayoutGroup>& f) {
        f.Add("padding", &LayoutGroup::padding)
            .Add("childAlignment", &LayoutGroup::childAlignment)
            .Add("startCorner", &GridLayoutGroup::startCorner)
            .Add("startAxis", &GridLayoutGroup::startAxis)
            .Add("cellSize", &GridLayoutGroup::cellSize)
            .Add("spacing", &GridLayoutGroup::spacing)
            .Add("constraint", &GridLayoutGroup::constraint)
            .Add("constraintCount", &GridLayoutGroup::constraintCount);
    });
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter", [](Fields<ContentSizeFitter>& f) {
        f.Add("horizontalFit", &ContentSizeFitter::horizontalFit)
            .Add("verticalFit", &ContentSizeFitter::verticalFit);
    });
    // Showing and hiding have separate animation, duration and ease keys, so one can be changed
    // without the other.
    ComponentTypes::Register<UIView>("UIView", [](Fields<UIView>& f) {
        f.Add("viewCategory", &UIView::viewCategory)
            .Add("viewName", &UIView::viewName)
            .Add("startHidden", &UIView::startHidden)
            .Add("showAnimation", &UIView::showAnimation)
            .Add("showDuration", &UIView::showDuration)
            .Add("showEase", &UIView::showEase)
            .Add("hideAnimation", &UIView::hideAnimation)
            .Add("hideDuration", &UIView::hideDuration)
            .Add("hideEase", &UIView::hideEase);
    });
    // Binds no fields: the look and state of the button belong to the "Button" entry, and
    // UIButton::Awake adds that widget when the object lacks it.
    ComponentTypes::Register<UIButton>("UIButton");
    ComponentTypes::Register<Progressor>("Progressor", &Progressor::Describe);
}

}  // namespace engine
