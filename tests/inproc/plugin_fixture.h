// In-process tests: the plugin's linked sources attached to the editor double.
#pragma once

#include "config/config.h"
#include "config/config_place.h"
#include "plugin/exports.h"
#include "tests/double/editor_double.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline dbl::PluginApi LinkedPluginApi() {
    dbl::PluginApi api;
    api.setInfo = setInfo;
    api.getName = getName;
    api.getFuncsArray = getFuncsArray;
    api.beNotified = beNotified;
    api.messageProc = messageProc;
    api.isUnicode = isUnicode;
    return api;
}

// The configuration file of the in-process plugin: the test program's own
// name with ".ini", beside it.
std::wstring InProcessIniPath();
// Writes the INI (or removes it when `text` is empty) and reads the
// configuration again, as a start-up would.
void UseConfiguration(const std::string& text);

// The position history's entries as "path#position", oldest first.
std::vector<std::string> HistoryRows();

// A double with the linked plugin loaded, over a fresh default configuration.
class PluginTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    dbl::EditorDouble& editor() { return *editor_; }

private:
    dbl::EditorDouble* editor_ = nullptr;
};
