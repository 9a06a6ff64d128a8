// Whether two UTF-8 paths name the same document, by the editor's own rule:
// it finds an open document by a comparison that folds ASCII letters only
// (Łódź and łÓDŹ are two files to it). "\" and "/" count as the same
// separator, since the plugin's records keep "/".
#pragma once

bool IsSameDocumentPath(const char* a, const char* b);
