#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QFileDialog;
class QPlainTextEdit;
class QWidget;
struct CurrentSubject;

// Moves the result pane to and from text files. The two file dialogs, made when first needed,
// live as long as the window and keep their file name between uses; both open in the folder
// used last, remembered between runs too (the documents folder the first time).
class ResultFiles : public QObject
{
    Q_OBJECT
public:
    ResultFiles(QPlainTextEdit* pane, const CurrentSubject& subject, QWidget* window);

    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;

    // The save dialog's file name as it was proposed or last chosen (a full path after a save).
    QString saveFileName;

    // Writes the pane's lines to a ".txt" file the user chooses, proposing the subject's name.
    // Nothing happens for a pane holding only blanks.
    void SaveResult();

    // Replaces the pane's lines by those of a file the user chooses; true when it did.
    bool OpenRecord();

    // The two halves after the dialogs. SaveTo writes ResultFilePath(chosenName), replacing a
    // file there only by a complete new one, and tells the user when it cannot; OpenFrom leaves
    // the pane as it was and tells the user when the file cannot be read or is no text.
    bool SaveTo(const QString& chosenName);
    bool OpenFrom(const QString& path);

private:
    void createDialogs();
    QString startFolder() const;
    QString choose(QFileDialog* dialog); // the path chosen, empty when cancelled

    QString lastFolder; // of this run
    QPlainTextEdit* pane;
    const CurrentSubject& subject;
    QWidget* window;
};

// The characters that make a proposed file name unusable; the colon and the double quote are
// not among them.
bool FileNameForbidden(QChar c);

// A result file's bytes: each line ended by CR LF, in GBK, or in UTF-8 after a byte-order mark
// when some character has no GBK form.
QByteArray ResultFileBytes(const QString& paneText);

// A result file's lines: UTF-8 after a byte-order mark, GBK otherwise (UTF-8 where that reads
// and GBK does not); CR LF, CR or LF end a line, and a final line end adds no empty line. A
// byte that decodes to nothing shows as U+FFFD. Nothing for bytes that are no text: a NUL byte,
// or more than a few bytes (over four and over one in a hundred characters) left undecoded.
std::optional<QString> ResultFileText(const QByteArray& bytes);

// The bytes of a file to open as a result file, read without waiting on what is no regular
// file and never more than 16 MiB; or why not, in Chinese.
struct ResultFileRead
{
    QByteArray bytes;
    QString error; // empty when read
};
ResultFileRead ReadResultFile(const QString& path);

// The name a result is saved under: the chosen one, with ".txt" added when it lacks it.
QString ResultFilePath(const QString& chosenName);
