#pragma once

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
    };

    virtual ~WebEngineView() = default;

    // The view itself, a child of the parent given at creation, which owns it.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0; // url() is the new address at once
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    // Stops reporting events: called before the owner goes away.
    virtual void mute() = 0;
};

// The module's one entry point, resolved by this name: a new view, owned by `parent`.
using CreateWebEngineViewFunction = WebEngineView* (*)(QWidget* parent,
                                                       WebEngineView::Events events);
inline constexpr char CreateWebEngineViewSymbol[] = "MoravelCreateWebEngineView";
