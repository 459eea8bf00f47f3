#include "calendar/day_chooser_window.h"

#include "calendar/almanac_dialog.h"
#include "calendar/date_cn.h"
#include "calendar/day_chooser.h"
#include "core/clock.h"
#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/gradient_panel.h"
#include "core/show_info.h"
#include "core/window_manners.h"
#include "data/connection_strings.h"
#include "data/query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int clientWidth = 640;
constexpr int clientHeight = 460;

const QDate firstAlmanacDay(FirstCalendarYear, 1, 1);
const QDate lastAlmanacDay(LastCalendarYear, 12, 31);

QDateEdit* createDateEdit(const QString& objectName, const QString& format, const QDate& date,
                          QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setDisplayFormat(format);
    edit->setDateRange(firstAlmanacDay, lastAlmanacDay);
    edit->setCalendarPopup(true);
    edit->setDate(date);
    return edit;
}

QDate clampToAlmanac(const QDate& date)
{
    return std::clamp(date, firstAlmanacDay, lastAlmanacDay);
}

} // namespace

DayChooserWindow::DayChooserWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DayChooserWindow"));
    SetUpReadingDialog(this, QStringLiteral("择吉"), clientWidth, clientHeight);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* background = new GradientPanel(QColor(0xee, 0xf6, 0xff), QColor(0xc8, 0xe0, 0xf8), this);
    background->setGeometry(0, 0, clientWidth, clientHeight);
    createChoiceGroup(background);
    createResultGroup(background);

    connect(searchButton, &QPushButton::clicked, this, Guarded([this] { search(); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(dayList, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { RunGuarded([this, item] { openDay(item); }); });
    // Touching a date field chooses the way of giving the days that it belongs to.
    connect(monthEdit, &QDateEdit::dateChanged, wholeMonth,
            [this] { wholeMonth->setChecked(true); });
    for (QDateEdit* edit : {firstDayEdit, lastDayEdit})
        connect(edit, &QDateEdit::dateChanged, dayRange, [this] { dayRange->setChecked(true); });

    CentreOnScreen(this);
    SetUpWindowManners(this);
}

void DayChooserWindow::createChoiceGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("选择事项与日子："), parent);
    group->setObjectName(QStringLiteral("choiceGroup"));
    group->setGeometry(8, 6, clientWidth - 16, 100);

    CreateDialogLabel(QStringLiteral("purposeLabel"), QStringLiteral("所办事项："), group)
        ->setGeometry(14, 24, 70, 22);
    purposeBox = new QComboBox(group);
    purposeBox->setObjectName(QStringLiteral("purposeBox"));
    purposeBox->setGeometry(86, 24, 120, 22);
    purposeBox->setMaxVisibleItems(20);
    QStringList purposes = MenuPurposes();
    try {
        purposes = AlmanacPurposes(BirthConnectionString());
    } catch (const DatabaseError&) {
        // Without the data file the menu's purposes are still offered; a search then reports
        // the file's error.
    }
    purposeBox->addItems(purposes);
    termNote = CreateDialogLabel(QStringLiteral("termNote"), QString(), group);
    termNote->setGeometry(214, 24, 226, 22);
    connect(purposeBox, &QComboBox::currentTextChanged, this, [this] {
        askedBy.clear();
        updateTermNote();
    });
    updateTermNote();

    const QDate today = clampToAlmanac(Today());
    wholeMonth = new QRadioButton(QStringLiteral("整月："), group);
    wholeMonth->setObjectName(QStringLiteral("wholeMonth"));
    wholeMonth->setGeometry(14, 62, 62, 22);
    wholeMonth->setChecked(true);
    monthEdit =
        createDateEdit(QStringLiteral("monthEdit"), QStringLiteral("yyyy年MM月"), today, group);
    monthEdit->setGeometry(78, 62, 100, 22);

    dayRange = new QRadioButton(QStringLiteral("时段："), group);
    dayRange->setObjectName(QStringLiteral("dayRange"));
    dayRange->setGeometry(200, 62, 62, 22);
    firstDayEdit =
        createDateEdit(QStringLiteral("firstDayEdit"), QStringLiteral("yyyy-MM-dd"), today, group);
    firstDayEdit->setGeometry(264, 62, 100, 22);
    CreateDialogLabel(QStringLiteral("toLabel"), QStringLiteral("至"), group)
        ->setGeometry(370, 62, 16, 22);
    lastDayEdit = createDateEdit(QStringLiteral("lastDayEdit"), QStringLiteral("yyyy-MM-dd"),
                                 clampToAlmanac(today.addDays(comingDays - 1)), group);
    lastDayEdit->setGeometry(390, 62, 100, 22);

    searchButton =
        CreateDialogButton(QStringLiteral("searchButton"), QStringLiteral("查找"), group);
    searchButton->setGeometry(clientWidth - 16 - 176, 20, 80, 26);
    searchButton->setDefault(true);
    closeButton = CreateDialogButton(QStringLiteral("closeButton"), QStringLiteral("关闭"), group);
    closeButton->setGeometry(clientWidth - 16 - 88, 20, 80, 26);
}

void DayChooserWindow::createResultGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("宜办而不忌的日子："), parent);
    group->setObjectName(QStringLiteral("resultGroup"));
    group->setGeometry(8, 112, clientWidth - 16, clientHeight - 120);

    dayList = new QTreeWidget(group);
    dayList->setObjectName(QStringLiteral("dayList"));
    dayList->setGeometry(8, 20, clientWidth - 32, clientHeight - 120 - 56);
    dayList->setRootIsDecorated(false);
    dayList->setUniformRowHeights(true);
    dayList->setAlternatingRowColors(true);
    dayList->setHeaderLabels({QStringLiteral("日期"), QStringLiteral("星期与农历"),
                              QStringLiteral("干支"), QStringLiteral("冲煞")});
    dayList->setColumnWidth(0, 86);
    dayList->setColumnWidth(1, 250);
    dayList->setColumnWidth(2, 140);
    dayList->header()->setStretchLastSection(true);

    summary = CreateDialogLabel(QStringLiteral("summary"), QString(), group);
    summary->setGeometry(10, clientHeight - 120 - 32, clientWidth - 36, 22);
}

void DayChooserWindow::search()
{
    QDate first;
    QDate last;
    QString span;
    if (wholeMonth->isChecked()) {
        const QDate month = monthEdit->date();
        first = QDate(month.year(), month.month(), 1);
        last = first.addMonths(1).addDays(-1);
        span = first.toString(QStringLiteral("yyyy年M月"));
    } else {
        first = firstDayEdit->date();
        last = lastDayEdit->date();
        if (last < first) {
            ShowInfo(QStringLiteral("结束的日子不能早于开始的日子!"));
            return;
        }
        span = first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 至 ") +
               last.toString(QStringLiteral("yyyy-MM-dd"));
    }

    const QString purpose = AlmanacTerm(purposeBox->currentText());
    const QList<ChosenDay> days = ChooseDays(BirthConnectionString(), purpose, first, last);
    dayList->clear();
    for (const ChosenDay& day : days) {
        auto* item = new QTreeWidgetItem(dayList, {day.date.toString(QStringLiteral("yyyy-MM-dd")),
                                                   day.nn, day.suici, day.cong});
        item->setData(0, Qt::UserRole, day.date);
    }
    summary->setText(days.isEmpty()
                         ? QStringLiteral("%1没有宜%2而不忌%2的日子。").arg(span, purpose)
                         : QStringLiteral("%1宜%2而不忌%2的日子共 %3 天，双击一天可看全天黄历。")
                               .arg(span, purpose)
                               .arg(days.size()));
}

void DayChooserWindow::searchComingDays(const QString& purpose, const QString& caption)
{
    if (purposeBox->findText(purpose) < 0)
        purposeBox->addItem(purpose);
    purposeBox->setCurrentText(purpose);
    askedBy = caption;
    updateTermNote();

    const QDate first = clampToAlmanac(Today());
    firstDayEdit->setDate(first);
    lastDayEdit->setDate(clampToAlmanac(first.addDays(comingDays - 1)));
    dayRange->setChecked(true);
    search();
}

void DayChooserWindow::updateTermNote()
{
    const QString purpose = purposeBox->currentText().trimmed();
    const QString term = AlmanacTerm(purpose);
    QString note = term == purpose ? QStringLiteral("按黄历用语“%1”查找").arg(term)
                                   : QStringLiteral("黄历写作“%1”，按此查找").arg(term);
    if (!askedBy.isEmpty())
        note = askedBy + u'：' + note;
    termNote->setText(note);
}

void DayChooserWindow::openDay(QTreeWidgetItem* item)
{
    if (!item)
        return;
    OpenAlmanacDialog(parentWidget())->showDay(item->data(0, Qt::UserRole).toDate());
}
