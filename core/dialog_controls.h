#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QFileDialog;
class QLabel;
class QPushButton;
class QWidget;

// Small builders shared by the reading dialogs, so that every control carries its classic
// component name as objectName.

// A fixed-size dialog with a title bar and close box only, in 宋体 9 point.
void SetUpReadingDialog(QDialog* dialog, const QString& caption, int clientWidth, int clientHeight);

// A dialog's push button that never becomes the default: in the readings' dialogs Enter
// belongs to the input field.
QPushButton* CreateDialogButton(const QString& objectName, const QString& caption, QWidget* parent);

// A label that shows its text as it stands, never as markup: labels show the user's input and
// the data files' texts.
QLabel* CreateDialogLabel(const QString& objectName, const QString& text, QWidget* parent);

// Moves a top-level window to the centre of the primary screen's free area; outerSize is the
// size of its frame where that is known (its own size otherwise).
void CentreOnScreen(QWidget* window, QSize outerSize = {});

// A tool tip that shows text as it stands: tool tips take anything that looks like markup as
// markup. At most 500 characters of it.
QString PlainToolTip(const QString& text);

// Lists a file dialog's sizes and times in Chinese: Qt's own list writes them as the system's
// language does, whatever the program's.
void ListFilesInChinese(QFileDialog* dialog);
