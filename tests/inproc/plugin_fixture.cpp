#include "tests/inproc/plugin_fixture.h"

#include "history/position_history.h"
#include "services/link_markers.h"

#include <windows.h>

namespace {

bool initialised = false;

void InitializeOnce() {
    if (initialised) return;
    initialised = true;
    InitializePlugin(GetModuleHandleW(nullptr));
}

}  // namespace

std::wstring InProcessIniPath() {
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring path = module;
    // Cuts at the last dot: C:\t\run.exe gives C:\t\run.ini.
    return path.substr(0, path.rfind(L'.')) + L".ini";
}

std::vector<std::string> HistoryRows() {
    std::vector<std::string> entries;
    for (uint32_t i = 0; i < positionHistory.Count(); ++i) {
        bool missing = true;
        NamedEntry entry = positionHistory.entries().EntryAt(static_cast<int32_t>(i), &missing);
        entries.push_back(std::string(entry.name) + "#" + std::to_string(entry.value));
    }
    return entries;
}

void UseConfiguration(const std::string& text) {
    InitializeOnce();
    std::wstring ini = InProcessIniPath();
    if (text.empty())
        DeleteFileW(ini.c_str());
    else
        dbl::WriteFileBytes(ini, text);
    ReadConfiguration();
}

void PluginTest::SetUp() {
    UseConfiguration("");
    editor_ = new dbl::EditorDouble();
    editor_->attach(LinkedPluginApi());
}

void PluginTest::TearDown() {
    delete editor_;
    editor_ = nullptr;
    DeleteFileW(InProcessIniPath().c_str());
}
