#pragma once

class QWidget;
struct CurrentSubject;
enum class PersonReading : int;

// What the catalogue's commands reach of the main window: the window itself, as the parent of
// what they open, and the few parts they act on. The main window is the host; the commands
// never include it, so that it can build its menus from their table.
class CommandHost
{
public:
    virtual QWidget* mainWindow() = 0;
    virtual const CurrentSubject& currentSubject() const = 0;

    // The person panel over the work area, and a reading of the person it holds: without a
    // complete entry the panel comes into view and says what is missing.
    virtual void showPersonPanel() = 0;
    virtual void runPersonReading(PersonReading reading) = 0;

    // The result pane: its first line back into view; saved to and loaded from a text file.
    virtual void ScrollResultToTop() = 0;
    virtual void SaveResult() = 0;
    virtual void OpenRecord() = 0;

protected:
    ~CommandHost() = default;
};
