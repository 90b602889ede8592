#pragma once
// The project window's single widget: a plain splitter around the view grid.

#include <QSplitter>

class QOrvandoSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit QOrvandoSplitter(QWidget *parent = nullptr);
    ~QOrvandoSplitter() override;

private:
    void setupUi();
};
