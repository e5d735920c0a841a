#include "presentation/ScrollAncherSetter.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

void ScrollAncherSetter::OnEnable() {
    screenHeight = std::max(Screen::width, Screen::height);
}

void ScrollAncherSetter::OnLeftClick() {
    MoveBy(static_cast<float>(screenHeight));
}

void ScrollAncherSetter::OnRightClick() {
    MoveBy(-static_cast<float>(screenHeight));
}

void ScrollAncherSetter::MoveBy(float pixels) {
    // The content is placed in canvas units; the page is a length on the screen.
    const float x = content->anchoredPosition.x + pixels / content->CanvasScale();
    content->anchoredPosition = {x, 0};
}
