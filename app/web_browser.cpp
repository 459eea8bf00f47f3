#include "app/web_browser.h"

#include "app/web/web_engine_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QMenu>
#include <QOpenGLContext>
#include <QVBoxLayout>

// Qt's own setter of the context that every OpenGL context of the program shares with: what
// Qt::AA_ShareOpenGLContexts fills in while the application object starts, and what Qt WebEngine
// itself declares the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

struct LoadedEngine
{
    CreateWebEngineViewFunction create = nullptr;
    QString file; // the module, as looked for
};

// The engine draws its pages in OpenGL contexts shared with the program's. Qt builds the
// shared one while the application starts only when asked to beforehand; here it is built the
// same way on first use, before the engine is loaded and looks for it. The attribute itself
// stays unset (Qt refuses it once the application runs): it only spares a browser moved to
// another window its graphics state, and ours stay where they are made.
void shareGraphicsContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

LoadedEngine loadEngine()
{
    shareGraphicsContexts();
    // Beside the program in a build and on Windows; in its own folder of an installation.
    const QDir program(QCoreApplication::applicationDirPath());
    LoadedEngine engine;
    QString failure;
    for (const QString& folder :
         {program.path(),
          program.filePath(QStringLiteral(MORAVEL_INSTALLED_WEB_MODULE_FROM_BIN))}) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("moravel_web")));
        // The engine keeps threads and objects until the program ends: never unloaded.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        engine.create = reinterpret_cast<CreateWebEngineViewFunction>(
            module.resolve(CreateWebEngineViewSymbol));
        engine.file = module.fileName();
        if (engine.create)
            return engine;
        failure = module.errorString();
    }
    qWarning("The web engine module cannot be loaded: %s", qPrintable(failure));
    return engine;
}

bool& engineLoaded()
{
    static bool loaded = false;
    return loaded;
}

const LoadedEngine& engine()
{
    static const LoadedEngine loaded = [] {
        engineLoaded() = true;
        return loadEngine();
    }();
    return loaded;
}

} // namespace

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebBrowser::~WebBrowser()
{
    // The view goes first, while this browser can still take what it reports.
    if (view) {
        view->mute();
        delete view->widget();
    }
}

bool WebBrowser::startEngine()
{
    if (view)
        return true;
    if (failure)
        return false;
    const LoadedEngine& loaded = engine();
    if (!loaded.create) {
        failure = new QLabel(QStringLiteral("网页组件无法加载，不能显示网页。\n请确认程序文件夹中的"
                                            "网页组件 %1 完好无缺。")
                                 .arg(QDir::toNativeSeparators(loaded.file)),
                             this);
        failure->setObjectName(QStringLiteral("WebEngineFailure"));
        failure->setTextFormat(Qt::PlainText);
        failure->setAlignment(Qt::AlignCenter);
        failure->setWordWrap(true);
        layout()->addWidget(failure);
        return false;
    }
    view = loaded.create(
        this,
        {.urlChanged = [this](const QUrl& url) { emit urlChanged(url); },
         .loadFinished = [this](bool ok) { emit loadFinished(ok); },
         .contextMenu = [this](const QPoint& globalPosition) { showContextMenu(globalPosition); }});
    layout()->addWidget(view->widget());
    return true;
}

void WebBrowser::showContextMenu(const QPoint& globalPosition)
{
    const WebEngineView::Navigation navigation = view->navigation();
    QMenu* menu = CreateWebPageMenu({.canGoBack = navigation.canGoBack,
                                     .canGoForward = navigation.canGoForward,
                                     .canReload = !view->url().isEmpty(),
                                     .hasSelection = navigation.hasSelection},
                                    {.back = [this] { view->back(); },
                                     .forward = [this] { view->forward(); },
                                     .reload = [this] { view->reload(); },
                                     .copy = [this] { view->copy(); }},
                                    this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

void WebBrowser::load(const QUrl& url)
{
    if (startEngine())
        view->load(url);
    else
        emit loadFinished(false);
}

void WebBrowser::reload()
{
    if (view)
        view->reload();
}

QUrl WebBrowser::url() const
{
    return view ? view->url() : QUrl();
}

QWidget* WebBrowser::engineView() const
{
    return view ? view->widget() : nullptr;
}

QMenu* CreateWebPageMenu(const WebPageMenuState& state, const WebPageMenuCommands& commands,
                         QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("WebPageMenu"));
    auto add = [menu](const QString& text, bool enabled, const std::function<void()>& command) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, command);
    };
    add(QStringLiteral("后退"), state.canGoBack, commands.back);
    add(QStringLiteral("前进"), state.canGoForward, commands.forward);
    add(QStringLiteral("刷新"), state.canReload, commands.reload);
    menu->addSeparator();
    add(QStringLiteral("复制"), state.hasSelection, commands.copy);
    return menu;
}

bool WebEngineLoaded()
{
    return engineLoaded();
}

void ShareGraphicsContextsFromStart()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
