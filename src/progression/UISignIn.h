#pragma once
// The daily sign-in page; what the main screen asks of it before opening it.

class UISignIn {
  public:
    // False when the player never signed in, else whether the saved sign-in day is today's.
    static bool IsSameDay();
};
