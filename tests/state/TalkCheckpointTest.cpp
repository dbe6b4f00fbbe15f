/*
 * Checks that a talk page stored in the string map comes back as its script and row, and that
 * damaged text reads as no page.
 */
#include "state/TalkCheckpoint.h"

#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/GameDataFixture.h"

#include <gtest/gtest.h>

namespace {

using TalkCheckpointTest = fixture::GameDataTest;

TEST_F(TalkCheckpointTest, APageSavedReadsBackAndAnythingElseReadsAsNoPage)
{
    EXPECT_FALSE(TalkCheckpoint::load()) << "a fresh save holds no page";
    TalkCheckpoint::save("txt_tutorial_04", 17);
    StorageManager::getInstance()->flush();
    StorageManager::getInstance()->load();
    const auto saved = TalkCheckpoint::load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->script, "txt_tutorial_04");
    EXPECT_EQ(saved->row, 17);

    // These lack the script or the row, or give -1, trailing letters or 99999999 as the row.
    for (const char* stored : {"", "txt_tutorial_04", " 3", "txt_tutorial_04 -1", "txt_tutorial_04 3a", "x 99999999"}) {
        StorageManager::getInstance()->saveString(savekeys::kTalkCheckpoint, stored);
        EXPECT_FALSE(TalkCheckpoint::load()) << stored;
    }
}

} // namespace
