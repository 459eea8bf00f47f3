#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// Small builders shared by the reading dialogs, so that every dialog's controls carry their
// classic component names as objectName.

// A fixed-size dialog with a title bar and close box only, in 宋体 9 point.
void SetUpReadingDialog(QDialog* dialog, const QString& caption, int clientWidth,
                        int clientHeight);

// Enter belongs to the input fields of these dialogs; no button may take it as the default.
QPushButton* CreateDialogButton(const QString& objectName, const QString& caption, QWidget* parent);

QLabel* CreateDialogLabel(const QString& objectName, const QString& text, QWidget* parent);
