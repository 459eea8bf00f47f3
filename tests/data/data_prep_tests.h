#pragma once

#include <QObject>

class DataPrepTests : public QObject
{
    Q_OBJECT
private slots:
    void readsRecordsAndMultiLineValues();
    void badSourceNamesFileAndLine_data();
    void badSourceNamesFileAndLine();
    void toolStopsOnABadRowAndLeavesNoFile();
    void tableSplitIntoPartFiles();
    void outputFolderIsMadeAndOldFileReplacedInOneStep();
    void sourcesBesideTheFolderJoinTheirTable();
    void dataFilesHoldEveryTableAndColumn_data();
    void dataFilesHoldEveryTableAndColumn();
    void scrambledColumnsAreStoredEncoded();
    void almanacPurposesAreCountedWhenBuilt();
    void programDataCoversEveryMobileAndPairingKey();
};
