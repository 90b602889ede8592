#pragma once
// The language chooser: a frameless window of flag buttons. A choice loads
// and installs the four translators (program, toolkit, OrvExt, OrvCom) and
// is stored; the exit button applies the stored language again.

#include <QDialog>
#include <QLocale>
#include <QPoint>
#include <QString>

#include <functional>

class QOrvandoRegistry;
class QPushButton;
class QTranslator;

class QDlgLanguageChooser : public QDialog
{
    Q_OBJECT

public:
    QDlgLanguageChooser(QWidget *parent, QOrvandoRegistry *settings, QTranslator *program, QTranslator *orvExt,
                        QTranslator *orvCom, QTranslator *toolkit);
    ~QDlgLanguageChooser() override;

    void applyLanguage(int code);
    // The modal run. A test hook, when set, answers in its place; in test
    // mode without a hook nothing is shown and the chooser is left (0).
    int execChooser();
    using TestHook = std::function<int(QDlgLanguageChooser &)>;
    static void setTestHook(TestHook hook);

    // The folder below which the language folders lie; the program's own
    // folder unless set (tests point it at the build's program folder).
    static QString languageRoot();
    static void setLanguageRoot(const QString &folder);
    // Folder name and file suffix of a code; Italian for a code not offered.
    static QString languageFolder(int code);
    static QString languageSuffix(int code);
    static bool isOfferedCode(int code);
    // The locale of a code's language (dates, month names); Italian for a
    // code not offered.
    static QLocale languageLocale(int code);

    QPushButton *m_btnItaly = nullptr;
    QPushButton *m_btnSpain = nullptr;
    QPushButton *m_btnChinaSimply = nullptr;
    QPushButton *m_btnEngland = nullptr;
    QPushButton *m_btnExit = nullptr;

public slots:
    void on_m_btnItaly_clicked();
    void on_m_btnSpain_clicked();
    void on_m_btnEngland_clicked();
    void on_m_btnChinaSimply_clicked();
    void on_m_btnExit_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setupUi();

    QPoint m_dragOffset;
    QTranslator *m_pProgram;
    QTranslator *m_pOrvExt;
    QTranslator *m_pOrvCom;
    QTranslator *m_pToolkit;
    QOrvandoRegistry *m_pSettings;
};
