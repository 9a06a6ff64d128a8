/*
 * Prints, with no expectation on the printed texts, the probe's answer to "language" and the
 * plugin's menu, for an editor started without and then with a localization file. Only the English
 * start goes on to switch to Chinese and back, printing both again after each switch.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

void DumpMenu(Editor& npp, const char* what) {
    std::cout << what << "\n";
    for (const auto& item : npp.PluginMenu()) std::cout << "  " << item.id << " [" << Utf8(item.text) << "]\n";
}

TEST(MeasureLanguage, Answers) {
    for (int chinese = 0; chinese < 2; ++chinese) {
        Editor::Prepare();
        Editor npp;
        StartOptions options;
        // An empty name installs no localization; the second pass keeps the default,
        // chineseSimplified.xml.
        if (!chinese) options.localization.clear();
        ASSERT_TRUE(npp.Start(options));
        std::cout << "== start " << (chinese ? "chinese" : "english") << "\n" << npp.Ask("language");
        DumpMenu(npp, "menu");
        if (!chinese) {
            // Three spellings are tried in turn, stopping at the first one SwitchLanguage accepts.
            for (const wchar_t* name : {L"中文简体", L"简体中文", L"Chinese Simplified"}) {
                bool ok = npp.SwitchLanguage(name);
                std::cout << "switch " << Utf8(name) << " " << ok << "\n";
                if (ok) break;
            }
            npp.Settle();
            std::cout << "after switch\n" << npp.Ask("language");
            DumpMenu(npp, "menu after");
            bool ok = npp.SwitchLanguage(L"English");
            npp.Settle();
            std::cout << "switch back " << ok << "\n" << npp.Ask("language");
            DumpMenu(npp, "menu after back");
        }
    }
}

}  // namespace
}  // namespace editor
