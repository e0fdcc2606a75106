#pragma once
// The tab control: pages with captions, one in front. A form adds it as a widget control and each
// page as a PictureBox control inside it (adoptPage), so the page's controls lie in the page.
// A control on a page behind brings that page forward when it is given the focus.

#include <QString>
#include <QTabWidget>

namespace zelvo::ui {

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    // Makes the widget (already a child of this control) the next page.
    void adoptPage(QWidget* page, const QString& caption);
    // The page in front, from 0.
    int Tab() const { return currentIndex(); }
    void setTab(int page) { setCurrentIndex(page); }

    // Brings forward, in every tab control that holds the widget, the page it lies on; true when
    // the widget can then be seen.
    static bool revealPageOf(QWidget* widget);
};

}  // namespace zelvo::ui
