#pragma once
// The yarn-guide legend dock: the yarn guides of the loading and of the
// take-down, one panel per colour of the project with the guides that knit
// it, and the key of the eight yarn-guide colours. The guides the user
// selects in its panels blink in the drawing (updateGuiSelected).

#include <QDockWidget>
#include <QList>
#include <QStringList>
#include <QVector>

class QLabel;
class QOrvandoDoc;
class QProjectDoc;
class QProjectGuiMap;
class QScrollArea;
class QVBoxLayout;
class QWgtGuiMapCar;
class QWgtGuiMapMod;
class QWgtGuiMapSca;

class QDockInfoGui : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockInfoGui(QWidget *parent = nullptr);
    ~QDockInfoGui() override;

    void setupInfo(QOrvandoDoc *doc);
    // The selected guides as (feed of the step << 16) | palette entry; owned
    // by the dock, valid until the next call. Empty when nothing is selected.
    QVector<int> *updateGuiSelected();

    QOrvandoDoc *document() const { return m_pDoc; }
    const QVector<QWgtGuiMapMod *> &moduleWidgets() const { return m_vModules; }
    QWgtGuiMapCar *guiCar() const { return wgtGuiCar; }
    QWgtGuiMapSca *guiSca() const { return wgtGuiSca; }

private:
    void setupUi();
    void rebuildModuleWidgets();
    void updateGuideColors();

    QWidget *widget = nullptr;
    QWgtGuiMapSca *wgtGuiSca = nullptr;
    QScrollArea *scrollAreaModules = nullptr;
    QVBoxLayout *verLayModules = nullptr;
    QWgtGuiMapCar *wgtGuiCar = nullptr;
    QLabel *labColGf[8] = {};
    QLabel *labTxtGf[8] = {};

    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QProjectGuiMap *m_pGuiMap = nullptr;
    QList<int> m_listColors;
    QStringList m_listModules;
    QVector<QWgtGuiMapMod *> m_vModules;
    QVector<int> m_vFirst;
    QVector<int> m_vSecond;
};
