/*
 * Appends lines to small files and reads back the exact bytes, first across the size bound and
 * then across a full disk.
 */
#include "engine/storage/line_file.h"

#include <gmock/gmock.h>

#include <fstream>

#include "full_disk.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

std::string Read(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LineFile, KeepsTheNewestLinesWithinItsBound) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/events";
    // A new LineFile for each line has to find the size on disk. "three" and "four" fill 6 + 5 =
    // 11 bytes, so "five" moves them to ".1", replacing "one" and "two".
    for (const char* line : {"one", "two", "three", "four", "five", "six"}) LineFile(path, 11).Append(line);

    EXPECT_EQ(Read(path + ".1"), "three\nfour\n");
    EXPECT_EQ(Read(path), "five\nsix\n");
}

TEST(LineFile, ReportsAFullDiskOnceAndGoesOnAfterIt) {
    const TempFolder folder;
    const LogCapture log;
    const std::string path = folder.Path() + "/events";
    LineFile file(path);
    {
        // Six bytes hold "one", its line end and "tw".
        const FullDisk full(6);
        for (const char* line : {"one", "two", "three"}) file.Append(line);
    }
    file.Append("four");

    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(path)));
    EXPECT_EQ(Read(path), "one\ntw\nfour\n");
}

}  // namespace
}  // namespace engine
