// The start-up benchmark's floor: the least a Qt Widgets program with a
// main window of the screen's size does from its start to its window on
// screen. One QMainWindow with a menu bar and a status bar, nothing else,
// sized to the screen and shown maximised, as the analysis program shows
// its own (without a window manager, maximised alone keeps the default
// size).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->setNativeMenuBar(false);
    window.setStatusBar(new QStatusBar(&window));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->size());
    window.showMaximized();
    return app.exec();
}
