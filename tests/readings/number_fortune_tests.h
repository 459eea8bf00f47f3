#pragma once

#include <QObject>

class NumberFortuneTests : public QObject
{
    Q_OBJECT
private slots:
    void picksTheEntryByTruncatingRemainder_data();
    void picksTheEntryByTruncatingRemainder();
    void entriesHaveThreeFields();
    void personalityTextsHaveTheirTypesAndLengths_data();
    void personalityTextsHaveTheirTypesAndLengths();
    void entry67IsExact();
    void badTextRaisesConversionError_data();
    void badTextRaisesConversionError();
    void splitsLikeTheDialogs_data();
    void splitsLikeTheDialogs();
};
