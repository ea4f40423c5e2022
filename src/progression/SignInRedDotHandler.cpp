/*
 * Asks UISignIn::IsSameDay on each update and hands the negated answer to ShowFirst.
 */
#include "progression/SignInRedDotHandler.h"

#include "progression/UISignIn.h"

void SignInRedDotHandler::UpdateRedDot(RedDots redDots) {
    ShowFirst(redDots, !UISignIn::IsSameDay());
}
