#include "mobile_number_tests.h"

#include "core/errors.h"
#include "data_fixture.h"
#include "readings/mobile_dialog.h"
#include "readings/mobile_number.h"
#include "test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<TFrm_SJcs> openDialog()
{
    auto dialog = std::make_unique<TFrm_SJcs>();
    dialog->show();
    return dialog;
}

QStringList labelTexts(const TFrm_SJcs& dialog)
{
    return {dialog.RzLabel11->text(), dialog.RzLabel10->text(), dialog.RzLabel9->text(),
            dialog.RzLabel8->text()};
}

void compute(TFrm_SJcs& dialog, const QString& number)
{
    dialog.edtmun->clear();
    dialog.edtmun->insert(number);
    QTest::keyClick(dialog.edtmun, Qt::Key_Return);
}

// Fixture row 78 of shouji.
const QStringList row78{"13812345678", "春风得意，万事亨通", "吉",
                        "第一行：顺风顺水。\n第二行：贵人相助。"};

} // namespace

void MobileNumberTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void MobileNumberTests::keyIsLastFourDigitsModulo80_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("key");
    QTest::newRow("ending 5678") << "13812345678" << "78";
    QTest::newRow("ending 1234") << "13900001234" << "34";
    QTest::newRow("ending 0080") << "13900000080" << "0";
    QTest::newRow("ending 0000") << "13900000000" << "0";
    QTest::newRow("ending 9999") << "15999999999" << "79";
    QTest::newRow("eight digits: the eighth alone") << "13000005" << "5";
    QTest::newRow("nine digits") << "130000012" << "12";
}
// clang-format on

void MobileNumberTests::keyIsLastFourDigitsModulo80()
{
    QFETCH(QString, number);
    QFETCH(QString, key);
    QCOMPARE(MobileNumberKey(number), key);
}

// clang-format off
void MobileNumberTests::keyOfShortOrPastedTextIsAConversionError_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("converted");
    QTest::newRow("seven characters") << "1381234" << "";
    QTest::newRow("two characters") << "13" << "";
    QTest::newRow("pasted letters") << "1381234AB12" << "AB12";
}
// clang-format on

void MobileNumberTests::keyOfShortOrPastedTextIsAConversionError()
{
    QFETCH(QString, number);
    QFETCH(QString, converted);
    try {
        MobileNumberKey(number);
        QFAIL("no error raised");
    } catch (const ConversionError& error) {
        QCOMPARE(error.message(), ConversionMessage(converted));
    }
}

// clang-format off
void MobileNumberTests::inputChecks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "请输入11位手机号码！";
    QTest::newRow("starts with 13") << "13812345678" << "";
    QTest::newRow("starts with 159") << "15912345678" << "";
    QTest::newRow("starts with 18") << "18912345678" << "";
    QTest::newRow("starts with 14") << "14712345678" << "";
    QTest::newRow("starts with 17") << "17012345678" << "";
    QTest::newRow("starts with 19") << "19912345678" << "";
    QTest::newRow("a single digit") << "1" << "请输入11位手机号码！";
    QTest::newRow("ten digits") << "1381234567" << "请输入11位手机号码！";
    QTest::newRow("twelve digits") << "138123456789" << "请输入11位手机号码！";
    QTest::newRow("starts with 12") << "12812345678" << "请输入正确的手机号码！";
    QTest::newRow("starts with 2") << "23812345678" << "请输入正确的手机号码！";
    QTest::newRow("pasted letters") << "1381234AB12" << "请输入正确的手机号码！";
    QTest::newRow("full-width digits") << "１３８１２３４５６７８" << "请输入正确的手机号码！";
}
// clang-format on

void MobileNumberTests::inputChecks()
{
    QFETCH(QString, number);
    QFETCH(QString, message);
    QCOMPARE(MobileNumberInputError(number), message);
}

void MobileNumberTests::dialogShowsTheRowOfTheKey()
{
    MessageRecorder recorder;
    auto dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("手机号码测算"));
    QCOMPARE(dialog->size(), QSize(437, 300));
    QCOMPARE(labelTexts(*dialog), QStringList(4));

    QTest::keyClicks(dialog->edtmun, QStringLiteral("13812345678"));
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    QCOMPARE(labelTexts(*dialog), row78);

    dialog->edtmun->setText(QStringLiteral("18900000005"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(labelTexts(*dialog), (QStringList{"18900000005", "稳步前行", "吉", "一行"}));
    QVERIFY(recorder.infos.isEmpty());
    QVERIFY(recorder.errors.isEmpty());
}

void MobileNumberTests::dialogWithoutRowShowsOnlyTheNumber()
{
    auto dialog = openDialog();
    compute(*dialog, QStringLiteral("13812345678"));
    compute(*dialog, QStringLiteral("13900000001"));
    QCOMPARE(labelTexts(*dialog), (QStringList{"13900000001", "", "", ""}));
}

void MobileNumberTests::dialogChecksInOrderAndKeepsLabels()
{
    MessageRecorder recorder;
    auto dialog = openDialog();
    compute(*dialog, QStringLiteral("13812345678"));
    compute(*dialog, QStringLiteral("   "));
    compute(*dialog, QStringLiteral("12812345678"));
    QCOMPARE(recorder.infos, (QStringList{"请输入11位手机号码！", "请输入正确的手机号码！"}));
    QCOMPARE(labelTexts(*dialog), row78);
}

void MobileNumberTests::dialogNeverShowsAConversionMessage()
{
    MessageRecorder recorder;
    auto dialog = openDialog();
    compute(*dialog, QStringLiteral("13812345678"));
    compute(*dialog, QStringLiteral("1381234"));
    compute(*dialog, QStringLiteral("1381234ab12"));
    // Said before any conversion: never a raw conversion message.
    QCOMPARE(recorder.infos, (QStringList{"请输入11位手机号码！", "请输入正确的手机号码！"}));
    QVERIFY(recorder.errors.isEmpty());
    QCOMPARE(labelTexts(*dialog), row78);
    QVERIFY(dialog->isVisible());
}

void MobileNumberTests::missingDataFileEndsSilently()
{
    MessageRecorder recorder;
    auto dialog = openDialog();
    compute(*dialog, QStringLiteral("13812345678"));
    {
        DataFileRemoved removed(QStringLiteral("dream.dll"));
        QVERIFY(!LookupMobileReading(QStringLiteral("78")).has_value());
        compute(*dialog, QStringLiteral("13000000005"));
        QVERIFY(!QFile::exists(DataFileBesideProgram(QStringLiteral("dream.dll"))));
    }
    QCOMPARE(labelTexts(*dialog), row78);
    QVERIFY(recorder.infos.isEmpty());
    QVERIFY(recorder.errors.isEmpty());
}

void MobileNumberTests::keyFilterAndLength()
{
    auto dialog = openDialog();
    QTest::keyClicks(dialog->edtmun, QStringLiteral("1a3 8-0"));
    QCOMPARE(dialog->edtmun->text(), QStringLiteral("1380"));
    QTest::keyClicks(dialog->edtmun, QStringLiteral("0123456789"));
    QCOMPARE(dialog->edtmun->text(), QStringLiteral("13800123456"));
}
