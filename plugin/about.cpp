/*
 * Builds the About text and shows it in a message box. The two constants stay separate and are
 * joined on each call.
 */
#include "plugin/about.h"

#include <windows.h>

const wchar_t kAboutText[] =
    L"v2.0 \n"
    L"支持双击打开以file://开头的本地文件超链接，支持使用相对于当前文件的路径\n"
    L"支持文件内书签跳转，使用‘&<书签名>’定义书签名，使用‘@书签名’定义书签超链接\n"
    L"书签名中间不能有空格，否则认为是无效书签，每行查找到第一个有效书签后，\n"
    L"不再继续查找，这意味着每行最多有一个书签。双击书签超链接，光标跳转到书签位置\n"
    L"还可以通过菜单打开书签控制窗口，书签控制窗口列出了本文档中存在的书签\n"
    L"当切换文档后，书签列表会随之更新，双击书签列表中的项，即可跳转到该书签\n"
    L"支持带书签的文件超链接，定义方法为file://文件路径名@书签名\n"
    L"文件超链接还可写作file://路径:行号:列号、file://C:\\目录\\文件名、file:///C:/My%20Notes/文件名\n"
    L"支持对文件超链接或网址超链接所在的行进行标记，标记样式可通过配置文件修改\n"
    L"支持控制折叠线是否隐藏，通过配置文件进行修改，默认隐藏折叠线\n"
    L"支持历史光标位置跳转，可通过工具栏上的绿色箭头按钮控制跳转\n"
    L"跳转历史在关闭程序后保留，下次启动时恢复，可通过配置项remember_history关闭\n"
    L"支持设置后缀名为.txt文件的默认解释语言\n"
    L"支持当前文件自动保存";

const wchar_t kAboutWritingLinksLine[] =
    L"输入file://、路径分隔符或@时列出文件夹中的文件和书签名；支持复制当前位置链接、粘贴为文件链接，Alt+Enter打开光标处的链接";

// kAboutText ends without a line break, so the join supplies it.
std::wstring AboutText() { return std::wstring(kAboutText) + L"\n" + kAboutWritingLinksLine; }

// The temporary string lives until MessageBoxW returns, which is when the user closes the box.
void ShowAbout() { MessageBoxW(nullptr, AboutText().c_str(), L"说明", MB_OK); }
