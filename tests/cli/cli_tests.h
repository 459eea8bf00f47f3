/*
 * Declares the QtTest cases for the command-line program. QtTest runs each private slot as one
 * test, and a slot whose name ends in _data fills a table of rows. The slot with the same name
 * minus that suffix then runs once per row.
 */
#pragma once

#include <QObject>

/* Q_OBJECT lets moc expose the private slots so QtTest can find and run them. */
class CliTests : public QObject
{
    Q_OBJECT
private slots:
    void usageAndUnknownCommands();
    void numberPrintsTheReading();
    void mobileAndPairingPrintTheirReadings();
    void rejectsBadInput_data();
    void rejectsBadInput();
    void badInputIsSaidInChinese_data();
    void badInputIsSaidInChinese();
    void pairPrintsTheWindowsLinesInEitherOrder();
    void lunarPrintsOneLinePerDay();
    void lunarCoversTheWholeRange();
    void holidaysListTheYear();
    void icsWritesTheChosenKinds();
    void monthPrintsTheGrid();
    void almanacPrintsTheDialogsLines();
    void almanacRangePrintsALineADay();
    void zejiListsTheChosenDays();
    void netnamePrintsInitialsAndTrait_data();
    void netnamePrintsInitialsAndTrait();
    void failedWriteIsAnError_data();
    void failedWriteIsAnError();
    void dataFileFailuresNameTheFile_data();
    void dataFileFailuresNameTheFile();
    void articleAndOmenPrintTheirTexts();
    void articleSearchListsCodesAndTitles();
    void dreamListsTheMatchesTabSeparated();
};
