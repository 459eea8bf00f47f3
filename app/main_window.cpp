#include "app/main_window.h"

#include "app/command_catalogue.h"
#include "app/desktop_links.h"
#include "app/entertainment_notice.h"
#include "app/exit_question.h"
#include "app/panels.h"
#include "app/person_panel.h"
#include "app/promotion_panel.h"
#include "app/result_files.h"
#include "app/result_view.h"
#include "app/settings.h"
#include "app/side_bar.h"
#include "app/web_browser.h"
#include "calendar/date_cn.h"
#include "calendar/day_information.h"
#include "calendar/holidays.h"
#include "calendar/today_card.h"
#include "core/chinese_fonts.h"
#include "core/clock.h"
#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "readings/name_readings.h"
#include "readings/personal_readings.h"

#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int bannerHeight = 84;
constexpr int sideBarWidth = 176;
constexpr int buttonBarHeight = 30;
constexpr int statusBarHeight = 20;
constexpr int menuBarHeight = 22;
constexpr QSize outerSize(800, 600);

WebBrowser* createBrowser(const QString& objectName, QWidget* parent)
{
    // Hidden until the promotion panel has something to show.
    auto* browser = new WebBrowser(parent);
    browser->setObjectName(objectName);
    browser->hide();
    return browser;
}

} // namespace

TFrmmain::TFrmmain(QWidget* parent) : QMainWindow(parent)
{
    Q_INIT_RESOURCE(artwork);
    setObjectName(QStringLiteral("Frmmain"));
    setWindowTitle(QStringLiteral("Moravel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(SongFont(12));

    menuBar()->setObjectName(QStringLiteral("dxBarManager1"));
    menuBar()->setFixedHeight(menuBarHeight);
    menuBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    menuBar()->setStyleSheet(QStringLiteral(
        "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbf6e9,"
        " stop:1 #eadcbc); border-bottom: 1px solid #c9a86a; }"
        "QMenuBar::item { padding: 1px 8px; background: transparent; }"
        "QMenuBar::item:selected { background: #f3d98f; border: 1px solid #c9a86a; }"
        "QMenu { background: #fffdf6; border: 1px solid #c9a86a; }"
        "QMenu::item { padding: 4px 24px 4px 20px; }"
        "QMenu::item:selected { background: #f3d98f; color: black; }"
        "QMenu::separator { height: 1px; background: #e3cfa4; margin: 3px 6px; }"));
    BuildCatalogueMenus(*this, *this);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    createBanner(central);
    column->addWidget(RzPanel1);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    createSideBar(central);
    row->addWidget(ScrollBox1);
    RzPanel3 = new QWidget(central);
    RzPanel3->setObjectName(QStringLiteral("RzPanel3"));
    auto* workColumn = new QVBoxLayout(RzPanel3);
    workColumn->setContentsMargins(0, 0, 0, 0);
    workColumn->setSpacing(0);
    createWorkArea(RzPanel3);
    workColumn->addWidget(RzPanel4, 1);
    createButtonBar(RzPanel3);
    workColumn->addWidget(RzPanel5);
    row->addWidget(RzPanel3, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);

    createStatusBar();
    ShowEntertainmentNoticeOnFirstStart(*RzStatusBar1);
    FillOtherProductsMenu(CatalogueMenu(*this, u"mnuFuwuProducts"));
    resultFiles = new ResultFiles(RzMemo1, subject, this);
    createResultFileButtons();
    // After the result view's row, Tab runs along the bar.
    QWidget* previous = resultView->lastRowButton();
    for (QWidget* button : {RzButton2, RzButton3, RzBitBtn3, RzBitBtn5, RzBitBtn4}) {
        setTabOrder(previous, button);
        previous = button;
    }
    // The banner, side bar and work area are drawn for this size: the window keeps it.
    setFixedSize(792, 566);

    CentreOnScreen(this, outerSize); // the frame around the client area

    promotion = new PromotionPanel(EmbeddedWB1, EmbeddedWB2, Memo1, this);
    FormCreate();
}

void TFrmmain::FormCreate()
{
    promotion->SetUp({.server = QUrl(SettingValue(Setting::PromotionServer))});
}

void TFrmmain::closeEvent(QCloseEvent* event)
{
    FormCloseQuery(event);
}

void TFrmmain::FormCloseQuery(QCloseEvent* event)
{
    if (!exitConfirmed) {
        if (!ExitConfirm(this)) {
            event->ignore();
            return;
        }
        exitConfirmed = true;
        emit applicationEnding();
    }
    event->accept();
}

void TFrmmain::ShowResultPane()
{
    if (person)
        person->hide();
    resultView->show();
    resultView->raise();
    // Not left on a button of the bar, where Space would run it.
    RzMemo1->setFocus(Qt::OtherFocusReason);
}

TFrmmain::~TFrmmain() = default;

void TFrmmain::createBanner(QWidget* parent)
{
    RzPanel1 = new QFrame(parent);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    RzPanel1->setLineWidth(2);
    RzPanel1->setFixedHeight(bannerHeight);
    auto* layout = new QVBoxLayout(RzPanel1);
    layout->setContentsMargins(2, 2, 2, 2);

    Image1 = new PictureBox(QStringLiteral(":/artwork/banner.svg"), RzPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setCursor(Qt::PointingHandCursor);
    layout->addWidget(Image1);
    // The banner opens the calendar, the tool people come back to every day.
    const QString bannerCommand = QStringLiteral("dxBarButton43");
    Image1->setToolTip(ItemCaption(*FindCatalogueItem(bannerCommand)));
    connect(Image1, &PictureBox::clicked, this,
            Guarded([this, bannerCommand] { RunCatalogueCommand(*this, bannerCommand); }));

    EmbeddedWB2 = createBrowser(QStringLiteral("EmbeddedWB2"), RzPanel1);
    EmbeddedWB2->setGeometry(-12, -16, 803, 107);
}

void TFrmmain::createSideBar(QWidget* parent)
{
    ScrollBox1 = new QScrollArea(parent);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFixedWidth(sideBarWidth);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFrameStyle(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(true);

    RzPanel2 = new GradientPanel(QColor(0xfb, 0xf6, 0xe9), QColor(0xee, 0xe1, 0xc2), ScrollBox1);
    RzPanel2->setObjectName(QStringLiteral("RzPanel2"));
    RzPanel2->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto* layout = new QVBoxLayout(RzPanel2);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    Image21 = new PictureBox(QStringLiteral(":/artwork/sidebar_top.svg"), RzPanel2);
    Image21->setObjectName(QStringLiteral("Image21"));
    Image21->setFixedHeight(44);
    layout->addWidget(Image21);
    layout->addWidget(CreateSideBarLinks(*this, RzPanel2));
    Image2 = new PictureBox(QStringLiteral(":/artwork/sidebar_bottom.svg"), RzPanel2);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The picture takes what room the links leave, up to its own height.
    Image2->keepAspectRatio(40);
    Image2->setMaximumHeight(120);
    layout->addWidget(Image2, 1);

    ScrollBox1->setWidget(RzPanel2);
}

void TFrmmain::createWorkArea(QWidget* parent)
{
    RzPanel4 = new GradientPanel(QColor(0xff, 0xfd, 0xf6), QColor(0xf3, 0xe9, 0xd2), parent);
    RzPanel4->setObjectName(QStringLiteral("RzPanel4"));
    auto* layout = new QGridLayout(RzPanel4);
    layout->setContentsMargins(0, 0, 0, 0);

    // Picture, result view and person panel all fill the work area, one above the other.
    Image15 = new PictureBox(QStringLiteral(":/artwork/workarea.svg"), RzPanel4);
    Image15->setObjectName(QStringLiteral("Image15"));
    layout->addWidget(Image15, 0, 0);

    // Created next, the centre browser lies under whatever the work area shows later (the
    // result view, the person panel), and shows again when they are hidden.
    EmbeddedWB1 = createBrowser(QStringLiteral("EmbeddedWB1"), RzPanel4);
    EmbeddedWB1->setGeometry(2, 2, 595, 359);

    // Today's almanac lies on the picture's right half, under whatever reading covers it.
    todayCard = new TodayCard(RzPanel4);
    auto* beside = new QVBoxLayout;
    beside->setContentsMargins(0, 0, 18, 0);
    beside->addWidget(todayCard, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(beside, 0, 0);

    resultView = new ResultView(RzPanel4);
    RzMemo1 = resultView->RzMemo1;
    layout->addWidget(resultView, 0, 0);

    Memo1 = new QPlainTextEdit(RzPanel4);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    resultPane = std::make_unique<MemoResultPane>(
        RzMemo1, [this] { ShowResultPane(); }, [this] { ScrollResultToTop(); });
    connect(resultView, &ResultView::backRequested, this, &TFrmmain::showPersonPanel);
}

PersonPanel* TFrmmain::personPanel()
{
    if (person)
        return person;
    person = new PersonPanel(
        subject, [this](QChar& key) { NameAKeyPress(key); },
        [this](QChar& key) { NameBKeyPress(key); }, RzPanel4);
    person->hide();
    static_cast<QGridLayout*>(RzPanel4->layout())->addWidget(person, 0, 0);
    person->wireReading(PersonReading::NameAnalysis, [this] { RzBitBtn11Click(); });
    person->wireReading(PersonReading::ThreeTalents, [this] { RzBitBtn3Click(); });
    person->wireReading(PersonReading::BloodType, [this] { RzBitBtn7Click(); });
    person->wireReading(PersonReading::Zodiac, [this] { RzBitBtn9Click(); });
    person->wireReading(PersonReading::StarSign, [this] { RzBitBtn10Click(); });
    person->wireReading(PersonReading::Birthday, [this] { RzBitBtn5Click(); });
    person->wireReading(PersonReading::Year, [this] { RzBitBtnsaveClick(); });
    person->wireReading(PersonReading::EmotionalQuotient, [this] { EmotionalQuotientClick(); });
    person->wireReading(PersonReading::Strength, [this] { StrengthClick(); });
    person->wireReading(PersonReading::Celebrities, [this] { CelebritiesClick(); });
    person->wireReading(PersonReading::Health, [this] { HealthClick(); });
    person->wireReading(PersonReading::Advice, [this] { AdviceClick(); });
    person->wireReading(PersonReading::Flaws, [this] { FlawsClick(); });
    // 打开记录 on the panel as well, so that a saved record opens before any reading.
    FollowAction(person->addFooterButton(QStringLiteral("PersonPanel_OpenRecordItem"),
                                         ItemCaption(*FindCatalogueItem(u"OpenRecordItem"))),
                 CatalogueAction(*this, u"OpenRecordItem"));
    connect(person, &PersonPanel::closeRequested, this, &TFrmmain::closePersonPanel);
    return person;
}

void TFrmmain::showPersonPanel()
{
    resultView->hide();
    PersonPanel* panel = personPanel();
    panel->show();
    panel->raise();
    panel->NameA->setFocus(Qt::OtherFocusReason);
}

void TFrmmain::closePersonPanel()
{
    // What lay under the panel (picture or centre browser) shows again as it was.
    if (person)
        person->hide();
    resultView->hide();
}

void TFrmmain::runPersonReading(PersonReading reading)
{
    if (!personPanel()->entryFault(reading).message.isEmpty())
        showPersonPanel();
    personPanel()->runReading(reading);
}

void TFrmmain::RzBitBtn11Click()
{
    WriteNameAnalysis(subject, ADOQname, *resultPane);
}

void TFrmmain::RzBitBtn3Click()
{
    WriteThreeTalents(subject, ADOQname, *resultPane);
}

void TFrmmain::RzBitBtn7Click()
{
    BloodTypeReading(subject, *resultPane);
}

void TFrmmain::RzBitBtn5Click()
{
    BirthdayReading(subject, *resultPane);
}

void TFrmmain::RzBitBtn9Click()
{
    ZodiacReading(subject, *resultPane);
}

void TFrmmain::RzBitBtn10Click()
{
    StarSignReading(subject, *resultPane);
}

void TFrmmain::RzBitBtnsaveClick()
{
    YearReading(subject, *resultPane);
}

void TFrmmain::EmotionalQuotientClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::EmotionalQuotient);
}

void TFrmmain::StrengthClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Strength);
}

void TFrmmain::CelebritiesClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Celebrities);
}

void TFrmmain::HealthClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Health);
}

void TFrmmain::AdviceClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Advice);
}

void TFrmmain::FlawsClick()
{
    StarSignArticleReading(subject, *resultPane, StarSignArticleKind::Flaws);
}

void TFrmmain::SaveResult()
{
    resultFiles->SaveResult();
}

void TFrmmain::OpenRecord()
{
    if (resultFiles->OpenRecord())
        ShowResultPane();
}

// The three file items as buttons that follow their actions: 保存测算, 另存测算 and 打开记录 in
// the result view's row beside 返回.
void TFrmmain::createResultFileButtons()
{
    const auto follow = [this](QPushButton* button, const char16_t* id) {
        FollowAction(button, CatalogueAction(*this, id));
    };
    const auto caption = [](const char16_t* id) { return ItemCaption(*FindCatalogueItem(id)); };
    for (const char16_t* id : {u"SaveResultItem", u"SaveResultAsItem", u"OpenRecordItem"}) {
        follow(resultView->addRowButton(QStringLiteral("Result_") + QString::fromUtf16(id),
                                        caption(id)),
               id);
    }
}

void TFrmmain::createButtonBar(QWidget* parent)
{
    RzPanel5 = new GradientPanel(QColor(0xf7, 0xec, 0xd3), QColor(0xe3, 0xcf, 0xa4), parent);
    RzPanel5->setObjectName(QStringLiteral("RzPanel5"));
    RzPanel5->setFixedHeight(buttonBarHeight);
    Image17 = new PictureBox(QStringLiteral(":/artwork/buttonbar.svg"), RzPanel5);
    Image17->setObjectName(QStringLiteral("Image17"));

    // The picture lies under the row of buttons, both filling the bar.
    auto* stack = new QGridLayout(RzPanel5);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(Image17, 0, 0);
    auto* layout = new QHBoxLayout;
    stack->addLayout(layout, 0, 0);
    layout->setContentsMargins(8, 4, 8, 5);
    layout->setSpacing(10);
    layout->addStretch(1);
    auto addButton = [&](const QString& name, const QString& caption, int width) {
        auto* button = new QPushButton(caption, RzPanel5);
        button->setObjectName(name);
        button->setFixedSize(width, 21);
        layout->addWidget(button);
        return button;
    };
    RzButton2 = addButton(QStringLiteral("RzButton2"), QStringLiteral("帮助中心"), 72);
    RzButton3 = addButton(QStringLiteral("RzButton3"), QStringLiteral("关于系统"), 72);
    RzBitBtn3 = addButton(QStringLiteral("RzBitBtn3"), QStringLiteral("QQ服务"), 72);
    RzBitBtn5 = addButton(QStringLiteral("RzBitBtn5"), QStringLiteral("客户服务"), 80);
    RzBitBtn4 = addButton(QStringLiteral("RzBitBtn4"), QStringLiteral("退出"), 72);
    layout->addStretch(1);

    // Each button runs its menu twin and is offered exactly when the twin is.
    FollowAction(RzButton2, CatalogueAction(*this, u"dxBarButton50")); // 帮助主题
    FollowAction(RzButton3, CatalogueAction(*this, u"dxBarButton45")); // 关于系统
    FollowAction(RzBitBtn3, CatalogueAction(*this, u"dxBarButton64")); // 与QQ对话
    FollowAction(RzBitBtn5, CatalogueAction(*this, u"dxBarButton53")); // 客户服务
    FollowAction(RzBitBtn4, CatalogueAction(*this, u"dxBarButton5"));  // 退出系统
}

void TFrmmain::createStatusBar()
{
    RzStatusBar1 = statusBar();
    RzStatusBar1->setObjectName(QStringLiteral("RzStatusBar1"));
    RzStatusBar1->setFixedHeight(statusBarHeight);
    RzStatusBar1->setSizeGripEnabled(false);
    auto* welcome = new QLabel(
        QStringLiteral("欢迎使用 Moravel：数字吉凶、网名性格、万年历，一应俱全。"), RzStatusBar1);
    welcome->setObjectName(QStringLiteral("RzStatusPane1"));
    welcome->setFixedWidth(463);
    RzStatusBar1->addWidget(welcome);
    auto* date = new QLabel(RzStatusBar1);
    date->setObjectName(QStringLiteral("RzStatusPane2"));
    RzStatusBar1->addWidget(date, 1);
    const auto showDate = [date](const QDate& today) {
        date->setText(TodayLine(today));
        date->setToolTip(DayInformation(today));
    };
    showDate(Today());
    connect(todayCard, &TodayCard::dayChanged, this, showDate);
    // Once the window shows: a message shown before would not hide the panes beneath it.
    if (const QStringList ignored = IgnoredSettingsFiles(); !ignored.isEmpty()) {
        QTimer::singleShot(0, RzStatusBar1, [bar = RzStatusBar1, note = ignored.join(u'；')] {
            bar->showMessage(note);
        });
    }
}

QString TFrmmain::TodayLine(const QDate& today)
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // On such a day the holiday comes first and the lunar date stays in the tooltip: the line
    // must fit beside the welcome pane.
    const QString holiday = HolidayStatusLine(today);
    if (!holiday.isEmpty())
        return holiday + QStringLiteral("  ") +
               chinese.toString(today, QStringLiteral("yyyy年M月d日 dddd"));
    QString line = chinese.toString(today, QStringLiteral("今天是 yyyy年M月d日 dddd"));
    if (LunarDateCode(today) != 0) {
        line += QStringLiteral("  农历") + LunarMonthName(today) + LunarDayName(today);
        const QString term = SolarTermName(today);
        if (!term.isEmpty())
            line += u' ' + term;
    }
    return line;
}

void TFrmmain::ScrollResultToTop()
{
    QTextCursor cursor = RzMemo1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    RzMemo1->setTextCursor(cursor);
    RzMemo1->verticalScrollBar()->setValue(RzMemo1->verticalScrollBar()->minimum());
}

namespace {
void filterNameKey(QChar& key)
{
    const char16_t code = key.unicode();
    if (code >= 127 || code == 8 || code == 13)
        return;
    key = QChar();
}
} // namespace

void TFrmmain::NameAKeyPress(QChar& key)
{
    filterNameKey(key);
}

void TFrmmain::NameBKeyPress(QChar& key)
{
    filterNameKey(key);
}
