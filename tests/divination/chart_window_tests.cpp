/*
 * Drives the three chart windows as a user would. The test opens each window shown and active,
 * fills its fields, clicks the draw button and reads back the chart area's plain text and the
 * fault label. It covers filling a form from a CurrentSubject, refusals that leave the chart alone
 * and move the focus to the bad field, and each way of casting. Windows are owned by unique_ptr
 * for the length of a test.
 */
#include "chart_window_tests.h"

#include "core/clock.h"
#include "core/current_subject.h"
#include "divination/liuyao_window.h"
#include "divination/meihua_window.h"
#include "divination/ziwei_window.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

#include <functional>
#include <memory>

namespace {

// The same moment chart_html_tests uses, whose four pillars are 己丑年 癸酉月 甲子日 庚午时.
const QDateTime moment(QDate(1949, 10, 1), QTime(12, 0));

CurrentSubject person()
{
    CurrentSubject subject;
    subject.Surname = QStringLiteral("张");
    subject.GivenName = QStringLiteral("三");
    subject.BirthDateText = QStringLiteral("1980-05-07");
    subject.BirthTimeText = QStringLiteral("时:08"); // the hour in GBK bytes 4 and 5
    return subject;
}

QString chartText(ChartWindow& window)
{
    return window.chartArea->toPlainText();
}

QString faultText(ChartWindow& window)
{
    return window.faultLabel->text();
}

void pressDraw(ChartWindow& window)
{
    // Clicking, rather than calling the draw code, runs the same path a user's press takes.
    QTest::mouseClick(window.drawButton, Qt::LeftButton);
}

// A window of each kind, shown and active, as the menu opens it.
template <typename Window, typename... Args> std::unique_ptr<Window> openWindow(Args&&... args)
{
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    // Turned off so that closing the window cannot delete an object the unique_ptr also owns.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    window->activateWindow();
    return window;
}

} // namespace

void ChartWindowTests::formsAreFilledFromThePerson()
{
    const CurrentSubject subject = person();
    auto meihua = openWindow<MeihuaChartWindow>(subject);
    QCOMPARE(meihua->nameField->text(), QStringLiteral("张三"));
    // The second argument seeds the window's coin tosser, as liuyaoByHandTossesSixTimes shows.
    auto liuyao = openWindow<LiuyaoChartWindow>(subject, 1);
    QCOMPARE(liuyao->nameField->text(), QStringLiteral("张三"));
    auto ziwei = openWindow<ZiweiChartWindow>(subject);
    QCOMPARE(ziwei->nameField->text(), QStringLiteral("张三"));
    QCOMPARE(ziwei->birthDate->date(), QDate(1980, 5, 7));
    // The hour 08 in BirthTimeText selects entry 8 of the hour list.
    QCOMPARE(ziwei->hourField->currentIndex(), 8);

    // Nobody entered: empty name, the chart form at its defaults.
    auto nobody = openWindow<ZiweiChartWindow>(CurrentSubject{});
    QVERIFY(nobody->nameField->text().isEmpty());
    QVERIFY(nobody->birthDate->date().isValid());
}

// Each row fills a window through `fill`, presses the draw button and expects the message and
// the field that takes the focus.
using Fill = std::function<QWidget*(ChartWindow*&, std::unique_ptr<QWidget>&)>;
// QTest::addColumn needs the type registered with the meta-type system.
Q_DECLARE_METATYPE(Fill)

void ChartWindowTests::badInputIsRefusedOnItsField_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("fault");

    // Each factory returns a Fill that builds its window only when the row runs. The Fill hands
    // back the window through `chart`, its ownership through `owner`, and the field that should
    // take the focus as its result.
    const auto meihua = [](const QString& first, const QString& second, const QString& third,
                           int field) -> Fill {
        return [=](ChartWindow*& chart, std::unique_ptr<QWidget>& owner) -> QWidget* {
            auto window = openWindow<MeihuaChartWindow>(CurrentSubject{});
            // Entry 1 is casting by numbers, which enables the number fields, as meihuaCasts
            // checks.
            window->castKind->setCurrentIndex(1);
            window->firstNumber->setText(first);
            window->secondNumber->setText(second);
            window->thirdNumber->setText(third);
            QWidget* fields[] = {window->firstNumber, window->secondNumber, window->thirdNumber};
            chart = window.get();
            owner = std::move(window);
            return fields[field];
        };
    };
    // The messages name the field, as ParseCastNumber builds them from its label.
    QTest::newRow("梅花: no first number") << meihua("", "3", "", 0) << "请填写第一个数。";
    QTest::newRow("梅花: letters")
        << meihua("5", "3a", "", 1) << "第二个数须是正整数，最多12位数字。";
    // The third number may be left empty, but zero is refused.
    QTest::newRow("梅花: zero as the third") << meihua("5", "3", "0", 2) << "第三个数须大于0。";

    // Kind 3 reads typed values, and kind 0 takes hand tosses through the toss button.
    const auto liuyao = [](int kind, const QString& lines, int tosses, bool tossField) -> Fill {
        return [=](ChartWindow*& chart, std::unique_ptr<QWidget>& owner) -> QWidget* {
            auto window = openWindow<LiuyaoChartWindow>(CurrentSubject{}, 5);
            window->momentField->setDateTime(moment);
            window->castKind->setCurrentIndex(kind);
            window->linesField->setText(lines);
            for (int toss = 0; toss < tosses; ++toss)
                QTest::mouseClick(window->tossButton, Qt::LeftButton);
            // When too few coins were tossed, the focus is expected on the toss button rather than
            // on the lines field.
            QWidget* field =
                tossField ? static_cast<QWidget*>(window->tossButton) : window->linesField;
            chart = window.get();
            owner = std::move(window);
            return field;
        };
    };
    QTest::newRow("六爻: five values")
        << liuyao(3, "78967", 0, false) << "填写了5个爻的数值；一卦六爻，须填六个，自初爻起。";
    QTest::newRow("六爻: a 5 among them")
        << liuyao(3, "789658", 0, false)
        << "“5”不是爻的数值：每爻只能是6（老阴）、7（少阳）、8（少阴）或9（老阳）。";
    // Two of six tosses leave 6 − 2 = 4 to go.
    QTest::newRow("六爻: two tosses only")
        << liuyao(0, "", 2, true) << "六爻还差4爻：请按“摇卦”再掷4次铜钱。";

    const auto ziwei = [](int year, int month, bool leap, int day, int field) -> Fill {
        return [=](ChartWindow*& chart, std::unique_ptr<QWidget>& owner) -> QWidget* {
            auto window = openWindow<ZiweiChartWindow>(CurrentSubject{});
            // Entry 1 switches the form to the lunar calendar.
            window->calendarField->setCurrentIndex(1);
            window->lunarYear->setValue(year);
            // The month and day lists start at index 0, hence month − 1 and day − 1.
            window->lunarMonth->setCurrentIndex(month - 1);
            window->leapMonth->setChecked(leap);
            window->lunarDay->setCurrentIndex(day - 1);
            // Field 0 is the year, 1 the leap-month box and 2 the day.
            QWidget* fields[] = {window->lunarYear, window->leapMonth, window->lunarDay};
            chart = window.get();
            owner = std::move(window);
            return fields[field];
        };
    };
    QTest::newRow("紫微: a leap month the year lacks")
        << ziwei(2023, 3, true, 1, 1) << "农历2023年没有闰三月（这一年闰二月）。";
    QTest::newRow("紫微: the 30th of a short month")
        << ziwei(2020, 4, true, 30, 2) << "农历2020年闰四月只有二十九天，没有三十。";
    QTest::newRow("紫微: before the calendar")
        << ziwei(1900, 11, false, 10, 0)
        << "农历日期须在1900年冬月十一至2050年冬月十八之间（公历1901年1月1日至2050年12月31日）。";
}

void ChartWindowTests::badInputIsRefusedOnItsField()
{
    QFETCH(Fill, fill);
    QFETCH(QString, fault);
    ChartWindow* chart = nullptr;
    std::unique_ptr<QWidget> owner;
    QWidget* field = fill(chart, owner);
    // The chart text is taken before drawing and compared after, so a refused draw must leave the
    // earlier chart as it was.
    const QString before = chartText(*chart);
    pressDraw(*chart);
    QCOMPARE(faultText(*chart), fault);
    QCOMPARE(chart->focusWidget(), field);
    QCOMPARE(chartText(*chart), before);
}

// Names are the user's: escaped, and shown as typed.
void ChartWindowTests::meihuaCasts()
{
    auto window = openWindow<MeihuaChartWindow>(CurrentSubject{});
    window->nameField->setText(QStringLiteral("<b>李四</b>"));
    window->castKind->setCurrentIndex(1);
    // Casting by numbers disables the moment and enables the number fields.
    QVERIFY(!window->momentField->isEnabled() && window->firstNumber->isEnabled());
    window->firstNumber->setText(QStringLiteral("5"));
    // The blanks around 3 are trimmed, as in castNumbers.
    window->secondNumber->setText(QStringLiteral(" 3 "));
    pressDraw(*window);
    QVERIFY(faultText(*window).isEmpty());
    const QString text = chartText(*window);
    QVERIFY2(text.startsWith(QStringLiteral("<b>李四</b>\n数字起卦")), qPrintable(text.left(80)));
    // 5 and 3 give 家人, as in meihuaByNumbers.
    QVERIFY(text.contains(QStringLiteral("风火家人")));

    // Entry 0 casts by the moment; 2001-01-11 16:30 gives 革, the classical example.
    window->castKind->setCurrentIndex(0);
    window->momentField->setDateTime(QDateTime(QDate(2001, 1, 11), QTime(16, 30)));
    pressDraw(*window);
    QVERIFY(chartText(*window).contains(QStringLiteral("农历庚辰年腊月十七 申时")));
    QVERIFY(chartText(*window).contains(QStringLiteral("泽火革")));
}

// Six clicks of 摇卦 make the six lines from the bottom up; the sixth draws the chart, and
// 重新摇卦 starts over.
void ChartWindowTests::liuyaoByHandTossesSixTimes()
{
    // Seed 20260425 is given again to CoinTosser below to reproduce the same six tosses.
    auto window = openWindow<LiuyaoChartWindow>(CurrentSubject{}, 20260425);
    window->momentField->setDateTime(moment);
    QVERIFY(window->tossButton->isEnabled() && !window->againButton->isEnabled());
    // Each of the first five clicks adds a line naming its toss, 第1次 to 第5次.
    for (int toss = 1; toss <= 5; ++toss) {
        QTest::mouseClick(window->tossButton, Qt::LeftButton);
        QVERIFY(chartText(*window).contains(QStringLiteral("第%1次").arg(toss)));
    }
    // The sixth click completes the hexagram, disables 摇卦 and enables 重新摇卦.
    QTest::mouseClick(window->tossButton, Qt::LeftButton);
    QVERIFY(!window->tossButton->isEnabled() && window->againButton->isEnabled());
    QCOMPARE(window->tosses().size(), 6);

    // A tosser with the same seed gives the same values, first toss first, so the expected main
    // hexagram can be computed apart from the window.
    CoinTosser same(20260425);
    std::array<int, 6> values{};
    for (int& value : values)
        value = same.toss().value();
    const std::optional<LiuyaoChart> expected = LiuyaoChartOf(values, moment);
    const QString text = chartText(*window);
    QVERIFY2(text.startsWith(QStringLiteral("铜钱摇卦")), qPrintable(text.left(80)));
    QVERIFY(text.contains(HexagramFullName(expected->main)));

    // 重新摇卦 clears the tosses and enables tossing again.
    QTest::mouseClick(window->againButton, Qt::LeftButton);
    QVERIFY(window->tosses().isEmpty() && window->tossButton->isEnabled());
}

void ChartWindowTests::liuyaoOtherCasts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("opening");
    // Kind 1 lets Moravel toss, kind 2 casts by the moment and kind 3 reads typed values.
    QTest::newRow("by Moravel") << 1 << ""
                                << "铜钱摇卦（由 Moravel 代摇）";
    QTest::newRow("by the moment") << 2 << ""
                                   << "时间起卦";
    QTest::newRow("typed") << 3 << "7 8 9 6 7 8"
                           << "报数起卦";
}

void ChartWindowTests::liuyaoOtherCasts()
{
    QFETCH(int, kind);
    QFETCH(QString, lines);
    QFETCH(QString, opening);
    auto window = openWindow<LiuyaoChartWindow>(CurrentSubject{}, 3);
    window->momentField->setDateTime(moment);
    window->castKind->setCurrentIndex(kind);
    // The toss button is disabled in all three kinds; only kind 3 enables the lines field.
    QCOMPARE(window->tossButton->isEnabled(), false);
    QCOMPARE(window->linesField->isEnabled(), kind == 3);
    window->linesField->setText(lines);
    pressDraw(*window);
    QVERIFY(faultText(*window).isEmpty());
    const QString text = chartText(*window);
    QVERIFY2(text.startsWith(opening), qPrintable(text.left(80)));
    QVERIFY(text.contains(QStringLiteral("己丑年 癸酉月 甲子日 庚午时")));
    // The typed 789678 gives 既济, as in liuyaoArrangement.
    if (kind == 3)
        QVERIFY(text.contains(QStringLiteral("本卦 水火既济")));
}

// A lunar birth gives the chart of its Gregorian day; switching the calendar carries the date.
void ChartWindowTests::ziweiFromALunarDate()
{
    // Held for the whole test, with the same day ziweiSquare draws its chart for.
    const ScopedToday today(QDate(2026, 6, 1));
    auto window = openWindow<ZiweiChartWindow>(person());
    window->sexField->setCurrentIndex(1);
    // Switching to lunar fills the lunar fields from the Gregorian birth date.
    window->calendarField->setCurrentIndex(1);
    QCOMPARE(window->lunarYear->value(), 1980); // 1980-05-07 is 三月廿三
    // 三月廿三 is month 3, day 23, at zero-based indexes 2 and 22.
    QCOMPARE(window->lunarMonth->currentIndex(), 2);
    QCOMPARE(window->lunarDay->currentIndex(), 22);
    pressDraw(*window);
    QVERIFY(faultText(*window).isEmpty());
    const QString lunarChart = chartText(*window);
    QVERIFY(lunarChart.contains(QStringLiteral("张三 的命盘")));

    window->calendarField->setCurrentIndex(0);
    QCOMPARE(window->birthDate->date(), QDate(1980, 5, 7));
    pressDraw(*window);
    // Switching back restores 1980-05-07, and drawing again gives exactly the chart the lunar form
    // gave.
    QCOMPARE(chartText(*window), lunarChart);
}
