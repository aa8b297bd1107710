// The tab widget of the windows' pages: a page that asks for another size does not have the whole
// control drawn again, while a tab bar that needs another size still gets it.
#include "widgets/page_control.h"

#include "support/painted_pixels.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(PageControl, OnlyWhatMovedIsDrawnAgainWhenAPageOrATabAsksForAnotherSize)
{
    const struct
    {
        const char *what;
        std::function<void(TPageControl &, QLabel &)> change;
        bool neighbourDrawn;
    } cases[] = {
        {"a label on the page takes a longer text",
         [](TPageControl &, QLabel &label) { label.setText(QStringLiteral("A much longer text than before, wider")); },
         false},
        {"a tab takes a longer name on the tab bar itself",
         [](TPageControl &control, QLabel &) {
             control.tabBar()->setTabText(1, QStringLiteral("Requirements of the day"));
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TPageControl control;
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        auto *label = new QLabel(QStringLiteral("Short"));
        auto *neighbour = new QLabel(QStringLiteral("The text beside it"));
        layout->addWidget(label);
        layout->addWidget(neighbour);
        control.addTab(page, QStringLiteral("Overview"));
        control.addTab(new QWidget, QStringLiteral("Diary"));
        control.resize(500, 300);
        control.show();
        QApplication::processEvents();

        PaintedPixels drawn(*neighbour);
        c.change(control, *label);
        // The request passes from the page to the control a turn at a time.
        for (int turn = 0; turn < 5; ++turn)
            QApplication::processEvents();

        EXPECT_EQ(drawn.count > 0, c.neighbourDrawn) << drawn.count << " pixels";
        EXPECT_EQ(control.tabBar()->width(), control.tabBar()->sizeHint().width()) << "the tab bar fits its tabs";
        EXPECT_EQ(page->geometry().size(), control.PagesRect().size());
    }
}

} // namespace
