#include "app/entertainment_notice.h"

#include "app/settings.h"

#include <QEvent>
#include <QStatusBar>

namespace {

// A status bar hides its panes for a message only while they are visible: a message given
// before the window shows is given again as the bar first shows.
class MessageOnFirstShow : public QObject
{
public:
    MessageOnFirstShow(QStatusBar& bar, const QString& message)
        : QObject(&bar), bar(bar), message(message)
    {
        bar.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &bar && event->type() == QEvent::Show) {
            if (bar.currentMessage() == message) {
                bar.clearMessage(); // the same message again would be ignored
                bar.showMessage(message);
            }
            deleteLater();
        }
        return false;
    }

private:
    QStatusBar& bar;
    QString message;
};

} // namespace

QString EntertainmentNotice()
{
    return QStringLiteral(
        "本程序的测算都是民间流传的说法，仅供娱乐，不能作为健康、钱财或婚姻方面决定的依据。");
}

void ShowEntertainmentNoticeOnFirstStart(QStatusBar& bar)
{
    if (EntertainmentNoticeShown())
        return;
    bar.showMessage(EntertainmentNotice());
    if (!bar.isVisible())
        new MessageOnFirstShow(bar, EntertainmentNotice());
    RememberEntertainmentNoticeShown();
}
