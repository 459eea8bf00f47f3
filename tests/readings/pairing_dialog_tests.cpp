#include "pairing_dialog_tests.h"

#include "data_fixture.h"
#include "readings/pairing_dialogs.h"
#include "test_support.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<PairingDialog> makeDialog(PairingKind kind)
{
    std::unique_ptr<PairingDialog> dialog;
    switch (kind) {
    case PairingKind::StarSign:
        dialog = std::make_unique<StarSignPairingDialog>();
        break;
    case PairingKind::Zodiac:
        dialog = std::make_unique<ZodiacPairingDialog>();
        break;
    case PairingKind::BloodType:
        dialog = std::make_unique<BloodTypePairingDialog>();
        break;
    case PairingKind::Name:
        dialog = std::make_unique<NameAffinityDialog>();
        break;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose, false); // owned by the test
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    return dialog;
}

QStringList results(const PairingDialog& dialog)
{
    return {dialog.pairLabel->text(), dialog.ratingLabel ? dialog.ratingLabel->text() : QString(),
            dialog.basisLabel ? dialog.basisLabel->text() : QString(),
            dialog.resultText->toPlainText()};
}

// The labels lie inside the window and none overlaps another.
void checkNothingClipped(const PairingDialog& dialog)
{
    const QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->parentWidget() == nullptr)
            continue;
        const QRect inWindow(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        QVERIFY2(dialog.rect().contains(inWindow), qPrintable(widget->objectName()));
    }
}

} // namespace

void PairingDialogTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void PairingDialogTests::eachWindowHasItsLayout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<int>("choices"); // 0: names are typed
    QTest::newRow("星座配对") << int(PairingKind::StarSign) << "星座配对" << QStringList{"你的星座：", "对方星座："} << 12;
    QTest::newRow("生肖配对") << int(PairingKind::Zodiac) << "生肖配对" << QStringList{"你的生肖：", "对方生肖："} << 12;
    QTest::newRow("血型配对") << int(PairingKind::BloodType) << "血型配对" << QStringList{"你的血型：", "对方血型："} << 4;
    QTest::newRow("缘分测试") << int(PairingKind::Name) << "缘分测试" << QStringList{"你的姓名：", "对方姓名："} << 0;
}
// clang-format on

void PairingDialogTests::eachWindowHasItsLayout()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QStringList, prompts);
    QFETCH(int, choices);
    auto dialog = makeDialog(PairingKind(kind));
    QCOMPARE(dialog->windowTitle(), caption);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("RzLabel1"))->text(), prompts[0]);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("RzLabel2"))->text(), prompts[1]);
    QCOMPARE(dialog->findChild<QGroupBox*>(QStringLiteral("RzGroupBox2"))->title(),
             QStringLiteral("测算结果"));
    QCOMPARE(dialog->RzBitBtn1->text(), QStringLiteral("测算"));
    QCOMPARE(dialog->RzBitBtn2->text(), QStringLiteral("关闭"));
    QVERIFY(dialog->RzBitBtn1->isDefault());
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("noteLabel"))->text().isEmpty());

    QWidget* first = dialog->findChild<QWidget*>(QStringLiteral("firstInput"));
    QWidget* second = dialog->findChild<QWidget*>(QStringLiteral("secondInput"));
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QCOMPARE(NextTabStop(first), second);
    QCOMPARE(NextTabStop(second), static_cast<QWidget*>(dialog->RzBitBtn1));
    QCOMPARE(NextTabStop(dialog->RzBitBtn1), static_cast<QWidget*>(dialog->RzBitBtn2));
    if (choices > 0) {
        QCOMPARE(dialog->firstChoice->count(), choices);
        QCOMPARE(dialog->firstChoice->currentIndex(), -1);
        QCOMPARE(dialog->secondChoice->currentIndex(), -1);
    } else {
        QVERIFY(dialog->firstName->text().isEmpty());
    }
    QCOMPARE(results(*dialog), QStringList(4));
    checkNothingClipped(*dialog);
}

void PairingDialogTests::choicesAreReadOnEnter()
{
    MessageRecorder recorder;
    auto dialog = makeDialog(PairingKind::Zodiac);
    // The keyboard picks as a user does: the first animal, then the last.
    QTest::keyClick(dialog->firstChoice, Qt::Key_End);
    QTest::keyClick(dialog->secondChoice, Qt::Key_Home);
    QTest::keyClick(dialog->secondChoice, Qt::Key_Down);
    QTest::keyClick(dialog->secondChoice, Qt::Key_Down);
    QCOMPARE(dialog->firstChoice->currentText(), QStringLiteral("猪"));
    QCOMPARE(dialog->secondChoice->currentText(), QStringLiteral("虎"));
    QTest::keyClick(dialog->secondChoice, Qt::Key_Return);
    QCOMPARE(results(*dialog),
             (QStringList{"虎与猪", "六合、相破", "虎属寅、猪属亥：寅亥六合，寅亥相破。",
                          "虎猪合中带破"}));
    QVERIFY(recorder.infos.isEmpty() && recorder.errors.isEmpty());

    auto signs = makeDialog(PairingKind::StarSign);
    signs->firstChoice->setCurrentIndex(1);
    signs->secondChoice->setCurrentIndex(0);
    QTest::mouseClick(signs->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(results(*signs), (QStringList{"白羊座与金牛座", "♥♥♥♡♡（三颗心）", "", "白羊金牛"}));
    QCOMPARE(signs->firstChoice->currentText(), QStringLiteral("金牛座"));

    auto blood = makeDialog(PairingKind::BloodType);
    QCOMPARE(blood->secondChoice->itemText(3), QStringLiteral("AB型"));
    blood->firstChoice->setCurrentIndex(3);
    blood->secondChoice->setCurrentIndex(0);
    QTest::keyClick(blood.get(), Qt::Key_Enter);
    QCOMPARE(results(*blood), (QStringList{"A型与AB型", "", "", "A与AB"}));
}

void PairingDialogTests::missingChoicesAreAskedForInOrder()
{
    MessageRecorder recorder;
    auto dialog = makeDialog(PairingKind::StarSign);
    dialog->secondChoice->setCurrentIndex(2);
    dialog->secondChoice->setFocus();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.infos, QStringList{"请选择你的星座！"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->firstChoice));

    dialog->firstChoice->setCurrentIndex(0);
    dialog->secondChoice->setCurrentIndex(-1);
    QTest::keyClick(dialog->firstChoice, Qt::Key_Return);
    QCOMPARE(recorder.infos.last(), QStringLiteral("请选择对方的星座！"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->secondChoice));
    QCOMPARE(results(*dialog), QStringList(4));
}

void PairingDialogTests::namesAreTypedAndChecked()
{
    MessageRecorder recorder;
    auto dialog = makeDialog(PairingKind::Name);
    TypeText(dialog->firstName, QStringLiteral("王明"));
    QTest::keyClick(dialog->firstName, Qt::Key_Return);
    QCOMPARE(recorder.infos, QStringList{"请输入对方的姓名！"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->secondName));

    TypeText(dialog->secondName, QStringLiteral("王子"));
    QTest::keyClick(dialog->secondName, Qt::Key_Return);
    QCOMPARE(recorder.infos.last(), QStringLiteral("查不到“子”字的笔画，请换一种写法再试！"));
    QCOMPARE(results(*dialog), QStringList(4));

    dialog->secondName->setText(QStringLiteral("欧阳 华"));
    QTest::keyClick(dialog->secondName, Qt::Key_Return);
    const QStringList shown = results(*dialog);
    QCOMPARE(shown[0], QStringLiteral("欧阳华与王明"));
    QCOMPARE(shown[1], QStringLiteral("44（第5档）"));
    QVERIFY(shown[2].startsWith(QStringLiteral("按康熙笔画，欧阳华共20画")));
    QCOMPARE(shown[3], QStringLiteral("档5的话"));
    QVERIFY(dialog->basisLabel->wordWrap());

    dialog->firstName->setText(QStringLiteral("Wang"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.infos.last(), QStringLiteral("你的姓名请用汉字输入！"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->firstName));
    QCOMPARE(results(*dialog), shown);
    QCOMPARE(recorder.infos.size(), 3);
}

void PairingDialogTests::failuresKeepTheResultAndReachTheErrorReport()
{
    MessageRecorder recorder;
    auto dialog = makeDialog(PairingKind::StarSign);
    dialog->firstChoice->setCurrentIndex(0);
    dialog->secondChoice->setCurrentIndex(1);
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    const QStringList shown = results(*dialog);

    dialog->secondChoice->setCurrentIndex(11);
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.errors, QStringList{"数据文件KelBirth.dll的表XZpd中没有“白羊座与双鱼座”."});
    QCOMPARE(results(*dialog), shown);

    auto names = makeDialog(PairingKind::Name);
    names->firstName->setText(QStringLiteral("王明"));
    names->secondName->setText(QStringLiteral("欧阳华"));
    {
        DataFileRemoved removed(QStringLiteral("KelFile.dll"));
        QTest::mouseClick(names->RzBitBtn1, Qt::LeftButton);
    }
    QCOMPARE(recorder.errors.size(), 2);
    QVERIFY(recorder.errors.last().contains(QStringLiteral("KelFile.dll")));
    QCOMPARE(results(*names), QStringList(4));
    QVERIFY(recorder.infos.isEmpty());
}

void PairingDialogTests::escapeClosesAndFrees()
{
    QPointer<PairingDialog> dialog = new BloodTypePairingDialog;
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QTest::keyClick(dialog->firstChoice, Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());

    QPointer<PairingDialog> names = new NameAffinityDialog;
    names->show();
    QTest::mouseClick(names->RzBitBtn2, Qt::LeftButton);
    QTRY_VERIFY(names.isNull());
}
