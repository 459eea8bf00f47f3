#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QFrame;
class QPushButton;
class WebBrowser;

// A modeless browser window that always knows the page it was opened with: 刷新 reloads,
// 返回 goes back to the start address (not the browser's history), 退出 closes. Closing frees it.
class TFrmInterInfo : public QWidget
{
    Q_OBJECT
public:
    TFrmInterInfo(const QUrl& startAddress, QWidget* parent = nullptr);

    QFrame* RzPanel1 = nullptr;        // tool bar
    QPushButton* RzBitBtn1 = nullptr;  // 刷新
    QPushButton* RzBitBtn2 = nullptr;  // 返回
    QPushButton* RzBitBtn3 = nullptr;  // 退出
    WebBrowser* EmbeddedWB1 = nullptr; // starts the web engine with its first page

    QUrl startAddress() const { return start; }

    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QUrl start;
    bool navigated = false;
};

// The web page window opened last, empty once it is closed.
extern QPointer<TFrmInterInfo> FrmInterInfo;

// Opens a new web page window with the caption and start address and returns at once; the
// window lives until it is closed. A parent keeps it in front of that window.
TFrmInterInfo* ShowWebPage(const QString& caption, const QUrl& startAddress,
                           QWidget* parent = nullptr);
