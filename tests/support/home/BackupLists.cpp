/*
 * Builds a backup list of any length as text and measures what a restore from it costs in time and
 * memory. The list reaches the restore through a folder that gets just the list and a folder `p`,
 * with none of the files the list names, so the figures are about handling the list itself.
 */
#include "support/home/BackupLists.h"

#include "core/files/FileManager.h"
#include "home/actions/LocalData.h"
#include "support/ResidentMemory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>

#include <malloc.h>

namespace Dravik::VelantoConnect::Testing {

QByteArray GenuineBackupList(int count)
{
    QByteArray list = "{\n    \"Files\": [";
    list.reserve(qsizetype(count) * 110 + 32);
    for (int i = 0; i < count; ++i) {
        // Counting from 1'000'000 keeps the names the same length. Entry 2, for example, is
        // `d/1000002.dfile` with size 2 and the hash of the text "2", so no two entries are alike.
        list += QByteArray(i == 0 ? "" : ",") + "\n        {\n            \"Path\": \"d/"
                + QByteArray::number(1'000'000 + i) + ".dfile\",\n            \"Size\": "
                + QByteArray::number(i) + ",\n            \"Sha256\": \""
                + QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha256).toHex()
                + "\"\n        }";
    }
    return list + "\n    ]\n}\n";
}

ListRestore RestoreFromList(const QString& folder, const QByteArray& list)
{
    QDir().mkpath(folder + "/p");
    FileManager::WriteAllBytes(folder + "/VelantoBackup.json", list);
    // What the heap holds free would be taken again without a change to the figures.
    malloc_trim(0);
    // The peak is reset before the starting level is read, and after the list is written, so
    // neither making nor writing the list counts towards the restore.
    ForgetPeakResident();
    const double before = ResidentMegabytes();
    QElapsedTimer timer;
    timer.start();
    ListRestore restore;
    restore.Problem = LocalData::RestoreDatabase(folder);
    restore.Seconds = timer.elapsed() / 1000.0;
    restore.Megabytes = PeakResidentMegabytes() - before;
    return restore;
}

} // namespace Dravik::VelantoConnect::Testing
