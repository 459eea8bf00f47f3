/*
 * Declares a Qt Test class: QtTest runs initTestCase once first, then each private slot in the
 * order declared.
 */
#pragma once

#include <QObject>

class QueryTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    /* A slot ending in _data runs before the slot of the same name and fills the table of rows
       that slot reads. The slot then runs once per row. Slots with no _data partner run once. */
    void quotesStringLiterals_data();
    void quotesStringLiterals();
    void translatesTheOldDialect_data();
    void translatesTheOldDialect();
    void rejectsBadDateLiterals_data();
    void rejectsBadDateLiterals();
    void connectionStringsNameFilesBesideTheProgram_data();
    void connectionStringsNameFilesBesideTheProgram();
    void dataSourceSurvivesAwkwardPaths_data();
    void dataSourceSurvivesAwkwardPaths();
    void readsFieldsByIndexAndName();
    void noRowReadsAsEmptyFields();
    void failedOpenRaisesAndCreatesNothing_data();
    void failedOpenRaisesAndCreatesNothing();
    void readingUnknownOrClosedFieldsRaises();
    void topOneTakesTheFirstRow();
    void dateLiteralFindsTheZeroPaddedDay();
    void numberListMatchesWholeNumbersOnly_data();
    void numberListMatchesWholeNumbersOnly();
    void changingTheSqlClosesTheQuery();
    void openingNeverCreatesFilesBesideTheDataFile_data();
    void openingNeverCreatesFilesBesideTheDataFile();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void keptConnectionFollowsItsFile();
    void keyHoldingNulMatchesNoRow_data();
    void keyHoldingNulMatchesNoRow();
};
