/*
 * Opens data folders in temporary places and checks their path, permissions, lock and device id. A
 * folder is held for as long as its object lives, so scopes decide when it can be opened again.
 */
#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

auto IsRefusedWith(const char* text) {
    return testing::ThrowsMessage<FatalError>(testing::HasSubstr(text));
}

TEST(DataFolder, IsMadePrivateInTheUsersDataFolder) {
    const TempFolder home;
    const ScopedEnvironment xdg("XDG_DATA_HOME", home.Path() + "/data");
    const DataFolder folder(DataFolder::DefaultPath());

    EXPECT_EQ(folder.Path(), home.Path() + "/data/holeshot");
    // An exact match: the group and others get no permission at all.
    EXPECT_EQ(fs::status(folder.Path()).permissions(), fs::perms::owner_all);
}

TEST(DataFolder, HasOneGameAtATimeAndOneIdForGood) {
    const TempFolder here, elsewhere;
    std::string id;
    {
        // Holds the folder until the block ends; opening it again afterwards must give the same
        // id.
        const DataFolder first(here.Path());
        id = first.DeviceId();
        EXPECT_THAT([&] { DataFolder{here.Path()}; }, IsRefusedWith("another game"));
    }
    EXPECT_EQ(DataFolder(here.Path()).DeviceId(), id);
    EXPECT_NE(DataFolder(elsewhere.Path()).DeviceId(), id);
}

TEST(DataFolder, NamesWhatItCannotUse) {
    const TempFolder folder;
    const std::string emptyId = folder.Write("device-id", "");

    // An empty id file is refused, not filled with a new id.
    EXPECT_THAT([&] { DataFolder{folder.Path()}; }, IsRefusedWith("device-id"));
    EXPECT_THAT([&] { DataFolder{emptyId + "/below-a-file"}; }, IsRefusedWith("below-a-file"));
}

}  // namespace
}  // namespace engine
