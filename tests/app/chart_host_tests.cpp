#include "chart_host_tests.h"

#include "app/chart_host.h"
#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/web_browser.h"
#include "core/clock.h"
#include "pages/bazi_chart_window.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>

void ChartHostTests::chartItemsOpenTheBuiltInChart_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("周易 menu") << "dxBarButton402";
    QTest::newRow("算命 menu") << "Suanming03";
    QTest::newRow("side bar's 周易 menu") << "ZhouyiShu01";
}

void ChartHostTests::chartItemsOpenTheBuiltInChart()
{
    QFETCH(QString, id);
    TemporarySettings settings;
    const ScopedToday today(QDate(2026, 6, 1));
    TFrmmain window;
    window.subject.Surname = QStringLiteral("欧阳");
    window.subject.GivenName = QStringLiteral("明华");
    window.subject.BirthDateText = QStringLiteral("1980-05-07");
    window.subject.BirthTimeText = QStringLiteral("时:08");

    QAction* chart = CatalogueAction(window, id);
    QVERIFY(chart->isEnabled());
    const QUrl start(QString::fromUtf16(BuiltInChartHostAddress) + QLatin1String(ChartPagePath));
    QCOMPARE(ItemHint(*FindCatalogueItem(id)), start.toString());
    QVERIFY(IsBuiltInChartPage(start));

    chart->trigger();
    QPointer<BaziChartWindow> page = FrmBaziChart.data();
    QVERIFY(page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->windowTitle(), QStringLiteral("四柱八字排盘"));
    QCOMPARE(page->parentWidget(), &window);
    // The form holds the person of the main window.
    QCOMPARE(page->NameEdit->text(), QStringLiteral("欧阳明华"));
    QCOMPARE(page->BirthDateEdit->date(), QDate(1980, 5, 7));
    QCOMPARE(page->BirthTimeEdit->time(), QTime(8, 0));
    QTest::mouseClick(page->drawButton, Qt::LeftButton);
    QVERIFY(page->chartArea->toPlainText().contains(QStringLiteral("大运")));
    // Our own chart needs no browser.
    QVERIFY(!page->findChild<WebBrowser*>());
    page->close();
    QTRY_VERIFY(page.isNull());
}
