#include "core_tests.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/input_filters.h"
#include "core/show_info.h"
#include "core/window_manners.h"
#include "test_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <limits>

// clang-format off
void CoreTests::convertsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("leading zeros do not matter") << "00012" << qint64(12);
    QTest::newRow("explicit plus") << "+81" << qint64(81);
    QTest::newRow("negative") << "-5" << qint64(-5);
    QTest::newRow("eighteen nines") << "999999999999999999" << qint64(999999999999999999);
    QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
}
// clang-format on

void CoreTests::convertsIntegers()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(StrToInt64(text), value);
}

// clang-format off
void CoreTests::rejectsNonIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("lone sign") << "-";
    QTest::newRow("letters") << "ABC";
    QTest::newRow("inner blank") << "12 34";
    QTest::newRow("surrounding blanks") << " 81 ";
    QTest::newRow("one past the largest") << "9223372036854775808";
    QTest::newRow("one past the smallest") << "-9223372036854775809";
    QTest::newRow("full-width digits") << "１２";
}
// clang-format on

void CoreTests::rejectsNonIntegers()
{
    QFETCH(QString, text);
    try {
        StrToInt64(text);
        QFAIL("no error raised");
    } catch (const ConversionError& error) {
        QCOMPARE(error.message(), ConversionMessage(text));
    }
}

// clang-format off
void CoreTests::errorReportAppendsFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "Not found" << "Not found.";
    QTest::newRow("full stop stays single") << "Done." << "Done.";
    QTest::newRow("comma sorts before the full stop") << "a," << "a,";
    QTest::newRow("Chinese sorts after it") << "错误" << "错误.";
    QTest::newRow("a full-width mark ends a sentence") << "请输入数字！" << "请输入数字！";
    QTest::newRow("so does the full-width full stop") << "写入失败。" << "写入失败。";
    QTest::newRow("empty stays empty") << "" << "";
}
// clang-format on

void CoreTests::errorReportAppendsFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    MessageRecorder recorder;
    ReportError(message);
    QCOMPARE(recorder.errors, QStringList{shown});
}

void CoreTests::guardedCommandsEndQuietlyOrReport()
{
    MessageRecorder recorder;
    bool after = false;
    RunGuarded([&] {
        throw SilentAbort();
        after = true;
    });
    QVERIFY(!after);
    QVERIFY(recorder.errors.isEmpty());

    RunGuarded([] { StrToInt64(QStringLiteral("x")); });
    QCOMPARE(recorder.errors, QStringList{"请输入数字，“x”不是有效的整数！"});
}

void CoreTests::eventDispatchCatchesExceptions()
{
    MessageRecorder recorder;
    QTimer::singleShot(0, [] { throw SilentAbort(); });
    QTimer::singleShot(0, [] { throw AppError(QStringLiteral("数据库错误")); });
    QTRY_COMPARE(recorder.errors, QStringList{"数据库错误."});
}

void CoreTests::gbkRoundTrip()
{
    const QString text = QStringLiteral("阿中国ABC①θ");
    const QByteArray bytes = ToGbk(text);
    QCOMPARE(bytes.size(), 2 * 3 + 3 + 2 + 2);
    QCOMPARE(bytes.left(2), QByteArray("\xB0\xA2"));
    QCOMPARE(FromGbk(bytes), text);
}

void CoreTests::todayFollowsTheClockUnlessPinned()
{
    QCOMPARE(Today(), QDate::currentDate());
    {
        ScopedToday outer(QDate(2008, 6, 1));
        QCOMPARE(Today(), QDate(2008, 6, 1));
        {
            ScopedToday inner(QDate(1999, 12, 31));
            QCOMPARE(Today(), QDate(1999, 12, 31));
        }
        QCOMPARE(Today(), QDate(2008, 6, 1));
    }
    QCOMPARE(Today(), QDate::currentDate());
}

void CoreTests::numberFieldKeepsDigitsOnly()
{
    QLineEdit field;
    SetUpNumberField(&field, 18);
    QTest::keyClicks(&field, QStringLiteral("1a -2.3"));
    QCOMPARE(field.text(), QStringLiteral("123"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("12"));
    QTest::keyClicks(&field, QStringLiteral("34567890123456789"));
    QCOMPARE(field.text().size(), 18);
}

void CoreTests::numberFieldTakesPastedTextInUpperCase()
{
    QLineEdit field;
    SetUpNumberField(&field, 18);
    field.insert(QStringLiteral("abc 12"));
    QCOMPARE(field.text(), QStringLiteral("ABC 12"));
    field.clear();
    field.insert(QStringLiteral("12345678901234567890"));
    QCOMPARE(field.text(), QStringLiteral("123456789012345678"));
}

// An input method commits whole runs of text, letters and hanzi included; in a number field
// they pass the same filter as typed keys. What is still being composed is shown as usual.
void CoreTests::numberFieldFiltersInputMethodText()
{
    QLineEdit field;
    SetUpNumberField(&field, 18);
    field.show();
    QInputMethodEvent composing(QStringLiteral("yi"), {});
    QApplication::sendEvent(&field, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1a二3 ４"));
    QApplication::sendEvent(&field, &commit);
    QCOMPARE(field.text(), QStringLiteral("13"));

    QInputMethodEvent letters;
    letters.setCommitString(QStringLiteral("abc"));
    QApplication::sendEvent(&field, &letters);
    QCOMPARE(field.text(), QStringLiteral("13"));
}

// The application object loads Qt's own texts in Chinese, whatever the system's language.
void CoreTests::qtOwnTextsAreChinese()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("？"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    QVERIFY(box.button(QMessageBox::Yes)->text().startsWith(u'是'));
    QVERIFY(box.button(QMessageBox::No)->text().startsWith(u'否'));

    QCalendarWidget picker;
    picker.setSelectedDate(QDate(1980, 5, 7));
    picker.show();
    const auto* month = picker.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    QCOMPARE(month->text(), QStringLiteral("五月"));
    QCOMPARE(picker.locale().dayName(1, QLocale::LongFormat), QStringLiteral("星期一"));

    // The kind of a folder in a file dialog's list, which Qt's translation leaves out.
    QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("文件夹"));
}

namespace {

// A secondary window of the kind the pages open: a field and a button.
class TwinWindow : public QWidget
{
public:
    TwinWindow() : QWidget(nullptr, Qt::Window)
    {
        resize(300, 200);
        field = new QLineEdit(this);
        button = new QPushButton(QStringLiteral("测算"), this);
        button->move(0, 40);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QLineEdit* field;
    QPushButton* button;
    int clicks = 0;
};

} // namespace

void CoreTests::windowMannersKeysAndFocus()
{
    TwinWindow window;
    SetUpWindowManners(&window, {.firstField = window.field, .defaultButton = window.button});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.field);
    QTest::keyClick(window.field, Qt::Key_Return);
    QCOMPARE(window.clicks, 1);
    QTest::keyClick(window.field, Qt::Key_Escape);
    QVERIFY(!window.isVisible());

    // A dialog rejects on Esc, whatever child has the focus.
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    SetUpWindowManners(&dialog, {.firstField = field});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// A second window of a kind opens down and right of the first; any window stays whole on the
// screen.
void CoreTests::windowsCascadeAndStayOnScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TwinWindow first;
    TwinWindow second;
    TwinWindow third;
    for (TwinWindow* window : {&first, &second, &third}) {
        SetUpWindowManners(window);
        window->move(area.topLeft() + QPoint(100, 100));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QCOMPARE(second.pos() - first.pos(), QPoint(24, 24));
    QCOMPARE(third.pos() - second.pos(), QPoint(24, 24));

    TwinWindow late;
    SetUpWindowManners(&late);
    late.move(area.bottomRight() - QPoint(50, 50));
    late.show();
    QVERIFY(QTest::qWaitForWindowExposed(&late));
    QVERIFY2(area.contains(late.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(late.x()).arg(late.y())));
}

// A message box stands centred on the window that raised it and is wide enough for its caption.
void CoreTests::messageBoxesCentreOnTheirWindow()
{
    QWidget raising;
    raising.setGeometry(30, 40, 600, 450);
    raising.show();
    QVERIFY(QTest::qWaitForWindowActive(&raising));
    const QString caption = QStringLiteral("一个相当长的标题，比消息本身长得多");
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        checked = true;
        QCOMPARE(box->windowTitle(), caption);
        QVERIFY(box->width() > box->fontMetrics().horizontalAdvance(caption) + 60);
        QVERIFY(
            (box->frameGeometry().center() - raising.frameGeometry().center()).manhattanLength() <=
            2);
        box->close();
    });
    ShowMessageBox(QMessageBox::Information, caption, QStringLiteral("短"));
    QVERIFY(checked);
}
