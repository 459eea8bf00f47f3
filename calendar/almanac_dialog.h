#pragma once

#include "data/query.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QDate;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The almanac day lookup (黄道吉日): the user picks or types a year, month and day and reads
// that day's entry of table huangdao; a glossary of the almanac's terms fills the lower part.
// Modeless; frees itself when closed.
class TFormHuangdao : public QDialog
{
    Q_OBJECT
public:
    explicit TFormHuangdao(QWidget* parent = nullptr);

    QComboBox* SYear = nullptr;
    QComboBox* SMonth = nullptr;
    QComboBox* Sday = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 测算
    QPushButton* RzBitBtn2 = nullptr; // 关闭
    QLabel* Label1 = nullptr;         // the overview line
    QPlainTextEdit* Memo1 = nullptr;  // the result, editable
    QPlainTextEdit* Memo2 = nullptr;  // the glossary, read-only
    Query ADOQuery1;

    void FormCreate();
    void RzBitBtn1Click();

    // Puts the date into the three boxes as the lists write it and looks it up.
    void showDay(const QDate& date);

    // The glossary exactly as Memo2 shows it, one entry per line.
    static QStringList GlossaryLines();

private:
    void createChoiceGroup(QWidget* parent);
    void createResultGroup(QWidget* parent);
    void createGlossaryGroup(QWidget* parent);
};

// The newest almanac dialog, as the main window keeps it; empty once that one is closed.
extern QPointer<TFormHuangdao> FormHuangdao;

// Opens another almanac dialog beside any already open, without making it modal, on today's
// entry, and makes it the one FormHuangdao refers to.
TFormHuangdao* OpenAlmanacDialog(QWidget* parent);
