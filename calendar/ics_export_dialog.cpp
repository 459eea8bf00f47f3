#include "calendar/ics_export_dialog.h"

#include "calendar/date_cn.h"
#include "calendar/holidays.h"
#include "calendar/ics_calendar.h"
#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/show_info.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

IcsExportDialog::FileChooser fileChooser;

// The folder of the last export in this session; the documents folder at first.
QString lastFolder;

QString chooseWithDialog(QWidget* parent, const QString& proposedPath)
{
    QFileDialog dialog(parent, QStringLiteral("导出日历"), proposedPath,
                       QStringLiteral("iCalendar 日历文件 (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    ListFilesInChinese(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void IcsExportDialog::setFileChooser(FileChooser chooser)
{
    fileChooser = std::move(chooser);
}

IcsExportDialog::IcsExportDialog(int year, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("icsExportDialog"));
    setWindowTitle(QStringLiteral("导出日历"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(SongFont(12));

    yearBox = new QSpinBox(this);
    yearBox->setObjectName(QStringLiteral("yearBox"));
    yearBox->setRange(FirstCalendarYear, LastCalendarYear);
    yearBox->setValue(qBound(FirstCalendarYear, year, LastCalendarYear));
    yearBox->setSuffix(QStringLiteral(" 年"));
    holidaysBox = new QCheckBox(QStringLiteral("法定节假日和调休上班日"), this);
    holidaysBox->setObjectName(QStringLiteral("holidaysBox"));
    termsBox = new QCheckBox(QStringLiteral("二十四节气（附交节时刻）"), this);
    termsBox->setObjectName(QStringLiteral("termsBox"));
    festivalsBox = new QCheckBox(QStringLiteral("传统节日和公历节日"), this);
    festivalsBox->setObjectName(QStringLiteral("festivalsBox"));
    for (QCheckBox* box : {holidaysBox, termsBox, festivalsBox})
        box->setChecked(true);
    noteLabel = new QLabel(this);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    noteLabel->setStyleSheet(QStringLiteral("color: #8a5a14;"));

    exportButton = new QPushButton(QStringLiteral("导出…"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("取消"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("年份："), yearBox);
    auto* contents = new QVBoxLayout;
    for (QCheckBox* box : {holidaysBox, termsBox, festivalsBox})
        contents->addWidget(box);
    form->addRow(QStringLiteral("内容："), contents);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(noteLabel);
    layout->addLayout(buttons);
    setFixedWidth(320);

    connect(yearBox, &QSpinBox::valueChanged, this, &IcsExportDialog::updateChoices);
    for (QCheckBox* box : {holidaysBox, termsBox, festivalsBox})
        connect(box, &QCheckBox::toggled, this, &IcsExportDialog::updateChoices);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        if (exportToChosenFile())
            accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    updateChoices();
    yearBox->setFocus();
}

void IcsExportDialog::updateChoices()
{
    const int year = yearBox->value();
    const bool known = HolidayScheduleKnown(year);
    {
        // A year without schedule clears the box; the next year with one gives it back.
        const QSignalBlocker quiet(holidaysBox);
        if (!known && holidaysBox->isChecked()) {
            holidaysCleared = true;
            holidaysBox->setChecked(false);
        } else if (known && holidaysCleared) {
            holidaysCleared = false;
            holidaysBox->setChecked(true);
        }
        holidaysBox->setEnabled(known);
    }
    QString note;
    if (!known) {
        note = year > LastHolidayYear()
                   ? QStringLiteral("%1年的放假安排尚未公布，文件中不含节假日。").arg(year)
                   : QStringLiteral("国务院的放假安排从%1年起才有记录，文件中不含节假日。")
                         .arg(FirstHolidayYear());
    }
    const bool anything =
        holidaysBox->isChecked() || termsBox->isChecked() || festivalsBox->isChecked();
    if (!anything)
        note += QStringLiteral("请至少选择一项内容。");
    noteLabel->setText(note);
    noteLabel->setVisible(!note.isEmpty());
    exportButton->setEnabled(anything);
    adjustSize();
}

bool IcsExportDialog::exportToChosenFile()
{
    if (lastFolder.isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        lastFolder = QDir(documents).exists() ? documents : QDir::homePath();
    }
    const QString proposed = QDir(lastFolder).filePath(IcsFileName(yearBox->value()));
    const QString chosen =
        fileChooser ? fileChooser(this, proposed) : chooseWithDialog(this, proposed);
    if (chosen.isEmpty())
        return false;
    return exportTo(chosen);
}

bool IcsExportDialog::exportTo(const QString& chosenPath)
{
    QString path = chosenPath;
    if (!path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive))
        path += QStringLiteral(".ics");
    const IcsContents contents{holidaysBox->isChecked(), termsBox->isChecked(),
                               festivalsBox->isChecked()};
    const QString failure =
        SaveIcsFile(path, CalendarIcs(yearBox->value(), contents, QDateTime::currentDateTimeUtc()));
    const QString shown = QDir::toNativeSeparators(path);
    if (!failure.isEmpty()) {
        ShowInfo(QStringLiteral("日历未能导出到：\n%1\n%2").arg(shown, failure));
        return false;
    }
    lastFolder = QFileInfo(path).absolutePath();
    ShowInfo(QStringLiteral("%1年的日历已导出到：\n%2").arg(yearBox->value()).arg(shown));
    return true;
}
