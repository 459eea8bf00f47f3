#include "pages/chart_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr QSize windowSize(760, 660);

constexpr char16_t chartStyle[] = uR"(
body { color: #3b2a12; }
.info { margin-top: 0px; margin-bottom: 3px; }
.muted { color: #8a6d3b; }
.god { color: #7a1717; }
.e0 { color: #2e7d32; } .e1 { color: #c62828; } .e2 { color: #8b5a2b; }
.e3 { color: #b8860b; } .e4 { color: #1565c0; }
.head { color: #7a1717; font-size: 14px; font-weight: bold; margin-top: 7px; margin-bottom: 2px; }
table.grid { border-collapse: collapse; border-color: #e3cfa4; border-style: solid; }
table.grid th { background-color: #f3e5c0; color: #7a1717; font-weight: bold; }
table.grid th.side { background-color: #f8efd8; color: #8a6d3b; font-weight: normal; }
td.now { background-color: #f3d98f; }
.big { font-size: 20px; font-weight: bold; }
.pair { font-size: 15px; font-weight: bold; }
.small { font-size: 11px; }
.note { color: #8a6d3b; font-size: 11px; }
)";

} // namespace

QString ChartWindow::ChartStyleSheet()
{
    return QString::fromUtf16(chartStyle);
}

ChartWindow::ChartWindow(const QString& title, const QString& objectName, QWidget* parent)
    : PageWindow(objectName, parent)
{
    setWindowTitle(title);
    resize(windowSize);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* banner = CreateBanner(title, QStringLiteral("Moravel 本机排盘 · 无需联网"), this);
    titleLabel = banner->findChild<QLabel*>(QStringLiteral("PageTitle"));
    column->addWidget(banner);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 12);
    body->setSpacing(6);
    column->addLayout(body, 1);

    formArea = new QWidget(this);
    formArea->setObjectName(QStringLiteral("PageCard"));
    formArea->setAttribute(Qt::WA_StyledBackground);
    auto* formColumn = new QHBoxLayout(formArea);
    formColumn->setContentsMargins(12, 8, 12, 8);
    formRows = new QGridLayout;
    formRows->setHorizontalSpacing(10);
    formRows->setVerticalSpacing(6);
    formColumn->addLayout(formRows, 1);
    drawButton = new QPushButton(QStringLiteral("开始排盘"), formArea);
    drawButton->setObjectName(QStringLiteral("PageButton"));
    drawButton->setCursor(Qt::PointingHandCursor);
    formColumn->addWidget(drawButton, 0, Qt::AlignBottom);
    body->addWidget(formArea);

    faultLabel = new QLabel(this);
    faultLabel->setObjectName(QStringLiteral("PageFault"));
    faultLabel->setTextFormat(Qt::PlainText);
    faultLabel->setWordWrap(true);
    faultLabel->hide();
    body->addWidget(faultLabel);

    chartArea = new QTextBrowser(this);
    chartArea->setObjectName(QStringLiteral("PageText"));
    chartArea->setOpenLinks(false);
    chartArea->document()->setDefaultStyleSheet(ChartStyleSheet());
    chartArea->document()->setDocumentMargin(6);
    body->addWidget(chartArea, 1);

    connect(drawButton, &QPushButton::clicked, this, &ChartWindow::draw);
}

QWidget* ChartWindow::addFormRow(const QString& caption, QWidget* field)
{
    ++formRowCount;
    rowFields = 0;
    return addFormField(caption, field);
}

QWidget* ChartWindow::addFormField(const QString& caption, QWidget* field)
{
    // Columns in pairs, caption and field; the last field of a row spans the rest.
    constexpr int pairs = 3;
    if (formRowCount == 0 || rowFields == pairs)
        return addFormRow(caption, field);
    const int row = formRowCount - 1;
    if (rowFields > 0) {
        formRows->removeWidget(lastField);
        formRows->addWidget(lastField, row, 2 * rowFields - 1, Qt::AlignLeft);
    }
    auto* label = new QLabel(caption, formArea);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("caption", true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(field);
    formRows->addWidget(label, row, 2 * rowFields);
    const int column = 2 * rowFields + 1;
    formRows->addWidget(field, row, column, 1, 2 * pairs - column, Qt::AlignLeft);
    formRows->setColumnStretch(2 * pairs, 1);
    ++rowFields;
    lastField = field;
    if (!firstField)
        firstField = field;
    return field;
}

QWidget* ChartWindow::withRemark(QWidget* field, const QString& remark)
{
    auto* row = new QWidget(formArea);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    field->setParent(row);
    layout->addWidget(field);
    auto* note = new QLabel(remark, row);
    note->setTextFormat(Qt::PlainText);
    note->setProperty("remark", true);
    layout->addWidget(note);
    layout->addStretch(1);
    row->setFocusProxy(field);
    return row;
}

void ChartWindow::setIntroduction(const QString& html)
{
    chartArea->setHtml(html);
}

void ChartWindow::draw()
{
    const Drawing drawing = drawChart();
    faultLabel->setText(drawing.fault);
    faultLabel->setVisible(!drawing.fault.isEmpty());
    if (!drawing.fault.isEmpty()) {
        if (drawing.faultField)
            drawing.faultField->setFocus(Qt::OtherFocusReason);
        return;
    }
    chartArea->setHtml(drawing.html);
}

void ChartWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        draw();
        return;
    }
    PageWindow::keyPressEvent(event);
}

void ChartWindow::showEvent(QShowEvent* event)
{
    PageWindow::showEvent(event);
    if (firstField && !shownOnce)
        firstField->setFocus(Qt::ActiveWindowFocusReason);
    shownOnce = true;
}
