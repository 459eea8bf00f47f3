/*
 * Declares the stored-text test slots. QtTest runs init and cleanup around every row of every
 * slot, and each _data slot supplies rows to its partner.
 */
#pragma once

#include <QObject>

class StoredTextTests : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hexDigitPairsBecomeBytes_data();
    void hexDigitPairsBecomeBytes();
    void decodesByTheChainedRounds_data();
    void decodesByTheChainedRounds();
    void decodingEdgeCases_data();
    void decodingEdgeCases();
    void encodingThenDecodingGivesAnyBytesBack();
    void encodingThenDecodingGivesGbkTextBack_data();
    void encodingThenDecodingGivesGbkTextBack();
};
