#include "net_name_dialog_tests.h"

#include "readings/mobile_dialog.h"
#include "readings/net_name.h"
#include "readings/net_name_dialog.h"
#include "readings/number_dialogs.h"
#include "readings/qq_pair_dialog.h"
#include "test_support.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<TFrmWangming> makeDialog()
{
    auto dialog = std::make_unique<TFrmWangming>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false); // owned by the test
    dialog->show();
    return dialog;
}

// Types as a user does: Latin characters on the keyboard, the others through the input method.
void type(QLineEdit* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, char(c.unicode()));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(c);
            QApplication::sendEvent(field, &commit);
        }
    }
}

QStringList labelTexts(const TFrmWangming& dialog)
{
    return {dialog.RzLabel11->text(), dialog.RzLabel8->text()};
}

} // namespace

void NetNameDialogTests::showsItsLayout()
{
    auto dialog = makeDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("网名与性格"));
    QCOMPARE(dialog->size(), QSize(395, 213));
    QVERIFY(
        !(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("RzLabel1"))->text(),
             QStringLiteral("输入网名："));
    QCOMPARE(dialog->findChild<QGroupBox*>(QStringLiteral("RzGroupBox2"))->title(),
             QStringLiteral("测算结果"));
    QCOMPARE(dialog->edtmun->width(), 144);
    QVERIFY(dialog->edtmun->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(dialog->RzBitBtn1->text(), QStringLiteral("测算"));
    QCOMPARE(dialog->RzBitBtn2->text(), QStringLiteral("关闭"));
    QCOMPARE(dialog->RzLabel8->size(), QSize(329, 75));
    QVERIFY(dialog->RzLabel8->wordWrap());
    QVERIFY(dialog->RzLabel8->geometry().top() > dialog->RzLabel11->geometry().bottom());
    QCOMPARE(labelTexts(*dialog), QStringList(2));
}

void NetNameDialogTests::readsTheNameOnEnterAndOnClick_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("labels");
    // clang-format off
    QTest::newRow("Chinese name") << "小明" << QStringList{"你的网名：小明", "你的性格：" + TraitOfLetter("m")};
    QTest::newRow("Latin letters show in upper case")
        << "xiaoming" << QStringList{"你的网名：XIAOMING", "你的性格：大丈夫主义者"};
    QTest::newRow("blanks around the name and the trait are trimmed")
        << "  大佛  " << QStringList{"你的网名：大佛", "你的性格：有抱负，志气高"};
    QTest::newRow("a last symbol leaves the trait empty")
        << "小明★" << QStringList{"你的网名：小明★", "你的性格："};
    // clang-format on
}

void NetNameDialogTests::readsTheNameOnEnterAndOnClick()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, labels);
    MessageRecorder recorder;
    auto dialog = makeDialog();
    type(dialog->edtmun, typed);
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    QCOMPARE(labelTexts(*dialog), labels);

    dialog->RzLabel11->clear();
    dialog->RzLabel8->clear();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(labelTexts(*dialog), labels);
    QVERIFY(recorder.infos.isEmpty());
    QVERIFY(recorder.errors.isEmpty());
    QVERIFY(dialog->isVisible());
}

void NetNameDialogTests::blankInputShowsMessageAndKeepsLabels()
{
    MessageRecorder recorder;
    auto dialog = makeDialog();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(recorder.infos, QStringList{"请输入你的网名！"});
    QCOMPARE(labelTexts(*dialog), QStringList(2));

    type(dialog->edtmun, QStringLiteral("小明"));
    QTest::keyClick(dialog->edtmun, Qt::Key_Enter);
    const QStringList shown = labelTexts(*dialog);
    dialog->edtmun->clear();
    type(dialog->edtmun, QStringLiteral("   "));
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    QCOMPARE(recorder.infos, (QStringList{"请输入你的网名！", "请输入你的网名！"}));
    QCOMPARE(labelTexts(*dialog), shown);
}

void NetNameDialogTests::acceptsAnyTextInUpperCaseUpTo18Characters()
{
    auto dialog = makeDialog();
    type(dialog->edtmun, QStringLiteral("a1!小 ★"));
    QCOMPARE(dialog->edtmun->text(), QStringLiteral("A1!小 ★"));
    dialog->edtmun->clear();
    type(dialog->edtmun, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(dialog->edtmun->text(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
}

void NetNameDialogTests::closingFreesTheDialog()
{
    enum class Way
    {
        Button,
        Escape,
        Close
    };
    for (const Way way : {Way::Button, Way::Escape, Way::Close}) {
        QPointer<TFrmWangming> dialog = new TFrmWangming;
        dialog->show();
        if (way == Way::Button)
            QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
        else if (way == Way::Escape)
            QTest::keyClick(dialog->edtmun, Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }
}

// A name like <u>qq</u> is a name, not markup: every label of the readings' dialogs shows its
// text as it stands, the user's input and the data files' texts alike.
void NetNameDialogTests::labelsShowTextAsItStands()
{
    auto dialog = makeDialog();
    dialog->edtmun->insert(QStringLiteral("<u>qq</u><b>"));
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(dialog->RzLabel11->text(), QStringLiteral("你的网名：<U>QQ</U><B>"));

    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::move(dialog));
    dialogs.push_back(std::make_unique<TFrmQQhm>());
    dialogs.push_back(std::make_unique<TFrm_onther>());
    dialogs.push_back(std::make_unique<TFrm_SJcs>());
    dialogs.push_back(std::make_unique<TFormQQpeidui>());
    for (const auto& each : dialogs) {
        const QList<QLabel*> labels = each->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels) {
            QVERIFY2(label->textFormat() == Qt::PlainText,
                     qPrintable(each->metaObject()->className() + (u' ' + label->objectName())));
        }
    }
}
