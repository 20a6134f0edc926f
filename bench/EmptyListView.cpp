// The floor of starting a window: a minimal Qt program that shows an empty
// list view as large as the viewer's window, and runs until it is closed.

#include <QApplication>
#include <QListView>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QListView view;
    view.setGeometry(100, 100, 200, 300);
    view.show();
    return application.exec();
}
