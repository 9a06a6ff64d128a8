// The resources built into the DLL: toolbar bitmaps and icons, the manifest and
// the version record. The library is mapped for its resources only, so none of
// its code runs.
#include "resources/resource_ids.h"
#include "tests/product/product_support.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Checks the resources of the built DLL against fixed colours, sizes, texts and version numbers.
// The suite maps the DLL once into the static module_, which the bitmap, icon and manifest tests
// share, while the version test goes by the file path. Bitmaps are loaded in two ways, as the
// plugin does and as stored, and ReadPixels brings these and the icons' colour images into one
// form, 32-bit pixels with the top row first. After that the tests compare plain numbers, mostly
// shown in hex when they differ.
const uint32_t kGreen = 0x22B14C;       // 0xRRGGBB
const uint32_t kDarkGreen = 0x7CE39A;
const uint32_t kWhite = 0xFFFFFF;
const int kSide = 20;

// Pixels of a bitmap or icon image, top row first, each 0xAARRGGBB.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
    // Rows lie one after another without gaps: in an image 20 pixels wide, (3, 2) is element 43.
    // The range is not checked, so the tests first assert the size of argb, which is empty after a
    // failed read.
    uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    // Drops the alpha byte, so that a pixel compares equal to a 0xRRGGBB constant whatever that
    // byte holds.
    uint32_t rgb(int x, int y) const { return at(x, y) & 0xFFFFFF; }
    uint32_t alpha(int x, int y) const { return at(x, y) >> 24; }
};

Pixels ReadPixels(HBITMAP bitmap) {
    BITMAP info{};
    Pixels p;
    if (!GetObjectW(bitmap, sizeof info, &info)) return p;
    p.width = info.bmWidth;
    p.height = info.bmHeight;
    p.argb.assign(static_cast<size_t>(p.width) * p.height, 0);
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = p.width;
    request.bmiHeader.biHeight = -p.height;   // top-down
    request.bmiHeader.biPlanes = 1;
    // A pixel of 32 bits fits one uint32_t and needs no row padding. The bytes come as blue,
    // green, red, alpha, which read as a little-endian number give 0xAARRGGBB.
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    int lines = GetDIBits(screen, bitmap, 0, p.height, p.argb.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // A partial copy would leave zeros that pass for black pixels; emptying the vector makes the
    // tests' size check fail instead.
    if (lines != p.height) p.argb.clear();
    return p;
}

// Colours compare as text, so that a failure shows them in hex.
std::string Hex(uint32_t colour) {
    char text[16];
    // Pads to eight digits, so kGreen gives 0022B14C and its opaque form FF22B14C; expected and
    // actual values have to include or drop alpha alike.
    snprintf(text, sizeof text, "%08X", static_cast<unsigned>(colour));
    return text;
}

int ScreenBitsPerPixel() {
    HDC screen = GetDC(nullptr);
    int bits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    return bits;
}

class ResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        module_ = LoadLibraryExW(BuiltDllPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    }
    static void TearDownTestSuite() {
        if (module_) FreeLibrary(module_);
        module_ = nullptr;
    }
    // A failed mapping shows here, once for each test, and gtest then skips the test body, so the
    // bodies can use module_ unchecked.
    void SetUp() override { ASSERT_NE(module_, nullptr) << "cannot map the built DLL"; }

    // Without LR_CREATEDIBSECTION the result is a bitmap compatible with the screen. The caller
    // owns it and has to call DeleteObject.
    static HBITMAP LoadToolbarBitmap(int id) {   // the plugin's own way of loading them
        return static_cast<HBITMAP>(LoadImageW(module_, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0,
                                               LR_LOADMAP3DCOLORS | LR_DEFAULTSIZE));
    }
    static HBITMAP LoadPlainBitmap(int id) {     // the stored bits, no colour mapping
        return static_cast<HBITMAP>(
            LoadImageW(module_, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    // Resource data has no terminating zero of its own, so the length comes from SizeofResource. A
    // missing resource gives an empty string. The copy stays good without the mapping.
    static std::string ResourceText(LPCWSTR name, LPCWSTR type) {
        HRSRC found = FindResourceW(module_, name, type);
        if (!found) return std::string();
        HGLOBAL loaded = LoadResource(module_, found);
        const char* bytes = static_cast<const char*>(LockResource(loaded));
        return bytes ? std::string(bytes, SizeofResource(module_, found)) : std::string();
    }

    static HMODULE module_;
};

HMODULE ResourcesTest::module_ = nullptr;

struct ArrowBitmap {
    int id;
    bool pointsLeft;
};
const ArrowBitmap kArrowBitmaps[] = {{IDB_ARROW_LEFT, true}, {IDB_ARROW_RIGHT, false}};

// What the editor receives: a device-dependent bitmap of the screen's depth, 20 x 20.
TEST_F(ResourcesTest, ToolbarBitmapsLoadAsTwentyByTwentyScreenBitmaps) {
    for (const ArrowBitmap& arrow : kArrowBitmaps) {
        SCOPED_TRACE(arrow.id);
        HBITMAP bitmap = LoadToolbarBitmap(arrow.id);
        ASSERT_NE(bitmap, nullptr);
        BITMAP info{};
        ASSERT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
        EXPECT_EQ(info.bmWidth, kSide);
        EXPECT_EQ(info.bmHeight, kSide);
        EXPECT_EQ(info.bmBitsPixel, ScreenBitsPerPixel());
        EXPECT_EQ(info.bmBits, nullptr);   // not a DIB section
        DeleteObject(bitmap);
    }
}

// The stored image itself: 20 x 20 at 24 bits per pixel.
TEST_F(ResourcesTest, ToolbarBitmapsAreStoredAtTwentyFourBitsPerPixel) {
    for (const ArrowBitmap& arrow : kArrowBitmaps) {
        SCOPED_TRACE(arrow.id);
        HBITMAP bitmap = LoadPlainBitmap(arrow.id);
        ASSERT_NE(bitmap, nullptr);
        DIBSECTION dib{};
        // Only a DIB section fills the whole DIBSECTION; for another bitmap GetObjectW fills just
        // the BITMAP part, and its smaller return value would end the test here.
        ASSERT_EQ(GetObjectW(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib));
        EXPECT_EQ(dib.dsBmih.biWidth, kSide);
        EXPECT_EQ(dib.dsBmih.biHeight, kSide);
        EXPECT_EQ(dib.dsBmih.biBitCount, 24);
        EXPECT_EQ(dib.dsBmih.biCompression, static_cast<DWORD>(BI_RGB));
        DeleteObject(bitmap);
    }
}

// Only the green of the arrow and the white around it, with the arrow's tip
// on the side it points to and its shaft end on the other.
TEST_F(ResourcesTest, ToolbarBitmapsShowAGreenArrowOnWhite) {
    for (const ArrowBitmap& arrow : kArrowBitmaps) {
        SCOPED_TRACE(arrow.id);
        HBITMAP bitmap = LoadPlainBitmap(arrow.id);
        ASSERT_NE(bitmap, nullptr);
        Pixels p = ReadPixels(bitmap);
        DeleteObject(bitmap);
        ASSERT_EQ(p.argb.size(), static_cast<size_t>(kSide * kSide));

        int green = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                uint32_t c = p.rgb(x, y);
                ASSERT_TRUE(c == kGreen || c == kWhite) << "pixel " << x << "," << y << " is " << Hex(c);
                green += c == kGreen;
                // Compares top with bottom: row 0 with row 19, row 9 with row 10.
                EXPECT_EQ(c, p.rgb(x, kSide - 1 - y)) << "not symmetric at " << x << "," << y;
            }
        }
        // A head whose eight columns widen by two, from 2 to 16 green pixels, adds up to 72; the
        // shaft's eight columns of 6 add 48.
        EXPECT_EQ(green, 120);   // head 72 + shaft 8 x 6
        EXPECT_EQ(Hex(p.rgb(10, 10)), Hex(kGreen));
        EXPECT_EQ(Hex(p.rgb(9, 9)), Hex(kGreen));
        for (int corner : {0, kSide - 1}) {
            EXPECT_EQ(Hex(p.rgb(corner, 0)), Hex(kWhite));
            EXPECT_EQ(Hex(p.rgb(corner, kSide - 1)), Hex(kWhite));
        }
        // Columns in the arrow's direction, from its point: the tip's two
        // pixels, the head's widest column (16), then the shaft (6).
        auto column = [&](int fromPoint) { return arrow.pointsLeft ? fromPoint : kSide - 1 - fromPoint; };
        // Counts the green pixels of one column. Through column(), 2 means x = 2 in the left arrow
        // and x = 17 in the right one, so one set of numbers serves both.
        auto greenIn = [&](int x) {
            int n = 0;
            for (int y = 0; y < kSide; ++y) n += p.rgb(x, y) == kGreen;
            return n;
        };
        // The arrow spans columns 2 to 17 from its point, with the head up to 9 and the shaft from
        // 10; the empty columns 1 and 18 fix both ends.
        EXPECT_EQ(greenIn(column(1)), 0);
        EXPECT_EQ(greenIn(column(2)), 2);
        EXPECT_EQ(Hex(p.rgb(column(2), 9)), Hex(kGreen));
        EXPECT_EQ(Hex(p.rgb(column(2), 10)), Hex(kGreen));
        EXPECT_EQ(greenIn(column(9)), 16);
        EXPECT_EQ(greenIn(column(10)), 6);
        EXPECT_EQ(greenIn(column(17)), 6);
        EXPECT_EQ(greenIn(column(18)), 0);
    }
}

// The arrow holds none of the grays that LR_LOADMAP3DCOLORS replaces, so the
// bitmap the editor gets has exactly the stored colours.
TEST_F(ResourcesTest, ColourMappingLeavesTheArrowAlone) {
    // With 16 bits per pixel a channel keeps only 5 or 6 bits, so 0x22B14C would not come back
    // exactly from the screen bitmap.
    if (ScreenBitsPerPixel() < 24) GTEST_SKIP() << "screen depth too low to compare colours";
    for (const ArrowBitmap& arrow : kArrowBitmaps) {
        SCOPED_TRACE(arrow.id);
        HBITMAP mapped = LoadToolbarBitmap(arrow.id);
        HBITMAP plain = LoadPlainBitmap(arrow.id);
        ASSERT_NE(mapped, nullptr);
        ASSERT_NE(plain, nullptr);
        Pixels a = ReadPixels(mapped), b = ReadPixels(plain);
        DeleteObject(mapped);
        DeleteObject(plain);
        ASSERT_EQ(a.argb.size(), static_cast<size_t>(kSide * kSide));
        ASSERT_EQ(b.argb.size(), a.argb.size());
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                ASSERT_EQ(Hex(a.rgb(x, y)), Hex(b.rgb(x, y))) << "pixel " << x << "," << y;
    }
}

struct ArrowIcon {
    int id;
    bool pointsLeft;
    uint32_t colour;
};
const ArrowIcon kArrowIcons[] = {
    {IDI_ARROW_LEFT, true, kGreen},
    {IDI_ARROW_RIGHT, false, kGreen},
    {IDI_ARROW_LEFT_DARK, true, kDarkGreen},
    {IDI_ARROW_RIGHT_DARK, false, kDarkGreen},
};

// Each icon has images of its own for 16 and 20 pixels; the colour image
// carries the alpha channel: opaque arrow, transparent surroundings.
TEST_F(ResourcesTest, ArrowIconsLoadWithAlphaAtSixteenAndTwenty) {
    for (const ArrowIcon& arrow : kArrowIcons) {
        for (int side : {16, 20}) {
            SCOPED_TRACE(testing::Message() << "icon " << arrow.id << " at " << side);
            HICON icon = static_cast<HICON>(
                LoadImageW(module_, MAKEINTRESOURCEW(arrow.id), IMAGE_ICON, side, side, 0));
            ASSERT_NE(icon, nullptr);
            ICONINFO info{};
            // GetIconInfo makes new copies of the colour and mask bitmaps, which belong to the
            // caller, so both are deleted besides the icon itself.
            ASSERT_TRUE(GetIconInfo(icon, &info));
            EXPECT_TRUE(info.fIcon);
            ASSERT_NE(info.hbmColor, nullptr);
            Pixels p = ReadPixels(info.hbmColor);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            DestroyIcon(icon);
            ASSERT_EQ(p.width, side);
            ASSERT_EQ(p.height, side);
            ASSERT_EQ(p.argb.size(), static_cast<size_t>(side * side));

            int mid = side / 2;
            EXPECT_EQ(Hex(p.at(mid, mid)), Hex(0xFF000000u | arrow.colour));
            for (int corner : {0, side - 1}) {
                EXPECT_EQ(p.alpha(corner, 0), 0u);
                EXPECT_EQ(p.alpha(corner, side - 1), 0u);
            }
            // Above the shaft, just behind the head's base: opaque head on the
            // pointing side, nothing on the other.
            int head = arrow.pointsLeft ? mid - 1 : side - mid;
            // At 20 pixels the left arrow has head 9 and behind 10, the right arrow head 10 and
            // behind 9; at 16 they are 7 and 8, and 8 and 7. Row 3 must thus be opaque on one side
            // of the middle and clear on the other.
            int behind = arrow.pointsLeft ? mid : side - 1 - mid;
            EXPECT_EQ(Hex(p.at(head, 3)), Hex(0xFF000000u | arrow.colour));
            EXPECT_EQ(p.alpha(behind, 3), 0u);
        }
    }
}

TEST_F(ResourcesTest, VersionRecordSaysTwoZeroZeroZero) {
    const std::wstring& path = BuiltDllPath();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    ASSERT_GT(size, 0u);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));

    // VerQueryValueW hands out pointers into data, so nothing is freed and data has to outlive
    // them.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // The high word is the major and the low word the minor number: 0x00020000 is 2.0; the LS half
    // holds the remaining 0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // Four bytes are a single pair of language and code page, here 0x0409 for US English and 1200
    // for UTF-16. In hex, 1200 is 04B0, so the string table queried below is named 040904B0.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);

    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } strings[] = {
        {L"FileVersion", L"2.0.0.0"},
        {L"ProductVersion", L"2.0.0.0"},
        {L"ProductName", L"Quillstone"},
        {L"FileDescription", L"Quillstone plugin for Notepad++"},
        {L"InternalName", L"Quillstone"},
        {L"OriginalFilename", L"Quillstone.dll"},
        {L"CompanyName", L"Quillstone"},
        {L"LegalCopyright", L"Copyright (C) 2026 Quillstone developers"},
    };
    for (const auto& s : strings) {
        std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + s.key;
        wchar_t* value = nullptr;
        // A missing string ends the test with its key, before the comparison could build a string
        // from a null value.
        ASSERT_TRUE(VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length))
            << "no " << testing::PrintToString(std::wstring(s.key));
        EXPECT_EQ(std::wstring(value), s.value);
    }
}

// A library's manifest has id 2; id 1 would be a program's and is ignored in a DLL.
TEST_F(ResourcesTest, ManifestAsksForTheInvokersLevel) {
    std::string manifest = ResourceText(ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
              std::string::npos)
        << manifest;
    EXPECT_EQ(FindResourceW(module_, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST),
              nullptr);
}

}  // namespace
