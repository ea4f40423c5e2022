/*
 * Switches a kind's first marker, passing over empty spans and dead handles.
 */
#include "progression/RedDotHandler.h"

void RedDotHandler::ShowFirst(RedDots redDots, bool shown) {
    if (redDots.empty()) return;
    if (engine::GameObject* dot = redDots.front().Get()) dot->SetActive(shown);
}
