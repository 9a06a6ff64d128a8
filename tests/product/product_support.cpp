// The built DLL for the product tests: its path, fresh installed copies, and a
// small reader of its PE headers (exports and imported DLLs).
#include "tests/product/product_support.h"

#include "tests/double/editor_double.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Keeps the path of the built DLL, installs copies of it for the tests, and lists the exports and
// imports of a PE file. The program's main stores the path before the tests run, and
// InstallPluginCopy reads it from there. For the lists, a PeImage takes the whole file as bytes
// and parses its headers at once; after valid() says yes, Directory finds a table's RVA, Offset
// turns an RVA into a file position, and U32 and Name read the contents. The rest sets up the text
// file fixture and reaches the timers of a loaded copy.
std::wstring builtDll;

// --- PE reading over the file's bytes, every read bounds-checked

class PeImage {
public:
    explicit PeImage(std::string bytes) : bytes_(std::move(bytes)) { valid_ = ReadHeaders(); }

    bool valid() const { return valid_; }

    // The data directory `index`: its RVA and size, or {0, 0}.
    bool Directory(unsigned index, uint32_t& rva, uint32_t& size) const {
        rva = size = 0;
        if (index >= directoryCount_) return false;
        // An entry takes 8 bytes, so index 13 lies 104 bytes into the directories. An RVA of 0
        // marks an absent table and counts as failure.
        size_t at = directories_ + index * 8u;
        return U32(at, rva) && U32(at + 4, size) && rva != 0;
    }

    // The file offset of an RVA, through the section table.
    bool Offset(uint32_t rva, size_t& offset) const {
        for (unsigned i = 0; i < sectionCount_; ++i) {
            size_t section = sections_ + i * 40u;
            uint32_t virtualSize = 0, virtualAddress = 0, rawSize = 0, rawPointer = 0;
            if (!U32(section + 8, virtualSize) || !U32(section + 12, virtualAddress) || !U32(section + 16, rawSize) ||
                !U32(section + 20, rawPointer))
                return false;
            // The raw size is often rounded up past the virtual size, so the larger one bounds the
            // section. With address 0x1000, virtual size 0x300, raw size 0x200 and raw pointer
            // 0x400, RVA 0x1010 maps to 0x410, while 0x1250 is in the section but has no bytes in
            // the file and fails.
            uint32_t span = virtualSize > rawSize ? virtualSize : rawSize;
            if (rva >= virtualAddress && rva - virtualAddress < span) {
                if (rva - virtualAddress >= rawSize) return false;
                offset = static_cast<size_t>(rawPointer) + (rva - virtualAddress);
                return offset < bytes_.size();
            }
        }
        return false;
    }

    bool U16(size_t at, uint32_t& value) const {
        // Subtracting from the size, after the first test has ruled out a wrap below zero, avoids
        // at + 2, which could overflow.
        if (at > bytes_.size() || bytes_.size() - at < 2) return false;
        value = Byte(at) | Byte(at + 1) << 8;
        return true;
    }

    bool U32(size_t at, uint32_t& value) const {
        if (at > bytes_.size() || bytes_.size() - at < 4) return false;
        value = Byte(at) | Byte(at + 1) << 8 | Byte(at + 2) << 16 | static_cast<uint32_t>(Byte(at + 3)) << 24;
        return true;
    }

    // A zero-terminated name at an RVA; false when it runs off the file.
    bool Name(uint32_t rva, std::string& name) const {
        size_t at = 0;
        if (!Offset(rva, at)) return false;
        size_t end = bytes_.find('\0', at);
        if (end == std::string::npos) return false;
        name = bytes_.substr(at, end - at);
        return true;
    }

    uint64_t imageBase() const { return imageBase_; }

private:
    // Goes through unsigned char because a signed 0x90 would widen to 0xFFFFFF90 and spoil the
    // other bytes in U16 and U32. Those two check the bounds first.
    uint32_t Byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    bool ReadHeaders() {
        uint32_t mz = 0, peOffset = 0, signature = 0;
        // Both signatures are read low byte first: 'MZ' gives 0x5A4D, 'PE' and two zeros give
        // 0x4550. The order matters, as peOffset has to be read before it is used.
        if (!U16(0, mz) || mz != 0x5A4D || !U32(0x3C, peOffset) || !U32(peOffset, signature) || signature != 0x4550)
            return false;
        size_t coff = static_cast<size_t>(peOffset) + 4;
        uint32_t sections = 0, optionalSize = 0, magic = 0;
        if (!U16(coff + 2, sections) || !U16(coff + 16, optionalSize)) return false;
        size_t optional = coff + 20;
        if (!U16(optional, magic)) return false;
        uint32_t count = 0;
        // The image base is 4 bytes at 28 in PE32 but 8 bytes at 24 in PE32+, and further wide
        // fields move the directory count from 92 to 108.
        if (magic == 0x10B) {          // PE32
            uint32_t base = 0;
            if (!U32(optional + 28, base) || !U32(optional + 92, count)) return false;
            imageBase_ = base;
            directories_ = optional + 96;
        } else if (magic == 0x20B) {   // PE32+
            uint32_t low = 0, high = 0;
            if (!U32(optional + 24, low) || !U32(optional + 28, high) || !U32(optional + 108, count)) return false;
            imageBase_ = static_cast<uint64_t>(high) << 32 | low;
            directories_ = optional + 112;
        } else {
            return false;
        }
        directoryCount_ = count < 16 ? count : 16;
        sections_ = optional + optionalSize;
        sectionCount_ = sections;
        return sections_ + sectionCount_ * 40u <= bytes_.size();
    }

    std::string bytes_;
    bool valid_ = false;
    size_t directories_ = 0, sections_ = 0;
    unsigned directoryCount_ = 0, sectionCount_ = 0;
    uint64_t imageBase_ = 0;
};

const unsigned kExportDirectory = 0, kImportDirectory = 1, kDelayImportDirectory = 13;

void AppendImportNames(const PeImage& pe, std::vector<std::string>& names) {
    uint32_t rva = 0, size = 0;
    size_t at = 0;
    if (!pe.Directory(kImportDirectory, rva, size) || !pe.Offset(rva, at)) return;
    // A table without its zeroed end also stops, once a read passes the end of the file. A name
    // that cannot be read is left out and the walk goes on.
    for (;; at += 20) {   // IMAGE_IMPORT_DESCRIPTOR, ended by a zeroed one
        uint32_t lookup = 0, nameRva = 0, thunks = 0;
        if (!pe.U32(at, lookup) || !pe.U32(at + 12, nameRva) || !pe.U32(at + 16, thunks)) return;
        if (lookup == 0 && nameRva == 0 && thunks == 0) return;
        std::string name;
        if (pe.Name(nameRva, name)) names.push_back(name);
    }
}

void AppendDelayImportNames(const PeImage& pe, std::vector<std::string>& names) {
    uint32_t rva = 0, size = 0;
    size_t at = 0;
    if (!pe.Directory(kDelayImportDirectory, rva, size) || !pe.Offset(rva, at)) return;
    // Bit 0 of the attributes tells RVAs from addresses: with it clear and an image base of
    // 0x10000000, the name address 0x10002040 becomes RVA 0x2040.
    for (;; at += 32) {   // the delay-load descriptor, ended by a zeroed one
        uint32_t attributes = 0, nameRva = 0;
        if (!pe.U32(at, attributes) || !pe.U32(at + 4, nameRva) || nameRva == 0) return;
        // Old descriptors hold addresses instead of RVAs.
        if (!(attributes & 1)) nameRva = static_cast<uint32_t>(nameRva - pe.imageBase());
        std::string name;
        if (pe.Name(nameRva, name)) names.push_back(name);
    }
}

}  // namespace

const std::wstring& BuiltDllPath() { return builtDll; }
void SetBuiltDllPath(const std::wstring& path) { builtDll = path; }

std::wstring InstallPluginCopy(const std::wstring& root, const std::string& ini) {
    return dbl::InstallPlugin(BuiltDllPath(), root, ini);
}

std::vector<std::string> PeExportNames(const std::wstring& path) {
    std::vector<std::string> names;
    PeImage pe(dbl::ReadFileBytes(path));
    uint32_t rva = 0, size = 0, count = 0, table = 0;
    size_t at = 0, tableAt = 0;
    if (!pe.valid() || !pe.Directory(kExportDirectory, rva, size) || !pe.Offset(rva, at)) return names;
    if (!pe.U32(at + 24, count) || !pe.U32(at + 32, table) || count == 0 || !pe.Offset(table, tableAt)) return names;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameRva = 0;
        std::string name;
        // The count comes from the file, so one that is too large ends at the first unreadable
        // entry; the names found so far are kept.
        if (!pe.U32(tableAt + i * 4u, nameRva) || !pe.Name(nameRva, name)) break;
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> PeImportedDlls(const std::wstring& path) {
    std::vector<std::string> names;
    PeImage pe(dbl::ReadFileBytes(path));
    if (!pe.valid()) return names;
    AppendImportNames(pe, names);
    AppendDelayImportNames(pe, names);
    return names;
}

void TextFilesProductTest::SetUp() {
    root_ = dbl::TempDir(L"product");
    std::wstring dll = InstallPluginCopy(root_, "[cfg]\r\nopen_with_npp=\".txt.py.\"\r\n");
    ASSERT_TRUE(editor_.loadDll(dll));
    work_ = root_ + L"\\work";
    CreateDirectoryW(work_.c_str(), nullptr);
}

void TextFilesProductTest::ExpectOneBox(const std::wstring& text, UINT buttons) {
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    const dbl::MessageBoxSeen& box = editor_.messageBoxes()[0];
    EXPECT_EQ(text, box.text);
    EXPECT_EQ(buttons, box.buttons);
    EXPECT_EQ(L"提示", box.caption);
    EXPECT_EQ(editor_.mainWindow(), box.owner);
}

HWND PluginTimerWindow(const dbl::EditorDouble& editor) {
    return dbl::MessageOnlyWindow(editor.library(), L"QuillstoneTimers");
}

bool StopPluginTimer(const dbl::EditorDouble& editor, UINT_PTR id) {
    HWND window = PluginTimerWindow(editor);
    EXPECT_NE(nullptr, window) << "the plugin has no timer window";
    // KillTimer returns zero when no such timer exists. The null test matters, since EXPECT_NE
    // records the failure but lets the code go on.
    return window && KillTimer(window, id) != FALSE;
}
