#pragma once
// The derivation of a project at a new size (new diameter and needles) or
// with new dimensions (resize, ranks inserted or deleted), from the project
// window's size-source copy. Owned by the project window while it runs.
//
// Modes: 0 new size, 1 resize, 2 insert ranks, 3 delete ranks.

#include <QObject>
#include <QString>

class QDlgProgressBarInfo;
class QOrvandoDoc;
class QProjectChildWindow;
class QProjectDoc;
class QProjectImage;

class QProjectCreateSize : public QObject
{
    Q_OBJECT

public:
    explicit QProjectCreateSize(QObject *parent = nullptr);
    ~QProjectCreateSize() override;

    // Binds the window's document, project data and image and takes the
    // size-source copy as the source of the derivation.
    void setup(QProjectChildWindow *window);
    void setSizeParams(const QString &name, int oldDiameter, int oldNeedles, int oldRanks, int newDiameter,
                       int newRanks);
    void setResizeParams(int mode, int position, int count1, int count2);
    // True when the derivation was carried out; false leaves the project as
    // it was.
    bool run();
    bool buildPlanes();
    bool resizeImage();

    // Read by the project window to choose the final notice.
    int m_nMode = 0;

private:
    QProjectChildWindow *m_pWindow = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QProjectImage *m_pImage = nullptr;
    QDlgProgressBarInfo *m_pProgress = nullptr;
    QString m_strName;
    int m_nOldDiameter = 0;
    int m_nOldNeedles = 0;
    int m_nOldRanks = 0;
    int m_nNewDiameter = 0;
    int m_nNewRanks = 0;
    int m_nPosition = 0;
    int m_nCount1 = 0;
    int m_nCount2 = 0;
};
