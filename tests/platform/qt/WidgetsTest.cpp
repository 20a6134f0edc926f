// What the Qt backend makes of windows: their Qt geometry with y turned
// upward, the border a frame's creation value chooses, fonts as Qt measures
// them, and the palette behind the list box colours.
#include "QtWindows.hpp"

#include <platform/IFont.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/IListBox.hpp>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The edge just below the last row, in Qt's coordinates. QRect::bottom() would give one less; a
// screen with top 120 and height 600 ends at 720 here.
int screenBottom() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.top() + screen.height();
}

TEST(WidgetGeometry, AFrameIsPlacedFromTheBottomOfTheScreen) {
    // The same geometry is expected with each border, since QWidget::geometry() leaves out the
    // window frame.
    for (unsigned char border : {IFrameWindow::noBorder, IFrameWindow::thinBorder, IFrameWindow::sizingBorder}) {
        IFrameWindow frame(1, border);
        const IRectangle rect(100, 100, 300, 400);
        frame.moveSizeTo(rect);
        frame.show();
        QApplication::processEvents();
        // The rectangle's corners are left, bottom, right and top, so its top of 400 is taken from
        // the screen's bottom edge: on a screen from 0 to 600 the frame starts at Qt's y 200 and
        // is 200 wide and 300 high.
        EXPECT_EQ(widgetOf(frame).geometry(), QRect(100, screenBottom() - 400, 200, 300)) << "border " << int(border);
    }
}

TEST(WidgetGeometry, AChildIsPlacedFromTheBottomOfItsParent) {
    IFrameWindow frame(1);
    frame.moveSizeTo(IRectangle(0, 0, 400, 300));
    IListBox list(1, &frame, &frame, IRectangle(10, 20, 110, 70), IListBox::visible);
    // The parent is 300 high and the child's top is at 70, so Qt's y is 230; the size is 110 - 10
    // by 70 - 20.
    EXPECT_EQ(widgetOf(list).geometry(), QRect(10, 300 - 70, 100, 50));
    list.moveSizeTo(IRectangle(0, 0, 400, 300));
    EXPECT_EQ(widgetOf(list).geometry(), QRect(0, 0, 400, 300));
    // Right and top lie below left and bottom here, so plain subtraction would give -40 by -40;
    // the size must come out as zero instead.
    list.moveSizeTo(IRectangle(50, 50, 10, 10));
    EXPECT_EQ(widgetOf(list).geometry().size(), QSize(0, 0)) << "an inverted rectangle is empty";
}

TEST(FrameBorder, TheCreationValueChoosesTheBorder) {
    const struct {
        const char* shows;
        unsigned char creation;
        bool resizable;
        bool frameless;
    } cases[] = {{"none", 0, true, true}, {"thin is fixed", 1, false, false}, {"sizing", 2, true, false}, {"larger is sizing", 7, true, false}};
    for (const auto& c : cases) {
        IFrameWindow frame(1, c.creation);
        frame.moveSizeTo(IRectangle(0, 0, 200, 100));
        const QWidget& widget = widgetOf(frame);
        // A window of fixed size has equal minimum and maximum sizes, while one that can be
        // resized keeps them apart. The value 0 counts as resizable by this measure although it
        // has no border to drag.
        EXPECT_EQ(widget.minimumSize() != widget.maximumSize(), c.resizable) << c.shows;
        EXPECT_EQ(widget.windowFlags().testFlag(Qt::FramelessWindowHint), c.frameless) << c.shows;
    }
}

TEST(Fonts, AreQtsFontsWithQtsMetrics) {
    const IFont font("DejaVu Sans", 20);
    // QFont's second argument is a size in points, so equal metrics also show that IFont's 20 is
    // taken as points and not pixels.
    const QFontMetrics metrics(QFont("DejaVu Sans", 20));
    EXPECT_EQ(font.maxAscender(), metrics.ascent());
    EXPECT_EQ(font.maxDescender(), metrics.descent());
    EXPECT_EQ(IFont(nullptr).name(), QApplication::font().family().toStdString());

    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    list.setFont(IFont("DejaVu Sans", 17));
    EXPECT_EQ(widgetOf(list).font().pointSize(), 17);
    // A font made from metrics alone names no family, and the list must then show the default one,
    // not keep the family set just before.
    list.setFont(IFont::withMetrics(11, 4));
    EXPECT_EQ(widgetOf(list).font().family(), QString::fromStdString(IFont(nullptr).name()));
}

TEST(ListBoxColours, AreItsActivePalette) {
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    QWidget& widget = widgetOf(list);
    // This is a copy, so the changes reach the list only through setPalette below. Each role gets
    // a colour of its own, so that a getter reading the wrong role fails.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 11, 12));
    // The inactive highlight differs from the active one, so that reading the wrong colour group
    // shows up in hiliteBackgroundColor.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(99, 99, 99));
    widget.setPalette(palette);
    EXPECT_EQ(list.foregroundColor(), IColor(1, 2, 3));
    EXPECT_EQ(list.backgroundColor(), IColor(4, 5, 6));
    EXPECT_EQ(list.hiliteForegroundColor(), IColor(7, 8, 9));
    EXPECT_EQ(list.hiliteBackgroundColor(), IColor(10, 11, 12));
}

}  // namespace
