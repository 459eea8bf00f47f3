#include "pages/omen_window.h"

#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/gradient_panel.h"
#include "core/window_manners.h"
#include "pages/omen_pages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <algorithm>

QPointer<TFormOnther> FormOnther;

namespace {

// Client area of the 388 by 283 window; the pages fill its width.
constexpr int clientWidth = 380;
constexpr int clientHeight = 249;
// The page control's tab row lies above the client area, out of sight and out of reach, so
// only the page body shows.
constexpr int hiddenTabRow = 19;
constexpr int pageControlHeight = 201;
constexpr int explanationTop = 174;

QPlainTextEdit* createPageBox(int page, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("RzMemo%1").arg(page + 1));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Light));
    box->setPalette(palette);
    box->setPlainText(OmenPageLines(page).join(u'\n'));
    return box;
}

} // namespace

TFormOnther::TFormOnther(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormOnther"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SongFont(12));
    setFixedSize(clientWidth, clientHeight);

    auto* panel = new GradientPanel(QColor(0xcd, 0xec, 0xfb), QColor(0xd5, 0xec, 0xe6), this);
    panel->setObjectName(QStringLiteral("RzPanel1"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // a grooved border
    panel->setGeometry(0, 0, clientWidth, clientHeight);

    RzPageControl1 = new QStackedWidget(panel);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setGeometry(0, 0, clientWidth,
                                std::min(pageControlHeight - hiddenTabRow, explanationTop - 2));
    for (int page = 0; page < OmenPageCount; ++page) {
        RzPageControl1->addWidget(createPageBox(page, RzPageControl1));
    }

    RzLabel1 = new QLabel(OmenExplanation(), panel);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    // A little higher and taller than on the classic desktop, whose 宋体 lines are 14 pixels:
    // the four lines must show whole in the faces that stand in for it.
    RzLabel1->setGeometry(4, explanationTop, clientWidth - 8, clientHeight - explanationTop);
    RzLabel1->setWordWrap(true);
    RzLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RzLabel1->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
    SetUpWindowManners(this);
}

void TFormOnther::setActivePage(int index)
{
    const bool isPage = index >= 0 && index < RzPageControl1->count();
    if (isPage)
        RzPageControl1->setCurrentIndex(index);
    RzPageControl1->setVisible(isPage);
}

int TFormOnther::activePage() const
{
    return RzPageControl1->isVisibleTo(this) ? RzPageControl1->currentIndex() : -1;
}

void ShowOmenPage(const QString& caption, int pageIndex, QWidget* parent)
{
    auto* window = new TFormOnther(parent);
    FormOnther = window;
    window->setWindowTitle(caption);
    window->setActivePage(pageIndex);
    CentreOnScreen(window);
    window->show();
}
