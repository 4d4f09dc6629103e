#pragma once

#include "scenes/theme/theme.h"

class CardRevealPopup;

// Builds the screen on which the owner's prize cards fly in, and hands the owner its parts.
void AddRevealWindow(CardRevealPopup& owner);
