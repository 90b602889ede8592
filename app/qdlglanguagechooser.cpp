/*
 * Switches the running program between four interface languages. Each flag slot passes its fixed
 * code to applyLanguage, which refills the caller's four translators, sets the default locale,
 * stores the code and accepts the dialog. The static helpers turn a code into folder, file suffix
 * and locale, with Italian as their common fallback. The test hook and the language root are
 * process-wide, shared by every chooser.
 */
#include "qdlglanguagechooser.h"

#include "qorvandoregistry.h"
#include "qorvexticonbutton.h"

#include <QApplication>
#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTranslator>

namespace {
QDlgLanguageChooser::TestHook &languageChooserTestHook()
{
    static QDlgLanguageChooser::TestHook hook;
    return hook;
}

QString &languageRootOverride()
{
    static QString folder;
    return folder;
}
} // namespace

// The translators and the settings stay the caller's: the dialog deletes none of them, so they
// must outlive it. A null one is allowed, and applyLanguage skips it.
QDlgLanguageChooser::QDlgLanguageChooser(QWidget *parent, QOrvandoRegistry *settings, QTranslator *program,
                                         QTranslator *orvExt, QTranslator *orvCom, QTranslator *toolkit)
    : QDialog(parent)
    , m_pProgram(program)
    , m_pOrvExt(orvExt)
    , m_pOrvCom(orvCom)
    , m_pToolkit(toolkit)
    , m_pSettings(settings)
{
    setupUi();
    const QPixmap mask(QStringLiteral(":/Orvando/Resources/mask.png"));
    if (!mask.isNull())
        setMask(mask.mask());
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
}

QDlgLanguageChooser::~QDlgLanguageChooser() = default;

void QDlgLanguageChooser::setupUi()
{
    setObjectName(QStringLiteral("QDlgLanguageChooserClass"));
    setFixedSize(557, 283);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setSizeGripEnabled(false);
    setWindowTitle(QCoreApplication::translate("QDlgLanguageChooserClass", "Selezionare la lingua"));
    const QSize flag(48, 32);
    const auto never = QOrvExtIconButton::EnterNeverPresses;
    m_btnItaly = QOrvExtIconButton::place(this, QStringLiteral("m_btnItaly"), QRect(130, 50, 61, 51),
                                          QStringLiteral("italia.png"), flag, never);
    m_btnItaly->setToolTip(QCoreApplication::translate("QDlgLanguageChooserClass", "Italiano"));
    m_btnSpain = QOrvExtIconButton::place(this, QStringLiteral("m_btnSpain"), QRect(360, 50, 61, 51),
                                          QStringLiteral("spagna.png"), flag, never);
    m_btnChinaSimply = QOrvExtIconButton::place(this, QStringLiteral("m_btnChinaSimply"), QRect(130, 170, 61, 51),
                                                QStringLiteral("cina.png"), flag, never);
    m_btnChinaSimply->setToolTip(QCoreApplication::translate("QDlgLanguageChooserClass", "中文"));
    m_btnEngland = QOrvExtIconButton::place(this, QStringLiteral("m_btnEngland"), QRect(360, 170, 61, 51),
                                            QStringLiteral("inghilterra.png"), flag, never);
    m_btnEngland->setToolTip(QCoreApplication::translate("QDlgLanguageChooserClass", "American"));
    m_btnExit = QOrvExtIconButton::place(this, QStringLiteral("m_btnExit"), QRect(250, 110, 51, 51),
                                         QStringLiteral("ButExit.png"), QSize(32, 32), never);
    // Wires by name: clicked of the child m_btnItaly goes to on_m_btnItaly_clicked. The buttons
    // must exist under their names by now, and renaming a button or its slot alone drops the
    // connection.
    QMetaObject::connectSlotsByName(this);
}

QString QDlgLanguageChooser::languageRoot()
{
    const QString folder = languageRootOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void QDlgLanguageChooser::setLanguageRoot(const QString &folder)
{
    // Setting an empty folder brings back the program's own one, since languageRoot takes empty as
    // unset.
    languageRootOverride() = folder;
}

// The codes have gaps: 0 is Italian, 2 Spanish, 4 English, 7 simplified Chinese. A new one needs
// its case in languageSuffix and languageLocale too, or it is offered but comes out Italian.
bool QDlgLanguageChooser::isOfferedCode(int code)
{
    return code == 0 || code == 2 || code == 4 || code == 7;
}

QString QDlgLanguageChooser::languageFolder(int code)
{
    // The leading slash lets the result be appended straight to languageRoot: code 7 gives "/szh".
    return QLatin1Char('/') + languageSuffix(code);
}

QString QDlgLanguageChooser::languageSuffix(int code)
{
    switch (code) {
    case 2: return QStringLiteral("es");
    case 4: return QStringLiteral("en");
    case 7: return QStringLiteral("szh");
    default: return QStringLiteral("it");
    }
}

QLocale QDlgLanguageChooser::languageLocale(int code)
{
    switch (code) {
    case 2: return QLocale(QLocale::Spanish, QLocale::Spain);
    case 4: return QLocale(QLocale::English, QLocale::UnitedStates);
    case 7: return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    default: return QLocale(QLocale::Italian, QLocale::Italy);
    }
}

void QDlgLanguageChooser::applyLanguage(int code)
{
    // Override cursors stack, so the restore near the end must be reached on every path; an early
    // return in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // All four come out before their contents change, and the install loop below then sets their
    // search order anew.
    for (QTranslator *t : {m_pProgram, m_pOrvExt, m_pOrvCom, m_pToolkit})
        if (t)
            QCoreApplication::removeTranslator(t);
    if (!isOfferedCode(code))
        code = 0;
    // Code 2 looks in the es folder for orvando_es, orvext_es, orvcom_es and orvandoqt_es. A code
    // not offered, such as 3, has become 0 by here and loads the Italian files.
    const QString folder = languageRoot() + languageFolder(code);
    const QString suffix = languageSuffix(code);
    // A missing file leaves its translator empty: that part of the interface
    // stays in the source language.
    auto load = [&folder](QTranslator *t, const QString &name) {
        if (t && !t->load(name, folder))
            (void)t->load(QString()); // empty it
    };
    load(m_pProgram, QStringLiteral("orvando_") + suffix);
    load(m_pOrvExt, QStringLiteral("orvext_") + suffix);
    load(m_pOrvCom, QStringLiteral("orvcom_") + suffix);
    if (code == 4)
        load(m_pToolkit, QString()); // the toolkit's own texts are English
    else
        load(m_pToolkit, QStringLiteral("orvandoqt_") + suffix);
    // The last installed is searched first: the toolkit translator.
    for (QTranslator *t : {m_pProgram, m_pOrvExt, m_pOrvCom, m_pToolkit})
        if (t && !t->isEmpty())
            QCoreApplication::installTranslator(t);
    // The program's locale is the language chosen, not the system's: what
    // it writes in words (the date of a printed page) reads in that language.
    QLocale::setDefault(languageLocale(code));
    // The code after the fallback is what gets stored: 3 is kept as 0.
    if (m_pSettings)
        m_pSettings->setLanguage(code);
    QApplication::restoreOverrideCursor();
    accept();
}

void QDlgLanguageChooser::setTestHook(TestHook hook)
{
    languageChooserTestHook() = std::move(hook);
}

int QDlgLanguageChooser::execChooser()
{
    // The hook is copied before it runs, so it may call setTestHook itself without destroying the
    // function being executed.
    if (const TestHook hook = languageChooserTestHook())
        return hook(*this);
    // Nobody can pick on a headless screen: a modal chooser there would wait
    // forever (the language stays unchosen and is asked again next time).
    const QString platform = QGuiApplication::platformName();
    if (QStandardPaths::isTestModeEnabled() || platform == QLatin1String("offscreen")
        || platform == QLatin1String("minimal"))
        return QDialog::Rejected;
    return exec();
}

void QDlgLanguageChooser::on_m_btnItaly_clicked()
{
    applyLanguage(0);
}

void QDlgLanguageChooser::on_m_btnSpain_clicked()
{
    applyLanguage(2);
}

void QDlgLanguageChooser::on_m_btnEngland_clicked()
{
    applyLanguage(4);
}

void QDlgLanguageChooser::on_m_btnChinaSimply_clicked()
{
    applyLanguage(7);
}

void QDlgLanguageChooser::on_m_btnExit_clicked()
{
    applyLanguage(m_pSettings ? int(m_pSettings->getLanguage()) : 0);
    // applyLanguage has already accepted the dialog. The modal loop returns only after this slot
    // ends, so this reject replaces the result and exec gives Rejected, though the language was
    // applied.
    reject();
}

// QDialog's own handler is what rejects on Escape and clicks the default button on Enter; it is
// not called here for any key.
void QDlgLanguageChooser::keyPressEvent(QKeyEvent *event)
{
    // No key closes or accepts the chooser: only its buttons do.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void QDlgLanguageChooser::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The distance from the window's corner to the pointer, kept for the whole drag. A press
        // at 500,300 on a window at 400,250 gives 100,50; moving the pointer to 510,310 then puts
        // the window at 410,260.
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    }
}

void QDlgLanguageChooser::mouseMoveEvent(QMouseEvent *event)
{
    // The offset starts as 0,0, so moves that come before any left press leave the window where it
    // is.
    if ((event->buttons() & Qt::LeftButton) && m_dragOffset.x() != 0 && m_dragOffset.y() != 0) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
    }
}
