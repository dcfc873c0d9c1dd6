// What tovrel.exe carries besides its code: the manifest Windows reads at
// start, the version it shows in the file's properties, the icon.
#include "win32/resources.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        program =
            LoadLibraryExW(TOVREL_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program, nullptr) << "cannot read " << TOVREL_EXE;
    }
    void TearDown() override { FreeLibrary(program); }

    std::string resource(LPCWSTR type, LPCWSTR name) const {
        HRSRC found = FindResourceW(program, name, type);
        if (found == nullptr)
            return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(program, found)));
        return std::string{data, SizeofResource(program, found)};
    }

    HMODULE program{nullptr};
};

TEST_F(Resources, TheManifestAsksForWhatTheWindowNeeds) {
    const std::string manifest = resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_FALSE(manifest.empty());
    for (const char* wanted : {"PerMonitorV2", "true/pm", "asInvoker", "<activeCodePage", "UTF-8",
                               // Windows 7 among the Windows it is made for
                               "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"})
        EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
}

// Common controls 6, the tooltips' look, come from the second manifest
// alone: asked for by the process's own, their library would start before
// the window does, at a cost greater than the window's.
TEST_F(Resources, TheCommonControlsComeOnlyFromTheSecondManifest) {
    const std::string process = resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_FALSE(process.empty());
    EXPECT_EQ(process.find("Common-Controls"), std::string::npos);
    const std::string look = resource(RT_MANIFEST, ISOLATIONAWARE_NOSTATICIMPORT_MANIFEST_RESOURCE_ID);
    for (const char* wanted : {"Microsoft.Windows.Common-Controls", "version=\"6.0.0.0\""})
        EXPECT_NE(look.find(wanted), std::string::npos) << wanted;
}

TEST_F(Resources, TheVersionIsTheProjects) {
    std::string version = resource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    ASSERT_FALSE(version.empty());
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(version.data(), L"\\StringFileInfo\\080404b0\\ProductVersion", &value, &length));
    EXPECT_STREQ(static_cast<const wchar_t*>(value), TOVREL_VERSION);
    ASSERT_TRUE(
        VerQueryValueW(version.data(), L"\\StringFileInfo\\080404b0\\OriginalFilename", &value, &length));
    EXPECT_STREQ(static_cast<const wchar_t*>(value), L"tovrel.exe");

    // The manifest names the program by the same version, in four parts.
    const std::wstring project{TOVREL_VERSION};
    const std::string identity =
        "name=\"Tovrel.Tovrel\" version=\"" + std::string(project.begin(), project.end()) + ".0\"";
    EXPECT_NE(resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID).find(identity), std::string::npos)
        << identity;
}

// Six sizes, 16 to 256 pixels, as the Linux icon theme has them.
TEST_F(Resources, TheIconHasEverySize) {
    const std::string group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(TOVREL_ICON));
    ASSERT_GE(group.size(), 6U);
    EXPECT_EQ(static_cast<unsigned char>(group[4]), 6);
}

} // namespace
