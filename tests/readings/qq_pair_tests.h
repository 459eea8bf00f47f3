#pragma once

#include <QObject>

class QQPairTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keyFoldsTheDigitSum_data();
    void keyFoldsTheDigitSum();
    void pastedNonDigitIsAConversionError();
    void readingMatchesTheKeyBetweenCommas_data();
    void readingMatchesTheKeyBetweenCommas();
    void checksComeInOrderWithTheirFocus_data();
    void checksComeInOrderWithTheirFocus();
    void dialogShowsTheReadingOnClickOnly();
    void failuresKeepTheLabelAndReachTheErrorReport();
    void dialogLayoutAndTabOrder();
};
