// The editor's localization, as editors from 8.7 on name it.
#pragma once

#include <string>

// The first version that answers NPPM_GETNATIVELANGFILENAME and sends
// NPPN_NATIVELANGCHANGED (minor padded, as EditorAtLeast takes it).
const int kLocalizationMajor = 8;
const int kLocalizationMinor = 700;

// The file name of the editor's localization ("chineseSimplified.xml"),
// empty when it has none and runs in its own English, or does not know the
// question.
std::string AskLocalizationFileName();
