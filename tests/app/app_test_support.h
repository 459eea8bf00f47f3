#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

// Runs check on the modal dialog the next command opens, then closes it unless check already
// did.
inline void WhenModalShows(std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
        if (modal->isVisible())
            modal->close();
    });
}

// Walks every label of every window: none that shows `text` may take it as markup. Returns how
// many labels show it, as it stands or escaped inside their own markup.
inline int LabelsShowingAsText(const QString& text)
{
    int showing = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        if (!label)
            continue;
        const bool markup =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->text().contains(text)) {
            [&] {
                QVERIFY2(!markup,
                         qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            }();
            ++showing;
        } else if (markup && label->text().contains(text.toHtmlEscaped())) {
            ++showing;
        }
    }
    return showing;
}

// Collects what the program hands to the desktop for the given schemes, instead of opening it.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    explicit DesktopRecorder(QStringList schemes = {"http", "https", "mailto", "file"})
        : schemes(std::move(schemes))
    {
        for (const QString& scheme : this->schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopRecorder() override
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QStringList schemes;
};
