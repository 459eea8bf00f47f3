#pragma once

#include "pages/chart_window.h"

class QDateTimeEdit;
class QLineEdit;
struct CurrentSubject;

// The fields the 周易 windows share, each with its objectName, and the sentences of their
// faults.

// "nameField": who asks, filled with the person's name; the user's text, escaped wherever shown.
QLineEdit* CastNameField(const CurrentSubject& subject, QWidget* parent);
// "questionField": what is asked; may stay empty.
QLineEdit* CastQuestionField(QWidget* parent);
// "momentField": the moment of the cast to the minute, set to now, within the calendar's range
// up to 22:59 on its last day (the 子 hour after it belongs to a day the calendar lacks).
QDateTimeEdit* CastMomentField(QWidget* parent);

// Why a moment gives no cast.
QString OutsideCalendarMoment();

// A drawing that is a fault of one field.
ChartWindow::Drawing CastFault(const QString& fault, QWidget* field);
