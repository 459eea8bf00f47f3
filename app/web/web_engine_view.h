#pragma once

#include <QPoint>
#include <QUrl>

#include <functional>

class QWidget;

// What the web engine module (moravel_web, loaded on demand by WebBrowser) gives the program: a
// browser view the program drives without linking the engine itself. Both sides include this
// header and nothing else of each other; the module is built with the same compiler and Qt.
class WebEngineView
{
public:
    // Called on the GUI thread, as the engine's view reports them.
    struct Events
    {
        std::function<void(const QUrl&)> urlChanged;
        std::function<void(bool ok)> loadFinished;
        // A context menu was asked for at this point of the screen. The engine's own menu,
        // whose saving and source items do nothing here, is never shown.
        std::function<void(const QPoint& globalPosition)> contextMenu;
    };

    // What the page can do at the moment, for the context menu.
    struct Navigation
    {
        bool canGoBack = false;
        bool canGoForward = false;
        bool hasSelection = false;
    };

    virtual ~WebEngineView() = default;

    // The view itself, a child of the parent given at creation, which owns it.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0; // url() is the new address at once
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    virtual Navigation navigation() const = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void copy() = 0; // the selected text to the clipboard
    // Stops reporting events: called before the owner goes away.
    virtual void mute() = 0;
};

// The module's one entry point, resolved by this name: a new view, owned by `parent`.
using CreateWebEngineViewFunction = WebEngineView* (*)(QWidget* parent,
                                                       WebEngineView::Events events);
inline constexpr char CreateWebEngineViewSymbol[] = "MoravelCreateWebEngineView";
