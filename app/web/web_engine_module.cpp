// The web engine module: the one part of Moravel that links Qt WebEngine. The program loads it
// on the first outside page it shows, so that start-up maps none of the engine's libraries.

#include "app/web/web_engine_view.h"

#include <QQuickWindow>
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
    void mute() override { events = {}; }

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
