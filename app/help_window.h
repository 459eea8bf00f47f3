#pragma once

#include "pages/page_window.h"

#include <QPointer>
#include <QTextBrowser>

class QLabel;
class QPushButton;

// Shows the help pages installed beside the program (help/*.html) with Qt's rich text. A page
// is read only when it is a regular file of a help page's size; its own banner (the <header>
// that a web browser shows) is left out, since the window shows the title; and the style sheet
// written for web browsers, help.css, gives way to one that Qt's rich text understands. Links
// between the pages stay inside; any other address is handed to the desktop.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

// 帮助主题: the help in a window of the program's own page look, with 后退, 前进, 目录 and 关闭.
class HelpWindow : public PageWindow
{
    Q_OBJECT
public:
    HelpWindow(const QUrl& index, QWidget* parent = nullptr);

    QLabel* titleLabel = nullptr; // in the banner: the title of the page shown
    HelpBrowser* Browser = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* HomeButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

// The help window opened last, empty once it is closed.
extern QPointer<HelpWindow> FrmHelp;

// Opens a new help window on the index page in front of the parent and returns at once.
HelpWindow* ShowHelp(const QString& indexFile, QWidget* parent = nullptr);
