#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// 导出日历: the calendar window's export of one year as an iCalendar file. The user picks the
// year and what goes in (holidays, solar terms, festivals), then the file; the file is written
// whole or not at all, and a failure is told with its cause.
class IcsExportDialog : public QDialog
{
    Q_OBJECT
public:
    IcsExportDialog(int year, QWidget* parent = nullptr);

    QSpinBox* yearBox = nullptr;
    QCheckBox* holidaysBox = nullptr;
    QCheckBox* termsBox = nullptr;
    QCheckBox* festivalsBox = nullptr;
    QLabel* noteLabel = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Asks for the file and writes it; true when it was written.
    bool exportToChosenFile();

    // Writes the chosen year and contents to the path, ".ics" added to a name without it; tells
    // the user how it went. True when the file was written.
    bool exportTo(const QString& chosenPath);

    // Test seam: chooses the file to write, given the dialog and the proposed path; an empty
    // answer cancels. Qt's save dialog unless a test has set another.
    using FileChooser = std::function<QString(QWidget* parent, const QString& proposedPath)>;
    static void setFileChooser(FileChooser chooser);

private:
    void updateChoices();

    bool holidaysCleared = false; // unchecked by a year without schedule, not by the user
};
