// Switching ".txt" documents to the configured language a little after they
// open, once the editor has made its own guess.
#pragma once

#include "services/services.h"

// Timer 282: stops itself, then selects the configured language when the
// current document's extension is exactly ".txt".
void ApplyDefaultLanguage();
