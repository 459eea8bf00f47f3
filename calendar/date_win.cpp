#include "calendar/date_win.h"

#include "calendar/date_cn.h"
#include "calendar/day_information.h"
#include "calendar/fu_jiu.h"
#include "calendar/holidays.h"
#include "calendar/ics_export_dialog.h"
#include "core/chinese_fonts.h"
#include "core/clock.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <tuple>

int SelYear = 0;
int SelMonth = 0;
int SelDay = 0;
QPointer<TFRM_Date> FRM_Date;

namespace {

constexpr int clientWidth = 339;
constexpr int clientHeight = 319;

// Cells are placed from the templates' own positions by these steps.
constexpr int columnStep = 42;
constexpr int rowStep = 32;

// 11 points at the 96 dpi the layout is drawn for.
constexpr int dayNumberPixels = 15;

const QColor dayNameColour(0x00, 0x40, 0x00);

// The corner marks: the customary red of a day off and grey of a make-up workday; a warm and a
// cold colour for the beginnings of 三伏 and of the nines.
const QColor dayOffColour(0xe0, 0x24, 0x24);
const QColor workdayColour(0x8c, 0x8c, 0x8c);
const QColor fuColour(0xd2, 0x69, 0x1e);
const QColor jiuColour(0x3a, 0x78, 0xc2);
constexpr int markSize = 12;

QColor dayTextColour(DayTextKind kind)
{
    switch (kind) {
    case DayTextKind::DayName:
        return dayNameColour;
    case DayTextKind::MonthName:
        return QColor(0xff, 0x00, 0x00);
    case DayTextKind::SolarTerm:
        return QColor(0x53, 0x53, 0xff);
    case DayTextKind::GregorianFestival:
    case DayTextKind::LunarFestival:
        break;
    }
    return QColor(0xff, 0x80, 0x00);
}

QFont calendarFont(const QString& family, int pixelSize, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    if (family == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black); // a heavy stand-in where the face itself is missing
    else if (bold)
        font.setBold(true);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Label = QLabel>
Label* createLabel(const QString& objectName, const QString& text, const QRect& geometry,
                   const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    setTextColour(label, colour);
    if (geometry.isEmpty()) {
        label->move(geometry.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(geometry);
    }
    return label;
}

// Keeps a label's top-left corner and fits its size to its text.
void setFittedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

void CalendarLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(event);
}

void CalendarLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

CalendarUpDown::CalendarUpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum(minimum), maximum(maximum), currentPosition(minimum)
{
    upButton = new QToolButton(this);
    upButton->setObjectName(QStringLiteral("up"));
    upButton->setArrowType(Qt::UpArrow);
    downButton = new QToolButton(this);
    downButton->setObjectName(QStringLiteral("down"));
    downButton->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {upButton, downButton}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this,
                [this, button] { step(button == upButton ? 1 : -1); });
    }
}

void CalendarUpDown::setPosition(int position)
{
    currentPosition = qBound(minimum, position, maximum);
}

void CalendarUpDown::step(int delta)
{
    setPosition(currentPosition + delta);
    emit clicked();
}

void CalendarUpDown::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        step(delta > 0 ? 1 : -1);
    event->accept();
}

CalendarShape::CalendarShape(Kind kind, const QColor& brush, const QColor& pen, QWidget* parent)
    : QWidget(parent), kind(kind), brush(brush), pen(pen)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CalendarShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (kind == Kind::Rectangle) {
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        painter.setPen(pen);
        painter.drawLine(0, height() - 2, width() - 1, height() - 2);
        painter.setPen(brush);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}

TFRM_Date::TFRM_Date(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_Date"));
    setWindowTitle(QStringLiteral("朗禾日历"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(SongFont(12));
    setFixedSize(clientWidth, clientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    // Creation order is stacking order: the frame, the faint figures and the highlight lie
    // beneath everything, the day cells on top.
    Shape1 = new CalendarShape(CalendarShape::Kind::Rectangle, Qt::white, Qt::black, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, clientWidth, clientHeight);
    createWatermarks();
    createHeader();
    createHeadings(headingsAbove, 2, 40, 19, 40);
    createHeadings(headingsBelow, 9, 253, 20, 40);
    Bevel2 = new CalendarShape(CalendarShape::Kind::BottomLine, Qt::white, Qt::gray, this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(9, 46, 297, 9);
    Bevel1 = new CalendarShape(CalendarShape::Kind::BottomLine, Qt::white, Qt::gray, this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(9, 240, 297, 9);
    createTemplates();

    // FormCreate
    CreateDayCells();
    createDayMarks();
    CurrentDate = Today();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFRM_Date::createWatermarks()
{
    Label20 = createLabel(QStringLiteral("Label20"), {}, {0, 56, 313, 72},
                          calendarFont(QStringLiteral("Arial Black"), 64), QColor(0xff, 0xe8, 0xdd),
                          this);
    Label20->setAlignment(Qt::AlignCenter);
    Label16 = createLabel(QStringLiteral("Label16"), {}, {16, 146, 313, 134},
                          calendarFont(QStringLiteral("Arial Black"), 120),
                          QColor(0xeb, 0xeb, 0xeb), this);
    Label16->setAlignment(Qt::AlignCenter);
    Label21 =
        createLabel(QStringLiteral("Label21"), {}, {230, 212, 78, 35},
                    calendarFont(QStringLiteral("隶书"), 35, true), QColor(0xdd, 0xdd, 0xff), this);
    Label21->setAlignment(Qt::AlignCenter);
    Label22 =
        createLabel(QStringLiteral("Label22"), {}, {152, 223, 69, 23},
                    calendarFont(QStringLiteral("黑体"), 19, true), QColor(0xff, 0x80, 0xff), this);
    Label22->setAlignment(Qt::AlignCenter);

    Shape2 = new CalendarShape(CalendarShape::Kind::Rectangle, QColor(0x7e, 0xe2, 0x81),
                               QColor(0x5c, 0xc0, 0x60), this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->resize(38, 30);
}

void TFRM_Date::createHeader()
{
    Label1 =
        createLabel<CalendarLabel>(QStringLiteral("Label1"), {}, {120, 0, 0, 0},
                                   calendarFont(QStringLiteral("Arial Black"), 29), Qt::blue, this);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setToolTip(QStringLiteral("单击改变年份"));
    connect(Label1, &CalendarLabel::clicked, this, &TFRM_Date::Label1Click);

    Label19 = createLabel(QStringLiteral("Label19"), QStringLiteral("年"), {205, 17, 0, 0},
                          calendarFont(QStringLiteral("宋体"), 14, true), Qt::black, this);
    UpDown1 = new CalendarUpDown(FirstCalendarYear, LastCalendarYear, this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(221, 10, 16, 24);
    connect(UpDown1, &CalendarUpDown::clicked, this, &TFRM_Date::UpDown1Click);

    Label17 = createLabel<CalendarLabel>(QStringLiteral("Label17"), {}, {10, 3, 0, 0},
                                         calendarFont(QStringLiteral("Arial"), 32, true),
                                         QColor(0x80, 0x80, 0xc0), this);
    Label17->setCursor(Qt::PointingHandCursor);
    Label17->setToolTip(QStringLiteral("单击改变月份"));
    connect(Label17, &CalendarLabel::clicked, this, &TFRM_Date::Label17Click);

    Label18 = createLabel(QStringLiteral("Label18"), QStringLiteral("月"), {45, 17, 0, 0},
                          calendarFont(QStringLiteral("宋体"), 14, true), Qt::black, this);
    UpDown2 = new CalendarUpDown(1, 12, this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setGeometry(61, 10, 16, 24);
    connect(UpDown2, &CalendarUpDown::clicked, this, &TFRM_Date::UpDown2Click);

    StaticText1 = createLabel<CalendarLabel>(QStringLiteral("StaticText1"), QStringLiteral("今天"),
                                             {272, 17, 28, 16}, SongFont(12), Qt::black, this);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFrameStyle(QFrame::Box | QFrame::Plain);
    StaticText1->setAutoFillBackground(true);
    QPalette palette = StaticText1->palette();
    palette.setColor(QPalette::Window, QColor(0xce, 0xf2, 0xd0));
    StaticText1->setPalette(palette);
    StaticText1->setCursor(Qt::PointingHandCursor);
    connect(StaticText1, &CalendarLabel::clicked, this, &TFRM_Date::StaticText1Click);

    // Beside 今天 and in its look.
    exportButton =
        createLabel<CalendarLabel>(QStringLiteral("exportButton"), QStringLiteral("导出"),
                                   {303, 17, 28, 16}, SongFont(12), Qt::black, this);
    exportButton->setAlignment(Qt::AlignCenter);
    exportButton->setFrameStyle(QFrame::Box | QFrame::Plain);
    exportButton->setAutoFillBackground(true);
    exportButton->setPalette(palette);
    exportButton->setCursor(Qt::PointingHandCursor);
    exportButton->setToolTip(QStringLiteral("把节假日、节气和节日导出为日历文件（.ics）"));
    connect(exportButton, &CalendarLabel::clicked, this, &TFRM_Date::exportCalendar);
}

void TFRM_Date::createHeadings(std::array<QLabel*, 7>& headings, int firstName, int top, int left,
                               int step)
{
    const QString names[] = {QStringLiteral("星期日"), QStringLiteral("星期一"),
                             QStringLiteral("星期二"), QStringLiteral("星期三"),
                             QStringLiteral("星期四"), QStringLiteral("星期五"),
                             QStringLiteral("星期六")};
    for (int column = 0; column < 7; ++column) {
        const bool weekend = column == 0 || column == 6;
        headings[column] = createLabel(QStringLiteral("Label%1").arg(firstName + column),
                                       names[column], {left + step * column, top, 36, 12},
                                       SongFont(12), weekend ? Qt::red : Qt::black, this);
        headings[column]->setAlignment(Qt::AlignCenter);
    }
}

void TFRM_Date::createTemplates()
{
    day1 = createLabel(QStringLiteral("day1"), {}, {14, 56, 36, 16},
                       calendarFont(QStringLiteral("Arial Black"), 14), Qt::black, this);
    day1->setAlignment(Qt::AlignCenter);
    day1->hide();
    Cnday = createLabel(QStringLiteral("Cnday"), {}, {13, 73, 36, 12}, SongFont(12), dayNameColour,
                        this);
    Cnday->setAlignment(Qt::AlignCenter);
    Cnday->hide();
}

void TFRM_Date::CreateDayCells()
{
    for (int cell = 0; cell < CellCount; ++cell) {
        auto* day = new CalendarLabel(this);
        auto* lunar = new CalendarLabel(this);
        day->setObjectName(QStringLiteral("DayCell%1").arg(cell));
        lunar->setObjectName(QStringLiteral("LunarCell%1").arg(cell));
        connect(day, &CalendarLabel::pressed, this, [this, cell] { CnDayMouseDown(cell); });
        connect(day, &CalendarLabel::clicked, this, [this, cell] { CnDayClick(cell); });
        connect(lunar, &CalendarLabel::pressed, this, [this, cell] { ChnDateMouseDown(cell); });
        connect(lunar, &CalendarLabel::clicked, this, [this, cell] { CHnDayClick(cell); });

        const int column = cell % 7;
        const int row = cell / 7;
        for (auto [label, model] : {std::pair{day, day1}, std::pair{lunar, Cnday}}) {
            label->setGeometry(model->x() + columnStep * column, model->y() + rowStep * row,
                               model->width(), model->height());
            label->setAlignment(model->alignment());
            label->setFont(model->font());
            label->hide();
        }
        setTextColour(day, Qt::black);
        setTextColour(lunar, Qt::black);
        DayCells[cell] = day;
        LunarCells[cell] = lunar;
    }
}

void TFRM_Date::createDayMarks()
{
    // Left of a two-digit day number and right of it, clear of its digits.
    for (int cell = 0; cell < CellCount; ++cell) {
        const QPoint corner = DayCells[cell]->pos();
        for (auto [marks, name, left, size] : {std::tuple{&HolidayMarks, "HolidayMark", 28, 11},
                                               std::tuple{&FuJiuMarks, "FuJiuMark", -4, 10}}) {
            auto* mark = new QLabel(this);
            mark->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(cell));
            mark->setGeometry(corner.x() + left, corner.y() - 3, markSize, markSize);
            mark->setAlignment(Qt::AlignCenter);
            QFont markFont = SongFont(size);
            markFont.setBold(true);
            mark->setFont(markFont);
            mark->setAttribute(Qt::WA_TransparentForMouseEvents);
            mark->hide();
            (*marks)[cell] = mark;
        }
    }

    dayInformation = createLabel(QStringLiteral("dayInformation"), {}, {10, 269, 319, 46},
                                 SongFont(12), QColor(0x40, 0x40, 0x40), this);
    dayInformation->setTextFormat(Qt::PlainText);
    dayInformation->setWordWrap(true);
    dayInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TFRM_Date::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activeSinceShown = false;
    FormShow();
}

void TFRM_Date::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Only a window that has had the focus closes when it loses it, so that a platform that
    // never activates it cannot close it as it appears.
    if (isActiveWindow())
        activeSinceShown = true;
    else if (activeSinceShown && !exporting)
        FormDeactivate();
}

void TFRM_Date::FormShow()
{
    SelYear = CurrentDate.year();
    SelMonth = CurrentDate.month();
    SelDay = CurrentDate.day();
    UpDown1->setPosition(SelYear);
    UpDown2->setPosition(SelMonth);
    ShowMonth(CurrentDate);
}

void TFRM_Date::FormDeactivate()
{
    if (isVisible())
        close();
}

void TFRM_Date::UpDown1Click()
{
    SelYear = UpDown1->position();
    ShowMonth(ClampedDate(SelYear, SelMonth, SelDay));
}

void TFRM_Date::UpDown2Click()
{
    SelMonth = UpDown2->position();
    ShowMonth(ClampedDate(SelYear, SelMonth, SelDay));
}

void TFRM_Date::Label1Click()
{
    UpDown1->show();
    UpDown2->hide();
}

void TFRM_Date::Label17Click()
{
    UpDown2->show();
    UpDown1->hide();
}

void TFRM_Date::CnDayMouseDown(int cell)
{
    Shape2->move(DayCells[cell]->x() - 1, DayCells[cell]->y() + 1);
}

void TFRM_Date::ChnDateMouseDown(int cell)
{
    Shape2->move(LunarCells[cell]->x(), LunarCells[cell]->y() - 16);
}

void TFRM_Date::CnDayClick(int cell)
{
    SelDay = DayCells[cell]->tag;
    StoreSelectedDate();
    showDayInformation(CurrentDate);
}

void TFRM_Date::CHnDayClick(int cell)
{
    SelDay = LunarCells[cell]->tag;
    StoreSelectedDate();
    showDayInformation(CurrentDate);
}

void TFRM_Date::showDayInformation(const QDate& date)
{
    dayInformation->setText(DayInformation(date));
}

void TFRM_Date::exportCalendar()
{
    IcsExportDialog dialog(SelYear, this);
    exporting = true;
    dialog.exec();
    exporting = false;
}

void TFRM_Date::StaticText1Click()
{
    CurrentDate = Today();
    FormShow();
}

void TFRM_Date::StoreSelectedDate()
{
    CurrentDate = QDate(SelYear, SelMonth, SelDay);
}

void TFRM_Date::ShowMonth(const QDate& date)
{
    const int year = date.year();
    const int month = date.month();
    const int markedDay = date.day();
    const QString yearText = QString::number(year);
    Label20->setText(yearText);
    setFittedText(Label1, yearText);
    setFittedText(Label17, QString::number(month));
    Label16->setText(Label17->text());
    Label21->setText(ZodiacOfDate(date));

    const int firstCell = QDate(year, month, 1).dayOfWeek() % 7; // Sunday is column 0
    const int length = DaysInMonthOfDate(date);
    QFont dayFont = day1->font();
    dayFont.setPixelSize(dayNumberPixels);
    for (int cell = 0; cell < CellCount; ++cell) {
        CalendarLabel* dayCell = DayCells[cell];
        CalendarLabel* lunarCell = LunarCells[cell];
        dayCell->setFont(dayFont);
        const int day = cell - firstCell + 1;
        if (day < 1 || day > length) {
            dayCell->hide();
            lunarCell->hide();
            HolidayMarks[cell]->hide();
            FuJiuMarks[cell]->hide();
            continue;
        }
        const QDate cellDate(year, month, day);
        const DayText text = CalendarDayText(cellDate);
        showMarks(cell, cellDate);
        dayCell->setText(QString::number(day));
        dayCell->tag = day;
        lunarCell->setText(text.text);
        setTextColour(lunarCell, dayTextColour(text.kind));
        lunarCell->tag = day;
        if (day == markedDay) {
            Shape2->move(dayCell->x() - 1, dayCell->y() + 1);
            Label22->setText(StarSignOfDay(markedDay, cellDate));
            showDayInformation(cellDate);
        }
        dayCell->show();
        lunarCell->show();
    }
}

void TFRM_Date::showMarks(int cell, const QDate& date)
{
    QLabel* holidayMark = HolidayMarks[cell];
    const std::optional<HolidayDay> holiday = HolidayOn(date);
    if (holiday) {
        holidayMark->setText(HolidayMark(holiday->kind));
        setTextColour(holidayMark,
                      holiday->kind == HolidayKind::DayOff ? dayOffColour : workdayColour);
    }
    holidayMark->setVisible(holiday.has_value());

    QLabel* fuJiuMark = FuJiuMarks[cell];
    const QString beginning = FuJiuBeginning(date);
    if (!beginning.isEmpty()) {
        const bool fu = beginning.endsWith(u'伏');
        fuJiuMark->setText(fu ? QStringLiteral("伏") : QStringLiteral("九"));
        setTextColour(fuJiuMark, fu ? fuColour : jiuColour);
    }
    fuJiuMark->setVisible(!beginning.isEmpty());

    // The marks explained where the mouse rests on the cell.
    QStringList meaning;
    if (holiday)
        meaning << HolidayText(*holiday);
    if (!beginning.isEmpty())
        meaning << beginning;
    const QString tip = meaning.join(u'　');
    DayCells[cell]->setToolTip(tip);
    LunarCells[cell]->setToolTip(tip);
}

int TFRM_Date::DaysInMonthOf(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

int TFRM_Date::DaysInMonthOfDate(const QDate& date)
{
    return DaysInMonthOf(date.year(), date.month());
}

QDate TFRM_Date::ClampedDate(int year, int month, int day)
{
    return QDate(year, month, qMin(day, DaysInMonthOf(year, month)));
}
