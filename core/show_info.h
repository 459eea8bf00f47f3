#pragma once

#include <QString>

#include <functional>

// Modal information box, caption "提示", one OK button; returns when dismissed.
void ShowInfo(const QString& text);

// Test seam: while a handler is set, ShowInfo hands it the text instead of showing a box.
using ShowInfoHandler = std::function<void(const QString&)>;
void SetShowInfoHandler(ShowInfoHandler handler);
