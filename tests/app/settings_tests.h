#pragma once

#include <QObject>

class SettingsTests : public QObject
{
    Q_OBJECT
private slots:
    void defaultsStandUntilAFileSetsAValue();
    void otherProductsAreAList();
    void missingHintNamesWhatToConfigure();
    void chartServiceAddress_data();
    void chartServiceAddress();
    void startPageIsKeptUnderTheRegistryPath();
    void valuesMustPassTheirCheck_data();
    void valuesMustPassTheirCheck();
    void filesThatAreNoSettingsFilesAreIgnored_data();
    void filesThatAreNoSettingsFilesAreIgnored();
    void lastFolderIsRememberedBetweenRuns();
};
