// A new configuration file holding the commented defaults, its comments in
// the plugin's language.
#pragma once

// Creates the file at `path` with the default text, only where no file
// exists yet. True when a file is at the path afterwards: one that appeared
// in the meantime counts, and is left as it is.
bool CreateDefaultConfiguration(const wchar_t* path);
