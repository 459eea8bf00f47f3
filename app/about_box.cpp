#include "app/about_box.h"

#include "app/entertainment_notice.h"
#include "app/main_window.h"
#include "app/panels.h"
#include "app/settings.h"
#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"

#include <QLabel>
#include <QVBoxLayout>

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
    setFixedSize(321, 149);
    setStyleSheet(QStringLiteral("TAbout { background: #fffaf0; }"));

    Image1 = new PictureBox(QStringLiteral(":/artwork/about.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 160, 149);

    auto* text = new QWidget(this);
    text->setGeometry(168, 8, 147, 135);
    auto* column = new QVBoxLayout(text);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    Label1 = createLine("Label1", QStringLiteral("Moravel"), text);
    Label1->setFont(SongFont(16));
    Label1->setStyleSheet(QStringLiteral("color: #7a1717; font-weight: bold;"));
    Label5 = createLine("Label5", QStringLiteral("民俗测算与万年历书"), text);
    Label5->setStyleSheet(QStringLiteral("color: #8a6d3b;"));
    Label6 = createLine("Label6", EntertainmentNotice(), text);
    Label2 = createLine("Label2",
                        QStringLiteral("版本 %1，运行于 Qt %2")
                            .arg(QStringLiteral(MORAVEL_VERSION), QString::fromLatin1(qVersion())),
                        text);
    Label3 = createLine("Label3", LicenceText(), text);
    Label4 = createLine("Label4", contactLines(), text);
    Label4->setTextFormat(Qt::RichText);
    Label4->setOpenExternalLinks(true);
    for (QLabel* label : {Label1, Label5, Label6, Label2, Label3, Label4})
        column->addWidget(label);
    column->addStretch(1);

    CentreOnScreen(this);
}

void OpenAbout(TFrmmain& window, const CatalogueItem&)
{
    delete About.data();
    About = new TAbout(&window);
    About->exec();
}
