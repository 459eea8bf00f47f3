#include "app/result_files.h"

#include "app/settings.h"

#include "core/current_subject.h"
#include "core/dialog_controls.h"
#include "core/gbk_text.h"
#include "core/show_info.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// A result file is a few KiB; a file many times larger is no record of a reading.
constexpr qint64 maxResultFileBytes = 16 << 20;

// What a file error means to the user, in a few words.
QString fileErrorText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ResourceError:
        return QStringLiteral("磁盘空间不足");
    case QFileDevice::OpenError:
        return QStringLiteral("无法创建或打开文件（文件夹不存在，或没有权限）");
    case QFileDevice::PermissionsError:
        return QStringLiteral("没有权限");
    case QFileDevice::RenameError:
        return QStringLiteral("无法替换原有的文件");
    case QFileDevice::ReadError:
        return QStringLiteral("读取出错");
    default:
        return QStringLiteral("写入出错");
    }
}

// GBK text with every byte it cannot read shown as U+FFFD: the decoder holds a lead byte at the
// end back for a character that never comes, and gives 0xFF, no GBK byte, a private-use mark.
QString gbkText(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    // A line feed is no second byte: a lead byte before it decodes to U+FFFD.
    QString text = decoder.decode(bytes + '\n');
    text.chop(1);
    return text.replace(QChar(0xF8F5), QChar::ReplacementCharacter);
}

// The characters a decoding could not read: U+FFFD it made, not those the text itself holds.
qsizetype undecodable(const QString& text, const QByteArray& bytes, bool utf8)
{
    const qsizetype marks = text.count(QChar::ReplacementCharacter);
    return utf8 ? marks - bytes.count("\xEF\xBF\xBD") : marks;
}

// Hides what a file dialog's name field may leave on screen: its completion list is a window
// of its own.
void closeCompletions(QFileDialog* dialog)
{
    for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
        if (completer->popup())
            completer->popup()->hide();
    }
}

} // namespace

bool FileNameForbidden(QChar c)
{
    return QStringView(u"*/<>?\\|").contains(c);
}

QByteArray ResultFileBytes(const QString& paneText)
{
    QString text = paneText;
    text.replace(u'\n', QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    // A character without a GBK form would come back as something else, and so would one
    // whose form the reader shows as unreadable (0xFF): checked with the reader itself.
    const QByteArray gbk = ToGbk(text);
    // GBK bytes that happen to open like the mark (锘 then a character whose form begins with
    // 0xBF) would be read as UTF-8: such a text is written as UTF-8 as well.
    if (gbkText(gbk) == text && !gbk.startsWith(utf8Mark))
        return gbk;
    return utf8Mark + text.toUtf8();
}

std::optional<QString> ResultFileText(const QByteArray& bytes)
{
    // UTF-16 (with its mark) and binary files: NUL bytes are no part of GBK or UTF-8 text.
    if (bytes.contains('\0') || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return std::nullopt;
    QString text;
    qsizetype unread = 0;
    if (bytes.startsWith(utf8Mark)) {
        // After our mark a second one is the text's own first character, which a plain decoding
        // would drop.
        const QByteArray body = bytes.mid(utf8Mark.size());
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                      QStringDecoder::Flag::Stateless);
        text = utf8(body);
        unread = undecodable(text, body, true);
    } else {
        text = gbkText(bytes);
        unread = undecodable(text, bytes, false);
        // A file another editor wrote in UTF-8 without the mark.
        if (unread > 0) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString asUtf8 = utf8(bytes);
            if (undecodable(asUtf8, bytes, true) == 0) {
                text = asUtf8;
                unread = 0;
            }
        }
    }
    // A stray byte (a character cut off at the end) shows as U+FFFD; many are no text at all.
    if (unread > std::max<qsizetype>(4, text.size() / 100))
        return std::nullopt;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

ResultFileRead ReadResultFile(const QString& path)
{
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting, then looked at: a FIFO put in the file's place after the choice
    // would otherwise block the window until some writer came.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {{}, QStringLiteral("文件不存在，或没有权限读取")};
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {{}, QStringLiteral("所选的不是普通文件")};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {{}, fileErrorText(file.error())};
    }
#else
    file.setFileName(path);
    if (!QFileInfo(path).isFile())
        return {{}, QStringLiteral("所选的不是普通文件")};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("文件不存在，或没有权限读取")};
#endif
    if (file.size() > maxResultFileBytes)
        return {{}, QStringLiteral("文件大于 16 MB，不是测算记录")};
    // The size may still grow while it is read: never more than the bound.
    QByteArray bytes = file.read(maxResultFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, fileErrorText(QFileDevice::ReadError)};
    if (bytes.size() > maxResultFileBytes)
        return {{}, QStringLiteral("文件大于 16 MB，不是测算记录")};
    return {std::move(bytes), {}};
}

ResultFiles::ResultFiles(QPlainTextEdit* pane, const CurrentSubject& subject, QWidget* window)
    : QObject(window), pane(pane), subject(subject), window(window)
{}

// Made on first use: a file dialog reads its folder and the types of the files in it, which
// the start of the program should not wait for.
void ResultFiles::createDialogs()
{
    if (SaveDialog1)
        return;
    SaveDialog1 = new QFileDialog(window);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setNameFilter(QStringLiteral("文本文件 (*.txt)"));
    // A name typed without ".txt" gets it before the dialog asks about a file of that name.
    SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));

    OpenDialog1 = new QFileDialog(window);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setNameFilters(
        {QStringLiteral("文本文件 (*.txt)"), QStringLiteral("所有文件 (*)")});
    ListFilesInChinese(SaveDialog1);
    ListFilesInChinese(OpenDialog1);
}

QString ResultFiles::startFolder() const
{
    if (!lastFolder.isEmpty())
        return lastFolder;
    const QString remembered = LastFileFolder();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    // A new account may have no documents folder yet; the dialog would then show the
    // program's working folder, so the home folder stands in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ResultFiles::choose(QFileDialog* dialog)
{
    dialog->setDirectory(startFolder());
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    closeCompletions(dialog);
    if (!chosen)
        return {};
    const QString path = dialog->selectedFiles().constFirst();
    // The folder of the file, also when a whole path was typed into the name field.
    lastFolder = QFileInfo(path).absolutePath();
    RememberFileFolder(lastFolder);
    return path;
}

void ResultFiles::SaveResult()
{
    const QString text = pane->toPlainText();
    if (text.trimmed().isEmpty())
        return;
    const QString name = subject.Surname + subject.GivenName;
    createDialogs();
    SaveDialog1->setWindowTitle(QStringLiteral("保存"));
    if (!name.isEmpty())
        saveFileName = name.trimmed();
    if (std::any_of(saveFileName.begin(), saveFileName.end(), FileNameForbidden))
        saveFileName = QStringLiteral("*.txt");
    SaveDialog1->selectFile(saveFileName);
    const QString chosen = choose(SaveDialog1);
    if (chosen.isEmpty())
        return;
    saveFileName = chosen;
    // The dialog asked about the name it returned; ".txt" added to another extension makes a
    // name it did not see.
    const QString path = ResultFilePath(chosen);
    if (path != chosen && QFileInfo::exists(path) &&
        !AskQuestion(
            QStringLiteral("“%1”已经存在。\n要替换它吗？").arg(QDir::toNativeSeparators(path))))
        return;
    SaveTo(chosen);
}

bool ResultFiles::SaveTo(const QString& chosenName)
{
    const QString path = ResultFilePath(chosenName);
    const QByteArray bytes = ResultFileBytes(pane->toPlainText());
    // Written aside and moved over the old file only when all of it is written: a disk that
    // fills up leaves the old file as it was and no part of the new one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    const QFileDevice::FileError error =
        file.error() == QFileDevice::NoError ? QFileDevice::ResourceError : file.error();
    file.cancelWriting();
    ShowInfo(QStringLiteral("保存失败：") + fileErrorText(error) + QStringLiteral("。"));
    return false;
}

bool ResultFiles::OpenRecord()
{
    createDialogs();
    const QString chosen = choose(OpenDialog1);
    return !chosen.isEmpty() && OpenFrom(chosen);
}

bool ResultFiles::OpenFrom(const QString& path)
{
    const ResultFileRead read = ReadResultFile(path);
    if (!read.error.isEmpty()) {
        ShowInfo(QStringLiteral("打开失败：") + read.error + QStringLiteral("。"));
        return false;
    }
    const std::optional<QString> text = ResultFileText(read.bytes);
    if (!text) {
        ShowInfo(QStringLiteral("打开失败：所选文件不是文本文件。"));
        return false;
    }
    pane->setPlainText(*text);
    return true;
}

QString ResultFilePath(const QString& chosenName)
{
    if (chosenName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return chosenName;
    return chosenName + QStringLiteral(".txt");
}
