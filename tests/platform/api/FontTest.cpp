#include "WindowTestSupport.hpp"

#include "qt/QtAccess.hpp"

#include <platform/IFont.hpp>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Font, AFaceAndSizeReportQtsMetrics) {
    IFont font("DejaVu Sans", 20);
    QFont qfont("DejaVu Sans", 20);
    QFontMetrics metrics(qfont);
    EXPECT_EQ(font.name(), "DejaVu Sans");
    EXPECT_EQ(font.pointSize(), 20u);
    EXPECT_EQ(font.maxAscender(), metrics.ascent());
    EXPECT_EQ(font.maxDescender(), metrics.descent());
    EXPECT_FALSE(font.hasFixedMetrics());
}

TEST(Font, WithoutAWindowItIsTheApplicationFont) {
    IFont font(nullptr);
    QFontMetrics metrics(QApplication::font());
    EXPECT_EQ(font.name(), QApplication::font().family().toStdString());
    EXPECT_EQ(font.maxAscender() + font.maxDescender(), metrics.ascent() + metrics.descent());
}

TEST(Font, SetFontChangesTheWidgetAndTheWindowReportsIt) {
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    list.setFont(IFont("DejaVu Sans", 17));
    QFont qfont = qtWidget(list.handle())->font();
    EXPECT_EQ(qfont.pointSize(), 17);
    IFont font = list.font();
    EXPECT_EQ(font.pointSize(), 17u);
    EXPECT_EQ(font.maxAscender(), QFontMetrics(qfont).ascent());
    EXPECT_FALSE(font.hasFixedMetrics());
}

TEST(Font, FixedMetricsOverrideWhatQtMeasuresAndKeepTheFace) {
    IListBox list(1, nullptr, nullptr, IRectangle(), IListBox::Style());
    QFont before = qtWidget(list.handle())->font();
    list.setFont(IFont::withMetrics(11, 4));
    EXPECT_EQ(qtWidget(list.handle())->font().family(), before.family());
    IFont font = list.font();
    EXPECT_TRUE(font.hasFixedMetrics());
    EXPECT_EQ(font.maxAscender(), 11);
    EXPECT_EQ(font.maxDescender(), 4);
    // A later font with real metrics ends the override.
    list.setFont(IFont("DejaVu Sans", 12));
    EXPECT_FALSE(list.font().hasFixedMetrics());
}

TEST(Font, AListBoxDrawingItselfLinesItsItemsUpByTheFixedLineHeight) {
    FramedListBox box;
    box.list.setOwnerDraw(false);
    box.list.setFont(IFont::withMetrics(20, 7));
    box.addItems(3);
    grabItems(box.list);
    QAbstractItemView* view = itemView(box.list);
    EXPECT_EQ(view->visualRect(view->model()->index(1, 0)).height(), 27);
}

}  // namespace
