// The bookmark panel on documents of many definitions: the time and memory
// of the rebuild of the index, its sort and the fill of the list.
#pragma once

#include <string>
#include <vector>

// Runs the measurements at each count of definitions with the plugin DLL at
// `dll` and prints them, with the goals at the largest count. False when the
// plugin could not be run.
bool RunBookmarkIndexBench(const std::wstring& dll, const std::vector<long>& definitionCounts);
