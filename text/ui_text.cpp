/*
 * Holds the texts in both languages and hands one out by id, for a given language or for the one
 * set last. A lookup is a plain double index: the text's enum value picks the row and the
 * language's picks the column, while the id stored in the row is not consulted. The order of
 * TextId, of the rows and of the forms in a row must therefore agree. The current language is read
 * anew at each Text call, so a change reaches later lookups only. The pointers handed out lead to
 * string literals, which callers must neither change nor free.
 */
#include "text/ui_text.h"

namespace {

// Shared by SetUiLanguage, CurrentUiLanguage and Text; TextIn does not depend on it. Its starting
// value is a constant, set before any code runs, so a Text call made during start-up already finds
// a valid language.
UiLanguage currentLanguage = UiLanguage::Chinese;

}  // namespace

// Chinese, then English. %s and %d stand where they stand in both forms.
const TextRow kTextRows[kTextCount] = {
    {TextId::MenuStepBack, {L"上一跳转位置", L"Jump Back"}},
    {TextId::MenuStepForward, {L"下一跳转位置", L"Jump Forward"}},
    {TextId::MenuMarkLinkLines, {L"重新标记文件超链接行", L"Mark Link Lines Again"}},
    {TextId::MenuReloadAutosave, {L"更新自动保存配置", L"Reload Autosave Settings"}},
    {TextId::MenuToggleAutosave, {L"自动保存", L"Autosave"}},
    {TextId::MenuEditConfiguration, {L"编辑配置文件", L"Edit Configuration File"}},
    {TextId::MenuShowBookmarkWindow, {L"显示书签窗口", L"Show Bookmark Panel"}},
    {TextId::MenuAbout, {L"About", L"About"}},
    {TextId::MenuCopyPositionLink, {L"复制当前位置链接", L"Copy Link to Current Position"}},
    {TextId::MenuPasteAsFileLink, {L"粘贴为文件链接", L"Paste as File Link"}},
    {TextId::MenuOpenLinkAtCaret, {L"打开光标处的链接", L"Open Link at Caret"}},
    {TextId::MenuGoToBookmark, {L"转到书签…", L"Go to Bookmark..."}},

    {TextId::AboutCaption, {L"说明", L"About Quillstone"}},
    {TextId::AboutText,
     {L"v2.0 \n"
      L"支持双击打开以file://开头的本地文件超链接，支持使用相对于当前文件的路径\n"
      L"支持文件内书签跳转，使用‘&<书签名>’定义书签名，使用‘@书签名’定义书签超链接\n"
      L"书签名中间不能有空格，否则认为是无效书签，每行查找到第一个有效书签后，\n"
      L"不再继续查找，这意味着每行最多有一个书签。双击书签超链接，光标跳转到书签位置\n"
      L"还可以通过菜单打开书签控制窗口，书签控制窗口列出了本文档中存在的书签\n"
      L"当切换文档后，书签列表会随之更新，双击书签列表中的项，即可跳转到该书签\n"
      L"书签列表上方的筛选框按名称筛选书签，转到书签…（Ctrl+Shift+O）打开书签窗口并进入筛选框\n"
      L"支持带书签的文件超链接，定义方法为file://文件路径名@书签名\n"
      L"文件超链接还可写作file://路径:行号:列号、file://C:\\目录\\文件名、file:///C:/My%20Notes/文件名\n"
      L"支持对文件超链接或网址超链接所在的行进行标记，标记样式可通过配置文件修改\n"
      L"文件超链接所指的文件或文件夹不存在时，该行以红色标记\n"
      L"支持控制折叠线是否隐藏，通过配置文件进行修改，默认隐藏折叠线\n"
      L"支持历史光标位置跳转，可通过工具栏上的绿色箭头按钮控制跳转\n"
      L"跳转历史在关闭程序后保留，下次启动时恢复，可通过配置项remember_history关闭\n"
      L"支持设置后缀名为.txt文件的默认解释语言\n"
      L"支持当前文件自动保存\n"
      L"输入file://、路径分隔符或@时列出文件夹中的文件和书签名；支持复制当前位置链接、粘贴为文件链接，Alt+Enter打开光标处的链接",
      L"v2.0 \n"
      L"Double-click a link that begins with file:// to open a local file; a path may be relative to the current file\n"
      L"Bookmarks within a file: '&<name>' defines a bookmark, '@name' links to it\n"
      L"A bookmark name holds no blank, or the bookmark is invalid; the first valid bookmark of a line\n"
      L"ends the search of that line, so a line holds at most one bookmark. Double-click a bookmark link to move the caret there\n"
      L"The bookmark panel, opened from the menu, lists the bookmarks of the current document\n"
      L"It follows document switches; double-click a name in the list to jump to that bookmark\n"
      L"The box above the list filters the bookmarks by name; Go to Bookmark... (Ctrl+Shift+O) opens the panel in that box\n"
      L"A file link may carry a bookmark: file://path@name\n"
      L"File links may also be written file://path:line:column, file://C:\\folder\\name, file:///C:/My%20Notes/name\n"
      L"Lines holding file links or web addresses are marked; the marker styles are set in the configuration file\n"
      L"A line whose file link names no file or folder gets a red marker\n"
      L"Fold lines can be hidden, by the configuration file; they are hidden by default\n"
      L"The caret history: jump back and forward with the green arrows of the toolbar\n"
      L"The jump history is kept when Notepad++ closes and restored at the next start; remember_history turns that off\n"
      L"A default language for files with the extension .txt\n"
      L"Autosave of the current file\n"
      L"Typing file://, a path separator or @ lists a folder's files and the bookmark names; copy a link to the current position, paste a path as a file link, Alt+Enter opens the link at the caret"}},

    {TextId::NoticeCaption, {L"提示", L"Quillstone"}},
    {TextId::NotSaved, {L"当前文件未保存，请先执行保存操作", L"The current file is not saved yet. Save it first."}},
    {TextId::FileMissing, {L"文件 \"%s\" 不存在", L"The file \"%s\" does not exist."}},
    {TextId::AskCreateFile, {L"文件 \"%s\" 不存在，是否创建？", L"The file \"%s\" does not exist. Create it?"}},
    {TextId::CreateFileFailed, {L"文件创建失败", L"The file could not be created."}},
    {TextId::OpenFileFailed, {L"打开文件 \"%s\" 失败，返回值=%d", L"The file \"%s\" could not be opened (error %d)."}},
    {TextId::PathTooLong, {L"文件路径过长，无法打开", L"The file path is too long to open."}},
    {TextId::UnsupportedCodePage,
     {L"文件路径解码错误，不支持的代码页", L"The file path cannot be decoded: the document's code page is not supported."}},
    {TextId::PathDecodingFailed, {L"文件路径解码错误", L"The file path cannot be decoded."}},
    {TextId::AskCreateConfiguration, {L"配置文件不存在，是否创建", L"The configuration file does not exist. Create it?"}},
    {TextId::CreateConfigurationFailed, {L"配置文件创建失败", L"The configuration file could not be created."}},
    {TextId::WriteConfigurationFailed, {L"配置文件写入失败", L"The configuration file could not be written."}},
    {TextId::EditorTooOld, {L"Quillstone 需要 Notepad++ 8.3 或更高版本", L"Quillstone needs Notepad++ 8.3 or later."}},
    {TextId::NoLinkForUnsavedDocument,
     {L"当前文档尚未保存，无法生成链接", L"The current document is not saved yet, so no link to it can be made."}},
    {TextId::NoPathOnClipboard, {L"剪贴板中没有可用的文件路径", L"The clipboard holds no usable file path."}},
    {TextId::NoLinkForNetworkDocument,
     {L"当前文档位于网络路径，无法生成链接", L"The current document is on a network path, so no link to it can be made."}},

    {TextId::PanelCaption, {L"书签列表：", L"Bookmarks:"}},
    {TextId::PanelRefresh, {L"更新列表", L"Refresh"}},
    {TextId::PanelAutoRefresh, {L"允许自动刷新", L"Auto refresh"}},
    {TextId::PanelAutoSort, {L"自动排序", L"Sort by name"}},
    {TextId::PanelFilterCue, {L"筛选书签", L"Filter bookmarks"}},

    {TextId::CommentMarkStyle,
     {L"标记有超链接的行，mark_style的有效值为0~31，否则不标记，建议值 0,4,23,24,26,27",
      L"Marks lines holding links: mark_style takes 0 to 31, any other value marks nothing; suggested 0,4,23,24,26,27"}},
    {TextId::CommentOpenWithEditor,
     {L"指示什么样的后缀名用npp自身打开，注意字符串最终以 . 结束（否则用默认方式打开）",
      L"Extensions that Notepad++ opens itself, each with its dot; the list ends in . (other files open with their own program)"}},
    {TextId::CommentHideFoldLines,
     {L"是否隐藏折叠线，0代表显示折叠线，非0代表隐藏折叠线，默认值为1",
      L"Hide fold lines: 0 shows them, any other value hides them; default 1"}},
    {TextId::CommentEnableAutosave,
     {L"0代表关闭保存，非0代表启用自动保存，只有已存在的文件才会自动保存",
      L"0 turns autosave off, any other value turns it on; only files that exist on disk are saved"}},
    {TextId::CommentAutosaveSeconds,
     {L"自动保存间隔秒数，小于等于0时，将不会自动保存", L"Seconds between autosaves; 0 or less: no autosave"}},
    {TextId::CommentAutoRefresh,
     {L"控制文档打开或标签切换时，自动更新书签列表窗口,非0代表允许，默认值为1",
      L"Refresh the bookmark panel when a document opens or a tab is switched: non-zero allows it; default 1"}},
    {TextId::CommentAutoSort,
     {L"控制书签列表窗口是否按书签名排序，非0代表排序，默认值为1",
      L"Sort the bookmark panel's list by name: 0 does not, any other value does; default 1"}},
    {TextId::CommentLanguageDelay,
     {L"控制当txt文件打开多少毫秒后设置语言，该项用以提高文件格式识别的准确性",
      L"Milliseconds after a txt file opens before its language is set; the wait makes the format recognition more accurate"}},
    {TextId::CommentDefaultLanguage,
     {L"用以设置后缀名为.txt文件的默认解释语言，为空时不设置，每次启动程序时生效，支持的语言有：",
      L"Default language of files with the extension .txt; empty sets none; read at each start; the languages are:"}},
    {TextId::CommentLanguages1,
     {L"C、CPP、JAVA、HTML、XML、JS、PHP、ASP、CSS、PASCAL、PYTHON、PERL、OBJC、ASCII、TEXT",
      L"C, CPP, JAVA, HTML, XML, JS, PHP, ASP, CSS, PASCAL, PYTHON, PERL, OBJC, ASCII, TEXT"}},
    {TextId::CommentLanguages2,
     {L"RC、MAKEFILE、INI、SQL、VB、BATCH、CS、LUA、TEX、FORTRAN、SH、FLASH、NSIS、TCL、LISP",
      L"RC, MAKEFILE, INI, SQL, VB, BATCH, CS, LUA, TEX, FORTRAN, SH, FLASH, NSIS, TCL, LISP"}},
    {TextId::CommentLanguages3,
     {L"SCHEME、ASM、DIFF、PROPS、PS、RUBY、SMALLTALK、VHDL、CAML、KIX、ADA、VERILOG、AU3",
      L"SCHEME, ASM, DIFF, PROPS, PS, RUBY, SMALLTALK, VHDL, CAML, KIX, ADA, VERILOG, AU3"}},
    {TextId::CommentLanguages4,
     {L"MATLAB、HASKELL、INNO、CMAKE、YAML、EXTERNAL、EXTERNAL_LIMIT、USER、USER_LIMIT",
      L"MATLAB, HASKELL, INNO, CMAKE, YAML, EXTERNAL, EXTERNAL_LIMIT, USER, USER_LIMIT"}},
    {TextId::CommentRememberHistory,
     {L"是否在重启后保留跳转历史，0代表不保留，非0代表保留，默认值为1",
      L"Keep the jump history across restarts: 0 does not, any other value does; default 1"}},
    {TextId::CommentUiLanguage,
     {L"插件的界面语言，auto代表跟随Notepad++的语言，zh代表中文，en代表英文，默认值为auto",
      L"The plugin's language: auto follows Notepad++, zh is Chinese, en is English; default auto"}},
    {TextId::CommentLinkCompletion,
     {L"输入链接时是否自动列出文件夹中的文件和书签名，0代表不列出，非0代表列出，默认值为1",
      L"List a folder's files and the bookmark names while a link is typed: 0 does not, any other value does; default 1"}},
    {TextId::CommentBrokenLinkMarkStyle,
     {L"标记文件链接指向的文件不存在的行，有效值为0~31（默认值1为圆角矩形，红色背景），否则这样的行仍用文件链接的标记",
      L"Marker for lines whose file link names no file: 0 to 31 (default 1, a rounded rectangle on red); other values keep the file-link marker"}},
};

// For MenuStepForward in English, row is 1 and column is 1, which gives "Jump Forward". A row put
// in the wrong place compiles without complaint and shifts the texts around it, so a new TextId
// goes before Count and its row at the same place in the table.
const wchar_t* TextIn(TextId id, UiLanguage language) {
    // The enumerators are numbered from 0 without gaps, so the value serves as the row index as it
    // is. Giving one an explicit number would break this, and with it kTextCount, which is taken
    // from Count.
    const size_t row = static_cast<size_t>(id);
    // Chinese is 0 and English is 1, as in each row's braces. A further language needs its
    // enumerator at the end, a larger kUiLanguageCount and one more form in every row; a row left
    // with too few forms would hold a null pointer in the new column, and this function would
    // return it.
    const size_t column = static_cast<size_t>(language);
    // TextId::Count itself equals kTextCount and is the first value turned away. A negative value
    // becomes a very large size_t in the casts above, so the upper bounds cover both ends. The
    // answer is an empty text rather than null, so a caller can pass it on as a string without a
    // test of its own.
    if (row >= kTextCount || column >= static_cast<size_t>(kUiLanguageCount)) return L"";
    // The range test does not show whether the row was filled in. With fewer rows than TextId has
    // entries, the last rows would be zeroed and give null here, while too many rows would not
    // compile.
    return kTextRows[row].forms[column];
}

// Only stores the value: nothing already shown is redrawn, and a pointer fetched earlier still
// leads to the former language's text. Menus and windows that keep their texts have to fetch them
// again after this call, whereas ShowNotice looks up its text and caption each time and follows at
// once. The value is not checked here; one outside the enum would make Text return an empty text
// for every id.
void SetUiLanguage(UiLanguage language) { currentLanguage = language; }

// Gives the language in use, with the automatic choice already resolved, so it cannot tell whether
// the configuration forced it or the editor led to it.
UiLanguage CurrentUiLanguage() { return currentLanguage; }

// The text comes back as it stands in the table, with %s and %d not yet filled in. For
// OpenFileFailed the caller supplies the path first and the number second, in either language; a
// translation that swapped them would make the formatting read the wrong arguments.
const wchar_t* Text(TextId id) { return TextIn(id, currentLanguage); }
