#include "support/home/BackupKills.h"

#include <gtest/gtest.h>

namespace Dravik::VelantoConnect::Testing {

TEST(BackupProcess, DISABLED_Run)
{
    BackUpAndRestoreForEver();
}

/// scripts/stress kills it five times as often.
TEST(BackupKills, LeaveNoHalfBackupAndNoMixedData)
{
    QRandomGenerator random(7);
    KillBackupsAndRestores(40, random);
}

} // namespace Dravik::VelantoConnect::Testing
