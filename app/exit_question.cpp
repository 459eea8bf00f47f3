#include "app/exit_question.h"

#include "app/settings.h"
#include "core/chinese_fonts.h"
#include "core/show_info.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

namespace {

std::optional<bool>& nextAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

// The dialog's frame is 244 by 135 pixels; this is its client area under a title bar.
constexpr QSize clientSize(238, 107);
constexpr QPoint screenPosition(500, 303);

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
    setFixedSize(clientSize);

    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // grooved
    RzPanel1->setGeometry(3, 3, clientSize.width() - 6, clientSize.height() - 6);

    Image1 = new QLabel(RzPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Image1->setGeometry(10, 8, 32, 32);

    Label1 = new QLabel(QStringLiteral("您是否确定要退出系统？"), RzPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(50, 10, 176, 20);

    CheckBox1 = new QCheckBox(QStringLiteral("设2345万能网址大全为首页"), RzPanel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(50, 36, 178, 20);
    CheckBox1->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("是(&Y)"), RzPanel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(42, 66, 70, 24);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("否(&N)"), RzPanel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(124, 66, 70, 24);
    connect(Button1, &QPushButton::clicked, this, &TFrmMsG::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFrmMsG::Button2Click);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, CheckBox1);
    Button1->setFocus();

    // Nothing to offer when the start page is the web directory already, or when no web
    // directory is configured (or what is configured is no web address).
    const QString address = SettingValue(Setting::StartPageAddress);
    if (address.isEmpty() || ReadStartPage().trimmed() == address) {
        CheckBox1->setChecked(false);
        CheckBox1->hide();
    } else {
        CheckBox1->setText(
            StartPageCaption(address, CheckBox1->fontMetrics(), CheckBox1->width() - 20));
        CheckBox1->setToolTip(address);
    }

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    move(screen->geometry().topLeft() + screenPosition);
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
