#pragma once

#include "core/result_pane.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;

// The result pane RzMemo1 as the work area shows it, with a row of buttons under it: 返回
// leads back to the person panel, and further buttons join the row to its right. The view is
// hidden until a reading writes.
class ResultView : public QWidget
{
    Q_OBJECT
public:
    explicit ResultView(QWidget* parent);

    QPlainTextEdit* RzMemo1 = nullptr; // the result pane
    QPushButton* backButton = nullptr; // 返回

    // A button added to the row after those already in it; Tab reaches it after them.
    QPushButton* addRowButton(const QString& objectName, const QString& caption);
    // The last button of the row, where Tab leaves the view.
    QPushButton* lastRowButton() const { return lastButton; }

signals:
    void backRequested();

private:
    QHBoxLayout* row = nullptr;
    QPushButton* lastButton = nullptr;
};

// The readings' ResultPane over the memo. Clearing it to write a report runs `showPane`, so
// that the pane comes into view exactly when a reading writes; `scrollToTop` is the window's
// ScrollResultToTop.
class MemoResultPane : public ResultPane
{
public:
    MemoResultPane(QPlainTextEdit* memo, std::function<void()> showPane,
                   std::function<void()> scrollToTop);

    void clear() override;
    void addLine(const QString& line) override;
    void scrollToTop() override;

private:
    QPlainTextEdit* memo;
    std::function<void()> showPane;
    std::function<void()> scroll;
};
