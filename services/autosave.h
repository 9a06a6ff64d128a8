// Saving the current file at a fixed interval, switched by menu command 4.
#pragma once

#include "services/services.h"

// Timer 1234: saves the current document when it is a file on disk.
void AutosaveTick();

void EnableAutosave();
void DisableAutosave();
