// qt-main-window: a Qt program whose QMainWindow has a menu, a status bar
// and a ColumnListBox of the planets in the middle. The status bar tells of
// the selected planet; View > Grid lines (Ctrl+G) shows or hides the grid,
// File > Quit (Ctrl+Q) ends the program.

#include "PlanetStatus.hpp"
#include "Planets.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/qt/IQtWindow.hpp>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    // The application first: the platform runs on it, and it goes last.
    QApplication application(argc, argv);
    QMainWindow window;
    // The main window as a platform window, so that the list box can lie in it.
    IQtWindow host(&window);
    ColumnListBox list(1, &host, &host, IRectangle(), IListBox::defaultStyle());
    list.setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    list.addColumn(4, 90, DT_LEFT);
    list.addColumn(104, 120, DT_RIGHT);
    list.addColumn(234, 90, DT_RIGHT);
    list.addColumn(334, 60, DT_RIGHT);
    for (const Planet& planet : planets()) list.addItem(rowText(planet).c_str());
    window.setCentralWidget(IQtWindow::widgetOf(list));

    PlanetStatus status(window);
    status.handleEventsFor(&list);

    QAction* quit = window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &window, &QMainWindow::close);
    QAction* grid = window.menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("&Grid lines"));
    grid->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    grid->setCheckable(true);
    grid->setChecked(true);
    QObject::connect(grid, &QAction::toggled, [&list](bool shown) {
        list.setGridStyle(shown ? ColumnListBox::vertLines | ColumnListBox::horzLines : ColumnListBox::noLines);
        list.refresh();
    });

    window.resize(440, 360);
    window.show();
    window.activateWindow();
    list.setFocus();  // the keyboard goes to the table
    return QApplication::exec();
}
