#include "app/service_window.h"

#include "app/command_host.h"
#include "app/desktop_links.h"
#include "app/settings.h"
#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/window_manners.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

QPointer<TFrm_servers> Frm_servers;

namespace {

// A round badge with one character, drawn here so that the window needs no picture files.
QPixmap badge(QChar glyph, const QColor& colour)
{
    QPixmap picture(34, 34);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(130), 1.5));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 31, 31));
    painter.setPen(Qt::white);
    QFont font = SongFont(17);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 34, 34), Qt::AlignCenter, QString(glyph));
    return picture;
}

QString link(const QString& address, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

struct Section
{
    QChar glyph;
    QColor colour;
    QString heading;
    QString text; // rich text
};

QList<Section> sections()
{
    const QString notYet = QStringLiteral("尚未配置（见帮助中的“设置文件”）");
    const QString home = SettingValue(Setting::HomePage);
    const QString phone = SettingValue(Setting::SupportPhone);
    const QString qq = SettingValue(Setting::QQNumber);
    const QString mail = SettingValue(Setting::SupportEmail);
    return {
        {u'商', QColor(0xb0, 0x3a, 0x2e), QStringLiteral("商务合作"),
         QStringLiteral("内容合作与推广，欢迎联系洽谈。<br>主页：") +
             (home.isEmpty() ? notYet : link(home, home))},
        {u'话', QColor(0xc7, 0x8b, 0x1e), QStringLiteral("服务电话"),
         QStringLiteral("使用中遇到问题，可以来电咨询。<br>电话：") +
             (phone.isEmpty() ? notYet : phone.toHtmlEscaped())},
        {u'Q', QColor(0x2e, 0x7d, 0x9a), QStringLiteral("QQ在线支持"),
         QStringLiteral("点击号码，即可与客服在线对话。<br>QQ：") +
             (qq.isEmpty() ? notYet : link(QQChatAddress().toString(), qq))},
        {u'邮', QColor(0x4f, 0x7a, 0x3a), QStringLiteral("电子邮件"),
         QStringLiteral("意见、错误报告和资料更正，请来信告知。<br>邮箱：") +
             (mail.isEmpty() ? notYet : link(QStringLiteral("mailto:") + mail, mail))},
    };
}

} // namespace

TFrm_servers::TFrm_servers(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_servers"));
    setWindowTitle(QStringLiteral("客户服务"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(SongFont(12));
    setFixedSize(422, 279); // a window of 428 by 307 pixels
    setStyleSheet(QStringLiteral("TFrm_servers { background: #f4ecd8; }"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("RzPanel1"));
    panel->setGeometry(8, 8, width() - 16, height() - 16);
    panel->setStyleSheet(QStringLiteral(
        "#RzPanel1 { background: white; border: 1px solid #c9b58a; border-radius: 10px; }"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(14, 10, 14, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);

    int row = 0;
    for (const Section& section : sections()) {
        auto* icon = new QLabel(panel);
        icon->setPixmap(badge(section.glyph, section.colour));
        icon->setAlignment(Qt::AlignTop);
        grid->addWidget(icon, row, 0, 2, 1);
        auto* heading = new QLabel(section.heading, panel);
        heading->setObjectName(QStringLiteral("Heading%1").arg(row / 2 + 1));
        heading->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
        grid->addWidget(heading, row, 1);
        auto* text = new QLabel(section.text, panel);
        text->setObjectName(QStringLiteral("Text%1").arg(row / 2 + 1));
        text->setTextFormat(Qt::RichText);
        text->setWordWrap(true);
        connect(text, &QLabel::linkActivated, this,
                [](const QString& address) { OpenAddress(QUrl(address)); });
        text->setStyleSheet(QStringLiteral("color: #444;"));
        grid->addWidget(text, row + 1, 1);
        headings << heading;
        texts << text;
        row += 2;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    CentreOnScreen(this);
    SetUpWindowManners(this);
}

void OpenCustomerService(CommandHost& host, const CatalogueItem&)
{
    delete Frm_servers.data();
    Frm_servers = new TFrm_servers(host.mainWindow());
    Frm_servers->exec();
}
