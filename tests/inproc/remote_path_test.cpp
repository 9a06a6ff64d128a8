// Which paths are never tested on the editor's thread. The test plays drive
// R: as a mapped network drive through the drive-type query.
#include "text/remote_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> askedRoots;

UINT PlayedDriveType(const wchar_t* root) {
    askedRoots.push_back(root);
    return root[0] == L'R' || root[0] == L'r' ? DRIVE_REMOTE : DRIVE_FIXED;
}

}  // namespace

TEST(RemotePathTest, SharesDevicesAndRemoteDrivesAreRemote) {
    const struct {
        const wchar_t* path;
        bool remote;
        const wchar_t* asked;   // the root the query was asked about; null: none
    } cases[] = {
        {L"\\\\server\\share\\plan.txt", true, nullptr},
        {L"//server/share/plan.txt", true, nullptr},
        {L"\\/server\\share", true, nullptr},
        {L"\\\\?\\UNC\\server\\share\\plan.txt", true, nullptr},
        {L"\\\\?\\unc\\server\\share", true, nullptr},
        {L"\\\\.\\pipe\\x", true, nullptr},
        {L"R:\\notes\\plan.txt", true, L"R:\\"},
        {L"r:/notes/plan.txt", true, L"r:\\"},
        {L"\\\\?\\R:\\notes\\plan.txt", true, L"R:\\"},
        {L"C:\\notes\\plan.txt", false, L"C:\\"},
        {L"\\\\?\\C:\\notes\\plan.txt", false, L"C:\\"},
        {L"C:", false, L"C:\\"},
        {L"docs\\plan.txt", false, nullptr},
        {L"\\notes\\plan.txt", false, nullptr},
        {L"", false, nullptr},
        {L"\\", false, nullptr},
        {L"1:\\x", false, nullptr},
    };
    UseDriveTypeQuery(PlayedDriveType);
    for (const auto& c : cases) {
        askedRoots.clear();
        EXPECT_EQ(c.remote, IsRemotePath(c.path)) << c.path;
        if (c.asked) {
            EXPECT_EQ(std::vector<std::wstring>{c.asked}, askedRoots) << c.path;
        } else {
            EXPECT_TRUE(askedRoots.empty()) << c.path;
        }
    }
    UseDriveTypeQuery(nullptr);
}

// Without a query of its own, the system answers: Wine's drive Z: is fixed.
TEST(RemotePathTest, TheSystemAnswersWithoutAPlayedQuery) {
    UseDriveTypeQuery(nullptr);
    EXPECT_FALSE(IsRemotePath(L"Z:\\tmp"));
    EXPECT_TRUE(IsRemotePath(L"\\\\server\\share"));
}
