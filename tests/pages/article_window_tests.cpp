#include "article_window_tests.h"

#include "data/connection_strings.h"
#include "data/query.h"
#include "data_fixture.h"
#include "pages/article_window.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

QList<TFrmNote*> articleWindows()
{
    QList<TFrmNote*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TFrmNote*>(widget))
            windows << window;
    }
    return windows;
}

} // namespace

void ArticleWindowTests::initTestCase()
{
    InstallFixtureDataFiles();
}

void ArticleWindowTests::cleanup()
{
    qDeleteAll(articleWindows());
}

void ArticleWindowTests::showsTheArticleInAModelessWindow()
{
    ShowArticle(QStringLiteral("a1"));
    QCOMPARE(articleWindows().size(), 1);
    TFrmNote* window = FrmNote;
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("姓名原理"));
    QCOMPARE(window->size(), QSize(552, 386));
    QVERIFY(window->RzMemo1->isReadOnly());
    QCOMPARE(window->RzMemo1->palette().color(QPalette::Base), QColor(239, 248, 254));
    QCOMPARE(window->RzMemo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void ArticleWindowTests::keepsInnerLineBreaksAndTrimsTheWhole()
{
    // The fixture's text starts with half-width blanks before a full-width indent and ends
    // with empty lines; inside it has an empty line.
    QPlainTextEdit box;
    QCOMPARE(LoadArticle(QStringLiteral("a1"), &box), QStringLiteral("姓名原理"));
    QCOMPARE(box.blockCount(), 4);
    QCOMPARE(box.toPlainText().split(u'\n'),
             QStringList({"　　首行缩进保留。", "第二行", "", "第四行"}));
}

void ArticleWindowTests::unknownCodeShowsAnEmptyBoxWithTheDefaultCaption()
{
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("上一篇"));
    QCOMPARE(LoadArticle(QStringLiteral("ZX999"), &box), QStringLiteral("算命"));
    QVERIFY(box.toPlainText().isEmpty());

    ShowArticle(QStringLiteral("A1")); // codes match exactly
    QCOMPARE(FrmNote->windowTitle(), QStringLiteral("算命"));
    QVERIFY(FrmNote->RzMemo1->toPlainText().isEmpty());
}

void ArticleWindowTests::everyCallOpensAnotherWindowFreedOnClose()
{
    for (int click = 0; click < 3; ++click)
        ShowArticle(QStringLiteral("a1"));
    const QList<TFrmNote*> windows = articleWindows();
    QCOMPARE(windows.size(), 3);
    for (TFrmNote* window : windows)
        QCOMPARE(window->windowTitle(), QStringLiteral("姓名原理"));

    // Closing the newest frees it and empties the reference; the others stay open.
    QPointer<TFrmNote> newest = FrmNote;
    newest->close();
    QTRY_VERIFY(newest.isNull());
    QVERIFY(FrmNote.isNull());
    QCOMPARE(articleWindows().size(), 2);
}

void ArticleWindowTests::databaseErrorShowsNoWindowAndNoMessage()
{
    MessageRecorder recorder;
    {
        DataFileRemoved removed(QStringLiteral("KelBirth.dll"));
        RunGuarded([] { ShowArticle(QStringLiteral("a1")); });
    }
    QCoreApplication::processEvents();
    QVERIFY(articleWindows().isEmpty());
    QVERIFY(recorder.infos.isEmpty());
    QVERIFY(recorder.errors.isEmpty());
}

// The articles the menus open are all in the program's own data file: our own articles of 600
// to 2000 characters in paragraphs, and the classics whole, to their last line.
void ArticleWindowTests::programContentHasEveryWiredArticle_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ending"); // a classic's last words; empty for our own articles
    const QStringList own = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "b1",   "c1",
                             "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "ZY002"};
    for (const QString& code : own)
        QTest::newRow(qPrintable(code)) << code << QString();
    for (int number = 1; number <= 15; ++number) {
        const QString code = QStringLiteral("XM%1").arg(number, 3, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(code)) << code << QString();
    }
    // The physiognomy, mole and palm articles: every code a menu item names, and two overviews.
    const auto numbered = [](const char* prefix, int last, QList<int> unused) {
        QStringList codes;
        for (int number = 1; number <= last; ++number) {
            if (!unused.contains(number))
                codes << QStringLiteral("%1%2").arg(prefix).arg(number, 3, 10, QLatin1Char('0'));
        }
        return codes;
    };
    const QStringList physiognomy = QStringList{"面相概述", "痣相概述"} +
                                    numbered("MX", 46, {11, 32}) + numbered("ZX", 15, {9, 11}) +
                                    numbered("SX", 26, {});
    for (const QString& code : physiognomy)
        QTest::newRow(qPrintable(code)) << code << QString();
    // clang-format off
    QTest::newRow("b2 三世因果经") << "b2" << "世世生生福不休";
    QTest::newRow("b3 心命歌") << "b3" << "天地自相保";
    QTest::newRow("b4 太上感应篇") << "b4" << "胡不勉而行之";
    QTest::newRow("b5 孝经") << "b5" << "孝子之事亲终矣";
    QTest::newRow("b6 孝悌歌") << "b6" << "子孝亲兮弟敬哥";
    QTest::newRow("b7 孝顺歌") << "b7" << "孝顺二字传天下";
    QTest::newRow("b8 亲恩歌") << "b8" << "及早承欢向膝前";
    QTest::newRow("b9 孝道良心歌") << "b9" << "再叫一声老妈妈";
    QTest::newRow("b10 闺训千字文") << "b10" << "寿享遐龄";
    QTest::newRow("b11 孔子与小儿论") << "b11" << "分明古圣现其身";
    QTest::newRow("b12 朱子治家格言") << "b12" << "庶乎近焉";
    QTest::newRow("b13 百忍歌") << "b13" << "一忍万祸皆灰烬";
    QTest::newRow("ZY001 周易全书") << "ZY001" << "濡其首，有孚失是";
    QTest::newRow("许负相法十六篇") << "许负相法十六篇" << "必有奸淫之事也";
    QTest::newRow("达摩祖师相法秘诀") << "达摩祖师相法秘诀" << "疑于身则死亡灾也";
    QTest::newRow("神曾国藩冰鉴") << "神曾国藩冰鉴" << "有一于此，前程退落，祸患再三矣";
    QTest::newRow("神相铁关刀") << "神相铁关刀" << "于我实属无益";
    QTest::newRow("鬼谷子神奇相法全书") << "鬼谷子神奇相法全书" << "欺我之言不诬矣";
    QTest::newRow("神相全编") << "神相全编" << "红黄主双亲喜庆";
    QTest::newRow("何知章") << "何知章" << "何知其人夭，气浊神枯了";
    QTest::newRow("麻衣相法") << "麻衣相法" << "乃庸相士也";
    // clang-format on
}

void ArticleWindowTests::programContentHasEveryWiredArticle()
{
    QFETCH(QString, code);
    QFETCH(QString, ending);
    Query query(ConnectionStringFor(
        QDir(QStringLiteral(MORAVEL_PROGRAM_DIR)).filePath(QStringLiteral("KelBirth.dll"))));
    query.setSql(QStringLiteral("select Tite,content from Noter where Cid = ") + QuotedSql(code));
    query.open();
    QVERIFY2(query.recordCount() == 1, "no article");
    QVERIFY(!query.field(0).trimmed().isEmpty());
    const QString text = query.field(1).trimmed();
    const bool classic = !ending.isEmpty() || (code.startsWith(u'b') && code != u"b1");
    if (classic) {
        QString words = text;
        while (!words.isEmpty() && QStringLiteral("。！？”’").contains(words.back()))
            words.chop(1);
        QVERIFY2(words.endsWith(ending), qPrintable(text.right(20)));
        return;
    }
    const QStringList paragraphs = text.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(paragraphs.size() >= 3, qPrintable(QString::number(paragraphs.size())));
    const qsizetype characters =
        QString(text).remove(QRegularExpression(QStringLiteral("[\\s　]"))).size();
    QVERIFY2(characters >= 600 && characters <= 2000, qPrintable(QString::number(characters)));
}
