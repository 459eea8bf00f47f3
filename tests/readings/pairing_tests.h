#pragma once

#include <QObject>

class PairingTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void branchRelationsFollowTheTables_data();
    void branchRelationsFollowTheTables();
    void everyBranchPairIsSymmetricAndCounted();
    void basisNamesEveryRelation_data();
    void basisNamesEveryRelation();
    void choicesAreReadAsPeopleWriteThem_data();
    void choicesAreReadAsPeopleWriteThem();
    void eitherOrderGivesTheSamePair();
    void readingsComeFromTheirTables();
    void missingRowOrFileIsSaidNamingTheFile();
    void affinityIndexOfTheStrokes_data();
    void affinityIndexOfTheStrokes();
    void fullNamesAreCheckedBeforeCounting_data();
    void fullNamesAreCheckedBeforeCounting();
    void affinityReadingShowsItsMethod();
};
