#pragma once

#include <QString>

#include <QMessageBox>

#include <functional>

// Modal information box, caption "提示", one OK button; returns when dismissed.
void ShowInfo(const QString& text);

// Test seam: while a handler is set, ShowInfo hands it the text instead of showing a box.
using ShowInfoHandler = std::function<void(const QString&)>;
void SetShowInfoHandler(ShowInfoHandler handler);

// A modal message box with one OK button over the window that is active, centred on it and
// wide enough to show its caption whole: how ShowInfo and the general error report show their
// boxes.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);
