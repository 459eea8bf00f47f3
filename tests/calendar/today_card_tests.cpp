#include "today_card_tests.h"

#include "calendar/almanac_dialog.h"
#include "calendar/today_card.h"
#include "core/clock.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// A label's text as read: without the word joiners that keep its pieces whole.
QString plain(QString text)
{
    return text.remove(QChar(0x2060)).replace(QChar(0x00a0), u' ');
}

} // namespace

void TodayCardTests::cardShowsTodayAndReadsTheAlmanacOnceShown()
{
    const ScopedToday today(QDate(2026, 2, 17));
    TodayCard card;
    QCOMPARE(card.dayNumber->text(), QStringLiteral("17"));
    QCOMPARE(card.dateLine->text(), QStringLiteral("2026年2月17日 星期二"));
    QCOMPARE(card.lunarLine->text(), QStringLiteral("农历正月初一 马年"));
    QCOMPARE(plain(card.notesLine->text()), QStringLiteral("春节放假　七九第5天　春节"));
    // Nothing is read from the data file before the card is shown.
    QVERIFY(card.suitedLine->text().isEmpty());

    card.show();
    QTRY_COMPARE(card.pillarsLine->text(), QStringLiteral("丙午年 庚寅月 壬戌日"));
    // Each activity is kept whole on its line by a word joiner between its characters.
    QCOMPARE(card.unsuitedLine->text(), QStringLiteral("嫁\u2060娶 入\u2060宅"));
    QCOMPARE(plain(card.unsuitedLine->text()), QStringLiteral("嫁娶 入宅"));
    QVERIFY(!card.suitedLine->text().isEmpty());
    QVERIFY(card.clashLine->text().startsWith(u'冲'));
    QVERIFY(card.suitedLine->isVisible());
    QCOMPARE(card.suitedLine->textFormat(), Qt::PlainText);

    // Another day once shown: read at once.
    card.showDay(QDate(2026, 12, 22));
    QCOMPARE(plain(card.notesLine->text()),
             QStringLiteral("冬至 2026-12-22 04:50（北京时间）　一九第1天"));
    QVERIFY(card.pillarsLine->text().endsWith(QStringLiteral("日")));
    QVERIFY(card.pillarsLine->text() != QStringLiteral("丙午年 庚寅月 壬戌日"));
}

void TodayCardTests::clickOrEnterOpensTheAlmanacOnToday()
{
    const ScopedToday today(QDate(2026, 2, 17));
    QWidget window;
    auto* card = new TodayCard(&window);
    window.show();
    QTest::mouseClick(card, Qt::LeftButton);
    QVERIFY(FormHuangdao);
    QCOMPARE(FormHuangdao->SYear->currentText(), QStringLiteral("2026"));
    QVERIFY(FormHuangdao->Label1->text().startsWith(QStringLiteral("2026-02-17")));
    FormHuangdao->close();
    QTRY_VERIFY(!FormHuangdao);

    card->setFocus();
    QTest::keyClick(card, Qt::Key_Return);
    QVERIFY(FormHuangdao);
    QVERIFY(FormHuangdao->Label1->text().startsWith(QStringLiteral("2026-02-17")));
    FormHuangdao->close();
    QTRY_VERIFY(!FormHuangdao);
}

void TodayCardTests::dayOutsideTheCalendarKeepsToItsDate()
{
    const ScopedToday today(QDate(2051, 1, 1));
    TodayCard card;
    card.show();
    card.fillAlmanac();
    QCOMPARE(card.dateLine->text(), QStringLiteral("2051年1月1日 星期日"));
    QVERIFY(card.lunarLine->isHidden());
    QVERIFY(card.notesLine->isHidden());
    QVERIFY(card.suitedLine->isHidden()); // the almanac has no row for it
}
