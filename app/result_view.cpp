#include "app/result_view.h"

#include "core/chinese_fonts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int rowButtonWidth = 72;
constexpr int rowButtonHeight = 21;

QPlainTextEdit* createResultPane(QWidget* parent)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QStringLiteral("RzMemo1"));
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setContextMenuPolicy(Qt::NoContextMenu);
    pane->setFont(SongFont(12));
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, QColor(246, 255, 238));
    // The selection stays visible when the pane loses the focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    pane->setPalette(palette);
    return pane;
}

} // namespace

ResultView::ResultView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultView"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xf7, 0xec, 0xd3)); // as the button bar
    setPalette(background);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 4);
    column->setSpacing(4);
    RzMemo1 = createResultPane(this);
    column->addWidget(RzMemo1, 1);

    row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(10);
    row->addStretch(1);
    row->addStretch(1); // the buttons stand between the two stretches, centred
    column->addLayout(row);
    backButton = addRowButton(QStringLiteral("ResultBackButton"), QStringLiteral("返回"));
    backButton->setToolTip(QStringLiteral("回到个人测算"));
    connect(backButton, &QPushButton::clicked, this, &ResultView::backRequested);
    hide();
}

QPushButton* ResultView::addRowButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setFixedSize(rowButtonWidth, rowButtonHeight);
    button->setAutoDefault(false);
    row->insertWidget(row->count() - 1, button);
    // Tab runs from the pane along the row, left to right.
    QWidget::setTabOrder(lastButton ? static_cast<QWidget*>(lastButton) : RzMemo1, button);
    lastButton = button;
    return button;
}

MemoResultPane::MemoResultPane(QPlainTextEdit* memo, std::function<void()> showPane,
                               std::function<void()> scrollToTop)
    : memo(memo), showPane(std::move(showPane)), scroll(std::move(scrollToTop))
{}

void MemoResultPane::clear()
{
    memo->clear();
    showPane();
}

void MemoResultPane::addLine(const QString& line)
{
    memo->appendPlainText(line);
}

void MemoResultPane::scrollToTop()
{
    scroll();
}
