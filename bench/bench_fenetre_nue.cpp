// The yardstick of start-up: a bare Qt Widgets window, full screen, one widget
// coloured by a style sheet. bench_demarrage times its first content beside
// the lesson's.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setStyleSheet(QStringLiteral("background-color: #3366cc;"));
    // Without a window manager nobody honours the full-screen request and the
    // window keeps Qt's default 640 x 480: it must cover the screen as the
    // lesson does, or it is spared most of the pixels.
    fenetre.setGeometry(QGuiApplication::primaryScreen()->geometry());
    fenetre.showFullScreen();
    return application.exec();
}
