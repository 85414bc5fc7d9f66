/*
 * Checks splitting paths into drive, folder, name and extension, telling local pictures from web
 * addresses, and turning file URLs into paths. Split takes both kinds of slash as separators,
 * while FolderOf follows the platform, where a backslash is an ordinary character.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/CPathParts.h"

TEST(PathParts, SplitsWindowsAndPlatformPaths) {
    struct Case {
        const char* path;
        const char* drive;
        const char* folder;
        const char* name;
        const char* ext;
    };
    // The extension starts at the last dot of the name, so "a.b.gif" gives "a.b" and ".gif", and
    // the dot in the folder "me.d" does not count. A drive is a letter and a colon: in "1:\\a.gif"
    // the "1:" goes to the folder.
    const Case cases[] = {
        {"C:\\pics\\a.gif", "C:", "\\pics\\", "a", ".gif"},
        {"c:a.b.gif", "c:", "", "a.b", ".gif"},
        {"pics\\a.gif", "", "pics\\", "a", ".gif"},
        {"/home/me/menu.html", "", "/home/me/", "menu", ".html"},
        {"/home/me.d/menu", "", "/home/me.d/", "menu", ""},
        {"http://x.org/i/a.gif", "", "http://x.org/i/", "a", ".gif"},
        {"", "", "", "", ""},
        {"1:\\a.gif", "", "1:\\", "a", ".gif"},
    };
    for (const Case& c : cases) {
        const CPathParts p = CPathParts::Split(c.path);
        EXPECT_EQ(p.Drive, c.drive) << c.path;
        EXPECT_EQ(p.Folder, c.folder) << c.path;
        EXPECT_EQ(p.FileName, c.name) << c.path;
        EXPECT_EQ(p.Extension, c.ext) << c.path;
    }
    EXPECT_EQ(CPathParts::Split("C:\\pics\\a.gif").DriveAndFolder(), "C:\\pics\\");
    EXPECT_EQ(CPathParts::FolderOf("/home/me/a.qvrp"), "/home/me/");
    EXPECT_EQ(CPathParts::FolderOf("/a.qvrp"), "/");
    // A bare name gives "./" and not an empty text, so a name appended to the result is still a
    // path.
    EXPECT_EQ(CPathParts::FolderOf("a.qvrp"), "./");
    EXPECT_EQ(CPathParts::FolderOf("pics\\a.gif"), "./") << "a backslash is part of a name here";
    // The name is cut out as it stands; percent escapes are decoded only by LocalFilePath.
    EXPECT_EQ(CPathParts::FileNameWithExtension("file:///tmp/my%20pic.gif"), "my%20pic.gif");
}

TEST(PathParts, TellsLocalPicturesFromWebAddresses) {
    // The process id in the name keeps test runs going on at the same time from sharing the file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qv-pathparts-" + std::to_string(getpid()) + ".gif");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the checks.
    std::ofstream(file) << "GIF89a";
    EXPECT_TRUE(CPathParts::IsLocalPicture("C:\\pics\\a.gif"));
    EXPECT_TRUE(CPathParts::IsLocalPicture("file:///home/me/a.gif"));
    EXPECT_TRUE(CPathParts::IsLocalPicture("FILE:/home/me/a.gif"));
    EXPECT_TRUE(CPathParts::IsLocalPicture(file.string()));
    EXPECT_TRUE(CPathParts::IsLocalPicture("/img/no-such-picture-here.gif"));  // the text decides, not the disk
    EXPECT_FALSE(CPathParts::IsLocalPicture("http://x.org/a.gif"));
    EXPECT_FALSE(CPathParts::IsLocalPicture("https://x.org/a.gif"));
    // A relative path is not counted as local, unlike the drive path above with the same ending.
    EXPECT_FALSE(CPathParts::IsLocalPicture("pics\\a.gif"));
    EXPECT_FALSE(CPathParts::IsLocalPicture(""));
    std::filesystem::remove(file);
}

TEST(PathParts, LocalFilePathDecodesFileUrls) {
    EXPECT_EQ(CPathParts::LocalFilePath("file:///home/me/my%20pic.gif"), "/home/me/my pic.gif");
    EXPECT_EQ(CPathParts::LocalFilePath("file://localhost/home/a.gif"), "/home/a.gif");
    EXPECT_EQ(CPathParts::LocalFilePath("file:/home/a.gif"), "/home/a.gif");
    EXPECT_EQ(CPathParts::LocalFilePath("file:///C:/pics/a.gif"), "C:/pics/a.gif");
    // An escape cut short, with one digit instead of two, stays as text.
    EXPECT_EQ(CPathParts::LocalFilePath("file:///a%2"), "/a%2");
    EXPECT_EQ(CPathParts::LocalFilePath("C:\\pics\\a.gif"), "C:\\pics\\a.gif");
    EXPECT_EQ(CPathParts::LocalFilePath("/home/a.gif"), "/home/a.gif");
}
