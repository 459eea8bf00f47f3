#pragma once

#include <QObject>

class ResultFilesTests : public QObject
{
    Q_OBJECT
private slots:
    void saveAndOpenRoundTripThroughTheDialogs();
    void fileButtonsStandBesideBackAndOnThePanel();
    void aPaneOfBlanksShowsNoDialog();
    void keptPathMakesTheNextProposalAWildcard();
    void onlyTheSevenForbiddenCharactersCount();
    void txtIsAddedOnlyWhenMissing_data();
    void txtIsAddedOnlyWhenMissing();
    void failedSaveSaysSoAndLeavesNoFile();
    void failedOpenKeepsThePaneAndSaysSo();
    void fileTextDecoding_data();
    void fileTextDecoding();
    void textWithoutGbkFormIsSavedAsMarkedUtf8();
    void savedTextReadsBackAsItWas_data();
    void savedTextReadsBackAsItWas();
    void saveThatRunsOutOfRoomKeepsTheOldFile();
    void openingRefusesWhatIsNoRecord_data();
    void openingRefusesWhatIsNoRecord();
    void dialogsStartInTheFolderUsedLast();
    void dialogsStartAtHomeWithoutADocumentsFolder();
    void dialogsListFilesInChinese();
    void savingOverAFileAsksFirst();
    void openDialogOffersTextAndAllFiles();
    void noCompletionListOutlivesTheDialog();
};
