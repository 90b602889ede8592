#pragma once
// The about box: product version and date, and on request the version and
// date of the program and of each maker library.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QCommandLinkButton;

class QDlgOrvandoAbout : public QDialog
{
    Q_OBJECT

public:
    QDlgOrvandoAbout(const QString &revision, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QDlgOrvandoAbout() override;

    // The web sites of the machine maker and of the maker.
    static QString rudescoAddress();
    static QString tavesiAddress();
    // The product's version text: the product version, then "." and the
    // revision when there is one.
    static QString productVersionText(const QString &revision);

    QLabel *label_4 = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label = nullptr;
    QTableWidget *m_tblProduct = nullptr;
    QPushButton *m_pbViewModules = nullptr;
    QLabel *labDetails = nullptr;
    QTableWidget *m_tblModules = nullptr;
    QWidget *horizontalLayoutWidget = nullptr;
    QCommandLinkButton *m_cmdLinkRudesco = nullptr;
    QCommandLinkButton *m_cmdLinkTavesi = nullptr;

public slots:
    void on_m_pbViewModules_clicked();
    void on_m_cmdLinkRudesco_clicked();
    void on_m_cmdLinkTavesi_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupUi();
    void showDetails(bool show);

    QString m_strRevision;
};
