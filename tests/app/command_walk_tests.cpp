#include "command_walk_tests.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/person_panel.h"
#include "app/result_view.h"
#include "app/settings.h"
#include "app_test_support.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QString sideBarPath = QStringLiteral("侧栏");

QString entryId(const QObject* entry)
{
    QString id = entry->objectName();
    for (const QString& prefix : {QStringLiteral("SideItem_"), QStringLiteral("SideLink_")}) {
        if (id.startsWith(prefix))
            return id.mid(prefix.size());
    }
    return id;
}

// A side link's caption without its marks: "◆ 择吉" and "算命 ›" read 择吉 and 算命.
QString linkCaption(const QAbstractButton* link)
{
    return link->text().remove(QStringLiteral("◆ ")).remove(QStringLiteral(" ›"));
}

bool isPopUp(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

} // namespace

CommandWalkTests::CommandWalkTests() = default;
CommandWalkTests::~CommandWalkTests() = default;

void CommandWalkTests::initTestCase()
{
    // Every address configured, so that the commands that hand one to the desktop are offered;
    // the desktop only records them.
    settings = std::make_unique<TemporarySettings>();
    settings->set(Setting::HomePage, QStringLiteral("http://127.0.0.1:9/"));
    settings->set(Setting::SupportEmail, QStringLiteral("service@example.com"));
    settings->set(Setting::QQNumber, QStringLiteral("10001"));
    settings->set(Setting::OtherProducts, QStringLiteral("万年历手机版|http://127.0.0.1:9/m"));
    messages = std::make_unique<MessageRecorder>();
    desktop = std::make_unique<DesktopRecorder>();

    // A dialog shown modally is counted and turned down at once, so that no command waits.
    modalCloser.setInterval(10);
    connect(&modalCloser, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++modalsSeen;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    modalCloser.start();

    window = std::make_unique<TFrmmain>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (QAction* action : window->menuBar()->actions())
        walkMenu(action->menu(), action->text());
    walkSideBar();
    QVERIFY(places.size() > 100);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            firstWindows.insert(widget);
    }
}

void CommandWalkTests::cleanupTestCase()
{
    modalCloser.stop();
    window.reset();
    desktop.reset();
    messages.reset();
    settings.reset();
}

void CommandWalkTests::walkMenu(QMenu* menu, const QString& path)
{
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString here = path + QStringLiteral(" › ") + action->text();
        if (action->menu())
            walkMenu(action->menu(), here);
        else
            places.append({here, entryId(action), action, nullptr});
    }
}

void CommandWalkTests::walkSideBar()
{
    for (QPushButton* link : window->findChildren<QPushButton*>()) {
        if (!link->objectName().startsWith(QStringLiteral("SideLink_")) || !link->isVisible())
            continue;
        const CatalogueItem* item = FindCatalogueItem(entryId(link));
        if (item && !IsMenu(*item)) {
            places.append({sideBarPath + QStringLiteral(" › ") + linkCaption(link), entryId(link),
                           nullptr, link});
            continue;
        }
        // A menu or a group of the bar's own: it pops up where the user clicks.
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_VERIFY2(qobject_cast<QMenu*>(QApplication::activePopupWidget()),
                     qPrintable(link->objectName()));
        auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
        walkMenu(menu, sideBarPath + QStringLiteral(" › ") + linkCaption(link));
        menu->close();
    }
}

void CommandWalkTests::init()
{
    // A long result scrolled to its end in view, so that writing, scrolling or covering it
    // shows.
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("    第%1行").arg(i);
    window->RzMemo1->setPlainText(lines.join(u'\n'));
    window->ShowResultPane();
    QScrollBar* scroll = window->RzMemo1->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
}

void CommandWalkTests::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || firstWindows.contains(widget) || isPopUp(widget))
            continue;
        widget->close();
        if (!widget->testAttribute(Qt::WA_DeleteOnClose))
            widget->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages->infos.clear();
    messages->errors.clear();
    desktop->urls.clear();
}

CommandWalkTests::Traces CommandWalkTests::traces() const
{
    Traces traces;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !isPopUp(widget))
            traces.windows.insert(widget);
    }
    traces.modals = modalsSeen;
    traces.infos = messages->infos.size();
    traces.addresses = desktop->urls.size();
    traces.pane = window->RzMemo1->toPlainText();
    traces.paneScroll = window->RzMemo1->verticalScrollBar()->value();
    traces.resultShown = window->resultView->isVisible();
    // Looked for rather than asked for: asking would make the panel, which is made when shown.
    const PersonPanel* panel = window->findChild<PersonPanel*>();
    traces.panelShown = panel && panel->isVisible();
    return traces;
}

QString CommandWalkTests::whatChanged(const Traces& before, const Traces& after)
{
    if (!(after.windows - before.windows).isEmpty())
        return QStringLiteral("a window");
    if (after.modals > before.modals)
        return QStringLiteral("a dialog");
    if (after.infos > before.infos)
        return QStringLiteral("a message");
    if (after.addresses > before.addresses)
        return QStringLiteral("an address for the desktop");
    if (after.pane != before.pane || after.paneScroll != before.paneScroll ||
        after.resultShown != before.resultShown || after.panelShown != before.panelShown)
        return QStringLiteral("the result view");
    return {};
}

// Rows in catalogue order, one for each place where a row can be reached, then the entries
// that come from the settings instead of the catalogue.
void CommandWalkTests::everyReachableCommandDoesSomething_data()
{
    QTest::addColumn<int>("place");
    QSet<int> listed;
    auto addRow = [this, &listed](int index) {
        QTest::newRow(places[index].path.toUtf8().constData()) << index;
        listed.insert(index);
    };
    for (const CatalogueItem& item : CommandCatalogue()) {
        for (int i = 0; i < places.size(); ++i) {
            if (places[i].id == QLatin1String(item.id))
                addRow(i);
        }
    }
    for (int i = 0; i < places.size(); ++i) {
        if (!listed.contains(i))
            addRow(i);
    }
}

void CommandWalkTests::everyReachableCommandDoesSomething()
{
    QFETCH(int, place);
    const Place& here = places[place];
    const CatalogueItem* item = FindCatalogueItem(here.id);
    if (!item)
        QVERIFY2(here.id.startsWith(QStringLiteral("OtherProduct")), qPrintable(here.id));

    const bool enabled = here.action ? here.action->isEnabled() : here.link->isEnabled();
    const QString hint = here.action ? here.action->statusTip() : here.link->statusTip();
    if (!enabled) {
        // Only what is not built yet; the side bar's pop-ups leave even that out.
        QVERIFY(item && !IsOffered(*item));
        QCOMPARE(hint, NotOfferedHint());
        QVERIFY(!here.path.startsWith(sideBarPath) || here.link);
        return;
    }
    if (item)
        QVERIFY2(IsOffered(*item), "an item with nothing behind it is offered");

    const Traces before = traces();
    if (here.action)
        here.action->trigger();
    else
        QTest::mouseClick(here.link, Qt::LeftButton);
    QString change;
    const bool changed =
        QTest::qWaitFor([&] { return !(change = whatChanged(before, traces())).isEmpty(); }, 2000);
    QVERIFY2(messages->errors.isEmpty(), qPrintable(messages->errors.join(u'\n')));
    QVERIFY2(changed, "nothing happened");
    QVERIFY(window->isVisible());

    // What the command opened speaks Chinese down to its text controls' context menus.
    for (QWidget* opened : traces().windows - before.windows) {
        const QStringList faults = ContextMenuFaults(opened);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
}

// The person panel's fields and the result pane, as the opened windows above.
void CommandWalkTests::mainWindowMenusSpeakChinese()
{
    window->showPersonPanel();
    int menus = 0;
    QStringList faults = ContextMenuFaults(window.get(), &menus);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(menus >= 3); // the name fields and the date box at least
    window->closePersonPanel();
    window->ShowResultPane();
    faults = ContextMenuFaults(window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}
