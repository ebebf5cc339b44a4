/*
 * Saves to a real file and reads it back, with the file damaged beforehand or the write made to
 * fail. A new store is built for each save and each read, so the values compared come from the
 * disk and not from memory.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <fstream>

namespace landlux
{
namespace
{

class KeyValueStoreTest : public testing::Test
{
protected:
    bool Save(const std::string& value) const
    {
        KeyValueStore store(file);
        store.SetString("key", value);
        return store.Save();
    }

    // Must stay above the path, whose initial value is built from it.
    TestAssets folder{TestAssets::Start::WithMedia};
    std::filesystem::path file = folder.Root() / "store.json";
};

TEST_F(KeyValueStoreTest, ADamagedFileReadsAsEmptyAndCanBeSavedOver)
{
    for (const char* damage : {"", R"({"key": "cut)", R"({"key": 7})", R"("key")"})
    {
        // The temporary stream closes at the end of the statement, so the damage is on the disk
        // before the store reads it.
        std::ofstream(file) << damage;
        EXPECT_EQ(KeyValueStore(file).GetString("key"), "") << damage;
        EXPECT_TRUE(Save("mended"));
        EXPECT_EQ(KeyValueStore(file).GetString("key"), "mended");
    }
}

TEST_F(KeyValueStoreTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    ASSERT_TRUE(Save("old"));
    // On Linux a write to /dev/full fails as if the disk were full. The link stands where the save
    // puts its new copy, so the failure comes before the old file is replaced.
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    const int warnings = WarningCount();

    EXPECT_FALSE(Save("new"));

    EXPECT_EQ(WarningCount(), warnings + 1);
    EXPECT_EQ(KeyValueStore(file).GetString("key"), "old");
}

} // namespace
} // namespace landlux
