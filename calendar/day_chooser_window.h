#pragma once

#include <QDialog>

class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The day chooser (择吉): the user picks a purpose and a month or a range of days and sees the
// days whose 宜 names the purpose and whose 忌 does not; a double click on a day opens its
// full almanac entry. A note beside the purpose says which word of the almanac is searched.
// Modeless; frees itself when closed.
class DayChooserWindow : public QDialog
{
    Q_OBJECT
public:
    explicit DayChooserWindow(QWidget* parent = nullptr);

    QComboBox* purposeBox = nullptr;
    QRadioButton* wholeMonth = nullptr;
    QDateEdit* monthEdit = nullptr;
    QRadioButton* dayRange = nullptr;
    QDateEdit* firstDayEdit = nullptr;
    QDateEdit* lastDayEdit = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* closeButton = nullptr;
    QTreeWidget* dayList = nullptr;
    QLabel* summary = nullptr;
    QLabel* termNote = nullptr;

    // How many days searchComingDays lists, today included.
    static constexpr int comingDays = 30;

    // Lists the chosen days of the purpose and month or range the controls show.
    void search();
    // Chooses the purpose, an almanac word, and lists its days from today on; caption names
    // the command that asked (such as 入学吉日) in the note beside the purpose.
    void searchComingDays(const QString& purpose, const QString& caption);
    // Opens the full entry of a listed day in an almanac dialog of its own.
    void openDay(QTreeWidgetItem* item);

private:
    QString askedBy; // the caption of the command that chose the purpose, until it changes

    void createChoiceGroup(QWidget* parent);
    void createResultGroup(QWidget* parent);
    void updateTermNote();
};
