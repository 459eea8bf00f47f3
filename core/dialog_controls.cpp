#include "core/dialog_controls.h"

#include "core/chinese_fonts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTreeView>

namespace {

// The file system model's columns, as a file dialog shows them.
enum FileColumn
{
    NameColumn,
    SizeColumn,
    KindColumn,
    TimeColumn
};

// Passes the dialog's file list through, the sizes and times written in the default locale.
class ChineseFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files ||
            (index.column() != SizeColumn && index.column() != TimeColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == TimeColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        if (files->isDir(source))
            return QString();
        return QLocale().formattedDataSize(files->size(source));
    }
};

} // namespace

void SetUpReadingDialog(QDialog* dialog, const QString& caption, int clientWidth, int clientHeight)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setFont(SongFont(12));
    dialog->setFixedSize(clientWidth, clientHeight);
}

QPushButton* CreateDialogButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QLabel* CreateDialogLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void CentreOnScreen(QWidget* window, QSize outerSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!outerSize.isValid())
        outerSize = window->size();
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - outerSize.width()) / 2,
                 area.y() + (area.height() - outerSize.height()) / 2);
}

QString PlainToolTip(const QString& text)
{
    QString shown = text.left(500);
    if (shown.size() < text.size())
        shown += u'…';
    if (!Qt::mightBeRichText(shown))
        return shown;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(shown.toHtmlEscaped());
}

void ListFilesInChinese(QFileDialog* dialog)
{
    dialog->setProxyModel(new ChineseFileList(dialog));
    // Qt's list (in its own dialog) gives the columns fixed widths that cut a time short.
    if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        for (int column : {SizeColumn, KindColumn, TimeColumn})
            list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}
