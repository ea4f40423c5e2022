#pragma once
// Registers the UI components with the component registry, so that templates carry them:
// "Canvas", "CanvasScaler", "CanvasGroup", "Image", "RawImage", "Text", "Button", "Slider",
// "Dropdown", "ScrollRect", "Mask", "RectMask2D", "Outline", "LayoutElement", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter", "UIView", "UIButton",
// "Progressor". Field names are the members' names (Slider "value", Dropdown "value",
// LayoutElement "minWidth" ...; Image "atlas" and "sprite"; Graphic "material";
// Outline "effectColor" and "effectDistance").

namespace engine {

void RegisterUIComponents();

}  // namespace engine
