#pragma once

#include "core/error_report.h"
#include "core/guarded_application.h"
#include "core/show_info.h"

#include <QStringList>
#include <QTest>

#include <initializer_list>

// Collects what ShowInfo and the general error report would have shown, instead of boxes.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        SetShowInfoHandler([this](const QString& text) { infos << text; });
        SetErrorReportHandler([this](const QString& text) { errors << text; });
    }
    ~MessageRecorder()
    {
        SetShowInfoHandler({});
        SetErrorReportHandler({});
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList infos;
    QStringList errors;
};

// Whether a test object has every test function named on the command line (none named: yes),
// so that "program someTest" runs only the object that holds someTest.
inline bool HasNamedTestFunctions(const QObject* test, int argc, char** argv)
{
    const QMetaObject* meta = test->metaObject();
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            return true; // options such as -o take values; leave the choice to QTest
        const QByteArray name = QByteArray(argv[i]).split(':').front();
        if (meta->indexOfMethod(name + "()") < 0)
            return false;
    }
    return true;
}

// Runs several test objects under the program's own application object, so that exceptions
// end commands exactly as in the program.
inline int RunTestObjects(int argc, char** argv, std::initializer_list<QObject*> tests)
{
    GuardedApplication app(argc, argv);
    int failures = 0;
    for (QObject* test : tests) {
        if (HasNamedTestFunctions(test, argc, argv))
            failures += QTest::qExec(test, argc, argv);
    }
    return failures;
}

#ifdef QT_WIDGETS_LIB
// The next control that Tab reaches from widget.
inline QWidget* NextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Types text of any script one character at a time, each a key press carrying its text, as an
// input method commits it; QTest::keyClicks takes Latin-1 only.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}
#endif
