/*
 * Turns the probe's text answer to "panel" into a Panel value that tests can compare. Each line is
 * "key=value", with tabs between the fields of compound values; ReadPanel parses one such answer,
 * and WaitForList repeats that reading until the listed names match. No state is kept between
 * readings, so a Panel is a snapshot that goes stale once the editor changes.
 */
#include "tests/editor/panel_reading.h"

#include <gtest/gtest.h>

#include <sstream>

namespace editor {

namespace {

// Takes four tab-separated fields in the order left, top, right, bottom and leaves the stream just
// behind them, so the caller can read on with the next field.
Rectangle ParseRect(std::istringstream& fields) {
    Rectangle r{};
    std::string value;
    long* parts[] = {&r.left, &r.top, &r.right, &r.bottom};
    for (long* part : parts) {
        std::getline(fields, value, '\t');
        *part = atol(value.c_str());
    }
    return r;
}

}  // namespace

Panel ReadPanel(Editor& npp) {
    Panel panel;
    std::istringstream lines(npp.Ask("panel"));
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first '=' splits, so a value may hold more of them. Without any, `at + 1` wraps
        // to 0 and the substr calls stay in range.
        size_t at = line.find('=');
        std::string key = line.substr(0, at);
        std::istringstream fields(line.substr(at + 1));
        if (key == "panel") panel.found = line.substr(at + 1) == "1";
        if (key == "visible") panel.visible = line.substr(at + 1) == "1";
        if (key == "client") panel.client = ParseRect(fields);
        // A handle comes as a decimal number; strtoull keeps all its bits where atol's 32-bit long
        // would not.
        if (key == "list") panel.list = reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoull(line.substr(at + 1).c_str(), nullptr, 10)));
        if (key == "control") {
            Control control{};
            std::string value;
            std::getline(fields, value, '\t');
            control.id = atoi(value.c_str());
            std::getline(fields, control.className, '\t');
            std::getline(fields, value, '\t');
            control.visible = value == "1";
            control.rect = ParseRect(fields);
            std::getline(fields, value, '\t');
            control.textWidth = atol(value.c_str());
            std::getline(fields, value, '\t');
            control.text = Wide(value);
            panel.controls.push_back(control);
        }
        if (key == "checkMark") panel.checkMark = atol(line.substr(at + 1).c_str());
        if (key == "count") panel.count = atol(line.substr(at + 1).c_str());
        if (key == "background") panel.background = line.substr(at + 1);
        if (key == "textcolor") panel.textColour = line.substr(at + 1);
        if (key == "filter") panel.filter = Wide(line.substr(at + 1));
        if (key == "cue") panel.cue = Wide(line.substr(at + 1));
        if (key == "focus") {
            std::string value;
            std::getline(fields, panel.focusClass, '\t');
            std::getline(fields, value, '\t');
            panel.focusId = atoi(value.c_str());
            std::getline(fields, value, '\t');
            panel.focus = reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoull(value.c_str(), nullptr, 10)));
        }
        if (key == "item") {
            Item item{};
            item.rect = ParseRect(fields);
            std::string text;
            // Reads to the end of the line, so tabs in an item's text survive:
            // "0\t10\t200\t28\ta\tb" gives top 10, bottom 28 and the text "a\tb".
            std::getline(fields, text);
            item.text = Wide(text);
            panel.items.push_back(item);
        }
    }
    return panel;
}

std::vector<std::wstring> Names(const Panel& panel) {
    std::vector<std::wstring> names;
    for (const Item& item : panel.items) names.push_back(item.text);
    return names;
}

namespace {

std::string Joined(const std::vector<std::wstring>& names) {
    std::string out;
    for (const auto& name : names) out += Utf8(name) + "|";
    return out;
}

}  // namespace

bool WaitForList(Editor& npp, const std::vector<std::wstring>& wanted, Panel* panel) {
    return npp.WaitFor("the panel lists " + Joined(wanted), [&](const State&) {
        *panel = ReadPanel(npp);
        // Names must match in order and number. The first two tests matter for an empty `wanted`,
        // which a missing or hidden panel without items would otherwise satisfy.
        return panel->found && panel->visible && Names(*panel) == wanted;
    }) || (ADD_FAILURE() << "the panel lists " << Joined(Names(*panel)), false);
}


// The pointer goes into `panel.controls`, so it must not be used after that Panel is destroyed or
// read anew; null means no control has the id.
const Control* FindControl(const Panel& panel, int id) {
    for (const Control& control : panel.controls)
        if (control.id == id) return &control;
    return nullptr;
}

}  // namespace editor
