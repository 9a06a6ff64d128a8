// Renders the bookmark panel, as the real dialog and its controls draw
// themselves, into PNGs: the README's pictures. QS_MARKLIST_PNG and
// QS_MARKLIST_NARROW_PNG name the files to write (the pictures are written
// to the temporary folder otherwise).
#include "resources/resource_ids.h"
#include "tests/inproc/bookmark_fixture.h"

#include <windows.h>
#include <wincodec.h>

#include <stdlib.h>

#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;   // top-down, 0x00RRGGBB
    DWORD at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

// The position of a window's client area, or of its frame, in the dialog's
// picture (whose origin is the dialog's frame).
POINT ClientOrigin(HWND window, HWND dialog) {
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    RECT frame = {};
    GetWindowRect(dialog, &frame);
    return POINT{origin.x - frame.left, origin.y - frame.top};
}

// Each window draws its client area into a bitmap of its own, at the
// origin: the controls clip their drawing to their client rectangle in
// device coordinates, so they cannot be drawn through a moved origin.
void PrintClient(HWND window, HDC dc, POINT at) {
    RECT client = {};
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    HDC own = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(own, bitmap);
    // A double-buffered list view prints only its lines: below them stands
    // its background, as on screen.
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (lstrcmpiW(name, WC_LISTVIEWW) == 0) {
        HBRUSH background = CreateSolidBrush(static_cast<COLORREF>(SendMessageW(window, LVM_GETBKCOLOR, 0, 0)));
        FillRect(own, &client, background);
        DeleteObject(background);
    }
    SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(own), 0);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own), PRF_CLIENT | PRF_ERASEBKGND);
    BitBlt(dc, at.x, at.y, client.right, client.bottom, own, 0, 0, SRCCOPY);
    SelectObject(own, old);
    DeleteObject(bitmap);
    DeleteDC(own);
}

BOOL CALLBACK CollectChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

// The dialog as the editor's panel shows it: a caption strip with the title,
// the dialog's client area, and each visible control drawn by itself
// (WM_PRINTCLIENT), with the thin border of those that have one.
void PaintDialog(HWND dialog, HDC dc, int width, int height) {
    RECT whole = {0, 0, width, height};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_WINDOWFRAME));
    POINT client = ClientOrigin(dialog, dialog);
    RECT caption = {1, 1, width - 1, client.y};
    DrawCaption(dialog, dc, &caption, DC_ACTIVE | DC_TEXT | DC_GRADIENT);
    PrintClient(dialog, dc, client);

    std::vector<HWND> children;
    EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&children));
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        HWND child = *it;
        if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) continue;
        if (GetWindowLongW(child, GWL_STYLE) & WS_BORDER) {
            RECT frame = {};
            GetWindowRect(child, &frame);
            RECT dialogFrame = {};
            GetWindowRect(dialog, &dialogFrame);
            OffsetRect(&frame, -dialogFrame.left, -dialogFrame.top);
            FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
        }
        PrintClient(child, dc, ClientOrigin(child, dialog));
    }
}

Picture Render(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    Picture picture;
    picture.width = rect.right - rect.left;
    picture.height = rect.bottom - rect.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PaintDialog(window, dc, picture.width, picture.height);
    GdiFlush();
    const DWORD* source = static_cast<const DWORD*>(bits);
    picture.pixels.assign(source, source + static_cast<size_t>(picture.width) * picture.height);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return picture;
}

bool SavePng(const Picture& picture, const std::wstring& path) {
    bool saved = false;
    HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
        SUCCEEDED(frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height)))) {
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
        std::vector<BYTE> rows(picture.pixels.size() * 4);
        memcpy(rows.data(), picture.pixels.data(), rows.size());
        saved = SUCCEEDED(frame->SetPixelFormat(&format)) &&
                SUCCEEDED(frame->WritePixels(static_cast<UINT>(picture.height), static_cast<UINT>(picture.width) * 4,
                                             static_cast<UINT>(rows.size()), rows.data())) &&
                SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    }
    if (frame) frame->Release();
    if (encoder) encoder->Release();
    if (stream) stream->Release();
    if (factory) factory->Release();
    if (SUCCEEDED(init)) CoUninitialize();
    return saved;
}

// Pixels inside `rect` (client coordinates of `window`) that differ from the
// colour at its top-left corner: drawn glyphs or lines.
int InkIn(const Picture& picture, HWND window, RECT rect) {
    RECT frame = {};
    GetWindowRect(window, &frame);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    int dx = origin.x - frame.left, dy = origin.y - frame.top;
    DWORD background = picture.at(rect.left + dx, rect.top + dy);
    int ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (picture.at(x + dx, y + dy) != background) ++ink;
    return ink;
}

RECT RectOf(HWND dialog, int id) {
    RECT rect = {};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

class BookmarkPanelPicture : public BookmarkTest {
protected:
    // The panel on a document with five bookmarks, its client area sized
    // width x height, rendered; each visible control shows something.
    Picture RenderPanel(int width, int height) {
        pluginConfig.autoRefreshMarkView = true;
        pluginConfig.autoSortMarkView = true;
        Open(L"plan.txt",
             "\xE7\x9B\xAE\xE5\xBD\x95 &<\xE7\x9B\xAE\xE5\xBD\x95>\n"   // 目录
             "see &<intro>\n"
             "&<budget> 2026\n"
             "&<chapter-2>\n"
             "&<\xE9\x99\x84\xE5\xBD\x95>\n",                            // 附录
             65001);
        ShowBookmarkWindow();
        HWND dialog = bookmarkWindow.Self();
        RECT frame = {0, 0, width, height};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE, 0);
        SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        editor().pump(0);   // the panel places its controls
        {
            LVITEMW state = {};
            state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageW(GetDlgItem(dialog, IDC_MARKLIST_LIST), LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
        }
        // The controls draw themselves only when they are visible, as the
        // editor's docking manager makes the panel.
        ShowWindow(editor().mainWindow(), SW_SHOWNOACTIVATE);
        ShowWindow(dialog, SW_SHOWNOACTIVATE);

        Picture picture = Render(dialog);
        EXPECT_GT(picture.width, width);
        EXPECT_GT(picture.height, height);
        // Something is drawn in the label, the list, the button and the boxes.
        for (int id : {IDC_MARKLIST_CAPTION, IDC_MARKLIST_LIST, IDC_MARKLIST_REFRESH, IDC_MARKLIST_AUTOREFRESH,
                       IDC_MARKLIST_AUTOSORT}) {
            EXPECT_GT(InkIn(picture, dialog, RectOf(dialog, id)), 20) << id;
        }
        return picture;
    }

    // Writes the picture to the file the variable names, or to the test's folder.
    void Save(const Picture& picture, const char* variable, const wchar_t* name) {
        const char* wanted = getenv(variable);
        std::wstring path = wanted && *wanted ? dbl::Utf8ToWide(wanted) : folder_ + L"\\" + name;
        ASSERT_TRUE(SavePng(picture, path));
        std::string png = dbl::ReadFileBytes(path);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), png.substr(0, 8));
    }
};

TEST_F(BookmarkPanelPicture, RendersThePanelWithItsChineseTexts) {
    Picture picture = RenderPanel(280, 300);
    Save(picture, "QS_MARKLIST_PNG", L"marklist.png");
}

// As wide as the editor first docks it: the check boxes below the button.
TEST_F(BookmarkPanelPicture, RendersTheNarrowPanelWhole) {
    Picture picture = RenderPanel(200, 300);
    Save(picture, "QS_MARKLIST_NARROW_PNG", L"marklist-narrow.png");
}
