#pragma once

#include <QDialog>
#include <QPointer>

class PictureBox;
class QLabel;
class CommandHost;
struct CatalogueItem;

// 关于系统: the program, its version, the Qt it runs on, its licence and the configured contact
// details. Closing only hides it; the next opening frees it and shows a fresh one.
class TAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);

    PictureBox* Image1 = nullptr;
    QLabel* Label1 = nullptr; // product name
    QLabel* Label2 = nullptr; // version and Qt version
    QLabel* Label3 = nullptr; // licence
    QLabel* Label4 = nullptr; // contact details
    QLabel* Label5 = nullptr; // what the program is
    QLabel* Label6 = nullptr; // the entertainment notice
};

extern QPointer<TAbout> About;

// The licence line of the about box.
QString LicenceText();

void OpenAbout(CommandHost& host, const CatalogueItem& item);
