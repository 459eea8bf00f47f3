#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>

class DesktopRecorder;
class MessageRecorder;
class QAbstractButton;
class QAction;
class QMenu;
class TFrmmain;
class TemporarySettings;

// Walks everything a user can reach from the menu bar and the side bar, as one would: every
// enabled command must open a window, change the result view or ask something.
class CommandWalkTests : public QObject
{
    Q_OBJECT
public:
    CommandWalkTests();
    ~CommandWalkTests() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyReachableCommandDoesSomething_data();
    void everyReachableCommandDoesSomething();
    void mainWindowMenusSpeakChinese();

private:
    // One entry as the user finds it: a menu action or a link of the side bar.
    struct Place
    {
        QString path; // "吉日(&D) › 入学吉日", "侧栏 › 算命 › 生日论命"
        QString id;   // its catalogue id, or the object name of an entry outside the catalogue
        QPointer<QAction> action;
        QPointer<QAbstractButton> link;
    };

    // What a command can visibly do, read before and after it runs.
    struct Traces
    {
        QSet<QWidget*> windows; // visible windows other than pop-ups
        qsizetype modals = 0;
        qsizetype infos = 0;
        qsizetype addresses = 0;
        QString pane;
        int paneScroll = 0;
        bool resultShown = false;
        bool panelShown = false;
    };

    std::unique_ptr<TemporarySettings> settings;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<DesktopRecorder> desktop;
    std::unique_ptr<TFrmmain> window;
    QList<Place> places;
    QSet<QWidget*> firstWindows; // the windows there before any command ran
    QTimer modalCloser;          // the seam that keeps a modal dialog from waiting for a person
    qsizetype modalsSeen = 0;

    void walkMenu(QMenu* menu, const QString& path);
    void walkSideBar();
    Traces traces() const;
    static QString whatChanged(const Traces& before, const Traces& after);
};
