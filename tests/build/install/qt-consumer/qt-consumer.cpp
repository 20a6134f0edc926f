// A Qt program that embeds the control from the installed package: its
// QMainWindow holds a ColumnListBox, and a platform frame holds a Qt widget.
#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/qt/IQtWindow.hpp>

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    IQtWindow host(&window);
    ColumnListBox list(1, &host, &host, IRectangle(), IListBox::defaultStyle());
    list.addItem("a\tb");
    window.setCentralWidget(IQtWindow::widgetOf(list));

    IQtWindow notes(new QPlainTextEdit);
    IFrameWindow frame(2);
    frame.setClient(&notes);

    const bool ok = list.count() == 1 && window.centralWidget() == IQtWindow::widgetOf(list) &&
                    notes.widget()->window() == IQtWindow::widgetOf(frame);
    std::puts(ok ? "qt-consumer: ok" : "qt-consumer: unexpected state");
    return ok ? 0 : 1;
}
