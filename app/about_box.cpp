#include "app/about_box.h"

#include "app/command_host.h"
#include "app/desktop_links.h"
#include "app/entertainment_notice.h"
#include "app/panels.h"
#include "app/settings.h"
#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/window_manners.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdlib>

#ifndef MORAVEL_VERSION
#error "the build names the version in MORAVEL_VERSION"
#endif

QPointer<TAbout> About;

namespace {

QLabel* createLine(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QString contactLines()
{
    QStringList lines;
    if (IsConfigured(Setting::QQNumber))
        lines << QStringLiteral("QQ：") + SettingValue(Setting::QQNumber).toHtmlEscaped();
    if (IsConfigured(Setting::SupportPhone))
        lines << QStringLiteral("电话：") + SettingValue(Setting::SupportPhone).toHtmlEscaped();
    if (IsConfigured(Setting::SupportEmail)) {
        const QString mail = SettingValue(Setting::SupportEmail).toHtmlEscaped();
        lines << QStringLiteral("邮箱：<a href=\"mailto:%1\">%1</a>").arg(mail);
    }
    if (lines.isEmpty())
        lines << QStringLiteral("联系方式尚未配置");
    return lines.join(QStringLiteral("<br>"));
}

// The text broken into two lines at the comma nearest its middle.
QString balancedLines(const QString& text)
{
    qsizetype best = -1;
    for (qsizetype at = text.indexOf(u'，'); at >= 0; at = text.indexOf(u'，', at + 1)) {
        if (best < 0 || std::abs(text.size() / 2 - at) < std::abs(text.size() / 2 - best))
            best = at;
    }
    return best < 0 ? text : text.left(best + 1) + u'\n' + text.mid(best + 1);
}

} // namespace

QString LicenceText()
{
    return QStringLiteral("按 GNU 通用公共许可证第三版（或更新版本）发布");
}

TAbout::TAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("关于系统"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(SongFont(12));
    setStyleSheet(QStringLiteral("TAbout { background: #fffaf0; }"));

    // The picture on the left, the lines on the right; the box is 321 by 149 at the least and
    // grows to show every line whole.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(8);
    row->setSizeConstraint(QLayout::SetFixedSize);
    Image1 = new PictureBox(QStringLiteral(":/artwork/about.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedWidth(160);
    Image1->setMinimumHeight(149);
    row->addWidget(Image1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(3);
    Label1 = createLine("Label1", QStringLiteral("Moravel"), this);
    Label1->setFont(SongFont(16));
    Label1->setStyleSheet(QStringLiteral("color: #7a1717; font-weight: bold;"));
    Label5 = createLine("Label5", QStringLiteral("民俗测算与万年历书"), this);
    Label5->setStyleSheet(QStringLiteral("color: #8a6d3b;"));
    // The notice in two lines of about the same length, never a last line of one character.
    Label6 = createLine("Label6", balancedLines(EntertainmentNotice()), this);
    Label6->setWordWrap(false);
    Label2 = createLine("Label2",
                        QStringLiteral("版本 %1，运行于 Qt %2")
                            .arg(QStringLiteral(MORAVEL_VERSION), QString::fromLatin1(qVersion())),
                        this);
    Label3 = createLine("Label3", LicenceText(), this);
    Label3->setWordWrap(false); // one short line, as wide as the notice's
    Label4 = createLine("Label4", contactLines(), this);
    Label4->setTextFormat(Qt::RichText);
    connect(Label4, &QLabel::linkActivated, this,
            [](const QString& address) { OpenAddress(QUrl(address)); });
    // A contact line (an address, a number) is never broken inside.
    Label4->setWordWrap(false);
    for (QLabel* label : {Label1, Label5, Label6, Label2, Label3, Label4})
        column->addWidget(label);
    column->addStretch(1);
    auto* text = new QWidget(this);
    text->setLayout(column);
    text->setMinimumWidth(147);
    row->addWidget(text, 1);

    CentreOnScreen(this, sizeHint());
    SetUpWindowManners(this);
}

void OpenAbout(CommandHost& host, const CatalogueItem&)
{
    delete About.data();
    About = new TAbout(host.mainWindow());
    About->exec();
}
