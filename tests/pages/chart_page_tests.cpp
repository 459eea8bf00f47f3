#include "chart_page_tests.h"

#include "core/clock.h"
#include "core/current_subject.h"
#include "pages/bazi_chart_window.h"
#include "pages/chart_page.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimeEdit>

namespace {

// The chart as a reader sees it: the rich text laid out, cells in reading order, blanks folded.
QString visibleText(const QString& html)
{
    QTextDocument document;
    document.setDefaultStyleSheet(ChartWindow::ChartStyleSheet());
    document.setHtml(html);
    return document.toPlainText().simplified();
}

QString shownText(const ChartWindow& window)
{
    return window.chartArea->toPlainText().simplified();
}

QList<ChartWindow*> chartWindows()
{
    QList<ChartWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ChartWindow*>(widget))
            windows << window;
    }
    return windows;
}

// A chart whose renderer refuses an empty field, as a chart with free input would.
class NumberChart : public ChartWindow
{
public:
    NumberChart()
        : ChartWindow(QStringLiteral("梅花易数"), QStringLiteral("TestNumberChart"), nullptr)
    {
        numbers = new QLineEdit(formArea);
        addFormRow(QStringLiteral("数字"), withRemark(numbers, QStringLiteral("两个数")));
        other = new QLineEdit(formArea);
        addFormRow(QStringLiteral("其他"), other);
    }
    QLineEdit* numbers = nullptr;
    QLineEdit* other = nullptr;

protected:
    Drawing drawChart() override
    {
        if (numbers->text().isEmpty())
            return {{}, QStringLiteral("请输入两个数。"), numbers};
        return {QStringLiteral("<p class=\"head\">本卦</p><p>%1</p>")
                    .arg(numbers->text().toHtmlEscaped()),
                {},
                nullptr};
    }
};

} // namespace

void ChartPageTests::cleanup()
{
    qDeleteAll(chartWindows());
}

void ChartPageTests::formTakesTheSubjectsBirth()
{
    CurrentSubject subject;
    QVERIFY(!ChartRequestFromSubject(subject));

    subject.Surname = QStringLiteral("欧阳");
    subject.GivenName = QStringLiteral("明华");
    subject.BirthDateText = QStringLiteral("1980-05-07");
    subject.BirthTimeText = QStringLiteral("时:08");
    const std::optional<ChartRequest> request = ChartRequestFromSubject(subject);
    QVERIFY(request);
    QCOMPARE(request->name, QStringLiteral("欧阳明华"));
    QCOMPARE(request->date, QDate(1980, 5, 7));
    QCOMPARE(request->time, QTime(8, 0));

    // An hour that cannot be read leaves midnight.
    subject.BirthTimeText = QStringLiteral("时:xx");
    QCOMPARE(ChartRequestFromSubject(subject)->time, QTime(0, 0));
}

void ChartPageTests::chartShowsEveryPart()
{
    const ChartRequest request{QStringLiteral("张 三"), QDate(2024, 2, 4), QTime(17, 27), Sex::Male,
                               LateZiHour::NextDay};
    const std::optional<QString> html = FourPillarsChartHtml(request, QDate(2026, 6, 1));
    QVERIFY(html);
    const QString text = visibleText(*html);
    for (
        const char* expected : {
            "张 三 乾造（男） 公历 2024年2月4日 17:27（北京时间） 农历腊月廿五 属龙",
            "生于立春（2月4日 16:27）之后、惊蛰（3月5日 10:23）之前 · 23点起算作次日",
            "年柱 月柱 日柱 时柱 十神 七杀 偏印 日主 伤官 天干 甲 丙 戊 辛 地支 辰 寅 戌 酉",
            "藏干 戊 比肩 乙 正官 癸 正财 甲 七杀 丙 偏印 戊 比肩 戊 比肩 辛 伤官 丁 正印 辛 伤官",
            "纳音 覆灯火 炉中火 平地木 石榴木",
            "木 2 火 1 土 3 金 2 水 0",
            "日主 戊土（阳土） 五行缺水",
            "大运 顺排，出生后9年10个月24天16小时起运，2033年12月29日交运 "
            "2033 10岁 2043 20岁 2053 30岁 2063 40岁 2073 50岁 2083 60岁 2093 70岁 2103 80岁",
            "丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 正印 比肩 劫财",
            "流年 自2026年起十年，年龄按虚岁 2026 3岁 2027 4岁 2028 5岁 2029 6岁 2030 7岁 2031 8岁 "
            "2032 9岁 2033 10岁 2034 11岁 2035 12岁 丙午 丁未 戊申",
        }) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }
    // This year's luck year, and the luck pillar it falls in (none yet: luck starts in 2033).
    QVERIFY(html->contains(QStringLiteral("<td align=\"center\" class=\"now\">2026 ")));
    QCOMPARE(html->count(QStringLiteral("class=\"now\"")), 3);
}

void ChartPageTests::chartOutsideTheRangeIsRefused()
{
    ChartRequest request;
    request.date = QDate(1900, 12, 31);
    request.time = QTime(12, 0);
    QVERIFY(!FourPillarsChartHtml(request, QDate(2026, 6, 1)));
    request.date = QDate(1901, 1, 1);
    QVERIFY(FourPillarsChartHtml(request, QDate(2026, 6, 1)));
}

void ChartPageTests::userTextIsEscaped()
{
    ChartRequest request{QStringLiteral("<b>\"&'"), QDate(2000, 1, 1), QTime(12, 0), Sex::Female,
                         LateZiHour::SameDay};
    const QString html = *FourPillarsChartHtml(request, QDate(2026, 6, 1));
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;&quot;&amp;'")));
    const QString text = visibleText(html);
    QVERIFY2(text.startsWith(QStringLiteral("<b>\"&' 坤造（女）")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("夜子时日柱仍用当日")));
}

void ChartPageTests::windowDrawsTheFormsBirth()
{
    const ScopedToday today(QDate(2026, 6, 1));
    ChartRequest defaults;
    defaults.name = QStringLiteral("欧阳明华");
    defaults.date = QDate(1980, 5, 7);
    defaults.time = QTime(8, 0);
    QPointer<BaziChartWindow> window = ShowBaziChart(defaults);
    QCOMPARE(FrmBaziChart.data(), window.data());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("四柱八字排盘"));
    QCOMPARE(window->titleLabel->text(), QStringLiteral("四柱八字排盘"));
    QCOMPARE(QApplication::focusWidget(), window->NameEdit);
    QCOMPARE(window->NameEdit->text(), QStringLiteral("欧阳明华"));
    QCOMPARE(window->BirthDateEdit->date(), QDate(1980, 5, 7));
    QCOMPARE(window->BirthDateEdit->minimumDate(), QDate(1901, 1, 1));
    QCOMPARE(window->BirthDateEdit->maximumDate(), QDate(2050, 12, 31));
    QCOMPARE(window->BirthTimeEdit->time(), QTime(8, 0));
    QVERIFY(window->MaleButton->isChecked());
    QCOMPARE(window->LateZiBox->currentIndex(), 0);
    // Before the first chart the area explains the form.
    QVERIFY(shownText(*window).contains(QStringLiteral("开始排盘")));

    // Enter in a field draws the chart of what the form holds.
    QTest::keyClick(window->NameEdit, Qt::Key_Return);
    QVERIFY2(shownText(*window).contains(
                 QStringLiteral("欧阳明华 乾造（男） 公历 1980年5月7日 08:00（北京时间）")),
             qPrintable(shownText(*window)));

    // Another birth, drawn with the button.
    window->FemaleButton->setChecked(true);
    window->BirthDateEdit->setDate(QDate(2024, 2, 4));
    window->BirthTimeEdit->setTime(QTime(17, 27));
    window->LateZiBox->setCurrentIndex(1);
    QTest::mouseClick(window->drawButton, Qt::LeftButton);
    const QString chart = shownText(*window);
    QVERIFY2(chart.contains(QStringLiteral("坤造（女） 公历 2024年2月4日 17:27")),
             qPrintable(chart));
    QVERIFY(chart.contains(QStringLiteral("夜子时日柱仍用当日")));
    // A yang year and a woman: backward from 丙寅.
    QVERIFY(chart.contains(QStringLiteral("逆排")));
    QVERIFY(chart.contains(QStringLiteral("乙丑")));
    QVERIFY(window->faultLabel->isHidden());

    // With no person entered the form opens on a sound birth.
    QPointer<BaziChartWindow> empty = ShowBaziChart(std::nullopt);
    QCOMPARE(empty->NameEdit->text(), QString());
    QCOMPARE(empty->BirthDateEdit->date(), QDate(1990, 1, 1));
    QCOMPARE(empty->BirthTimeEdit->time(), QTime(12, 0));
}

void ChartPageTests::windowShowsTheRenderersFault()
{
    auto* chart = new NumberChart;
    chart->show();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QCOMPARE(QApplication::focusWidget(), chart->numbers);
    chart->other->setFocus();
    QTest::keyClick(chart->other, Qt::Key_Enter);
    QVERIFY(chart->faultLabel->isVisible());
    QCOMPARE(chart->faultLabel->text(), QStringLiteral("请输入两个数。"));
    QCOMPARE(QApplication::focusWidget(), chart->numbers);

    QTest::keyClicks(chart->numbers, "<3 8>");
    QTest::keyClick(chart->numbers, Qt::Key_Return);
    QVERIFY(chart->faultLabel->isHidden());
    QCOMPARE(chart->chartArea->toPlainText().simplified(), QStringLiteral("本卦 <3 8>"));
    chart->close();
}

void ChartPageTests::windowsCascadeOnScreenAndEscCloses()
{
    // A window larger than the screen is made to fit it.
    QPointer<BaziChartWindow> large = ShowBaziChart(std::nullopt);
    QVERIFY(QTest::qWaitForWindowExposed(large));
    const QRect area = large->screen()->availableGeometry();
    QVERIFY(area.contains(large->frameGeometry()));
    large->close();

    const auto open = [] {
        auto* window = new BaziChartWindow(std::nullopt);
        window->resize(400, 300);
        window->show();
        return QPointer<BaziChartWindow>(window);
    };
    QPointer<BaziChartWindow> first = open();
    QPointer<BaziChartWindow> second = open();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(second->frameGeometry().topLeft(), first->frameGeometry().topLeft() + QPoint(24, 24));
    QVERIFY(area.contains(first->frameGeometry()) && area.contains(second->frameGeometry()));

    // Once the first has been moved away, the next one takes the place it left.
    const QPoint centred = first->frameGeometry().topLeft();
    first->move(area.right() - first->frameGeometry().width() - 10, area.top() + 50);
    second->close();
    QTRY_VERIFY(second.isNull());
    QPointer<BaziChartWindow> third = open();
    QVERIFY(area.contains(third->frameGeometry()));
    QCOMPARE(third->frameGeometry().topLeft(), centred);

    // Esc closes a chart window and frees it, from any of its fields.
    QTest::keyClick(third->BirthTimeEdit, Qt::Key_Escape);
    QTRY_VERIFY(third.isNull());
    QTest::keyClick(first->NameEdit, Qt::Key_Escape);
    QTRY_VERIFY(first.isNull());
}
