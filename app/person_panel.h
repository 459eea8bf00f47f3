#pragma once

#include "calendar/person_entry.h"
#include "core/gradient_panel.h"

#include <QValidator>

#include <array>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;

// The caption of a reading's button, as its menu item reads.
QString PersonReadingCaption(PersonReading reading);

// Name fields keep Chinese text only: whatever arrives through an input method or a paste
// loses every character below code 127, as typed keys do, and what is left is cut to the
// field's length (filtering first, so that a pasted "Li李" keeps 李).
class NameTextValidator : public QValidator
{
    Q_OBJECT
public:
    NameTextValidator(int maxLength, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int maxLength;
};

// The person panel of the work area: surname and given name, birth date and hour, blood type,
// and a button for every reading of the person. A reading's button takes the entry into the
// current subject (or names its first fault through ShowInfo) and then runs the reading.
class PersonPanel : public GradientPanel
{
    Q_OBJECT
public:
    // Key filter of a name field: a key it turns into the null character is dropped.
    using NameKeyFilter = std::function<void(QChar& key)>;

    PersonPanel(CurrentSubject& subject, NameKeyFilter surnameKeys, NameKeyFilter givenNameKeys,
                QWidget* parent);

    QLineEdit* NameA = nullptr;         // surname
    QLineEdit* NameB = nullptr;         // given name
    QLineEdit* BirthDateEdit = nullptr; // YYYY-MM-DD
    QToolButton* CalendarButton = nullptr;
    QComboBox* BirthHourBox = nullptr;  // first item: none chosen
    QComboBox* BloodTypeBox = nullptr;  // first item: none
    QPushButton* CloseButton = nullptr; // 关闭

    QPushButton* readingButton(PersonReading reading) const;

    // Enables the reading's button and makes it run `reading` after taking the entry. Until
    // wired, a button is shown disabled.
    void wireReading(PersonReading reading, std::function<void()> run);

    // What a click on the reading's button does; nothing when it is not wired.
    void runReading(PersonReading reading);

    // A button added to the panel's foot, left of 关闭.
    QPushButton* addFooterButton(const QString& objectName, const QString& caption);

    // The entry as the fields hold it.
    PersonEntry entry() const;

    // What keeps the reading from taking the entry: the first fault among the fields it
    // reads; no message when nothing does.
    PersonEntryFault entryFault(PersonReading reading) const;

    // Fills the current subject from the entry for the reading; with a fault, shows it, puts
    // the focus in the field at fault and leaves the subject.
    bool takeEntry(PersonReading reading);

    // The field of the entry's part.
    QWidget* fieldOf(PersonField field) const;

signals:
    void closeRequested();

private:
    void createFields();
    void createReadingButtons();

    CurrentSubject& subject;
    NameKeyFilter surnameKeys;
    NameKeyFilter givenNameKeys;
    std::array<QPushButton*, PersonReadingCount> readingButtons{};
    std::array<std::function<void()>, PersonReadingCount> readings;
    QHBoxLayout* footer = nullptr;
};
