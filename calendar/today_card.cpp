#include "calendar/today_card.h"

#include "calendar/almanac.h"
#include "calendar/almanac_dialog.h"
#include "calendar/date_cn.h"
#include "calendar/day_information.h"
#include "core/chinese_fonts.h"
#include "core/clock.h"
#include "core/error_report.h"
#include "data/connection_strings.h"
#include "data/query.h"

#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int cardWidth = 280;

// Colours by palette, not style sheets: the card is built while the main window starts. All in
// the regular weight: a bold Chinese face would be loaded, about 3 MiB, for two lines alone.
QLabel* createLine(const QString& objectName, int pixelSize, QRgb colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText); // the almanac's texts are shown as they stand
    label->setWordWrap(true);
    label->setFont(SongFont(pixelSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    return label;
}

QLabel* createBadge(const QString& text, QRgb colour, QWidget* parent)
{
    QLabel* badge = createLine(QString(), 12, 0xffffff, parent);
    badge->setText(text);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(18, 18);
    QPalette palette = badge->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    badge->setPalette(palette);
    badge->setAutoFillBackground(true);
    return badge;
}

// The pieces of a list, each kept whole on its line: lines break only between them.
QString unbrokenItems(const QStringList& items, QStringView separator)
{
    QStringList pieces;
    for (const QString& item : items)
        pieces << Unbroken(item);
    return pieces.join(separator);
}

QString unbrokenItems(const QString& list)
{
    return unbrokenItems(list.split(u' ', Qt::SkipEmptyParts), u" ");
}

} // namespace

TodayCard::TodayCard(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("todayCard"));
    setFixedWidth(cardWidth);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(QStringLiteral("单击查看今天的黄历"));

    dayNumber = createLine(QStringLiteral("dayNumber"), 46, 0xb02a1f, this);
    dayNumber->setWordWrap(false);
    dayNumber->setAlignment(Qt::AlignCenter);
    dayNumber->setFixedWidth(70);
    dateLine = createLine(QStringLiteral("dateLine"), 15, 0x2a1c08, this);
    lunarLine = createLine(QStringLiteral("lunarLine"), 13, 0x8a5a14, this);
    pillarsLine = createLine(QStringLiteral("pillarsLine"), 12, 0x6b5a44, this);
    suitedLine = createLine(QStringLiteral("suitedLine"), 12, 0x2f5d1e, this);
    unsuitedLine = createLine(QStringLiteral("unsuitedLine"), 12, 0x8b1e1e, this);
    clashLine = createLine(QStringLiteral("clashLine"), 12, 0x4a4a4a, this);
    notesLine = createLine(QStringLiteral("notesLine"), 12, 0x1a5fb4, this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 10, 8);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(3);
    layout->addWidget(dayNumber, 0, 0, 3, 1);
    layout->addWidget(dateLine, 0, 1, 1, 2);
    layout->addWidget(lunarLine, 1, 1, 1, 2);
    layout->addWidget(pillarsLine, 2, 1, 1, 2);
    suitedBadge = createBadge(QStringLiteral("宜"), 0x4c8c2b, this);
    unsuitedBadge = createBadge(QStringLiteral("忌"), 0xb83232, this);
    layout->addWidget(suitedBadge, 3, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(suitedLine, 3, 1, 1, 2);
    layout->addWidget(unsuitedBadge, 4, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(unsuitedLine, 4, 1, 1, 2);
    layout->addWidget(clashLine, 5, 1, 1, 2);
    layout->addWidget(notesLine, 6, 0, 1, 3);
    auto* hint = createLine(QStringLiteral("hint"), 11, 0xa0763a, this);
    hint->setText(QStringLiteral("查看今日黄历 ›"));
    hint->setWordWrap(false);
    layout->addWidget(hint, 7, 0, 1, 3, Qt::AlignRight);
    layout->setColumnStretch(2, 1);

    midnight = new QTimer(this);
    midnight->setSingleShot(true);
    connect(midnight, &QTimer::timeout, this, [this] {
        showDay(Today());
        emit dayChanged(shownDay);
        waitForMidnight();
    });
    waitForMidnight();
    showDay(Today());
}

void TodayCard::waitForMidnight()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime next(now.date().addDays(1), QTime(0, 0));
    // A moment past midnight, so that the clock has surely turned.
    midnight->start(int(qMin<qint64>(now.msecsTo(next) + 1000, 24 * 3600 * 1000)));
}

void TodayCard::showDay(const QDate& date)
{
    shownDay = date;
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    dayNumber->setText(QString::number(date.day()));
    dateLine->setText(chinese.toString(date, QStringLiteral("yyyy年M月d日 dddd")));
    const bool inCalendar = LunarDateCode(date) != 0;
    lunarLine->setText(inCalendar ? QStringLiteral("农历%1%2 %3年")
                                        .arg(LunarMonthName(date), LunarDayName(date),
                                             ZodiacOfDate(date).mid(1)) // the animal alone
                                  : QString());
    lunarLine->setVisible(inCalendar);
    const QStringList notes = DayNotes(date);
    notesLine->setText(unbrokenItems(notes, u"　"));
    notesLine->setVisible(!notes.isEmpty());

    almanacFilled = false;
    showAlmanac(std::nullopt);
    if (shownOnce)
        fillAlmanac();
}

void TodayCard::fillAlmanac()
{
    if (almanacFilled)
        return;
    almanacFilled = true;
    try {
        Query query(BirthConnectionString());
        showAlmanac(LookUpAlmanacDay(query, shownDay.toString(Qt::ISODate)));
    } catch (const DatabaseError&) {
        clashLine->setText(QStringLiteral("黄历数据文件无法读取，宜忌暂缺。"));
        clashLine->show();
    }
}

void TodayCard::showAlmanac(const std::optional<AlmanacEntry>& entry)
{
    pillarsLine->setText(entry ? entry->suici : QString());
    suitedLine->setText(entry ? unbrokenItems(entry->yi) : QString());
    unsuitedLine->setText(entry ? unbrokenItems(entry->ji) : QString());
    clashLine->setText(entry ? entry->cong : QString());
    for (QWidget* part : {static_cast<QWidget*>(pillarsLine), static_cast<QWidget*>(suitedBadge),
                          static_cast<QWidget*>(suitedLine), static_cast<QWidget*>(unsuitedBadge),
                          static_cast<QWidget*>(unsuitedLine), static_cast<QWidget*>(clashLine)})
        part->setVisible(entry.has_value());
}

void TodayCard::openAlmanac()
{
    TFormHuangdao* dialog = OpenAlmanacDialog(window());
    dialog->showDay(shownDay);
}

void TodayCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = hasFocus();
    const qreal pen = focused ? 2.0 : 1.0;
    painter.setPen(QPen(focused ? QColor(0xb0, 0x78, 0x2a) : QColor(0xc9, 0xa8, 0x6a), pen));
    painter.setBrush(QColor(0xff, 0xfd, 0xf6));
    painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), 6, 6);
}

void TodayCard::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void TodayCard::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

void TodayCard::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    // After the window has appeared: the first look at the data file waits for nothing.
    QTimer::singleShot(0, this, &TodayCard::fillAlmanac);
}

void TodayCard::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RunGuarded([this] { openAlmanac(); });
}

void TodayCard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        RunGuarded([this] { openAlmanac(); });
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}
