#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class WebEngineView;

// An embedded browser for outside web pages. Until it is asked for its first page it is a plain
// empty widget: the web engine, a module of its own (moravel_web beside the program), is loaded
// on the first page any browser of the run shows, together with the graphics contexts it shares
// with the program. Where the module cannot be loaded, the browser says so in place of the page.
class WebBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    void load(const QUrl& url); // starts the engine first where it does not run yet
    void reload();              // the page shown again; nothing before the first page
    QUrl url() const;           // the page shown; empty before the first page

    // The engine's own view (a QWebEngineView), null until the first page was asked for or
    // when the engine could not be loaded.
    QWidget* engineView() const;

signals:
    void urlChanged(const QUrl& url);
    void loadFinished(bool ok);

private:
    bool startEngine();
    void showContextMenu(const QPoint& globalPosition);

    WebEngineView* view = nullptr;
    QLabel* failure = nullptr;
};

// What an outside page's context menu can do, and how.
struct WebPageMenuState
{
    bool canGoBack = false;
    bool canGoForward = false;
    bool canReload = false;
    bool hasSelection = false;
};
struct WebPageMenuCommands
{
    std::function<void()> back, forward, reload, copy;
};

// The context menu of an outside page: 后退, 前进, 刷新 and 复制, each enabled only when it can
// act. The caller owns the menu.
QMenu* CreateWebPageMenu(const WebPageMenuState& state, const WebPageMenuCommands& commands,
                         QWidget* parent);

// Whether the web engine module has been loaded in this run.
bool WebEngineLoaded();

// For the program's entry, before the application object exists, when a page will be shown as
// soon as the main window is: Qt then builds the contexts the engine shares with the program
// while it starts, the way Qt WebEngine asks for. Without it they are built on first use.
void ShareGraphicsContextsFromStart();
