#pragma once

#include "readings/pairings.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The windows of 星座配对, 生肖配对, 血型配对 and 缘分测试, in the look of the number dialogs:
// two inputs, 测算 and 关闭, and the result below. Enter anywhere runs 测算. Each frees itself
// when closed.
class PairingDialog : public QDialog
{
    Q_OBJECT
public:
    // Choices for signs, animals and blood types (no choice made when the window opens), line
    // edits for names; objectName firstInput and secondInput.
    QComboBox* firstChoice = nullptr;
    QComboBox* secondChoice = nullptr;
    QLineEdit* firstName = nullptr;
    QLineEdit* secondName = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 测算, the default button
    QPushButton* RzBitBtn2 = nullptr; // 关闭
    QLabel* pairLabel = nullptr;
    QLabel* ratingLabel = nullptr; // hearts, relations or index; none for blood types
    QLabel* basisLabel = nullptr;  // relations' basis or the method; zodiac and names only
    QPlainTextEdit* resultText = nullptr;

    void RzBitBtn1Click();

protected:
    PairingDialog(PairingKind kind, QWidget* parent);

private:
    void createInputGroup(int width);
    int createResultGroup(int top, int width); // the group's bottom edge
    void readChoices();
    void readNames();
    void showReading(const PairingReading& reading);

    PairingKind pairingKind;
};

class StarSignPairingDialog : public PairingDialog
{
    Q_OBJECT
public:
    explicit StarSignPairingDialog(QWidget* parent = nullptr);
};

class ZodiacPairingDialog : public PairingDialog
{
    Q_OBJECT
public:
    explicit ZodiacPairingDialog(QWidget* parent = nullptr);
};

class BloodTypePairingDialog : public PairingDialog
{
    Q_OBJECT
public:
    explicit BloodTypePairingDialog(QWidget* parent = nullptr);
};

class NameAffinityDialog : public PairingDialog
{
    Q_OBJECT
public:
    explicit NameAffinityDialog(QWidget* parent = nullptr);
};

// The application-wide references; emptied when a window closes and frees itself.
extern QPointer<StarSignPairingDialog> StarSignPairing;
extern QPointer<ZodiacPairingDialog> ZodiacPairing;
extern QPointer<BloodTypePairingDialog> BloodTypePairing;
extern QPointer<NameAffinityDialog> NameAffinity;
