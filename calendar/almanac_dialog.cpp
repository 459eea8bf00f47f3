#include "calendar/almanac_dialog.h"

#include "calendar/almanac.h"
#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/gradient_panel.h"
#include "core/show_info.h"
#include "data/connection_strings.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

QPointer<TFormHuangdao> FormHuangdao;

namespace {

constexpr int clientWidth = 600;
constexpr int clientHeight = 464;

// clang-format off
constexpr const char16_t* glossary[] = {
    u"嫁娶 ：男娶女嫁，举行结婚大典的吉日 ",
    u"祭祀 ：指祠堂之祭祀、即拜祭祖先或庙寺的祭拜、神明等事 ",
    u"安葬 ：举行埋葬等仪式 ",
    u"出行 ：指外出旅行、观光游览 ",
    u"祈福 ：祈求神明降福或设醮还愿之事 ",
    u"动土 ：建筑时、第一次动起锄头挖土 ",
    u"安床 ：指安置睡床卧铺之意 ",
    u"开光 ：佛像塑成后、供奉上位之事 ",
    u"纳采 ：缔结婚姻的仪式、受授聘金 ",
    u"入殓 ：将尸体放入棺材之意 ",
    u"移徙 ：指搬家迁移住所之意 ",
    u"破土 ：仅指埋葬用的破土、与一般建筑房屋的“动土”不同，即“破土”属阴宅，“动土”属阳宅也。现",
    u"今社会上多已滥用属阴宅择日时属阴宅须辨别之。 ",
    u"解除 ：指冲洗清扫宅舍、解除灾厄等事 ",
    u"入宅 ：即迁入新宅、所谓“新居落成典礼”也 ",
    u"修造 ：指阳宅之造与修理 ",
    u"栽种 ：种植物“接果”“种田禾”同 ",
    u"开市 ：“开业”之意，商品行号开张做生意“开幕典礼”“开工”同。包括：(1)年头初开始营业或开工等",
    u"事(2)新设店铺商行或新厂开幕等事 ",
    u"移柩 ：行葬仪时、将棺木移出屋外之事 ",
    u"订盟 ：订婚仪式的一种，俗称小聘(订) ",
    u"拆卸 ：拆掉建筑物 ",
    u"立卷 ：订立各种契约互相买卖之事 ",
    u"交易 ：订立各种契约互相买卖之事 ",
    u"求嗣 ：指向神明祈求后嗣(子孙)之意 ",
    u"上梁 ：装上建筑物屋顶的梁，同架马 ",
    u"纳财 ：购屋产业、进货、收帐、收租、讨债、贷款、五谷入仓等 ",
    u"起基 ：建筑时、第一次动起锄头挖土 ",
    u"斋醮 ：庙宇建醮前需举行的斋戒仪式 ",
    u"赴任 ：走马上任 ",
    u"冠笄 ：男女年满二十岁所举行的成年礼仪式 ",
    u"安门 ：放置正门门框 ",
    u"修坟 ：修理坟墓 ",
    u"挂匾 ：指悬挂招牌或各种匾额",
};
// clang-format on
static_assert(std::size(glossary) == 34, "the glossary has 34 lines");

QComboBox* createDateBox(const QString& objectName, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setMaxVisibleItems(12);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

QStringList numberItems(int first, int last, int width)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return items;
}

QPlainTextEdit* createMemo(const QString& objectName, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

QLabel* createBoldLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    QLabel* label = CreateDialogLabel(objectName, text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFormHuangdao::TFormHuangdao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHuangdao"));
    SetUpReadingDialog(this, QStringLiteral("黄道吉日"), clientWidth, clientHeight);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* background = new GradientPanel(QColor(0xee, 0xf6, 0xff), QColor(0xc8, 0xe0, 0xf8), this);
    background->setObjectName(QStringLiteral("RzPanel1"));
    background->setGeometry(0, 0, clientWidth, clientHeight);
    createChoiceGroup(background);
    createResultGroup(background);
    createGlossaryGroup(background);

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);
    FormCreate();

    CentreOnScreen(this);
}

void TFormHuangdao::createChoiceGroup(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("RzGroupBox1"));
    group->setGeometry(8, 6, clientWidth - 16, 86);

    CreateDialogLabel(QStringLiteral("RzLabel1"), QStringLiteral("选择黄历："), group)
        ->setGeometry(14, 18, 66, 22);
    SYear = createDateBox(QStringLiteral("SYear"), numberItems(2008, 2019, 4), group);
    SYear->setGeometry(82, 18, 70, 22);
    CreateDialogLabel(QStringLiteral("RzLabel2"), QStringLiteral("年"), group)
        ->setGeometry(156, 18, 16, 22);
    SMonth = createDateBox(QStringLiteral("SMonth"), numberItems(1, 12, 2), group);
    SMonth->setGeometry(176, 18, 52, 22);
    CreateDialogLabel(QStringLiteral("RzLabel3"), QStringLiteral("月"), group)
        ->setGeometry(232, 18, 16, 22);
    Sday = createDateBox(QStringLiteral("Sday"), numberItems(1, 31, 2), group);
    Sday->setGeometry(252, 18, 52, 22);
    CreateDialogLabel(QStringLiteral("RzLabel4"), QStringLiteral("日"), group)
        ->setGeometry(308, 18, 16, 22);

    RzBitBtn1 = CreateDialogButton(QStringLiteral("RzBitBtn1"), QStringLiteral("测算"), group);
    RzBitBtn1->setGeometry(380, 16, 80, 26);
    RzBitBtn2 = CreateDialogButton(QStringLiteral("RzBitBtn2"), QStringLiteral("关闭"), group);
    RzBitBtn2->setGeometry(476, 16, 80, 26);

    createBoldLabel(QStringLiteral("RzLabel5"), QStringLiteral("当日统览："), group)
        ->setGeometry(14, 54, 70, 20);
    Label1 = createBoldLabel(QStringLiteral("Label1"), QString(), group);
    Label1->setGeometry(84, 54, clientWidth - 16 - 96, 20);
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TFormHuangdao::createResultGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("测算结果："), parent);
    group->setObjectName(QStringLiteral("RzGroupBox2"));
    group->setGeometry(8, 98, clientWidth - 16, 206);
    Memo1 = createMemo(QStringLiteral("Memo1"), group);
    Memo1->setGeometry(8, 20, clientWidth - 32, 178);
}

void TFormHuangdao::createGlossaryGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("黄历名词解释："), parent);
    group->setObjectName(QStringLiteral("RzGroupBox3"));
    group->setGeometry(8, 310, clientWidth - 16, clientHeight - 318);
    Memo2 = createMemo(QStringLiteral("Memo2"), group);
    Memo2->setGeometry(8, 20, clientWidth - 32, clientHeight - 318 - 28);
    Memo2->setReadOnly(true);
    Memo2->setPlainText(GlossaryLines().join(u'\n'));
}

QStringList TFormHuangdao::GlossaryLines()
{
    QStringList lines;
    for (const char16_t* line : glossary)
        lines << QString::fromUtf16(line);
    return lines;
}

void TFormHuangdao::FormCreate()
{
    ADOQuery1.setConnectionString(BirthConnectionString());
}

void TFormHuangdao::RzBitBtn1Click()
{
    const AlmanacDate date =
        CheckAlmanacDate(SYear->currentText(), SMonth->currentText(), Sday->currentText());
    if (!date.message.isEmpty()) {
        ShowInfo(date.message);
        return;
    }
    const std::optional<AlmanacEntry> entry = LookUpAlmanacDay(ADOQuery1, date.text);
    if (!entry)
        return;
    Label1->setText(AlmanacOverview(date.text, *entry));
    Memo1->setPlainText(AlmanacLines(*entry).join(u'\n'));
}

void TFormHuangdao::showDay(const QDate& date)
{
    SYear->setEditText(date.toString(QStringLiteral("yyyy")));
    SMonth->setEditText(date.toString(QStringLiteral("MM")));
    Sday->setEditText(date.toString(QStringLiteral("dd")));
    RzBitBtn1Click();
}

TFormHuangdao* OpenAlmanacDialog(QWidget* parent)
{
    auto* dialog = new TFormHuangdao(parent);
    FormHuangdao = dialog;
    dialog->show();
    StepAsideFromTwins(dialog);
    return dialog;
}
