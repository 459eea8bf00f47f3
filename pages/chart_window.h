#pragma once

#include "pages/page_window.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTextBrowser;

// The frame of a chart that Moravel draws itself (四柱八字排盘 first; any chart worked out from a
// few entries): a banner with the title, a form area where the entries are made, and a chart
// area that shows the chart, all in the program's look: cream panels, a dark red banner over a
// gold rule, dark red headings, the five elements in their colours.
//
// The contract of a chart built on it (a class derived from ChartWindow):
// - Its constructor passes the title and an object name of its own (windows of one name cascade)
//   and lays its fields out with addFormRow(), which begins a row with a captioned field, and
//   addFormField(), which adds one beside it (three to a row at most); the first field added
//   has the focus when the window opens. It may set the draw button's caption and the text that the
//   chart area shows before the first chart (setIntroduction()).
// - drawChart() is its renderer: from the fields, either the chart as rich text (Qt's HTML
//   subset, styled by ChartStyleSheet(): the classes listed there are all it needs) or a fault,
//   a sentence saying what to correct, with the field at fault. The frame runs it when the draw
//   button is pressed or Enter is pressed in the form, and shows the chart or the fault.
// - Texts from the user or the data go into the rich text escaped (QString::toHtmlEscaped).
// The frame does the rest, with the manners of every PageWindow: the window is freed on close
// and Esc closes it; it opens centred on the screen, and a second window of the same object name
// opens offset from the newest one still open, always wholly inside the screen's free area.
class ChartWindow : public PageWindow
{
    Q_OBJECT
public:
    QLabel* titleLabel = nullptr; // in the banner
    QWidget* formArea = nullptr;  // the form's card
    QLabel* faultLabel = nullptr; // under the form: the renderer's fault, hidden without one
    QPushButton* drawButton = nullptr;
    QTextBrowser* chartArea = nullptr;

    // The renderer's answer.
    struct Drawing
    {
        QString html;                  // the chart, when there is no fault
        QString fault;                 // what the user must correct, else empty
        QWidget* faultField = nullptr; // the field that gets the focus with the fault
    };

    // Runs the renderer and shows its chart, or its fault in faultLabel.
    void draw();

    // The rich-text style of every chart: the body, the classes .info (a lead paragraph),
    // .muted, .god (ten-god names, dark red), .e0 to .e4 (木 火 土 金 水), th/td of tables
    // with class "grid" (bordered cells, headers on cream), td.now (the present, on gold),
    // p.head (a section heading; Qt's rich text keeps its own size for h1 to h6), .big, .pair
    // and .small (sizes of text) and .note (a small remark).
    static QString ChartStyleSheet();

protected:
    ChartWindow(const QString& title, const QString& objectName, QWidget* parent);

    virtual Drawing drawChart() = 0;

    // A new row of the form: the caption, then the field, which may be a widget holding several
    // controls; addFormField puts the next caption and field on the same row. Return the field.
    QWidget* addFormRow(const QString& caption, QWidget* field);
    QWidget* addFormField(const QString& caption, QWidget* field);
    // A field with a muted remark after it, as one field for addFormRow.
    QWidget* withRemark(QWidget* field, const QString& remark);
    void setIntroduction(const QString& html);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QGridLayout* formRows = nullptr;
    QWidget* firstField = nullptr;
    QWidget* lastField = nullptr;
    int formRowCount = 0;
    int rowFields = 0; // on the last row
    bool shownOnce = false;
};
