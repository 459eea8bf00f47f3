#include "ics_tests.h"

#include "calendar/date_win.h"
#include "calendar/ics_calendar.h"
#include "calendar/ics_export_dialog.h"
#include "core/clock.h"
#include "test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QDateTime stamp(QDate(2026, 12, 14), QTime(8, 30), Qt::UTC);

// The content lines of a file, unfolded.
QStringList contentLines(const QByteArray& file)
{
    QStringList lines;
    for (const QByteArray& physical : file.split('\n')) {
        if (physical.isEmpty())
            continue;
        const QString text = QString::fromUtf8(physical.chopped(1));
        if (text.startsWith(u' '))
            lines.last() += text.mid(1);
        else
            lines << text;
    }
    return lines;
}

struct Event
{
    QString start;
    QString end;
    QString summary;
    QString description;
    QString uid;
};

QList<Event> eventsOf(const QByteArray& file)
{
    QList<Event> events;
    for (const QString& line : contentLines(file)) {
        if (line == QLatin1String("BEGIN:VEVENT"))
            events.append(Event{});
        else if (line.startsWith(QLatin1String("DTSTART;VALUE=DATE:")))
            events.last().start = line.section(u':', 1);
        else if (line.startsWith(QLatin1String("DTEND;VALUE=DATE:")))
            events.last().end = line.section(u':', 1);
        else if (line.startsWith(QLatin1String("SUMMARY:")))
            events.last().summary = line.section(u':', 1);
        else if (line.startsWith(QLatin1String("DESCRIPTION:")))
            events.last().description = line.section(u':', 1);
        else if (line.startsWith(QLatin1String("UID:")))
            events.last().uid = line.section(u':', 1);
    }
    return events;
}

} // namespace

void IcsTests::linesEndInCrLfAndFoldAt75Octets()
{
    const QByteArray file = CalendarIcs(2026, {}, stamp);
    QVERIFY(file.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    QVERIFY(file.endsWith("END:VCALENDAR\r\n"));
    int folded = 0;
    for (const QByteArray& line : file.split('\n')) {
        if (line.isEmpty())
            continue;
        QVERIFY2(line.endsWith('\r') && line.count('\r') == 1, line.constData());
        const QByteArray content = line.chopped(1);
        QVERIFY2(content.size() <= 75, content.constData());
        // No cut inside a character: every physical line is whole UTF-8 on its own.
        QVERIFY2(!QString::fromUtf8(content).contains(QChar::ReplacementCharacter),
                 content.constData());
        if (content.startsWith(' '))
            ++folded;
    }
    QCOMPARE(folded, 4); // the four breaks of 2026 with make-up workdays have long descriptions
    QVERIFY(contentLines(file).contains(QStringLiteral(
        "DESCRIPTION:2026年2月15日至2月23日放假，共9天；2月14日（星期六）、2月28日（星期六）上班。")));
}

void IcsTests::everyEventIsAWholeDayWithItsOwnUid()
{
    const QByteArray file = CalendarIcs(2026, {}, stamp);
    const QList<Event> events = eventsOf(file);
    QSet<QString> uids;
    for (const Event& event : events) {
        const QDate start = QDate::fromString(event.start, QStringLiteral("yyyyMMdd"));
        const QDate end = QDate::fromString(event.end, QStringLiteral("yyyyMMdd"));
        QVERIFY2(start.isValid() && end > start, qPrintable(event.summary));
        QVERIFY2(!uids.contains(event.uid), qPrintable(event.uid));
        uids.insert(event.uid);
    }
    QCOMPARE(file.count("BEGIN:VEVENT"), events.size());
    QCOMPARE(file.count("DTSTAMP:20261214T083000Z\r\n"), events.size());

    // Exported again later: the same events with the same UIDs, only the stamp moves on.
    QByteArray later = CalendarIcs(2026, {}, stamp.addDays(3));
    later.replace("DTSTAMP:20261217T083000Z", "DTSTAMP:20261214T083000Z");
    QCOMPARE(later, file);
}

void IcsTests::holidaysComeAsBreaksAndWorkdays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("event"); // start, end (the day after), summary
    QTest::newRow("春节 2026, nine days") << 2026 << "20260215 20260224 春节放假";
    QTest::newRow("a Saturday of work") << 2026 << "20260214 20260215 调休上班（春节）";
    QTest::newRow("国庆 and 中秋 in one break") << 2025 << "20251001 20251009 国庆节、中秋节放假";
    QTest::newRow("the break runs to the year's end") << 2007 << "20071230 20080101 元旦放假";
    QTest::newRow("a term") << 2026 << "20261222 20261223 冬至";
    QTest::newRow("a lunar festival") << 2026 << "20260303 20260304 元宵节";
    QTest::newRow("a Gregorian festival") << 2026 << "20261225 20261226 圣诞节";
}

void IcsTests::holidaysComeAsBreaksAndWorkdays()
{
    QFETCH(int, year);
    QFETCH(QString, event);
    QStringList events;
    for (const Event& e : eventsOf(CalendarIcs(year, {}, stamp)))
        events << e.start + u' ' + e.end + u' ' + e.summary;
    QVERIFY2(events.contains(event), qPrintable(events.join(u'\n')));
}

void IcsTests::contentsFollowTheChoice()
{
    const QList<Event> terms = eventsOf(CalendarIcs(2026, {false, true, false}, stamp));
    QCOMPARE(terms.size(), 24);
    QCOMPARE(terms.last().summary, QStringLiteral("冬至"));
    QCOMPARE(terms.last().description,
             QStringLiteral("交节时刻：冬至 2026-12-22 04:50（北京时间）"));

    const QList<Event> holidays = eventsOf(CalendarIcs(2008, {true, false, false}, stamp));
    QCOMPARE(holidays.size(), 12); // seven breaks, five weekend days of work
    QCOMPARE(holidays.first().description,
             QStringLiteral("2008年1月1日放假；2007年12月29日（星期六）上班。"));

    // A year without published schedule: no holiday is made up.
    const QByteArray later = CalendarIcs(2030, {}, stamp);
    QVERIFY(!later.contains("CATEGORIES:法定节假日"));
    QVERIFY(!later.contains("CATEGORIES:调休上班"));
    QCOMPARE(later.count("CATEGORIES:二十四节气"), 24);
    QVERIFY(later.contains("SUMMARY:春节"));
}

void IcsTests::savingWritesAllOrNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("日历.ics"));
    QCOMPARE(SaveIcsFile(path, "first"), QString());
    QCOMPARE(SaveIcsFile(path, "second"), QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("second"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1); // nothing left beside it

    QVERIFY(!SaveIcsFile(folder.filePath(QStringLiteral("无此目录/日历.ics")), "x").isEmpty());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("目录.ics")));
    QVERIFY(!SaveIcsFile(folder.filePath(QStringLiteral("目录.ics")), "x").isEmpty());
}

void IcsTests::exportDialogOffersWhatTheYearHas()
{
    IcsExportDialog dialog(2026);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("导出日历"));
    QCOMPARE(dialog.yearBox->value(), 2026);
    QVERIFY(dialog.holidaysBox->isEnabled() && dialog.holidaysBox->isChecked());
    QVERIFY(dialog.noteLabel->isHidden());
    QCOMPARE(dialog.focusWidget(), dialog.yearBox);

    dialog.yearBox->setValue(2040);
    QVERIFY(!dialog.holidaysBox->isEnabled() && !dialog.holidaysBox->isChecked());
    QCOMPARE(dialog.noteLabel->text(),
             QStringLiteral("2040年的放假安排尚未公布，文件中不含节假日。"));
    dialog.yearBox->setValue(1990);
    QCOMPARE(dialog.noteLabel->text(),
             QStringLiteral("国务院的放假安排从2004年起才有记录，文件中不含节假日。"));
    dialog.yearBox->setValue(2008);
    QVERIFY(dialog.holidaysBox->isEnabled() && dialog.holidaysBox->isChecked());

    for (QCheckBox* box : {dialog.holidaysBox, dialog.termsBox, dialog.festivalsBox})
        box->setChecked(false);
    QVERIFY(!dialog.exportButton->isEnabled());
    QCOMPARE(dialog.noteLabel->text(), QStringLiteral("请至少选择一项内容。"));
    dialog.termsBox->setChecked(true);
    QVERIFY(dialog.exportButton->isEnabled());

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void IcsTests::exportDialogWritesTheChosenFile()
{
    QTemporaryDir folder;
    MessageRecorder messages;
    QString proposed;
    QString answer = folder.filePath(QStringLiteral("节假日"));
    IcsExportDialog::setFileChooser([&](QWidget*, const QString& path) {
        proposed = path;
        return answer;
    });
    IcsExportDialog dialog(2026);
    dialog.festivalsBox->setChecked(false);
    QTest::mouseClick(dialog.exportButton, Qt::LeftButton);
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("2026年日历.ics"));
    const QString written = folder.filePath(QStringLiteral("节假日.ics"));
    QCOMPARE(
        messages.infos,
        QStringList{
            QStringLiteral("2026年的日历已导出到：\n%1").arg(QDir::toNativeSeparators(written))});
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("SUMMARY:春节放假"));
    QVERIFY(!bytes.contains("SUMMARY:圣诞节"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A place that cannot be written: the failure is told, the dialog stays for another try.
    messages.infos.clear();
    answer = folder.filePath(QStringLiteral("无此目录/节假日.ics"));
    IcsExportDialog second(2026);
    second.show();
    QTest::mouseClick(second.exportButton, Qt::LeftButton);
    QCOMPARE(messages.infos.size(), 1);
    QVERIFY(messages.infos.front().startsWith(QStringLiteral("日历未能导出到：\n")));
    QVERIFY(messages.infos.front().contains(QStringLiteral("文件夹")));
    QVERIFY(second.isVisible());

    // Cancelled in the file dialog: nothing written, nothing said.
    messages.infos.clear();
    answer.clear();
    QTest::mouseClick(second.exportButton, Qt::LeftButton);
    QVERIFY(messages.infos.isEmpty());
    IcsExportDialog::setFileChooser({});
}

void IcsTests::calendarWindowStaysOpenWhileExporting()
{
    const ScopedToday today(QDate(2026, 2, 17));
    TFRM_Date window;
    window.show();
    window.activateWindow();
    const bool focus = QTest::qWaitForWindowActive(&window);
    IcsExportDialog* opened = nullptr;
    int year = 0;
    QTimer::singleShot(0, &window, [&] {
        opened = window.findChild<IcsExportDialog*>();
        if (!opened)
            return;
        year = opened->yearBox->value();
        if (focus && !QTest::qWaitForWindowActive(opened))
            qWarning("the export dialog did not get the focus");
        QTest::keyClick(opened, Qt::Key_Escape);
    });
    QTest::mouseClick(window.exportButton, Qt::LeftButton);
    QVERIFY(opened);
    QCOMPARE(year, 2026);
    QVERIFY2(window.isVisible(), "the calendar closes only when another window takes the focus");
}
