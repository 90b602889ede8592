#pragma once
// The application object of the editor; a plain QApplication.

#include <QApplication>

class QOrvandoApplication : public QApplication
{
public:
    QOrvandoApplication(int &argc, char **argv);
    ~QOrvandoApplication() override;
};
