#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ravlo Library Manager"));
    window.setCentralWidget(new QLabel(QStringLiteral("Ravlo Library Manager")));
    window.resize(1100, 700);
    window.show();
    return app.exec();
}
