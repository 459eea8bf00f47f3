// The web engine module: the one part of Moravel that links Qt WebEngine. The program loads it
// on the first outside page it shows, so that start-up maps none of the engine's libraries.

#include "app/web/web_engine_view.h"

#include <QContextMenuEvent>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

class EngineView : public QWebEngineView, public WebEngineView
{
public:
    EngineView(QWidget* parent, Events events) : QWebEngineView(parent), events(std::move(events))
    {
        connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
            if (this->events.urlChanged)
                this->events.urlChanged(url);
        });
        connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (this->events.loadFinished)
                this->events.loadFinished(ok);
        });
    }

    QWidget* widget() override { return this; }
    // As setUrl: the address is the view's at once, before the page arrives.
    void load(const QUrl& url) override { setUrl(url); }
    void reload() override { QWebEngineView::reload(); }
    QUrl url() const override { return QWebEngineView::url(); }
    Navigation navigation() const override
    {
        return {.canGoBack = history()->canGoBack(),
                .canGoForward = history()->canGoForward(),
                .hasSelection = hasSelection()};
    }
    void back() override { QWebEngineView::back(); }
    void forward() override { QWebEngineView::forward(); }
    void copy() override { triggerPageAction(QWebEnginePage::Copy); }
    void mute() override { events = {}; }

protected:
    // The program builds the menu; the engine's standard one never shows.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        event->accept();
        if (events.contextMenu)
            events.contextMenu(event->globalPos());
    }

private:
    Events events;
};

} // namespace

extern "C" Q_DECL_EXPORT WebEngineView* MoravelCreateWebEngineView(QWidget* parent,
                                                                   WebEngineView::Events events)
{
    // The engine's view draws through Qt Quick, which must use OpenGL as the shared contexts
    // do; the platform's default elsewhere than on Linux may be another graphics interface.
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    return new EngineView(parent, std::move(events));
}
