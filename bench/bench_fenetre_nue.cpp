// The yardstick of start-up: a bare Qt Widgets window, full screen, one widget
// coloured by a style sheet. bench_demarrage times its first content beside
// the lesson's.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setStyleSheet(QStringLiteral("background-color: #3366cc;"));
    fenetre.showFullScreen();
    return application.exec();
}
