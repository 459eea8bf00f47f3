#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class CommandHost;
struct CatalogueItem;

// 客户服务: the contact channels, one section each, built from the configured addresses.
// Closing only hides it; the next opening frees it and shows a fresh one.
class TFrm_servers : public QDialog
{
    Q_OBJECT
public:
    explicit TFrm_servers(QWidget* parent = nullptr);

    // Headings and texts of the four sections, top to bottom.
    QList<QLabel*> headings;
    QList<QLabel*> texts;
};

extern QPointer<TFrm_servers> Frm_servers;

void OpenCustomerService(CommandHost& host, const CatalogueItem& item);
