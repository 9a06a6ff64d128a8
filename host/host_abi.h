// Binary interface of the editor and its Scintilla views: the records the
// editor exchanges with plugins and the message numbers the plugin sends.
// The layouts must match the editor byte for byte on x86 and x64.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>

struct NppData {
    HWND _nppHandle;
    HWND _scintillaMainHandle;
    HWND _scintillaSecondHandle;
};

struct ShortcutKey {
    bool _isCtrl;
    bool _isAlt;
    bool _isShift;
    unsigned char _key;
};
static_assert(sizeof(ShortcutKey) == 4, "ShortcutKey");

typedef void (*PFUNCPLUGINCMD)();

// Counts the terminating null, so a menu name has at most 63 units. Its 128 bytes put _pFunc at
// offset 128 on x86 and x64 alike.
const int kMenuItemSize = 64;

// The editor reads these as one array, so a wrong size would misplace the items after the first.
struct FuncItem {
    wchar_t _itemName[kMenuItemSize];
    PFUNCPLUGINCMD _pFunc;
    // Filled in by the editor, not by the plugin; NPPM_SETMENUITEMCHECK names the menu item by
    // this number.
    int _cmdID;
    bool _init2Check;
    ShortcutKey* _pShKey;
};

struct toolbarIcons {
    HBITMAP hToolbarBmp;
    HICON hToolbarIcon;
};

struct toolbarIconsWithDarkMode {
    HBITMAP hToolbarBmp;
    HICON hToolbarIcon;
    HICON hToolbarIconDarkMode;
};

// NPPM_DMMREGASDCKDLG takes this record by address. uMask combines the DWS_ flags below. On x64
// four bytes of padding follow iPrevCont, which brings the pointer after it to offset 64 and the
// size to 72.
struct tTbData {
    HWND hClient;
    const wchar_t* pszName;
    int dlgID;
    UINT uMask;
    HICON hIconTab;
    const wchar_t* pszAddInfo;
    RECT rcFloat;
    int iPrevCont;
    const wchar_t* pszModuleName;
};

// The editor's dark colours as NPPM_GETDARKMODECOLORS writes them: twelve
// COLORREFs, on x86 and x64 alike. The names are those of the colours in the
// editor's config.xml (customColorMain, ...) whose values land in each field.
struct DarkModeColors {
    COLORREF main;            // the background of lists and edit fields
    COLORREF active;
    COLORREF menuHotTrack;
    COLORREF top;
    COLORREF error;
    COLORREF text;
    COLORREF darkText;
    COLORREF disabledText;
    COLORREF linkText;
    COLORREF edge;
    COLORREF hotEdge;
    COLORREF disabledEdge;
};
static_assert(sizeof(DarkModeColors) == 48, "DarkModeColors");

// The range is half open, and the buffer needs one byte more than cpMax - cpMin for the
// terminating null: 10 to 14 takes 5 bytes.
struct Sci_TextRange {
    intptr_t cpMin;
    intptr_t cpMax;
    char* lpstrText;
};

struct Sci_NotifyHeader {
    void* hwndFrom;
    uintptr_t idFrom;
    unsigned int code;
};

struct SCNotification {
    Sci_NotifyHeader nmhdr;
    intptr_t position;
    int ch;
    int modifiers;
    int modificationType;
    const char* text;
    intptr_t length;
    intptr_t linesAdded;
    int message;
    uintptr_t wParam;
    intptr_t lParam;
    intptr_t line;
    int foldLevelNow;
    int foldLevelPrev;
    int margin;
    int listType;
    int x;
    int y;
    int token;
    intptr_t annotationLinesAdded;
    int updated;
    int listCompletionMethod;
    int characterSource;
};

#ifdef _WIN64
static_assert(sizeof(NppData) == 24, "NppData");
static_assert(sizeof(FuncItem) == 152 && offsetof(FuncItem, _cmdID) == 136 &&
              offsetof(FuncItem, _init2Check) == 140 && offsetof(FuncItem, _pShKey) == 144, "FuncItem");
static_assert(sizeof(toolbarIcons) == 16 && sizeof(toolbarIconsWithDarkMode) == 24, "toolbar");
static_assert(sizeof(tTbData) == 72, "tTbData");
static_assert(sizeof(Sci_TextRange) == 24, "Sci_TextRange");
static_assert(sizeof(SCNotification) == 160 && offsetof(SCNotification, position) == 24 &&
              offsetof(SCNotification, text) == 48 && offsetof(SCNotification, length) == 56 &&
              offsetof(SCNotification, updated) == 144, "SCNotification");
#else
static_assert(sizeof(NppData) == 12, "NppData");
static_assert(sizeof(FuncItem) == 144 && offsetof(FuncItem, _pFunc) == 128 && offsetof(FuncItem, _cmdID) == 132 &&
              offsetof(FuncItem, _init2Check) == 136 && offsetof(FuncItem, _pShKey) == 140, "FuncItem");
static_assert(sizeof(toolbarIcons) == 8 && sizeof(toolbarIconsWithDarkMode) == 12, "toolbar");
static_assert(sizeof(tTbData) == 48, "tTbData");
static_assert(sizeof(Sci_TextRange) == 12, "Sci_TextRange");
static_assert(sizeof(SCNotification) == 100 && offsetof(SCNotification, position) == 12 &&
              offsetof(SCNotification, text) == 28 && offsetof(SCNotification, length) == 32 &&
              offsetof(SCNotification, updated) == 88, "SCNotification");
#endif

// Editor messages.
const UINT NPPMSG = WM_USER + 1000;
const UINT NPPM_GETCURRENTSCINTILLA = NPPMSG + 4;      // 2028
const UINT NPPM_GETCURRENTDOCINDEX = NPPMSG + 23;      // 2047, lParam the view: its current tab, -1 when hidden
const UINT NPPM_MODELESSDIALOG = NPPMSG + 12;          // 2036
const UINT NPPM_DMMSHOW = NPPMSG + 30;                 // 2054
const UINT NPPM_DMMREGASDCKDLG = NPPMSG + 33;          // 2057
const UINT NPPM_SAVECURRENTFILE = NPPMSG + 38;         // 2062
const UINT NPPM_SETMENUITEMCHECK = NPPMSG + 40;        // 2064
const UINT NPPM_GETMENUHANDLE = NPPMSG + 25;           // 2049
const UINT NPPM_ADDTOOLBARICON = NPPMSG + 41;          // 2065
const UINT NPPM_GETPLUGINSCONFIGDIR = NPPMSG + 46;     // 2070
const UINT NPPM_MENUCOMMAND = NPPMSG + 48;             // 2072
const UINT NPPM_GETNPPVERSION = NPPMSG + 50;           // 2074
const UINT NPPM_GETFULLPATHFROMBUFFERID = NPPMSG + 58; // 2082
const UINT NPPM_GETBUFFERIDFROMPOS = NPPMSG + 59;      // 2083, wParam the tab, lParam the view
const UINT NPPM_GETCURRENTBUFFERID = NPPMSG + 60;      // 2084
const UINT NPPM_DOOPEN = NPPMSG + 77;                  // 2101
const UINT NPPM_ALLOCATEMARKER = NPPMSG + 82;          // 2106
const UINT NPPM_ADDTOOLBARICON_FORDARKMODE = NPPMSG + 101;  // 2125
// 8.7 and later: int (size_t length, char* name). A null name asks for the
// length; 0 means no localization file (the editor's own English).
const UINT NPPM_GETNATIVELANGFILENAME = NPPMSG + 116;       // 2140
// From 8.4.1 on. Measured in 8.9.7: 2131 answers TRUE exactly when the editor
// is dark; 2132 fills a record of 48 bytes (wParam its size, lParam its
// address) and answers TRUE, and refuses every other size, writing nothing.
const UINT NPPM_ISDARKMODEENABLED = NPPMSG + 107;      // 2131
const UINT NPPM_GETDARKMODECOLORS = NPPMSG + 108;      // 2132

const UINT RUNCOMMAND_USER = WM_USER + 3000;
// wParam is the buffer's size in wide characters and lParam the buffer, as CurrentFilePath passes
// them.
const UINT NPPM_GETFULLCURRENTPATH = RUNCOMMAND_USER + 1;   // 4025
const UINT NPPM_GETCURRENTDIRECTORY = RUNCOMMAND_USER + 2;  // 4026
const UINT NPPM_GETEXTPART = RUNCOMMAND_USER + 5;           // 4029

// NPPM_GETMENUHANDLE's wParam: the Plugins menu.
const WPARAM NPPPLUGINMENU = 0;

const WPARAM MODELESSDIALOGADD = 0;
const WPARAM MODELESSDIALOGREMOVE = 1;

// Editor notifications.
const unsigned int NPPN_FIRST = 1000;
const unsigned int NPPN_READY = NPPN_FIRST + 1;            // 1001
const unsigned int NPPN_TBMODIFICATION = NPPN_FIRST + 2;   // 1002
const unsigned int NPPN_FILEOPENED = NPPN_FIRST + 4;       // 1004
const unsigned int NPPN_FILEBEFORECLOSE = NPPN_FIRST + 3;  // 1003
const unsigned int NPPN_FILECLOSED = NPPN_FIRST + 5;       // 1005
const unsigned int NPPN_FILEBEFORESAVE = NPPN_FIRST + 7;   // 1007
const unsigned int NPPN_FILESAVED = NPPN_FIRST + 8;        // 1008
const unsigned int NPPN_SHUTDOWN = NPPN_FIRST + 9;         // 1009
const unsigned int NPPN_BUFFERACTIVATED = NPPN_FIRST + 10; // 1010
const unsigned int NPPN_FILEBEFORELOAD = NPPN_FIRST + 14;  // 1014
const unsigned int NPPN_FILEBEFOREOPEN = NPPN_FIRST + 6;   // 1006
const unsigned int NPPN_BEFORESHUTDOWN = NPPN_FIRST + 19;  // 1019
const unsigned int NPPN_CANCELSHUTDOWN = NPPN_FIRST + 20;  // 1020
const unsigned int NPPN_NATIVELANGCHANGED = NPPN_FIRST + 31;  // 1031, 8.7 and later
const unsigned int NPPN_FILEBEFORERENAME = NPPN_FIRST + 21; // 1021
const unsigned int NPPN_FILERENAMED = NPPN_FIRST + 23;      // 1023
const unsigned int NPPN_FILEBEFOREDELETE = NPPN_FIRST + 24; // 1024
const unsigned int NPPN_FILEDELETED = NPPN_FIRST + 26;      // 1026
const unsigned int NPPN_GLOBALMODIFIED = NPPN_FIRST + 30;  // 1030, after Replace All and the like (8.6.5 and later)

// Docking flags.
const UINT DWS_ICONTAB = 0x00000001;
const UINT DWS_DF_CONT_RIGHT = 0x10000000;

// Language menu commands.
const int IDM_LANG = 46000;

// Scintilla messages.
const UINT SCI_GETLENGTH = 2006;
const UINT SCI_GETCURRENTPOS = 2008;
const UINT SCI_GOTOLINE = 2024;
const UINT SCI_MARKERDEFINE = 2040;
const UINT SCI_MARKERADD = 2043;
const UINT SCI_MARKERDELETE = 2044;
const UINT SCI_MARKERDELETEALL = 2045;
const UINT SCI_MARKERGET = 2046;
const UINT SCI_MARKERSETFORE = 2041;
const UINT SCI_MARKERSETBACK = 2042;
const UINT SCI_MARKERSYMBOLDEFINED = 2529;   // the symbol a marker draws: SC_MARK_CIRCLE (0) until defined
const UINT SCI_GETCODEPAGE = 2137;
const UINT SCI_SETSELECTIONSTART = 2142;
const UINT SCI_GETSELECTIONSTART = 2143;
const UINT SCI_SETSELECTIONEND = 2144;
const UINT SCI_GETLINE = 2153;
const UINT SCI_GETLINECOUNT = 2154;
const UINT SCI_GETFIRSTVISIBLELINE = 2152;   // a visible line: folds and wrapping counted
const UINT SCI_LINESONSCREEN = 2370;
const UINT SCI_VISIBLEFROMDOCLINE = 2220;
const UINT SCI_DOCLINEFROMVISIBLE = 2221;
const UINT SCI_GETDOCPOINTER = 2357;         // the document a view shows, shared by its clones
const UINT SCI_GETTEXTRANGE = 2162;
const UINT SCI_LINEFROMPOSITION = 2166;
const UINT SCI_POSITIONFROMLINE = 2167;
const UINT SCI_GETTEXTLENGTH = 2183;
const UINT SCI_GETDIRECTFUNCTION = 2184;
const UINT SCI_GETDIRECTPOINTER = 2185;
const UINT SCI_SETFOLDFLAGS = 2233;
const UINT SCI_SETMARGINWIDTHN = 2242;
const UINT SCI_GETMARGINWIDTHN = 2243;
const UINT SCI_SETMARGINMASKN = 2244;
const UINT SCI_GETMARGINMASKN = 2245;
const UINT SCI_LINELENGTH = 2350;
const UINT SCI_SETINDICATORCURRENT = 2500;
const UINT SCI_GETINDICATORCURRENT = 2501;
const UINT SCI_INDICATORCLEARRANGE = 2505;
const UINT SCI_INDICATORVALUEAT = 2507;
const UINT SCI_INDICATORSTART = 2508;
const UINT SCI_INDICATOREND = 2509;
const UINT SCI_GETCHARACTERPOINTER = 2520;

// A view's direct function: what SCI_GETDIRECTFUNCTION answers, called with
// what SCI_GETDIRECTPOINTER answers for the same view. The C calling
// convention on x86 (the caller pops the arguments).
typedef intptr_t(__cdecl* SciFnDirect)(intptr_t ptr, unsigned int msg, uintptr_t wParam, intptr_t lParam);

// Scintilla notifications; the first of them has the lowest code.
const unsigned int SCN_STYLENEEDED = 2000;
const unsigned int SCN_DOUBLECLICK = 2006;
const unsigned int SCN_UPDATEUI = 2007;
const unsigned int SCN_MODIFIED = 2008;
const unsigned int SCN_CHARADDED = 2001;
const unsigned int SCN_USERLISTSELECTION = 2014;
const unsigned int SCN_AUTOCSELECTION = 2022;
const unsigned int SCN_AUTOCCANCELLED = 2025;
const unsigned int SCN_AUTOCCHARDELETED = 2026;
const unsigned int SCN_AUTOCCOMPLETED = 2030;
const unsigned int SCN_AUTOCSELECTIONCHANGE = 2032;
const unsigned int SCN_PAINTED = 2013;

// SCNotification.updated of SCN_UPDATEUI: what changed since the last update.
// Measured in Notepad++ 8.9.7, which also sets 0x10 and 0x20 with edits.
const int SC_UPDATE_CONTENT = 0x1;
const int SC_UPDATE_SELECTION = 0x2;
const int SC_UPDATE_V_SCROLL = 0x4;
const int SC_UPDATE_H_SCROLL = 0x8;

// SCNotification.modificationType bits: only the first two change the text.
const int SC_MOD_INSERTTEXT = 0x1;
const int SC_MOD_DELETETEXT = 0x2;
// The SC_PERFORMED_ bits say what caused the change and come joined to the text bits, so each is
// tested with a mask, not for equality: typed text has 0x11 set, an undone insertion 0x22.
const int SC_PERFORMED_USER = 0x10;
const int SC_PERFORMED_UNDO = 0x20;
const int SC_PERFORMED_REDO = 0x40;
const int SC_MOD_CHANGEINDICATOR = 0x4000;

inline bool ChangesText(const SCNotification& n) {
    return (n.modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) != 0;
}

// Scrolling the caret into sight.
const UINT SCI_SCROLLCARET = 2169;
// Unfolds what hides a line; scrolling alone does not open a fold around the caret.
const UINT SCI_ENSUREVISIBLE = 2232;

// The position of a column (0-based, a tab counting by its width) on a line
// (0-based); it stops at the line's end.
const UINT SCI_FINDCOLUMN = 2456;

// The editor's link indicator.
const int kEditorLinkIndicator = 8;

// Autocompletion lists: shown with the length already typed, filtered as the
// user goes on typing, and their settings, which belong to the view.
const UINT SCI_AUTOCSHOW = 2100;
const UINT SCI_AUTOCCANCEL = 2101;
const UINT SCI_AUTOCACTIVE = 2102;
const UINT SCI_AUTOCPOSSTART = 2103;
const UINT SCI_AUTOCSETSEPARATOR = 2106;
const UINT SCI_AUTOCGETSEPARATOR = 2107;
const UINT SCI_AUTOCSETCANCELATSTART = 2110;
const UINT SCI_AUTOCGETCANCELATSTART = 2111;
const UINT SCI_AUTOCSETCHOOSESINGLE = 2113;
const UINT SCI_AUTOCGETCHOOSESINGLE = 2114;
const UINT SCI_AUTOCSETIGNORECASE = 2115;
const UINT SCI_AUTOCGETIGNORECASE = 2116;
const UINT SCI_AUTOCSETAUTOHIDE = 2118;
const UINT SCI_AUTOCGETAUTOHIDE = 2119;
const UINT SCI_AUTOCSETDROPRESTOFWORD = 2270;
const UINT SCI_AUTOCGETDROPRESTOFWORD = 2271;
const UINT SCI_AUTOCGETTYPESEPARATOR = 2285;
const UINT SCI_AUTOCSETTYPESEPARATOR = 2286;
const UINT SCI_AUTOCGETCURRENT = 2445;
const UINT SCI_AUTOCGETCURRENTTEXT = 2610;
const UINT SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR = 2634;
const UINT SCI_AUTOCGETCASEINSENSITIVEBEHAVIOUR = 2635;
const UINT SCI_AUTOCSETORDER = 2660;
const UINT SCI_AUTOCGETORDER = 2661;
const int SC_ORDER_PRESORTED = 0;
const int SC_ORDER_PERFORMSORT = 1;
const int SC_ORDER_CUSTOM = 2;

// Editing as one step of undo.
const UINT SCI_BEGINUNDOACTION = 2078;
const UINT SCI_ENDUNDOACTION = 2079;
const UINT SCI_REPLACESEL = 2170;
