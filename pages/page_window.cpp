#include "pages/page_window.h"

#include "core/chinese_fonts.h"

#include "core/dialog_controls.h"
#include "core/window_manners.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {

constexpr char16_t pageStyle[] = uR"(
*[pageWindow="true"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbf6e9,
  stop:1 #eadcbc); }
#PageBanner { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8c1f1f, stop:1 #6a1212);
  border-bottom: 2px solid #c9a86a; }
#PageTitle { color: #fff3d6; }
#PageBannerNote { color: #f3d98f; }
#PageCard { background: #fffdf6; border: 1px solid #c9a86a; border-radius: 4px; }
#PageCard QLabel { color: #3b2a12; }
QLabel[caption="true"] { color: #7a1717; }
QLabel[remark="true"] { color: #8a6d3b; }
#PageFault { color: #b00000; background: #fff0e8; border: 1px solid #e0a080; border-radius: 4px;
  padding: 4px 8px; }
#PageButton { color: #fff3d6; font-weight: bold; padding: 4px 22px; border: 1px solid #6a1212;
  border-radius: 3px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a32b2b, stop:1 #7a1717); }
#PageButton:pressed { background: #6a1212; }
#PageButton:focus { border: 1px solid #c9a86a; }
#PageText { background: #fffdf6; border: 1px solid #c9a86a; border-radius: 4px; }
)";

} // namespace

PageWindow::PageWindow(const QString& objectName, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("pageWindow", true);
    setAttribute(Qt::WA_StyledBackground);
    setFont(SongFont(13));
    setStyleSheet(QString::fromUtf16(pageStyle));
}

void PageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PageWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placed)
        return;
    placed = true;
    // A screen smaller than the window gets a window that fits it.
    const QRect area = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    resize(size().boundedTo(area.size() - frame));
    CentreOnScreen(this);
    PlacePastTwins(this);
}

QWidget* PageWindow::CreateBanner(const QString& title, const QString& note, QWidget* parent)
{
    auto* banner = new QWidget(parent);
    banner->setObjectName(QStringLiteral("PageBanner"));
    banner->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(14, 5, 14, 6);
    auto* titleLabel = new QLabel(title, banner);
    titleLabel->setObjectName(QStringLiteral("PageTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = SongFont(17);
    titleFont.setBold(true);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    titleLabel->setFont(titleFont);
    row->addWidget(titleLabel);
    row->addStretch(1);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, banner);
        noteLabel->setObjectName(QStringLiteral("PageBannerNote"));
        noteLabel->setTextFormat(Qt::PlainText);
        noteLabel->setFont(SongFont(12));
        row->addWidget(noteLabel);
    }
    return banner;
}
