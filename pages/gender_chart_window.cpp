#include "pages/gender_chart_window.h"

#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/window_manners.h"
#include "pages/birth_gender_chart.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTextLayout>

#include <functional>

QPointer<TFrm_NanNv> Frm_NanNv;

namespace {

// Client area of the 594 by 480 window.
constexpr int clientWidth = 588;
constexpr int clientHeight = 451;

const QColor ink(0x3b, 0x2a, 0x1a);
const QColor rule(0xb9, 0x9b, 0x6b);
const QColor headerFill(0xf6, 0xe7, 0xc4);
const QColor boyFill(0xdc, 0xec, 0xfb);
const QColor boyInk(0x1f, 0x4e, 0x96);
const QColor girlFill(0xfc, 0xe1, 0xe6);
const QColor girlInk(0xb0, 0x2a, 0x4a);

constexpr const char16_t* monthNames[] = {
    u"正月", u"二月", u"三月", u"四月", u"五月", u"六月",
    u"七月", u"八月", u"九月", u"十月", u"冬月", u"腊月",
};

// A page of the chart window: a picture painted to the page's size.
class ChartPicture : public QWidget
{
public:
    using Paint = std::function<void(QPainter&, const QRect&)>;
    ChartPicture(const QString& objectName, Paint paint, QWidget* parent)
        : QWidget(parent), paint(std::move(paint))
    {
        setObjectName(objectName);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(painter, rect());
    }

private:
    Paint paint;
};

QFont songFont(int pixelSize, bool bold = false)
{
    QFont font = SongFont(pixelSize);
    font.setBold(bold);
    return font;
}

void paintHeading(QPainter& painter, const QRect& area, const QString& title,
                  const QString& subtitle)
{
    painter.setPen(ink);
    painter.setFont(songFont(18, true));
    painter.drawText(QRect(area.left(), area.top() + 8, area.width(), 24), Qt::AlignCenter, title);
    painter.setFont(songFont(12));
    painter.setPen(rule.darker(140));
    painter.drawText(QRect(area.left(), area.top() + 34, area.width(), 16), Qt::AlignCenter,
                     subtitle);
}

// The chart for the ages firstAge to lastAge: one row per month of conception, one column per
// age of the mother.
void paintChart(QPainter& painter, const QRect& area, int firstAge, int lastAge,
                const QString& title)
{
    paintHeading(painter, area, title, QStringLiteral("横看母亲虚岁，竖看怀孕农历月份"));

    const int columns = lastAge - firstAge + 1;
    const int headerWidth = 52;
    const int top = area.top() + 58;
    const int cellWidth = (area.width() - 24 - headerWidth) / columns;
    const int tableWidth = headerWidth + cellWidth * columns;
    const int rowHeight = (area.bottom() - 34 - top) / 13;
    const int left = area.left() + (area.width() - tableWidth) / 2;

    painter.setFont(songFont(12, true));
    const QRect corner(left, top, headerWidth, rowHeight);
    painter.fillRect(corner, headerFill);
    painter.setPen(ink);
    painter.drawText(corner, Qt::AlignCenter, QStringLiteral("月\\岁"));
    for (int column = 0; column < columns; ++column) {
        const QRect cell(left + headerWidth + column * cellWidth, top, cellWidth, rowHeight);
        painter.fillRect(cell, headerFill);
        painter.drawText(cell, Qt::AlignCenter, QString::number(firstAge + column));
    }
    for (int month = 1; month <= 12; ++month) {
        const int y = top + month * rowHeight;
        const QRect header(left, y, headerWidth, rowHeight);
        painter.fillRect(header, headerFill);
        painter.setFont(songFont(12, true));
        painter.setPen(ink);
        painter.drawText(header, Qt::AlignCenter, QString::fromUtf16(monthNames[month - 1]));
        painter.setFont(songFont(14, true));
        for (int column = 0; column < columns; ++column) {
            const QString sex = ChartChildSex(firstAge + column, month);
            const bool boy = sex == QStringLiteral("男");
            const QRect cell(left + headerWidth + column * cellWidth, y, cellWidth, rowHeight);
            painter.fillRect(cell, boy ? boyFill : girlFill);
            painter.setPen(boy ? boyInk : girlInk);
            painter.drawText(cell, Qt::AlignCenter, sex);
        }
    }

    painter.setPen(QPen(rule, 1));
    const int bottom = top + 13 * rowHeight;
    for (int row = 0; row <= 13; ++row)
        painter.drawLine(left, top + row * rowHeight, left + tableWidth, top + row * rowHeight);
    painter.drawLine(left, top, left, bottom);
    for (int column = 0; column <= columns; ++column) {
        const int x = left + headerWidth + column * cellWidth;
        painter.drawLine(x, top, x, bottom);
    }
    painter.setPen(QPen(ink, 2));
    painter.drawRect(QRect(left, top, tableWidth, 13 * rowHeight));

    painter.setFont(songFont(12));
    painter.setPen(boyInk);
    const QRect legend(left, bottom + 8, tableWidth, 16);
    painter.drawText(legend, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("男：生男孩"));
    painter.setPen(girlInk);
    painter.drawText(legend.adjusted(96, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("女：生女孩"));
    painter.setPen(rule.darker(140));
    painter.drawText(legend, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("民间流传之说，仅供参考"));
}

// Lays one paragraph out in the width, first line indented by two characters, and draws it
// when a painter is given; returns the height it takes.
qreal layOutParagraph(QPainter* painter, const QFont& font, const QString& text, const QPointF& at,
                      qreal width)
{
    QTextLayout layout(QStringLiteral("　　") + text, font);
    layout.beginLayout();
    qreal height = 0;
    const qreal leading = QFontMetricsF(font).height() * 0.45;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height() + leading;
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, at);
    return height;
}

void paintArticle(QPainter& painter, const QRect& area)
{
    const QRect card = area.adjusted(22, 14, -22, -14);
    painter.setPen(QPen(rule, 1));
    painter.setBrush(QColor(0xff, 0xfb, 0xf0));
    painter.drawRoundedRect(card, 8, 8);
    painter.setPen(QPen(rule, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(6, 6, -6, -6), 5, 5);

    painter.setPen(QColor(0xa0, 0x32, 0x2a));
    painter.setFont(songFont(20, true));
    painter.drawText(QRect(card.left(), card.top() + 20, card.width(), 28), Qt::AlignCenter,
                     QStringLiteral("生男生女有秘诀"));

    // The largest text size at which the three paragraphs fit the card.
    const qreal margin = 34;
    const qreal width = card.width() - 2 * margin;
    const qreal top = card.top() + 62;
    const qreal room = card.bottom() - 16 - top;
    const qreal paragraphGap = 4;
    QFont font = songFont(15);
    for (int size = 15; size > 10; --size) {
        font = songFont(size);
        qreal height = 0;
        for (const QString& paragraph : ChartArticleParagraphs())
            height += layOutParagraph(nullptr, font, paragraph, {}, width) + paragraphGap;
        if (height <= room)
            break;
    }
    painter.setPen(ink);
    qreal y = top;
    for (const QString& paragraph : ChartArticleParagraphs())
        y += layOutParagraph(&painter, font, paragraph, QPointF(card.left() + margin, y), width) +
             paragraphGap;
}

} // namespace

QStringList ChartArticleParagraphs()
{
    return {
        QStringLiteral("民间流传着许多预测生男生女的说法，清宫表便是其中最有名的一种。它按母亲的"
                       "虚岁和受孕的农历月份排出男女，流传甚广，却终究只是民俗，拿来添几分期待"
                       "与乐趣便好，不必当真。"),
        QStringLiteral("从医学上讲，孩子是男是女，在受精的那一刻就已定下，取决于父亲的精子带的是"
                       "X染色体还是Y染色体，与母亲的年龄和月份并无关系。真正的秘诀不在图表，而在"
                       "父母的身体与心态：作息规律，饮食均衡，心情舒畅，才是给孩子最好的见面礼。"),
        QStringLiteral("男孩女孩都是家中的福气。怀孕的母亲最需要平和的心境和家人的体贴，不为性别"
                       "焦虑，也不给自己添压力。心宽则气顺，气顺则胎安；以欢喜心迎接新生命，无论"
                       "是儿是女，都是一生的牵挂与骄傲。"),
    };
}

TFrm_NanNv::TFrm_NanNv(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_NanNv"));
    setWindowTitle(QStringLiteral("生男生女"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(SongFont(12));
    setFixedSize(clientWidth, clientHeight);
    CentreOnScreen(this);
    SetUpWindowManners(this);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("RzPanel1"));
    panel->setGeometry(0, 0, clientWidth, clientHeight);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);

    RzPageControl1 = new QTabWidget(panel);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setGeometry(3, 4, 582, 393);
    RzPageControl1->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: 19px; padding: 0 10px; }"));
    RzPageControl1->addTab(new ChartPicture(
                               QStringLiteral("Image1"),
                               [](QPainter& painter, const QRect& area) {
                                   paintChart(painter, area, 18, 31,
                                              QStringLiteral("清宫生男生女表"));
                               },
                               RzPageControl1),
                           QStringLiteral("18到31岁"));
    RzPageControl1->addTab(new ChartPicture(
                               QStringLiteral("Image2"),
                               [](QPainter& painter, const QRect& area) {
                                   paintChart(painter, area, 32, ChartLastAge,
                                              QStringLiteral("清宫生男生女表（续）"));
                               },
                               RzPageControl1),
                           QStringLiteral("32到44岁"));
    RzPageControl1->addTab(new ChartPicture(QStringLiteral("Image3"), paintArticle, RzPageControl1),
                           QStringLiteral("生男生女有秘诀"));
    RzPageControl1->setCurrentIndex(0);

    RzLabel1 =
        new QLabel(QStringLiteral("说明：此表年龄为母亲虚岁年龄，月份指怀孕月份，以农历为准。"
                                  "遇闰月，上半月以上个月份计算，下半月以下个月份计算。"
                                  "查表时，看年龄与月份坐标交叉点即可知道孕育是男还是女。"),
                   panel);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setGeometry(9, 402, 552, 44);
    RzLabel1->setWordWrap(true);
    RzLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ShowBirthGenderChart(QWidget* parent)
{
    delete Frm_NanNv.data();
    Frm_NanNv = new TFrm_NanNv(parent);
    Frm_NanNv->exec();
}
