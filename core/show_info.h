#pragma once

#include <QString>

#include <QMessageBox>

#include <functional>

// Modal information box, caption "提示", one OK button; returns when dismissed.
void ShowInfo(const QString& text);

// The same box with a second line the user may want elsewhere (an address the desktop could not
// open): selectable, and a "复制" button puts it on the clipboard.
void ShowCopyableInfo(const QString& text, const QString& copyable);

// A modal question, caption "提示", buttons 是 and 否 (否 the default); true for 是.
bool AskQuestion(const QString& text);

// Test seam: while a handler is set, ShowInfo hands it the text instead of showing a box
// (ShowCopyableInfo the text and the line, joined by a line break).
using ShowInfoHandler = std::function<void(const QString&)>;
void SetShowInfoHandler(ShowInfoHandler handler);

// Test seam: while a handler is set, AskQuestion hands it the text and returns its answer.
using QuestionHandler = std::function<bool(const QString&)>;
void SetQuestionHandler(QuestionHandler handler);

// A modal message box with one OK button over the window that is active, centred on it and
// wide enough to show its caption whole: how ShowInfo and the general error report show their
// boxes.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);
