#include "app/web_page_window.h"

#include "app/web_browser.h"
#include "core/dialog_controls.h"
#include "core/window_manners.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFrmInterInfo> FrmInterInfo;

TFrmInterInfo::TFrmInterInfo(const QUrl& startAddress, QWidget* parent)
    : QWidget(parent, Qt::Window), start(startAddress)
{
    setObjectName(QStringLiteral("FrmInterInfo"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 540);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // grooved
    auto* tools = new QHBoxLayout(RzPanel1);
    tools->setContentsMargins(6, 3, 6, 3);
    auto addButton = [&](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, RzPanel1);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(72, 23);
        tools->addWidget(button);
        return button;
    };
    RzBitBtn1 = addButton("RzBitBtn1", QStringLiteral("刷新(&R)"));
    RzBitBtn2 = addButton("RzBitBtn2", QStringLiteral("返回(&B)"));
    RzBitBtn3 = addButton("RzBitBtn3", QStringLiteral("退出(&X)"));
    tools->addStretch(1);
    layout->addWidget(RzPanel1);

    EmbeddedWB1 = new WebBrowser(this);
    EmbeddedWB1->setObjectName(QStringLiteral("EmbeddedWB1"));
    layout->addWidget(EmbeddedWB1, 1);

    connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmInterInfo::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TFrmInterInfo::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TFrmInterInfo::RzBitBtn3Click);

    CentreOnScreen(this);
    SetUpWindowManners(this);
}

// The browser reports a failed page inside itself; nothing here raises.
void TFrmInterInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!navigated) {
        navigated = true;
        EmbeddedWB1->load(start);
    }
}

void TFrmInterInfo::RzBitBtn1Click()
{
    EmbeddedWB1->reload();
}

void TFrmInterInfo::RzBitBtn2Click()
{
    EmbeddedWB1->load(start);
}

void TFrmInterInfo::RzBitBtn3Click()
{
    close();
}

TFrmInterInfo* ShowWebPage(const QString& caption, const QUrl& startAddress, QWidget* parent)
{
    auto* window = new TFrmInterInfo(startAddress, parent);
    FrmInterInfo = window;
    window->setWindowTitle(caption);
    window->show();
    return window;
}
