#include "app/exit_question.h"

#include "app/settings.h"
#include "core/chinese_fonts.h"
#include "core/error_report.h"
#include "core/show_info.h"
#include "core/window_manners.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::optional<bool>& nextAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

// The dialog's frame is 244 by 135 pixels; this is its client area under a title bar. Without
// the check box the rows close up and the dialog is that much lower.
constexpr int clientWidth = 238;
constexpr int maxCaptionWidth = 320;

} // namespace

QString StartPageCaption(const QString& address, const QFontMetrics& metrics, int width)
{
    if (address == SettingDefault(Setting::StartPageAddress))
        return QStringLiteral("设2345万能网址大全为首页");
    const QString host =
        metrics.elidedText(QUrl(address).host(), Qt::ElideMiddle,
                           width - metrics.horizontalAdvance(QStringLiteral("设为首页")));
    return QStringLiteral("设%1为首页").arg(host);
}

TFrmMsG::TFrmMsG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmMsG"));
    setWindowTitle(QStringLiteral("退出系统"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(SongFont(12));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // grooved
    outer->addWidget(RzPanel1);
    auto* column = new QVBoxLayout(RzPanel1);
    column->setContentsMargins(10, 8, 10, 12);
    column->setSpacing(8);

    Image1 = new QLabel(RzPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Image1->setFixedSize(32, 32);
    Label1 = new QLabel(QStringLiteral("您是否确定要退出系统？"), RzPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    CheckBox1 = new QCheckBox(QStringLiteral("设2345万能网址大全为首页"), RzPanel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(Label1);
    text->addWidget(CheckBox1);
    auto* question = new QHBoxLayout;
    question->setSpacing(8);
    question->addWidget(Image1, 0, Qt::AlignTop);
    question->addLayout(text, 1);
    column->addLayout(question);

    Button1 = new QPushButton(QStringLiteral("是(&Y)"), RzPanel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(70, 24);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("否(&N)"), RzPanel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setFixedSize(70, 24);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // A start page that cannot be written is said by the general error report, and the
    // question stays.
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, &TFrmMsG::Button2Click);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, CheckBox1);

    // Nothing to offer when the start page is the web directory already, or when no web
    // directory is configured (or what is configured is no web address).
    const QString address = SettingValue(Setting::StartPageAddress);
    if (address.isEmpty() || ReadStartPage().trimmed() == address) {
        CheckBox1->setChecked(false);
        CheckBox1->hide();
    } else {
        // A long host is cut in its middle; a shorter one widens the box to show it whole.
        CheckBox1->setText(StartPageCaption(address, CheckBox1->fontMetrics(), maxCaptionWidth));
        CheckBox1->setToolTip(address);
    }
    setFixedSize(std::max(clientWidth, sizeHint().width()), sizeHint().height());

    // Over the window that asks, as every message of the program.
    CentreOnParent(this);
    SetUpWindowManners(this, {.firstField = Button1});
}

void TFrmMsG::Button1Click()
{
    if (CheckBox1->isChecked() && !WriteStartPage(SettingValue(Setting::StartPageAddress))) {
        ShowInfo(QStringLiteral("未能设置浏览器首页：首页设置无法保存。"));
        return;
    }
    answer = true;
    accept();
}

void TFrmMsG::Button2Click()
{
    answer = false;
    reject();
}

void TFrmMsG::setNextAnswer(std::optional<bool> answer)
{
    nextAnswer() = answer;
}

bool ExitConfirm(QWidget* parent)
{
    if (const std::optional<bool> answer = std::exchange(nextAnswer(), std::nullopt))
        return *answer;
    TFrmMsG dialog(parent);
    dialog.exec();
    return dialog.answer;
}
