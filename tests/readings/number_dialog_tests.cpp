#include "number_dialog_tests.h"

#include "readings/number_dialogs.h"
#include "readings/number_fortune.h"
#include "test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<NumberDialog> makeDialog(const QString& kind)
{
    std::unique_ptr<NumberDialog> dialog;
    if (kind == QLatin1String("qq"))
        dialog.reset(new TFrmQQhm);
    else
        dialog.reset(new TFrm_onther);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false); // owned by the test
    dialog->show();
    return dialog;
}

QStringList labelTexts(const NumberDialog& dialog)
{
    return {dialog.RzLabel11->text(), dialog.RzLabel10->text(), dialog.RzLabel9->text(),
            dialog.RzLabel8->text()};
}

void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("QQ number") << "qq";
    QTest::newRow("any number") << "any";
}

} // namespace

// clang-format off
void NumberDialogTests::showsItsOwnTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("numberCaption");
    QTest::addColumn<int>("height");
    QTest::newRow("QQ number") << "qq" << "QQ号码测试" << "QQ号码：" << "qq号码是：" << 270;
    QTest::newRow("any number") << "any" << "任意号码分析" << "任意号码：" << "输入号码是：" << 271;
}
// clang-format on

void NumberDialogTests::showsItsOwnTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(QString, numberCaption);
    QFETCH(int, height);
    auto dialog = makeDialog(kind);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), QSize(388, height));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("RzLabel1"))->text(), prompt);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("RzLabel2"))->text(), numberCaption);
    QCOMPARE(dialog->RzBitBtn1->text(), QStringLiteral("测算"));
    QCOMPARE(dialog->RzBitBtn2->text(), QStringLiteral("关闭"));
    QCOMPARE(dialog->edtmun->maxLength(), 18);
    QCOMPARE(labelTexts(*dialog), QStringList(4));
    QVERIFY(dialog->RzLabel8->wordWrap());
}

void NumberDialogTests::computesOnEnterAndOnClick_data()
{
    addKinds();
}

void NumberDialogTests::computesOnEnterAndOnClick()
{
    QFETCH(QString, kind);
    MessageRecorder recorder;
    auto dialog = makeDialog(kind);
    QTest::keyClicks(dialog->edtmun, QStringLiteral("123456789"));
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    const QStringList expected{"123456789", "安乐自来，自然吉祥，力行不懈，终必成功", "吉",
                               PersonalityText(Personality::B)};
    QCOMPARE(labelTexts(*dialog), expected);

    dialog->edtmun->clear();
    QTest::keyClicks(dialog->edtmun, QStringLiteral("81"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    const NumberReading entry0 = SplitNumberFortune(NumberFortuneEntry(0));
    QCOMPARE(labelTexts(*dialog),
             (QStringList{"81", entry0.verdict, entry0.fortuneWord, entry0.personality}));
    QVERIFY(recorder.infos.isEmpty());
    QVERIFY(recorder.errors.isEmpty());
}

// clang-format off
void NumberDialogTests::emptyInputShowsMessageAndKeepsLabels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("QQ number") << "qq" << "请输入你的QQ号码！";
    QTest::newRow("any number") << "any" << "请输入你的号码！";
}
// clang-format on

void NumberDialogTests::emptyInputShowsMessageAndKeepsLabels()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    MessageRecorder recorder;
    auto dialog = makeDialog(kind);
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    QCOMPARE(recorder.infos, QStringList{message});
    QCOMPARE(labelTexts(*dialog), QStringList(4));

    QTest::keyClicks(dialog->edtmun, QStringLiteral("0"));
    QTest::keyClick(dialog->edtmun, Qt::Key_Enter);
    const QStringList shown = labelTexts(*dialog);
    dialog->edtmun->setText(QStringLiteral("   "));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.infos, (QStringList{message, message}));
    QCOMPARE(labelTexts(*dialog), shown);
}

void NumberDialogTests::pastedTextIsTrimmedOrReported()
{
    MessageRecorder recorder;
    auto dialog = makeDialog(QStringLiteral("qq"));
    dialog->edtmun->insert(QStringLiteral(" 81 "));
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    QCOMPARE(dialog->RzLabel11->text(), QStringLiteral("81"));
    QCOMPARE(dialog->RzLabel10->text(), SplitNumberFortune(NumberFortuneEntry(0)).verdict);
    const QStringList shown = labelTexts(*dialog);

    dialog->edtmun->clear();
    dialog->edtmun->insert(QStringLiteral("12ab"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.errors, QStringList{"请输入数字，“12AB”不是有效的整数！"});
    QCOMPARE(labelTexts(*dialog), shown);
    QVERIFY(dialog->isVisible());
    QVERIFY(recorder.infos.isEmpty());
}

void NumberDialogTests::negativeNumberShowsFallbackInLastLabel()
{
    auto dialog = makeDialog(QStringLiteral("any"));
    dialog->edtmun->insert(QStringLiteral("-5"));
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    QCOMPARE(labelTexts(*dialog),
             (QStringList{"-5", "", "", QStringLiteral("对不起,此号不在分解之类。")}));
}

void NumberDialogTests::keyFilterAndLength()
{
    auto dialog = makeDialog(QStringLiteral("qq"));
    QTest::keyClicks(dialog->edtmun, QStringLiteral("a -x"));
    QCOMPARE(dialog->edtmun->text(), QString());
    QTest::keyClicks(dialog->edtmun, QStringLiteral("1234567890123456789"));
    QCOMPARE(dialog->edtmun->text(), QStringLiteral("123456789012345678"));
}

void NumberDialogTests::closingFreesTheDialog()
{
    for (const bool useButton : {true, false}) {
        QPointer<NumberDialog> dialog = new TFrmQQhm;
        dialog->show();
        if (useButton)
            QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }
}
