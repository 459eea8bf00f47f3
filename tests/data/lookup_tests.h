#pragma once

#include <QObject>

class LookupTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void strokesMatchACharacterInsideARun_data();
    void strokesMatchACharacterInsideARun();
    void nameReadingsOnTheLongLivedQuery_data();
    void nameReadingsOnTheLongLivedQuery();
    void birthTextTakesTheFirstOfSharedDays();
    void yearTextIsDecoded();
    void starSignArticlesComeFromTheirKindsTable_data();
    void starSignArticlesComeFromTheirKindsTable();
    void stripsLowerCaseParagraphTagsOnly_data();
    void stripsLowerCaseParagraphTagsOnly();
    void articlesByCode_data();
    void articlesByCode();
    void trimsBlanksButKeepsFullWidthIndent();
    void missingFileEndsLookupsSilently_data();
    void missingFileEndsLookupsSilently();
};
