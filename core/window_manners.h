#pragma once

class QAbstractButton;
class QWidget;

// The manners every secondary window of the program shares, given in one call from its
// constructor:
// - Esc closes it (a dialog rejects), whatever child has the focus;
// - Enter in one of its fields (a line edit, a combo box, a date or number box) runs its
//   default button, where it names one;
// - each time it shows, its first field has the focus;
// - when it first shows it keeps the place its constructor gave it (centred on the screen or
//   its parent), moved down and right past any twin already open there (a window of the same
//   class), and is kept whole on the screen, frame included.
struct WindowManners
{
    QWidget* firstField = nullptr;
    QAbstractButton* defaultButton = nullptr;
};
void SetUpWindowManners(QWidget* window, const WindowManners& manners = {});

// Centres a window on its parent's window, or on the screen without a parent; its frame is
// counted as the parent's is. For dialogs that open over what raised them.
void CentreOnParent(QWidget* window);

// The placing SetUpWindowManners gives a window as it first shows: from where it stands, down
// and right past any twin there, then whole on its screen. For windows with manners of their
// own.
void PlacePastTwins(QWidget* window);
