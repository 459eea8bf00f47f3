#pragma once

#include <QDate>
#include <QFrame>

#include <optional>

struct AlmanacEntry;

class QLabel;
class QTimer;

// Today's page of the almanac, small enough to lie in a corner of the main window's work area:
// the Gregorian and lunar dates, the day's stems and branches, what the almanac holds suited
// (宜) and unsuited (忌), the clash, and any holiday, solar term, 三伏 or 数九 and festival.
// A click, Enter or the space bar opens the almanac on today.
//
// Cheap to create: the dates come from the calendar engine at once, while the almanac's row is
// read from KelBirth.dll only once the card is first shown, after the window has appeared.
// At midnight the card turns to the new day and says so with dayChanged.
class TodayCard : public QFrame
{
    Q_OBJECT
public:
    explicit TodayCard(QWidget* parent = nullptr);

    QDate day() const { return shownDay; }

    // Shows the day; its almanac lines follow with fillAlmanac, at once when the card has been
    // shown before.
    void showDay(const QDate& date);

    // Reads the day's almanac row into the card; a data file that cannot be read is said on the
    // card instead.
    void fillAlmanac();

    // Opens the almanac dialog on the card's day.
    void openAlmanac();

    QLabel* dayNumber = nullptr;
    QLabel* dateLine = nullptr;
    QLabel* lunarLine = nullptr;
    QLabel* pillarsLine = nullptr;
    QLabel* suitedLine = nullptr;
    QLabel* unsuitedLine = nullptr;
    QLabel* clashLine = nullptr;
    QLabel* notesLine = nullptr;

signals:
    void dayChanged(const QDate& today);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void waitForMidnight();
    void showAlmanac(const std::optional<AlmanacEntry>& entry); // nothing: the rows hidden

    QLabel* suitedBadge = nullptr;
    QLabel* unsuitedBadge = nullptr;
    QDate shownDay;
    bool shownOnce = false;
    bool almanacFilled = false;
    QTimer* midnight = nullptr;
};
