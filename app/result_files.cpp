#include "app/result_files.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/person_panel.h"
#include "app/result_view.h"
#include "core/current_subject.h"
#include "core/gbk_text.h"
#include "core/show_info.h"

#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

} // namespace

bool FileNameForbidden(QChar c)
{
    return QStringView(u"*/<>?\\|").contains(c);
}

QByteArray ResultFileBytes(const QString& paneText)
{
    QString text = paneText;
    text.replace(u'\n', QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    // A character without a GBK form would come back as something else.
    const QByteArray gbk = ToGbk(text);
    // GBK bytes that happen to open like the mark (锘 then a character whose form begins with
    // 0xBF) would be read as UTF-8: such a text is written as UTF-8 as well.
    if (FromGbk(gbk) == text && !gbk.startsWith(utf8Mark))
        return gbk;
    return utf8Mark + text.toUtf8();
}

QString ResultFileText(const QByteArray& bytes)
{
    // After our mark a second one is the text's own first character, which fromUtf8 would drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text =
        bytes.startsWith(utf8Mark) ? QString(utf8(bytes.mid(utf8Mark.size()))) : FromGbk(bytes);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

ResultFiles::ResultFiles(QPlainTextEdit* pane, const CurrentSubject& subject, QWidget* window)
    : QObject(window), pane(pane), subject(subject), window(window)
{}

// Made on first use: a file dialog reads its folder and the types of the files in it, which
// the start of the program should not wait for.
void ResultFiles::createDialogs()
{
    if (SaveDialog1)
        return;
    SaveDialog1 = new QFileDialog(window);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setNameFilter(QStringLiteral("文本文件 (*.txt)"));
    // Like the classic dialog it replaces a file without asking.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);

    OpenDialog1 = new QFileDialog(window);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
}

void ResultFiles::SaveResult()
{
    const QString text = pane->toPlainText();
    if (text.trimmed().isEmpty())
        return;
    const QString name = subject.Surname + subject.GivenName;
    createDialogs();
    SaveDialog1->setWindowTitle(QStringLiteral("保存"));
    if (!name.isEmpty())
        saveFileName = name.trimmed();
    if (std::any_of(saveFileName.begin(), saveFileName.end(), FileNameForbidden))
        saveFileName = QStringLiteral("*.txt");
    SaveDialog1->selectFile(saveFileName);
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    saveFileName = SaveDialog1->selectedFiles().constFirst();
    SaveTo(saveFileName);
}

bool ResultFiles::SaveTo(const QString& chosenName)
{
    QString path = chosenName;
    if (!path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        path += QStringLiteral(".txt");
    // Written aside and moved over the old file only when complete.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(ResultFileBytes(pane->toPlainText())) >= 0 &&
        file.commit()) {
        return true;
    }
    ShowInfo(QStringLiteral("保存失败：") + file.errorString());
    return false;
}

bool ResultFiles::OpenRecord()
{
    createDialogs();
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return false;
    return OpenFrom(OpenDialog1->selectedFiles().constFirst());
}

bool ResultFiles::OpenFrom(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ShowInfo(QStringLiteral("打开失败：") + file.errorString());
        return false;
    }
    pane->setPlainText(ResultFileText(bytes));
    return true;
}

void SaveResultCommand(TFrmmain& window, const CatalogueItem&)
{
    window.resultFiles->SaveResult();
}

void OpenRecordCommand(TFrmmain& window, const CatalogueItem&)
{
    if (window.resultFiles->OpenRecord())
        window.ShowResultPane();
}

void AddResultFileButtons(TFrmmain& window)
{
    const auto follow = [&window](QPushButton* button, const char16_t* id) {
        FollowAction(button, CatalogueAction(window, id));
    };
    const auto caption = [](const char16_t* id) { return ItemCaption(*FindCatalogueItem(id)); };
    for (const char16_t* id : {u"SaveResultItem", u"SaveResultAsItem", u"OpenRecordItem"}) {
        follow(window.resultView->addRowButton(QStringLiteral("Result_") + QString::fromUtf16(id),
                                               caption(id)),
               id);
    }
}

void AddPersonPanelButtons(TFrmmain& window, PersonPanel& panel)
{
    FollowAction(panel.addFooterButton(QStringLiteral("PersonPanel_OpenRecordItem"),
                                       ItemCaption(*FindCatalogueItem(u"OpenRecordItem"))),
                 CatalogueAction(window, u"OpenRecordItem"));
}
