#include "app/person_panel.h"

#include "core/clock.h"
#include "core/error_report.h"
#include "core/show_info.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace {

struct ReadingButton
{
    PersonReading reading;
    const char* objectName;
    const char16_t* caption;
};

// In the order of the enumeration.
constexpr ReadingButton readingButtonRows[] = {
    {PersonReading::NameAnalysis, "NameAnalysisButton", u"姓名分析"},
    {PersonReading::ThreeTalents, "ThreeTalentsButton", u"三才吉凶"},
    {PersonReading::BloodType, "BloodTypeButton", u"血型论命"},
    {PersonReading::Zodiac, "ZodiacButton", u"属相论命"},
    {PersonReading::StarSign, "StarSignButton", u"星座运程"},
    {PersonReading::Birthday, "BirthdayButton", u"生日论命"},
    {PersonReading::Year, "YearButton", u"本年运程"},
    {PersonReading::EmotionalQuotient, "EmotionalQuotientButton", u"情商解析"},
    {PersonReading::Strength, "StrengthButton", u"星座实力"},
    {PersonReading::Celebrities, "CelebritiesButton", u"星座名人"},
    {PersonReading::Health, "HealthButton", u"身体保健"},
    {PersonReading::Advice, "AdviceButton", u"五大建议"},
    {PersonReading::Flaws, "FlawsButton", u"星座缺陷"},
};
static_assert(std::size(readingButtonRows) == PersonReadingCount, "a button for every reading");

// The groups of buttons: first reading and count.
struct ReadingGroup
{
    const char16_t* title;
    PersonReading first;
    int count;
};
constexpr ReadingGroup readingGroups[] = {
    {u"姓名", PersonReading::NameAnalysis, 2},
    {u"生辰与血型", PersonReading::BloodType, 5},
    {u"星座解读", PersonReading::EmotionalQuotient, 6},
};

constexpr std::array<const char16_t*, 12> hourBranches = {
    u"子", u"丑", u"寅", u"卯", u"辰", u"巳", u"午", u"未", u"申", u"酉", u"戌", u"亥",
};

// Runs the field's key filter on typed characters. Keys without a printable character
// (backspace, Enter, Tab, arrows) and shortcuts pass, as they never reach a key filter.
class NameKeyEventFilter : public QObject
{
public:
    NameKeyEventFilter(PersonPanel::NameKeyFilter filter, QObject* parent)
        : QObject(parent), filter(std::move(filter))
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
            const QString text = key->text();
            if (!shortcut && !text.isEmpty() && text.front().isPrint()) {
                for (QChar c : text) {
                    filter(c);
                    if (c.isNull())
                        return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    PersonPanel::NameKeyFilter filter;
};

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

QString PersonReadingCaption(PersonReading reading)
{
    return QString::fromUtf16(readingButtonRows[int(reading)].caption);
}

NameTextValidator::NameTextValidator(int maxLength, QObject* parent)
    : QValidator(parent), maxLength(maxLength)
{}

QValidator::State NameTextValidator::validate(QString& input, int& pos) const
{
    const qsizetype before = input.size();
    input.removeIf([](QChar c) { return c.unicode() < 127; });
    input.truncate(maxLength);
    pos = std::clamp<qsizetype>(pos - (before - input.size()), 0, input.size());
    return Acceptable;
}

PersonPanel::PersonPanel(CurrentSubject& subject, NameKeyFilter surnameKeys,
                         NameKeyFilter givenNameKeys, QWidget* parent)
    : GradientPanel(QColor(0xff, 0xfb, 0xef), QColor(0xf1, 0xe2, 0xc0), parent), subject(subject),
      surnameKeys(std::move(surnameKeys)), givenNameKeys(std::move(givenNameKeys))
{
    setObjectName(QStringLiteral("PersonPanel"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid #d9c08a; border-radius: 4px; margin-top: 9px;"
                       " padding-top: 6px; background: rgba(255, 255, 255, 90); }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px;"
                       " color: #7a1717; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 8);
    column->setSpacing(8);

    // The whole panel fits the work area (616 by 410) without growing the window.
    auto* heading = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("个人测算"), this);
    title->setObjectName(QStringLiteral("PersonPanelTitle"));
    title->setStyleSheet(
        QStringLiteral("color: #7a1717; font-size: 18px; font-weight: bold; background: none;"));
    heading->addWidget(title);
    auto* lead = new QLabel(
        QStringLiteral("填好姓名与出生时间，再点测算项目；结果页可随时返回这里换一项。"), this);
    lead->setStyleSheet(QStringLiteral("color: #6b5a3a; background: none;"));
    heading->addWidget(lead, 1, Qt::AlignBottom);
    column->addLayout(heading);

    createFields();
    createReadingButtons();

    footer = new QHBoxLayout;
    auto* note = new QLabel(
        QStringLiteral("命理之说源于民间传统，仅供参考与消遣，人生终究由自己把握。"), this);
    note->setStyleSheet(QStringLiteral("color: #8a6d3b; background: none;"));
    footer->addWidget(note, 1);
    column->addStretch(1);
    column->addLayout(footer);
    CloseButton = addFooterButton(QStringLiteral("PersonPanelCloseButton"), QStringLiteral("关闭"));
    connect(CloseButton, &QPushButton::clicked, this, &PersonPanel::closeRequested);
    hide();
}

QPushButton* PersonPanel::addFooterButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setFixedSize(72, 21);
    button->setAutoDefault(false);
    // 关闭 stays last.
    footer->insertWidget(CloseButton ? footer->indexOf(CloseButton) : footer->count(), button);
    return button;
}

void PersonPanel::createFields()
{
    auto* box = new QGroupBox(QStringLiteral("个人资料"), this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);

    const auto nameField = [&](const QString& name, const NameKeyFilter& filter) {
        auto* field = new QLineEdit(box);
        field->setObjectName(name);
        field->setPlaceholderText(QStringLiteral("一到两个汉字"));
        field->setValidator(new NameTextValidator(2, field));
        field->installEventFilter(new NameKeyEventFilter(filter, field));
        return field;
    };
    NameA = nameField(QStringLiteral("NameA"), surnameKeys);
    NameB = nameField(QStringLiteral("NameB"), givenNameKeys);
    grid->addWidget(fieldLabel(QStringLiteral("姓氏："), box), 0, 0);
    grid->addWidget(NameA, 0, 1);
    grid->addWidget(fieldLabel(QStringLiteral("名字："), box), 0, 2);
    grid->addWidget(NameB, 0, 3);

    BirthDateEdit = new QLineEdit(box);
    BirthDateEdit->setObjectName(QStringLiteral("BirthDateEdit"));
    BirthDateEdit->setPlaceholderText(QStringLiteral("例如 1980-05-07"));
    BirthDateEdit->setMaxLength(12);
    BirthDateEdit->setToolTip(QStringLiteral("公历出生日期，1901年至2050年"));
    CalendarButton = new QToolButton(box);
    CalendarButton->setObjectName(QStringLiteral("CalendarButton"));
    CalendarButton->setText(QStringLiteral("…"));
    CalendarButton->setToolTip(QStringLiteral("从日历中选择"));
    CalendarButton->setPopupMode(QToolButton::InstantPopup);
    auto* calendarMenu = new QMenu(CalendarButton);
    auto* calendar = new QCalendarWidget(calendarMenu);
    calendar->setDateRange(QDate(FirstBirthYear, 1, 1),
                           std::min(Today(), QDate(LastBirthYear, 12, 31)));
    calendar->setSelectedDate(QDate(1980, 1, 1));
    auto* calendarAction = new QWidgetAction(calendarMenu);
    calendarAction->setDefaultWidget(calendar);
    calendarMenu->addAction(calendarAction);
    CalendarButton->setMenu(calendarMenu);
    connect(calendarMenu, &QMenu::aboutToShow, this, [this, calendar] {
        const QDate typed = ParseBirthDate(BirthDateEdit->text());
        if (typed.isValid())
            calendar->setSelectedDate(typed);
    });
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendarMenu](QDate date) {
        BirthDateEdit->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
        calendarMenu->close();
    });
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(2);
    dateRow->addWidget(BirthDateEdit, 1);
    dateRow->addWidget(CalendarButton);
    grid->addWidget(fieldLabel(QStringLiteral("出生日期："), box), 1, 0);
    grid->addLayout(dateRow, 1, 1);

    BirthHourBox = new QComboBox(box);
    BirthHourBox->setObjectName(QStringLiteral("BirthHourBox"));
    BirthHourBox->addItem(QStringLiteral("请选择"), -1);
    for (int hour = 0; hour < 24; ++hour) {
        // 子时 runs from 23 to 1 o'clock, each later branch two hours on.
        const QString branch = QString::fromUtf16(hourBranches[(hour + 1) / 2 % 12]);
        BirthHourBox->addItem(
            QStringLiteral("%1时（%2时）").arg(hour, 2, 10, QLatin1Char('0')).arg(branch), hour);
    }
    BirthHourBox->setMaxVisibleItems(13);
    grid->addWidget(fieldLabel(QStringLiteral("出生时辰："), box), 1, 2);
    grid->addWidget(BirthHourBox, 1, 3);

    BloodTypeBox = new QComboBox(box);
    BloodTypeBox->setObjectName(QStringLiteral("BloodTypeBox"));
    BloodTypeBox->addItem(QStringLiteral("不填"), QString());
    for (const QString& type : BloodTypes())
        BloodTypeBox->addItem(type, type);
    grid->addWidget(fieldLabel(QStringLiteral("血型："), box), 2, 0);
    grid->addWidget(BloodTypeBox, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    layout()->addWidget(box);
}

void PersonPanel::createReadingButtons()
{
    for (const ReadingGroup& group : readingGroups) {
        auto* box = new QGroupBox(QString::fromUtf16(group.title), this);
        auto* row = new QGridLayout(box);
        row->setContentsMargins(8, 4, 8, 6);
        row->setHorizontalSpacing(10);
        for (int i = 0; i < group.count; ++i) {
            const ReadingButton& entry = readingButtonRows[int(group.first) + i];
            auto* button = new QPushButton(QString::fromUtf16(entry.caption), box);
            button->setObjectName(QLatin1String(entry.objectName));
            button->setFixedSize(80, 23);
            button->setAutoDefault(false);
            button->setEnabled(false);
            button->setToolTip(QStringLiteral("这一项测算尚未开放"));
            const PersonReading reading = entry.reading;
            connect(button, &QPushButton::clicked, this,
                    Guarded([this, reading] { runReading(reading); }));
            row->addWidget(button, 0, i);
            readingButtons[int(reading)] = button;
        }
        row->setColumnStretch(6, 1);
        layout()->addWidget(box);
    }
}

QPushButton* PersonPanel::readingButton(PersonReading reading) const
{
    return readingButtons[int(reading)];
}

void PersonPanel::wireReading(PersonReading reading, std::function<void()> run)
{
    readings[int(reading)] = std::move(run);
    QPushButton* button = readingButton(reading);
    button->setEnabled(true);
    button->setToolTip(QString());
}

void PersonPanel::runReading(PersonReading reading)
{
    const std::function<void()>& run = readings[int(reading)];
    if (run && takeEntry(reading))
        run();
}

PersonEntry PersonPanel::entry() const
{
    PersonEntry entry;
    entry.surname = NameA->text().trimmed();
    entry.givenName = NameB->text().trimmed();
    entry.birthDate = ParseBirthDate(BirthDateEdit->text());
    entry.birthHour = BirthHourBox->currentData().toInt();
    entry.bloodType = BloodTypeBox->currentData().toString();
    return entry;
}

PersonEntryFault PersonPanel::entryFault(PersonReading reading) const
{
    return CheckPersonEntry(entry(), reading);
}

bool PersonPanel::takeEntry(PersonReading reading)
{
    if (const PersonEntryFault fault = entryFault(reading); !fault.message.isEmpty()) {
        ShowInfo(fault.message);
        fieldOf(fault.field)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    subject = SubjectOfPerson(entry());
    return true;
}

QWidget* PersonPanel::fieldOf(PersonField field) const
{
    switch (field) {
    case PersonField::Surname:
        return NameA;
    case PersonField::GivenName:
        return NameB;
    case PersonField::BirthDate:
        return BirthDateEdit;
    case PersonField::BirthHour:
        return BirthHourBox;
    case PersonField::BloodType:
        return BloodTypeBox;
    }
    return NameA;
}
