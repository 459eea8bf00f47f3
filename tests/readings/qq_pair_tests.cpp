#include "qq_pair_tests.h"

#include "core/errors.h"
#include "data_fixture.h"
#include "readings/qq_pair.h"
#include "readings/qq_pair_dialog.h"
#include "test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<TFormQQpeidui> openDialog()
{
    auto dialog = std::make_unique<TFormQQpeidui>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false); // owned by the test
    dialog->show();
    return dialog;
}

void enter(TFormQQpeidui& dialog, const QString& own, const QString& other)
{
    dialog.QQ1->setText(own);
    dialog.QQ2->setText(other);
}

} // namespace

void QQPairTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void QQPairTests::keyFoldsTheDigitSum_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("key");
    QTest::newRow("15 + 30") << "12345" << "67890" << 45;
    QTest::newRow("swapped") << "67890" << "12345" << 45;
    QTest::newRow("ninety") << "99999" << "99999" << 90;
    QTest::newRow("twenty nines") << "9999999999" << "9999999999" << 80;
    QTest::newRow("zeros") << "00000" << "00000" << 0;
    QTest::newRow("exactly 100 stays") << "9999999999" << "55000" << 100;
    QTest::newRow("101 folds to 1") << "9999999999" << "56000" << 1;
}
// clang-format on

void QQPairTests::keyFoldsTheDigitSum()
{
    QFETCH(QString, own);
    QFETCH(QString, other);
    QFETCH(int, key);
    QCOMPARE(QQPairKey(own, other), key);
}

void QQPairTests::pastedNonDigitIsAConversionError()
{
    try {
        QQPairKey(QStringLiteral("12345"), QStringLiteral("12A45"));
        QFAIL("no error raised");
    } catch (const ConversionError& error) {
        QCOMPARE(error.message(), QStringLiteral("'A' is not a valid integer value"));
    }
}

// clang-format off
void QQPairTests::readingMatchesTheKeyBetweenCommas_data()
{
    // Fixture rows: ",5,12," reads "五与十二", ",15," reads "十五".
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("reading");
    QTest::newRow("5 matches the list of 5 and 12") << "00005" << "00000" << "五与十二";
    QTest::newRow("12 matches the same row") << "00039" << "00000" << "五与十二";
    QTest::newRow("15 is not 5") << "00069" << "00000" << "十五";
    QTest::newRow("no row for 45") << "12345" << "67890" << "";
    QTest::newRow("1 is not inside 15 or 12") << "9999999999" << "56000" << "";
}
// clang-format on

void QQPairTests::readingMatchesTheKeyBetweenCommas()
{
    QFETCH(QString, own);
    QFETCH(QString, other);
    QFETCH(QString, reading);
    QCOMPARE(QQPairReading(own, other), reading);
}

// clang-format off
void QQPairTests::checksComeInOrderWithTheirFocus_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ownFocused");
    QTest::newRow("own empty") << "" << "" << "请输入自己的QQ号码！" << true;
    QTest::newRow("own of four digits, other empty") << "1234" << "" << "请输入正确的QQ号码！" << true;
    QTest::newRow("own of eleven digits") << "12345678901" << "12345" << "请输入正确的QQ号码！" << true;
    QTest::newRow("other empty") << "12345" << "  " << "请输入对方的QQ号码！" << false;
    QTest::newRow("other of four digits") << "12345" << "1234" << "请输入正确的QQ号码！" << false;
}
// clang-format on

void QQPairTests::checksComeInOrderWithTheirFocus()
{
    QFETCH(QString, own);
    QFETCH(QString, other);
    QFETCH(QString, message);
    QFETCH(bool, ownFocused);
    MessageRecorder recorder;
    auto dialog = openDialog();
    dialog->RzLabel11->setText(QStringLiteral("旧结果"));
    enter(*dialog, own, other);
    (ownFocused ? dialog->QQ2 : dialog->QQ1)->setFocus();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.infos, QStringList{message});
    QCOMPARE(dialog->RzLabel11->text(), QStringLiteral("旧结果"));
    QCOMPARE(dialog->focusWidget(), ownFocused ? dialog->QQ1 : dialog->QQ2);
}

void QQPairTests::dialogShowsTheReadingOnClickOnly()
{
    MessageRecorder recorder;
    auto dialog = openDialog();
    QTest::keyClicks(dialog->QQ1, QStringLiteral("0000x5"));
    QTest::keyClicks(dialog->QQ2, QStringLiteral("00000"));
    QCOMPARE(dialog->QQ1->text(), QStringLiteral("00005"));
    QTest::keyClick(dialog->QQ2, Qt::Key_Return);
    QCOMPARE(dialog->RzLabel11->text(), QString());
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(dialog->RzLabel11->text(), QStringLiteral("五与十二"));

    // No matching row empties the label.
    enter(*dialog, QStringLiteral("12345"), QStringLiteral("67890"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(dialog->RzLabel11->text(), QString());
    QVERIFY(recorder.infos.isEmpty());
    QVERIFY(recorder.errors.isEmpty());
}

void QQPairTests::failuresKeepTheLabelAndReachTheErrorReport()
{
    MessageRecorder recorder;
    auto dialog = openDialog();
    enter(*dialog, QStringLiteral("00069"), QStringLiteral("00000"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(dialog->RzLabel11->text(), QStringLiteral("十五"));

    dialog->QQ2->clear();
    dialog->QQ2->insert(QStringLiteral("0001a"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.errors, QStringList{"'A' is not a valid integer value."});

    {
        DataFileRemoved removed(QStringLiteral("KelBirth.dll"));
        enter(*dialog, QStringLiteral("00005"), QStringLiteral("00000"));
        QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
        QVERIFY(!QFile::exists(DataFileBesideProgram(QStringLiteral("KelBirth.dll"))));
    }
    QCOMPARE(recorder.errors.size(), 2);
    QVERIFY(!recorder.errors.last().isEmpty());
    QCOMPARE(dialog->RzLabel11->text(), QStringLiteral("十五"));
    QVERIFY(dialog->isVisible());
}

void QQPairTests::dialogLayoutAndTabOrder()
{
    auto dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("QQ号码缘分配对"));
    QCOMPARE(dialog->QQ1->maxLength(), 18);
    QCOMPARE(dialog->QQ2->maxLength(), 18);
    QCOMPARE(dialog->RzLabel11->width(), 281);
    QVERIFY(!dialog->RzLabel11->wordWrap());
    QCOMPARE(NextTabStop(dialog->QQ1), static_cast<QWidget*>(dialog->QQ2));
    QCOMPARE(NextTabStop(dialog->QQ2), static_cast<QWidget*>(dialog->RzBitBtn1));
    QCOMPARE(NextTabStop(dialog->RzBitBtn1), static_cast<QWidget*>(dialog->RzBitBtn2));

    QPointer<TFormQQpeidui> freed = new TFormQQpeidui;
    freed->show();
    QTest::mouseClick(freed->RzBitBtn2, Qt::LeftButton);
    QTRY_VERIFY(freed.isNull());
}
