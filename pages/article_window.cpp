#include "pages/article_window.h"

#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/window_manners.h"
#include "data/lookups.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

QPointer<TFrmNote> FrmNote;

namespace {

// Client area of a 560 by 420 window with a sizeable frame.
constexpr QSize clientSize(552, 386);

} // namespace

TFrmNote::TFrmNote(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmNote"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("算命"));
    setFont(SongFont(12));
    resize(clientSize);

    RzMemo1 = new QPlainTextEdit(this);
    RzMemo1->setObjectName(QStringLiteral("RzMemo1"));
    SetUpArticleBox(RzMemo1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RzMemo1);
    SetUpWindowManners(this, {.firstField = RzMemo1});
}

void SetUpArticleBox(QPlainTextEdit* box)
{
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFont(SongFont(12));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(239, 248, 254));
    palette.setColor(QPalette::Text, Qt::black);
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    box->setPalette(palette);
}

QString LoadArticle(const QString& code, QPlainTextEdit* box)
{
    const std::optional<NoterArticle> article = FindArticle(code);
    if (!article) {
        box->clear();
        return QStringLiteral("算命");
    }
    box->appendPlainText(article->text);
    box->moveCursor(QTextCursor::Start);
    return article->title;
}

void ShowArticle(const QString& code, QWidget* parent)
{
    // Owned here until the article is in: a database error leaves no half-made window behind.
    auto window = std::make_unique<TFrmNote>(parent);
    FrmNote = window.get();
    window->setWindowTitle(LoadArticle(code, window->RzMemo1));
    CentreOnScreen(window.get());
    window.release()->show();
}
