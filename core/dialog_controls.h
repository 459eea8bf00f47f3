#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A dialog's push button that never becomes the default: in the readings' dialogs Enter
// belongs to the input field.
QPushButton* CreateDialogButton(const QString& objectName, const QString& caption, QWidget* parent);
