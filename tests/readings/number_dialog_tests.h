#pragma once

#include <QObject>

class NumberDialogTests : public QObject
{
    Q_OBJECT
private slots:
    void showsItsOwnTexts_data();
    void showsItsOwnTexts();
    void computesOnEnterAndOnClick_data();
    void computesOnEnterAndOnClick();
    void emptyInputShowsMessageAndKeepsLabels_data();
    void emptyInputShowsMessageAndKeepsLabels();
    void pastedTextIsTrimmedOrReported();
    void negativeNumberShowsFallbackInLastLabel();
    void keyFilterAndLength();
    void closingFreesTheDialog();
};
