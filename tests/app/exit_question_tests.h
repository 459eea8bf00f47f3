/*
 * Declares the Qt Test slots for the exit question; each slot ending in _data supplies the rows
 * that QtTest feeds to the slot of the same name without that suffix.
 */
#pragma once

#include <QObject>

class ExitQuestionTests : public QObject
{
    Q_OBJECT
private slots:
    void dialogHasItsLayout();
    void startPageDecidesTheCheckBox_data();
    void startPageDecidesTheCheckBox();
    void yesWritesTheStartPageOnlyWhenChecked_data();
    void yesWritesTheStartPageOnlyWhenChecked();
    void hiddenCheckBoxLeavesNoRow();
    void startPageKeyIsCreated();
    void noAndOtherWaysOutWriteNothing();
    void everyWayOutAsksOnce_data();
    void everyWayOutAsksOnce();
    void answerSeamAnswersWithoutADialog();
    void boxNamesTheConfiguredAddress_data();
    void boxNamesTheConfiguredAddress();
    void startPageThatCannotBeWrittenKeepsTheQuestion();
};
