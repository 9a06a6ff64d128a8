#pragma once

// Command 7: the About box.
void ShowAbout();
