// Replacing a whole file: the old file or the new one, never a part, never a stray temporary
// file, and never a folder, pipe or device swapped for a regular file.
#include "engine/core/text_file.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vora {
namespace {

namespace fs = std::filesystem;

// Each test works in a new directory of its own, so Names() lists exactly what the test left
// behind.
class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable string; afterwards
        // pattern holds the real directory name.
        std::string pattern = (fs::temp_directory_path() / "vora-replace-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before tests compare
        // them. A leftover temporary file would show up here as an extra name.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

TEST_F(ReplaceFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const std::string file = (dir / "a.json").string();
    ReplaceFile(file, "first\n");
    EXPECT_EQ(ReadTextFile(file), "first\n");
    // This is mode 0640. The new content must arrive under the mode of the file it replaces, not
    // under a default one.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The length is given because the text holds a null byte: six letters and the null make 7.
    // Built from a plain literal, the string would stop at 6.
    ReplaceFile(file, std::string("second\0", 7));
    EXPECT_EQ(ReadTextFile(file), std::string("second\0", 7));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"a.json"});
}

TEST_F(ReplaceFileTest, RefusesWhatIsNoRegularFileAndLeavesItAsItWas) {
    fs::create_directories(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The link leads to a device, so the expected words "is a symbolic link" show that the link
    // itself is examined, not its target.
    fs::create_symlink("/dev/null", dir / "link");
    const std::pair<const char*, const char*> cases[] = {
        {"folder", "is a folder"}, {"pipe", "is a pipe"}, {"link", "is a symbolic link"}};
    for (const auto& [name, kind] : cases) {
        const std::string path = (dir / name).string();
        try {
            ReplaceFile(path, "x");
            ADD_FAILURE() << name << " was replaced";
        } catch (const NotReplaceableError& e) {
            EXPECT_EQ(std::string(e.what()), path + ": " + kind + ", not a regular file");
        }
        EXPECT_THROW(CheckReplaceableFile(path), NotReplaceableError) << name;
    }
    if (fs::exists("/dev/null")) {
        EXPECT_THROW(CheckReplaceableFile("/dev/null"), NotReplaceableError);
    }
    // A path where nothing exists yet passes the check, since ReplaceFile also creates new files.
    EXPECT_NO_THROW(CheckReplaceableFile((dir / "missing").string()));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "link", "pipe"}));
}

TEST_F(ReplaceFileTest, AFailedWriteNamesTheReasonAndLeavesNoFile) {
    // The parent folder does not exist, so the write fails with the system's "No such file or
    // directory", which must follow the path in the message.
    const std::string path = (dir / "missing" / "a.json").string();
    try {
        ReplaceFile(path, "x");
        ADD_FAILURE() << "written";
    } catch (const GeneralError& e) {
        EXPECT_EQ(std::string(e.what()), path + ": cannot write the file: No such file or directory");
    }
    EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace vora
