#pragma once
// The project set-up dialog, in three modes fixed at construction:
// 0 new project, 1 project properties (read-only), 2 new size.

#include <QDialog>

class QOrvandoMainWindow;

class QDlgNewProject : public QDialog
{
    Q_OBJECT

public:
    enum eMode { eModeNewProject = 0, eModeProperties = 1, eModeNewSize = 2 };

    // projectWindow is the project window being set up; it is kept, not owned.
    QDlgNewProject(int mode, QObject *projectWindow, QWidget *parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~QDlgNewProject() override;

    int mode() const { return m_nMode; }

    // Moves the dialog to the centre of the main window.
    void centreOnParent();

private:
    int m_nMode;
    QOrvandoMainWindow *m_pMainWindow = nullptr;
    QObject *m_pProjectWindow = nullptr;
};
