#include "lookup_tests.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"
#include "data_fixture.h"

#include <QFileInfo>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(StarSignArticleKind)

using Lookup = std::function<void()>;
Q_DECLARE_METATYPE(Lookup)

void LookupTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void LookupTests::strokesMatchACharacterInsideARun_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("strokes");
    QTest::newRow("first of its row, and of two rows") << "王" << 4;
    QTest::newRow("inside a run of characters") << "七" << 2;
    QTest::newRow("last of its row") << "明" << 8;
    QTest::newRow("in no row counts 0") << "龙" << 0;
    QTest::newRow("two characters side by side in a row") << "阳华" << 6;
    QTest::newRow("two characters apart match no row") << "欧华" << 0;
    QTest::newRow("a NUL after the character matches no row") << QStringLiteral("王") + QChar(0)
                                                               << 0;
    QTest::newRow("beyond the Basic Multilingual Plane") << "𠀋" << 9;
    QTest::newRow("a letter in the other case") << "q" << 3;
    QTest::newRow("a percent sign stands for itself") << "%" << 0;
    QTest::newRow("an underscore stands for itself") << "_" << 0;
    QTest::newRow("a backslash stands for itself") << "\\" << 0;
    QTest::newRow("a character and a wildcard") << "王%" << 0;
    QTest::newRow("an escaped wildcard") << "\\%" << 0;
}
// clang-format on

void LookupTests::strokesMatchACharacterInsideARun()
{
    QFETCH(QString, character);
    QFETCH(int, strokes);
    QCOMPARE(CharStrokes(character), strokes);
}

// clang-format off
void LookupTests::nameReadingsOnTheLongLivedQuery_data()
{
    QTest::addColumn<bool>("threeTalents");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("reading");
    QTest::newRow("grid 2 is found as the text '2'") << false << "2"
                                                     << "二数：一身孤节，\n进退两难。";
    QTest::newRow("grid 12") << false << "12"
                             << "十二数：薄弱无力。";
    QTest::newRow("grid 82 reads as grid 2") << false << "82"
                                             << "二数：一身孤节，\n进退两难。";
    QTest::newRow("grid without a row") << false << "81"
                                        << "无结果,请听下回分解";
    QTest::newRow("three talents") << true << "木火土"
                                   << "木生火，火生土，三才相生。";
    QTest::newRow("three talents without a row") << true << "水水水"
                                                 << "无结果,请听下回分解";
}
// clang-format on

void LookupTests::nameReadingsOnTheLongLivedQuery()
{
    QFETCH(bool, threeTalents);
    QFETCH(QString, key);
    QFETCH(QString, reading);
    Query ADOQname;
    const QString found = threeTalents ? ThreeTalentsReading(ADOQname, key)
                                       : NameNumberReading(ADOQname, key.toInt());
    QCOMPARE(found, reading);
    // The name query stays open on its last result, bound to KelBirth.dll.
    QVERIFY(ADOQname.isOpen());
    QCOMPARE(ADOQname.connectionString(), BirthConnectionString());
}

void LookupTests::birthTextTakesTheFirstOfSharedDays()
{
    QCOMPARE(BirthText(QStringLiteral("5月12日")), QStringLiteral("先写的一行"));
    QCOMPARE(BirthText(QStringLiteral("5月13日")), QString());
}

void LookupTests::yearTextIsDecoded()
{
    QCOMPARE(YearText(QStringLiteral("白羊座")),
             QStringLiteral("白羊座今年的运程：\n事业上冲劲十足。"));
    QCOMPARE(YearText(QStringLiteral("双鱼座")), QString());

    Query stored(FileConnectionString());
    stored.setSql(QStringLiteral("select content from xingzuo2007 where idxz = '金牛座'"));
    stored.open();
    QVERIFY(!stored.field(0).contains(QStringLiteral("金牛")));
}

// clang-format off
void LookupTests::starSignArticlesComeFromTheirKindsTable_data()
{
    QTest::addColumn<StarSignArticleKind>("kind");
    QTest::addColumn<QString>("table");
    QTest::newRow("0 情商解析") << StarSignArticleKind::EmotionalQuotient << "ndeq";
    QTest::newRow("1 星座实力") << StarSignArticleKind::Strength << "aiqing";
    QTest::newRow("2 星座名人") << StarSignArticleKind::Celebrities << "mingren";
    QTest::newRow("3 身体保健") << StarSignArticleKind::Health << "baojian";
    QTest::newRow("4 五大建议") << StarSignArticleKind::Advice << "qingxv";
    QTest::newRow("6 星座缺陷") << StarSignArticleKind::Flaws << "shiye";
}
// clang-format on

void LookupTests::starSignArticlesComeFromTheirKindsTable()
{
    QFETCH(StarSignArticleKind, kind);
    QFETCH(QString, table);
    QCOMPARE(StarSignArticle(QStringLiteral("白羊座"), kind),
             table + QStringLiteral("：白羊座<P>大写标记</P><b>其他标记</b>"));
    QCOMPARE(StarSignArticle(QStringLiteral("双鱼座"), kind), QString());
}

// clang-format off
void LookupTests::stripsLowerCaseParagraphTagsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("paragraphs") << "<p>一</p><p>二</p>"
                                << "一二";
    QTest::newRow("upper case and other tags stay") << "<P>一</P><br><p class=x>"
                                                    << "<P>一</P><br><p class=x>";
    QTest::newRow("opening tags go first") << "<</p>p>"
                                           << "<p>";
}
// clang-format on

void LookupTests::stripsLowerCaseParagraphTagsOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(StripParagraphTags(text), stripped);
}

// clang-format off
void LookupTests::articlesByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("title and text trimmed, inner lines kept")
        << "a1"
        << "姓名原理"
        << "　　首行缩进保留。\n第二行\n\n第四行";
    QTest::newRow("a code holding a single quote") << "a'1"
                                                   << "带引号的代码"
                                                   << "引号不会拆开字面量。";
    QTest::newRow("codes match exactly") << "A1"
                                         << "算命"
                                         << "";
    QTest::newRow("unknown code") << "ZX999"
                                  << "算命"
                                  << "";
}
// clang-format on

void LookupTests::articlesByCode()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const NoterArticle article = LookUpArticle(code);
    QCOMPARE(article.title, title);
    QCOMPARE(article.text, text);
}

void LookupTests::trimsBlanksButKeepsFullWidthIndent()
{
    QCOMPARE(TrimBlanks(QStringLiteral(" \t\r\n　　正文。 \n")), QStringLiteral("　　正文。"));
    QCOMPARE(TrimBlanks(QStringLiteral(" \n ")), QString());
}

// clang-format off
void LookupTests::missingFileEndsLookupsSilently_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Lookup>("lookup");
    QTest::newRow("bihua") << "KelFile.dll" << Lookup([] { CharStrokes(QStringLiteral("王")); });
    QTest::newRow("xingzuo2007") << "KelFile.dll"
                                 << Lookup([] { YearText(QStringLiteral("白羊座")); });
    QTest::newRow("ndeq") << "KelFile.dll" << Lookup([] {
        StarSignArticle(QStringLiteral("白羊座"), StarSignArticleKind::EmotionalQuotient);
    });
    QTest::newRow("birth") << "KelBirth.dll"
                           << Lookup([] { BirthText(QStringLiteral("5月12日")); });
    QTest::newRow("Noter") << "KelBirth.dll" << Lookup([] { LookUpArticle(QStringLiteral("a1")); });
    QTest::newRow("namefx") << "KelBirth.dll" << Lookup([] {
        Query ADOQname;
        try {
            NameNumberReading(ADOQname, 2);
        } catch (const SilentAbort&) {
            QVERIFY(!ADOQname.isOpen());
            throw;
        }
    });
    QTest::newRow("sancai") << "KelBirth.dll" << Lookup([] {
        Query ADOQname;
        ThreeTalentsReading(ADOQname, QStringLiteral("木火土"));
    });
}
// clang-format on

void LookupTests::missingFileEndsLookupsSilently()
{
    QFETCH(QString, fileName);
    QFETCH(Lookup, lookup);
    {
        DataFileRemoved removed(fileName);
        QVERIFY_THROWS_EXCEPTION(SilentAbort, lookup());
        QVERIFY(!QFileInfo::exists(DataFileBesideProgram(fileName)));
        // A lookup on another file still answers.
        if (fileName == QLatin1String("KelFile.dll"))
            QCOMPARE(BirthText(QStringLiteral("5月12日")), QStringLiteral("先写的一行"));
        else
            QCOMPARE(CharStrokes(QStringLiteral("王")), 4);
    }
    lookup(); // and answers again once the file is back
}
