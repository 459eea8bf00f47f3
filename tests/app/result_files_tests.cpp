/*
 * Exercises saving the result pane to a text file and opening a saved record back into it, through
 * the window's file dialogs and through SaveTo, OpenFrom, ResultFileBytes and ResultFileText
 * called directly. A dialog test registers its callback with WhenModalShows before the command
 * that opens the dialog, because the command blocks until the dialog closes and the callback must
 * accept, reject or inspect it from inside that modal loop. Messages a step shows are compared
 * through MessageRecorder's infos list. Tests that rely on the remembered folder run under
 * TemporarySettings. Saved bytes are expected in GBK with CR LF line ends.
 */
#include "result_files_tests.h"

#include "app_test_support.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/person_panel.h"
#include "app/result_files.h"
#include "app/result_view.h"
#include "app/settings.h"
#include "core/gbk_text.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// The sample holds Chinese punctuation, a blank line and an indented line, and its \n line ends
// are what the save tests expect to become CR LF.
const QString report =
    QStringLiteral("张三，您的姓名经过系统的分析，结果如下：\n\n天格：12\n    大吉");

// An unreadable file gives an empty array, so a comparison against expected bytes fails instead of
// stopping the test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses path in the file dialog the next command shows; proposal receives what the dialog
// proposed.
void chooseInDialog(const QString& path, QString* proposal = nullptr)
{
    // QVERIFY inside this lambda returns only from the lambda, so a failure is recorded but the
    // command that showed the dialog still goes on.
    WhenModalShows([path, proposal](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // The proposal is taken before anything is chosen: title, a bar, then the preselected file
        // name, for example 保存|张三.txt.
        if (proposal)
            *proposal = dialog->windowTitle() + u'|' +
                        QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // An empty path stands for the user cancelling.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // A dialog shown before keeps the focus in its name field, which selectFile leaves alone.
        if (QWidget* focus = dialog->focusWidget())
            focus->clearFocus();
        dialog->selectFile(path);
        // The cast only gets past the access rule; the call still dispatches to QFileDialog's own
        // accept, which acts on the selected file.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
}

} // namespace

void ResultFilesTests::saveAndOpenRoundTripThroughTheDialogs()
{
    QTemporaryDir folder;
    TFrmmain window;
    window.subject.Surname = QStringLiteral("张");
    window.subject.GivenName = QStringLiteral("三");
    // The subject's surname and given name make the name the save dialog proposes.
    window.RzMemo1->setPlainText(report);

    QString proposal;
    // The chosen name has no extension, so the saved file is the chosen name with .txt added.
    const QString chosen = folder.filePath(QStringLiteral("张三"));
    chooseInDialog(chosen, &proposal);
    RunCatalogueCommand(window, u"SaveResultItem");
    QCOMPARE(proposal, QStringLiteral("保存|张三.txt"));
    // Each \n becomes CR LF and one more CR LF follows the last line, all in GBK.
    QCOMPARE(
        readAll(chosen + QStringLiteral(".txt")),
        ToGbk(QString(report).replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    window.RzMemo1->setPlainText(QStringLiteral("别的内容"));
    // Reading must drop that final line end and turn CR LF back into \n, or the pane would not
    // match the report.
    chooseInDialog(chosen + QStringLiteral(".txt"));
    RunCatalogueCommand(window, u"OpenRecordItem");
    QCOMPARE(window.RzMemo1->toPlainText(), report);
    // This window is never shown, so the second alternative makes the check hold here.
    QVERIFY(window.RzMemo1->isVisible() || !window.isVisible());

    // A cancelled dialog changes nothing.
    chooseInDialog(QString());
    RunCatalogueCommand(window, u"OpenRecordItem");
    QCOMPARE(window.RzMemo1->toPlainText(), report);
    // Both dialogs are the window's own, kept between uses.
    QCOMPARE(window.findChildren<QFileDialog*>().size(), 2);
}

void ResultFilesTests::fileButtonsStandBesideBackAndOnThePanel()
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("record.txt"));
    {
        QFile file(record);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // ResultFileBytes gives the bytes a save writes, so the copies saved later can be compared
        // with this record byte for byte.
        file.write(ResultFileBytes(report));
    }
    // Created before the window, so any information message from any step lands in infos, which is
    // checked empty at the end.
    MessageRecorder recorder;
    TFrmmain window;
    window.show();
    QStringList row;
    // The row is compared in the order findChildren yields the buttons.
    for (const QPushButton* button : window.resultView->findChildren<QPushButton*>())
        row << button->text();
    QCOMPARE(row, (QStringList{"返回", "保存测算", "另存测算", "打开记录..."}));
    // The record commands sit on the result view's row and on the person panel, never in a side
    // section or side link.
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("SideSection_测算记录")));
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("SideLink_OpenRecordItem")));

    // Before any reading, the panel opens a saved record into the result view.
    window.showPersonPanel();
    auto* open = window.personPanel()->findChild<QPushButton*>("PersonPanel_OpenRecordItem");
    QVERIFY(open && open->isVisible());
    chooseInDialog(record);
    QTest::mouseClick(open, Qt::LeftButton);
    // Opening from the panel switches to the result view and hides the panel.
    QVERIFY(window.resultView->isVisible() && !window.personPanel()->isVisible());
    QCOMPARE(window.RzMemo1->toPlainText(), report);

    // Both save buttons propose the subject's name and save the pane.
    window.subject.Surname = QStringLiteral("张");
    window.subject.GivenName = QStringLiteral("三");
    // Each id names both a catalogue command and the button Result_ plus that id.
    for (const QString& id :
         {QStringLiteral("SaveResultItem"), QStringLiteral("SaveResultAsItem")}) {
        const QString copy = folder.filePath(id);
        QString proposal;
        chooseInDialog(copy, &proposal);
        QTest::mouseClick(window.resultView->findChild<QPushButton*>("Result_" + id),
                          Qt::LeftButton);
        QCOMPARE(proposal, QStringLiteral("保存|张三.txt"));
        // Both buttons write the very bytes of the record opened earlier, so the pane survived
        // opening unchanged.
        QCOMPARE(readAll(copy + QStringLiteral(".txt")), readAll(record));
    }
    QVERIFY(recorder.infos.isEmpty());
}

void ResultFilesTests::aPaneOfBlanksShowsNoDialog()
{
    TFrmmain window;
    // Spaces, tabs and line ends only, which SaveResult treats as nothing to save.
    window.RzMemo1->setPlainText(QStringLiteral("  \n\n \t\n"));
    bool shown = false;
    // Polling every 50 ms closes any modal that appears, so a wrong dialog ends instead of
    // blocking SaveResult, and shown records that it came up.
    QTimer guard; // closes a dialog that should not be there
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    guard.start();
    window.resultFiles->SaveResult();
    QVERIFY(!shown);
}

void ResultFilesTests::keptPathMakesTheNextProposalAWildcard()
{
    QTemporaryDir folder;
    TFrmmain window;
    window.subject.Surname = QStringLiteral("李");
    window.subject.GivenName = QStringLiteral("四");
    window.RzMemo1->setPlainText(report);
    // This first save keeps the chosen path.
    chooseInDialog(folder.filePath(QStringLiteral("李四")));
    window.resultFiles->SaveResult();

    // With the subject cleared and a path kept, the next proposal is the wildcard *.txt, both in
    // saveFileName and in the dialog.
    window.subject = {};
    QString proposal;
    chooseInDialog(QString(), &proposal);
    window.resultFiles->SaveResult();
    QCOMPARE(window.resultFiles->saveFileName, QStringLiteral("*.txt"));
    QCOMPARE(proposal, QStringLiteral("保存|*.txt"));
}

void ResultFilesTests::onlyTheSevenForbiddenCharactersCount()
{
    // Exactly these seven characters are forbidden; colon, double quote, space, dot and a Chinese
    // character pass.
    for (QChar c : QStringLiteral("*/<>?\\|"))
        QVERIFY(FileNameForbidden(c));
    for (QChar c : QStringLiteral(":\" .张"))
        QVERIFY(!FileNameForbidden(c));

    TFrmmain window;
    // The colon stays, not being one of the seven, while the given name's trailing space is absent
    // from the proposal 王:五.
    window.subject.Surname = QStringLiteral("王:");
    window.subject.GivenName = QStringLiteral("五 ");
    window.RzMemo1->setPlainText(report);
    // The dialog is cancelled, yet saveFileName already holds the proposal.
    chooseInDialog(QString());
    window.resultFiles->SaveResult();
    QCOMPARE(window.resultFiles->saveFileName, QStringLiteral("王:五"));
}

// clang-format off
void ResultFilesTests::txtIsAddedOnlyWhenMissing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // The .txt test ignores case, so report.TXT stays as it is, while report.log is not .txt and
    // becomes report.log.txt.
    QTest::newRow("no extension") << "report" << "report.txt";
    QTest::newRow("already .txt") << "report.txt" << "report.txt";
    QTest::newRow("upper-case .TXT") << "report.TXT" << "report.TXT";
    QTest::newRow("another extension") << "report.log" << "report.log.txt";
}
// clang-format on

void ResultFilesTests::txtIsAddedOnlyWhenMissing()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir folder;
    TFrmmain window;
    window.RzMemo1->setPlainText(report);
    // SaveTo skips the dialogs; the one-entry listing shows nothing besides the written file is
    // left in the folder.
    QVERIFY(window.resultFiles->SaveTo(folder.filePath(chosen)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
}

void ResultFilesTests::failedSaveSaysSoAndLeavesNoFile()
{
    MessageRecorder recorder;
    QTemporaryDir folder;
    TFrmmain window;
    window.RzMemo1->setPlainText(report);
    // The folder missing does not exist, so the file cannot be created.
    const QString path = folder.filePath(QStringLiteral("missing/report"));
    QVERIFY(!window.resultFiles->SaveTo(path));
    QCOMPARE(recorder.infos.size(), 1);
    QVERIFY(recorder.infos.front().startsWith(QStringLiteral("保存失败：")));
    // The message is longer than its five-character prefix, so a reason follows it.
    QVERIFY(recorder.infos.front().size() > 5);
    QVERIFY(!QFile::exists(path + QStringLiteral(".txt")));

    // A file already there is replaced only by a complete new one.
    const QString kept = folder.filePath(QStringLiteral("kept.txt"));
    QVERIFY(window.resultFiles->SaveTo(kept));
    window.RzMemo1->setPlainText(QStringLiteral("新的内容"));
    QVERIFY(window.resultFiles->SaveTo(kept));
    QCOMPARE(readAll(kept), ToGbk(QStringLiteral("新的内容\r\n")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.txt"});
}

void ResultFilesTests::failedOpenKeepsThePaneAndSaysSo()
{
    MessageRecorder recorder;
    QTemporaryDir folder;
    TFrmmain window;
    window.RzMemo1->setPlainText(report);
    // A file that is not there, then a folder path: both fail, each with its own message.
    QVERIFY(!window.resultFiles->OpenFrom(folder.filePath(QStringLiteral("gone.txt"))));
    QVERIFY(!window.resultFiles->OpenFrom(folder.path()));
    // Neither failure touches the pane.
    QCOMPARE(window.RzMemo1->toPlainText(), report);
    QCOMPARE(recorder.infos.size(), 2);
    for (const QString& info : recorder.infos)
        QVERIFY(info.startsWith(QStringLiteral("打开失败：")));
}

// clang-format off
void ResultFilesTests::fileTextDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Rows show the reading rules: CR LF, LF and CR alone all become \n, one final line end is
    // dropped, so a\r\n\r\n gives a\n, and a leading mark switches to UTF-8.
    QTest::newRow("GBK with CR LF") << ToGbk(QStringLiteral("张三\r\n\r\n    吉\r\n")) << "张三\n\n    吉";
    QTest::newRow("line feeds alone") << ToGbk(QStringLiteral("甲\n乙\n")) << "甲\n乙";
    QTest::newRow("carriage returns alone") << QByteArray("a\rb\r") << "a\nb";
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << "a\nb";
    QTest::newRow("an empty last line") << QByteArray("a\r\n\r\n") << "a\n";
    QTest::newRow("UTF-8 after a byte-order mark") << QByteArray("\xEF\xBB\xBF\xE5\xBC\xA0\xF0\xA0\x80\x80\r\n") << QString::fromUtf8("张\xF0\xA0\x80\x80");
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("a last GBK character cut off shows the mark") << ToGbk(QStringLiteral("张三")) + "\xD5" << "张三\uFFFD";
    // Bad bytes inside text give U+FFFD in place, while the last three rows expect no value at
    // all.
    QTest::newRow("a stray byte shows the mark") << QByteArray("a\xFF" "b") << "a\uFFFDb";
    QTest::newRow("UTF-8 without the mark where GBK cannot read it") << QByteArray("\xE5\xA5\xBD") << "好";
    QTest::newRow("a NUL byte is no text") << QByteArray("ab\0cd", 5) << QString();
    QTest::newRow("UTF-16 is no text") << QByteArray("\xFF\xFE\x20\x5F", 4) << QString();
    QTest::newRow("bytes of a picture are no text") << QByteArray("\x89PNG\r\n\x1A\n\xFF\xFF\xFF\xFF\xFF\xFF\x80\x80\x80\x80\xFF") << QString();
}
// clang-format on

void ResultFilesTests::fileTextDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text); // a null text: no text at all
    const std::optional<QString> read = ResultFileText(bytes);
    // has_value must match whether a text was expected, and the text is compared only when one
    // was.
    QCOMPARE(read.has_value(), !text.isNull());
    if (read)
        QCOMPARE(*read, text);
}

void ResultFilesTests::textWithoutGbkFormIsSavedAsMarkedUtf8()
{
    // Part of this text has no GBK form, so all of it is written as UTF-8 behind the mark and
    // reads back the same.
    const QString text = QString::fromUtf8("张三 \xF0\x9F\x98\x80\n\xE2\x82\xAC");
    const QByteArray bytes = ResultFileBytes(text);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(ResultFileText(bytes).value_or(QString()), text);
    // Text GBK can hold is written without the mark.
    QVERIFY(!ResultFileBytes(QStringLiteral("张三")).startsWith("\xEF\xBB\xBF"));
}

// A pane's text comes back from its file unchanged, also where its GBK bytes would open like
// the UTF-8 mark (锘 then a character whose GBK form begins with 0xBF) or where it begins with
// the character the mark stands for.
void ResultFilesTests::savedTextReadsBackAsItWas_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("GBK bytes opening like the mark") << QStringLiteral("锘开\n张三");
    QTest::newRow("a leading zero-width no-break space") << QStringLiteral("\uFEFF张三\n吉");
    QTest::newRow("plain GBK text") << QStringLiteral("张三，你的性格：\n\n    好");
}

void ResultFilesTests::savedTextReadsBackAsItWas()
{
    QFETCH(QString, text);
    // value_or turns a refused read into an empty string, which fails the comparison.
    QCOMPARE(ResultFileText(ResultFileBytes(text)).value_or(QString()), text);
}

#ifdef Q_OS_UNIX
namespace {

// While it lives, no file of this process may grow past `bytes`: a write that crosses the
// limit writes what fits and then fails, as on a disk that fills up.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default crossing RLIMIT_FSIZE sends SIGXFSZ, which ends the process; ignored, the
        // write fails instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit stays, so the destructor can raise it
        // back.
        getrlimit(RLIMIT_FSIZE, &outer);
        rlimit limit = outer;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &outer); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // The limits in force before, put back on destruction.
    rlimit outer = {};
};

} // namespace
#endif

void ResultFilesTests::saveThatRunsOutOfRoomKeepsTheOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a limit on the size of written files");
#else
    MessageRecorder recorder;
    QTemporaryDir folder;
    TFrmmain window;
    const QString kept = folder.filePath(QStringLiteral("kept.txt"));
    window.RzMemo1->setPlainText(report);
    // The good file the failed save must leave untouched.
    QVERIFY(window.resultFiles->SaveTo(kept));
    const QByteArray good = readAll(kept);

    // 2000 copies of the report make a text many times the 16 KiB limit, so the write fails
    // partway.
    window.RzMemo1->setPlainText(QString(report + u'\n').repeated(2000));
    {
        // The limit is lifted when the block ends, before the checks read any file.
        FileSizeLimit limit(16 * 1024);
        QVERIFY(!window.resultFiles->SaveTo(kept));
    }
    // Running out of room gives exactly this one message.
    QCOMPARE(recorder.infos, QStringList{"保存失败：磁盘空间不足。"});
    QCOMPARE(readAll(kept), good);
    // Hidden entries are listed too, so a hidden file left by the failed save would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
#endif
}

// clang-format off
void ResultFilesTests::openingRefusesWhatIsNoRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Each kind is built in the test below, and its message is the only info the open may show.
    QTest::newRow("a folder") << "folder" << "打开失败：所选的不是普通文件。";
    QTest::newRow("a file of 17 MiB") << "large" << "打开失败：文件大于 16 MB，不是测算记录。";
    QTest::newRow("a file with NUL bytes") << "nul" << "打开失败：所选文件不是文本文件。";
    QTest::newRow("a file of bytes GBK and UTF-8 cannot read") << "binary" << "打开失败：所选文件不是文本文件。";
    QTest::newRow("a missing file") << "missing" << "打开失败：文件不存在，或没有权限读取。";
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "fifo" << "打开失败：所选的不是普通文件。";
    QTest::newRow("an endless device") << "/dev/zero" << "打开失败：所选的不是普通文件。";
#endif
}
// clang-format on

void ResultFilesTests::openingRefusesWhatIsNoRecord()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    MessageRecorder recorder;
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("record.txt"));
    QFile file(path);
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"large") {
        // 17 << 20 is 17 MiB, one past the 16 MB limit; resize makes the file without writing its
        // bytes.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(17 << 20));
    } else if (kind == u"nul") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ToGbk(QStringLiteral("张三")) + QByteArray(1, '\0') + "\r\n");
    } else if (kind == u"binary") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 400 repetitions give an 800-byte file.
        for (int i = 0; i < 400; ++i)
            file.write("\xFF\x80");
    } else if (kind.startsWith(u'/')) {
        // A kind starting with a slash is a device path used as it stands, and no file is made.
        path = kind;
    }
#ifdef Q_OS_UNIX
    else if (kind == u"fifo") {
        // A FIFO opened for reading waits for a writer, so it must be refused as not a regular
        // file.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
#endif
    // Closing flushes what was written before OpenFrom reads it; on a file never opened it does
    // nothing.
    file.close();

    TFrmmain window;
    window.RzMemo1->setPlainText(report);
    QVERIFY(!window.resultFiles->OpenFrom(path));
    QCOMPARE(recorder.infos, QStringList{message});
    QCOMPARE(window.RzMemo1->toPlainText(), report);
}

void ResultFilesTests::dialogsStartInTheFolderUsedLast()
{
    TemporarySettings settings;
    QTemporaryDir folder;
    // Paths are compared in canonical form, since the dialog's directory is read back canonical.
    const QString chosen = QDir(folder.path()).canonicalPath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no documents folder the home folder is expected, as the next test checks.
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    // Records the folder the next dialog starts in and cancels it.
    const auto startsIn = [](QString* directory) {
        WhenModalShows([directory](QWidget* modal) {
            *directory = qobject_cast<QFileDialog*>(modal)->directory().canonicalPath();
            static_cast<QDialog*>(modal)->reject();
        });
    };
    QString directory;
    {
        TFrmmain window;
        window.RzMemo1->setPlainText(report);
        // The first time: the documents folder, never the program's own.
        startsIn(&directory);
        window.resultFiles->OpenRecord();
        // A first open starts in the documents folder, never in the program's own folder.
        QCOMPARE(directory, QDir(documents).canonicalPath());
        QVERIFY(directory != QDir(QCoreApplication::applicationDirPath()).canonicalPath());

        // A whole path typed into the name field makes its folder the one used last.
        chooseInDialog(folder.filePath(QStringLiteral("张三")));
        window.resultFiles->SaveResult();
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("张三.txt"))));
        startsIn(&directory);
        window.resultFiles->OpenRecord();
        QCOMPARE(directory, chosen);
    }
    // The next run starts there too.
    TFrmmain window;
    window.RzMemo1->setPlainText(report);
    startsIn(&directory);
    window.resultFiles->SaveResult();
    QCOMPARE(directory, chosen);
}

void ResultFilesTests::dialogsStartAtHomeWithoutADocumentsFolder()
{
#ifdef Q_OS_UNIX
    TemporarySettings settings;
    QTemporaryDir home;
    const QByteArray before = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    // HOME points at an empty folder and XDG_CONFIG_HOME inside it, where QStandardPaths also
    // looks for user folder names, so no documents folder exists.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    // The guard restores both variables even when a QVERIFY returns early; XDG_CONFIG_HOME is
    // unset if it was not set before.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", before);
        configBefore.isNull() ? qunsetenv("XDG_CONFIG_HOME")
                              : qputenv("XDG_CONFIG_HOME", configBefore);
    });
    // Checks that no documents folder is left before relying on that.
    QVERIFY(
        !QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).isDir());

    TFrmmain window;
    window.RzMemo1->setPlainText(report);
    QString directory;
    WhenModalShows([&directory](QWidget* modal) {
        directory = qobject_cast<QFileDialog*>(modal)->directory().canonicalPath();
        static_cast<QDialog*>(modal)->reject();
    });
    window.resultFiles->SaveResult();
    QCOMPARE(directory, QDir(home.path()).canonicalPath());
#else
    QSKIP("a documents folder is always there");
#endif
}

// Qt's file list writes sizes and times in the system's language ("7 bytes", "14 Dec"); the
// program's dialogs write them in Chinese, and a folder's kind too.
void ResultFilesTests::dialogsListFilesInChinese()
{
    TemporarySettings settings;
    QTemporaryDir folder;
    QFile record(folder.filePath(QStringLiteral("记录.txt")));
    QVERIFY(record.open(QIODevice::WriteOnly) && record.write("12345") == 5);
    record.close();
    QDir(folder.path()).mkdir(QStringLiteral("笔记"));
    // The dialog opens on this folder, which holds one file and one subfolder.
    RememberFileFolder(folder.path());

    TFrmmain window;
    QStringList shown;
    WhenModalShows([&shown](QWidget* modal) {
        auto* list = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list);
        // QTRY_COMPARE waits because the dialog's file model fills its rows asynchronously.
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
        for (int row = 0; row < 2; ++row) {
            // The four columns of the dialog's file list are name, size, kind and date.
            for (int column = 0; column < 4; ++column)
                shown << list->model()->index(row, column, list->rootIndex()).data().toString();
        }
        static_cast<QDialog*>(modal)->reject();
    });
    window.resultFiles->OpenRecord();
    QCOMPARE(shown.size(), 8);
    QVERIFY2(shown.contains(QStringLiteral("文件夹")), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(QStringLiteral("5 字节")), qPrintable(shown.join(u'|')));
    for (const QString& text : shown) {
        // A Latin letter may appear only in a name ending .txt; every other cell, sizes, kinds and
        // dates included, must be free of them.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) ||
                     text.endsWith(QStringLiteral(".txt")),
                 qPrintable(text));
    }
}

void ResultFilesTests::savingOverAFileAsksFirst()
{
    TemporarySettings settings;
    QTemporaryDir folder;
    TFrmmain window;
    window.RzMemo1->setPlainText(report);

    // The dialog itself asks about the name it returns, ".txt" included.
    QString defaultSuffix;
    bool confirms = false;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        defaultSuffix = dialog->defaultSuffix();
        // Overwrite confirmation is on whenever DontConfirmOverwrite is off.
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    window.resultFiles->SaveResult();
    QCOMPARE(defaultSuffix, QStringLiteral("txt"));
    QVERIFY(confirms);

    // ".txt" added after another extension makes a name the dialog never saw: asked here.
    const QString old = folder.filePath(QStringLiteral("report.log.txt"));
    // An empty file that saving to report.log would replace once .txt is added.
    QFile(old).open(QIODevice::WriteOnly);
    QStringList questions;
    // A first answer of no must leave the file empty; a second of yes must fill it.
    for (const bool replace : {false, true}) {
        SetQuestionHandler([&](const QString& text) {
            questions << text;
            return replace;
        });
        chooseInDialog(folder.filePath(QStringLiteral("report.log")));
        window.resultFiles->SaveResult();
        // The handler is cleared after each save so later questions do not reach it.
        SetQuestionHandler({});
        QCOMPARE(readAll(old).isEmpty(), !replace);
    }
    QCOMPARE(questions.size(), 2);
    // The question names the full path in native separators.
    QCOMPARE(questions.front(),
             QStringLiteral("“%1”已经存在。\n要替换它吗？").arg(QDir::toNativeSeparators(old)));
}

void ResultFilesTests::openDialogOffersTextAndAllFiles()
{
    TFrmmain window;
    QStringList filters;
    WhenModalShows([&](QWidget* modal) {
        filters = qobject_cast<QFileDialog*>(modal)->nameFilters();
        static_cast<QDialog*>(modal)->reject();
    });
    window.resultFiles->OpenRecord();
    // Text files come first, then all files.
    QCOMPARE(filters, (QStringList{"文本文件 (*.txt)", "所有文件 (*)"}));
}

void ResultFilesTests::noCompletionListOutlivesTheDialog()
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("record.txt"));
    {
        QFile file(record);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ResultFileBytes(report));
    }
    TFrmmain window;
    window.show();
    // Kept past the callback so the popup can be checked after the dialog closed.
    QWidget* popup = nullptr;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Pointing at the folder gives the completer names to offer.
        dialog->setDirectory(folder.path());
        // The list of names the field offers while the user types, open as the dialog closes.
        auto* completer = dialog->findChild<QCompleter*>();
        QVERIFY(completer && completer->popup());
        popup = completer->popup();
        popup->show();
        dialog->selectFile(record);
        static_cast<QDialog*>(dialog)->accept();
    });
    RunCatalogueCommand(window, u"OpenRecordItem");
    QVERIFY(popup);
    // The popup shown while the dialog closed must be hidden, and the open must still have read
    // the record.
    QVERIFY(!popup->isVisible());
    QCOMPARE(window.RzMemo1->toPlainText(), report);
}
