#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class QPlainTextEdit;
class QWidget;
class PersonPanel;
class TFrmmain;
struct CatalogueItem;
struct CurrentSubject;

// Moves the result pane to and from text files. The two file dialogs, made when first needed,
// live as long as the window and keep their folder and file name between uses.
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

    // The two halves after the dialogs. SaveTo adds ".txt" to a name without it and tells
    // the user when the file cannot be written; OpenFrom leaves the pane as it was and tells
    // the user when the file cannot be read.
    bool SaveTo(const QString& chosenName);
    bool OpenFrom(const QString& path);

private:
    void createDialogs();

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

// A result file's lines: UTF-8 after a byte-order mark, GBK otherwise; CR LF, CR or LF end a
// line, and a final line end adds no empty line.
QString ResultFileText(const QByteArray& bytes);

void SaveResultCommand(TFrmmain& window, const CatalogueItem& item);
void OpenRecordCommand(TFrmmain& window, const CatalogueItem& item);

// The three file items as buttons that follow their actions: 保存测算, 另存测算 and 打开记录 in
// the result view's row beside 返回.
void AddResultFileButtons(TFrmmain& window);
// 打开记录 on the person panel as well, so that a saved record opens before any reading; added
// when the panel is made.
void AddPersonPanelButtons(TFrmmain& window, PersonPanel& panel);
