#include "app/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>

QPointer<HelpWindow> FrmHelp;

namespace {

constexpr qint64 largestPage = 1024 * 1024; // a help page is a few KiB

constexpr char16_t helpStyle[] = uR"(
body { color: #2b2118; }
h2 { color: #7a1717; font-size: 17px; margin-top: 16px; margin-bottom: 4px; }
h3 { color: #5b3a0e; font-size: 15px; margin-bottom: 4px; }
p, li { line-height: 150%; }
table { border-collapse: collapse; border-width: 1px; border-style: solid; border-color: #d8c193;
  margin-top: 6px; margin-bottom: 6px; }
th, td { padding: 3px 8px; border-color: #d8c193; }
th { background-color: #f3e6c4; }
code { font-family: "DejaVu Sans Mono", monospace; background-color: #f6eedb; }
pre { font-family: "DejaVu Sans Mono", monospace; background-color: #f6eedb; white-space: pre-wrap; }
.note { background-color: #fbf3dc; color: #4a3418; }
a { color: #7a1717; }
)";

// The page's text, or nothing when the file is missing, no regular file or too large.
std::optional<QByteArray> readPage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largestPage)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(largestPage);
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
    document()->setDefaultStyleSheet(QString::fromUtf16(helpStyle));
    document()->setDocumentMargin(14);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // The pages' own style sheet is for web browsers; the document has its own.
    if (type == QTextDocument::StyleSheetResource)
        return QString();
    if (type != QTextDocument::HtmlResource || !name.isLocalFile())
        return {};
    const std::optional<QByteArray> page = readPage(name.toLocalFile());
    if (!page) {
        return QStringLiteral("<html><head><title>找不到帮助页</title></head><body><p>找不到帮助页"
                              "“%1”，或者它不是一个可以阅读的文件。</p></body></html>")
            .arg(name.fileName().toHtmlEscaped());
    }
    static const QRegularExpression header(QStringLiteral("<header>.*</header>"),
                                           QRegularExpression::DotMatchesEverythingOption |
                                               QRegularExpression::InvertedGreedinessOption);
    return QString::fromUtf8(*page).remove(header);
}

HelpWindow::HelpWindow(const QUrl& index, QWidget* parent)
    : PageWindow(QStringLiteral("FrmHelp"), parent)
{
    setWindowTitle(QStringLiteral("帮助主题"));
    resize(720, 540);
    // Narrower, the help's tables would break their headings into columns of single characters.
    setMinimumSize(480, 360);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* banner = CreateBanner(QStringLiteral("Moravel 帮助"), QString(), this);
    titleLabel = banner->findChild<QLabel*>(QStringLiteral("PageTitle"));
    column->addWidget(banner);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(12, 6, 12, 6);
    tools->setSpacing(6);
    auto addButton = [&](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        tools->addWidget(button);
        return button;
    };
    BackButton = addButton("BackButton", QStringLiteral("后退"));
    ForwardButton = addButton("ForwardButton", QStringLiteral("前进"));
    HomeButton = addButton("HomeButton", QStringLiteral("目录"));
    tools->addStretch(1);
    CloseButton = addButton("CloseButton", QStringLiteral("关闭"));
    column->addLayout(tools);

    Browser = new HelpBrowser(this);
    Browser->setObjectName(QStringLiteral("PageText"));
    auto* page = new QVBoxLayout;
    page->setContentsMargins(12, 0, 12, 12);
    page->addWidget(Browser);
    column->addLayout(page, 1);

    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(HomeButton, &QPushButton::clicked, Browser, &QTextBrowser::home);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        titleLabel->setText(title.isEmpty() ? QStringLiteral("Moravel 帮助") : title);
    });
    Browser->setSource(index, QTextDocument::HtmlResource);
    Browser->setFocus();
}

HelpWindow* ShowHelp(const QString& indexFile, QWidget* parent)
{
    auto* window = new HelpWindow(QUrl::fromLocalFile(indexFile), parent);
    FrmHelp = window;
    window->show();
    return window;
}
