#pragma once

#include <QString>
#include <QWidget>

// A window that shows one of the program's own pages (the built-in charts, the help), with their
// manners and their look. Manners: freed when closed, Esc closes it; it opens centred on the
// screen, or, while another window of the same object name is open, offset from the newest of
// them, always wholly inside the screen's free area. Look: cream panels, a dark red banner over
// a gold rule, dark red headings; its parts take these object names:
//   PageBanner (from CreateBanner) with PageTitle and PageBannerNote;
//   PageCard, a cream panel with a gold border (a form);
//   PageText, the panel of a page's rich text (a QTextBrowser);
//   PageButton, the one strong button of a form;
//   PageFault, a sentence saying what to correct.
// Labels with the property caption=true are dark red, with remark=true muted.

class PageWindow : public QWidget
{
    Q_OBJECT
public:
    // The banner: the title on the left, a small note on the right (none when empty).
    static QWidget* CreateBanner(const QString& title, const QString& note, QWidget* parent);

protected:
    // A top-level window in front of the parent; windows of one object name cascade.
    PageWindow(const QString& objectName, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool placed = false;
};
